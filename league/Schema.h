#pragma once
#include <string>
#include <string_view>
#include <vector>

class Database;

// The save database's tables, in one place: the shipped template, the reset, the
// upgrade and the check of a chosen save file all read this description.
enum class ColType { Integer, Real, Text };

struct ColumnDef {
    std::string name;
    ColType type = ColType::Integer;
    std::string defaultSql;  // SQL text of the default ("0", "'Good'"); empty for none
    bool notNull = false;
    bool primaryKey = false;
};

struct IndexDef {
    std::string name;  // the name the game seeks by ("Id", "PlayerIndex")
    std::vector<std::string> columns;
    bool unique = false;
};

struct TableDef {
    std::string name;
    bool isTemplate = false;  // shipped rows that the reset keeps
    std::vector<ColumnDef> columns;
    std::vector<IndexDef> indexes;

    const ColumnDef* Column(std::string_view column) const;
};

// Every table of the current layout, in a stable order.
const std::vector<TableDef>& SchemaTables();
const TableDef* FindTable(std::string_view name);

// The number of league schedule tables ("League1Schedule" .. "League9Schedule").
inline constexpr int kLeagueCount = 9;

// "League<N>Schedule" for a league number 1..9; anything else is refused, so a
// table name is never built from unchecked data.
std::string LeagueScheduleTable(int league);

// The SQL that creates a table (STRICT, text compared without regard to case).
std::string CreateTableSql(const TableDef& table);
// The SQL that creates one of its indexes. SQLite index names are global, so the
// stored name is the table's name, "_" and the index name.
std::string CreateIndexSql(const TableDef& table, const IndexDef& index);
std::string StoredIndexName(std::string_view table, std::string_view index);
// "INTEGER DEFAULT 0" and the like: a column's definition after its name.
std::string ColumnDefinitionSql(const ColumnDef& column);

// Creates every table and index in an empty database.
void CreateSchema(Database& db);

// Compares a database's tables and columns with the current layout; returns the
// differences found (empty when it matches). Extra tables are reported too.
std::vector<std::string> CompareWithSchema(Database& db);

#pragma once
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/db/Value.h"

struct sqlite3;
struct sqlite3_stmt;

class Recordset;

// Why a database operation failed. Tests assert on the kind, players see messages.
enum class DbErrorKind {
    NotADatabase,   // the file is not a database at all (garbage, truncated, enciphered)
    WrongPassword,  // a database, but not one of ours or not opened with our password
    Locked,         // another process holds the file
    CannotOpen,     // missing file, missing folder, no permission
    Sql,            // a statement failed (constraint, missing table, type)
};

class DbError : public std::runtime_error {
public:
    DbError(DbErrorKind kind, const std::string& what) : std::runtime_error(what), kind_(kind) {}
    DbErrorKind kind() const { return kind_; }

private:
    DbErrorKind kind_;
};

using Params = std::vector<Value>;

// A column of a table as the engine reports it.
struct ColumnInfo {
    std::string name;
    std::string type;          // declared type: INTEGER, REAL or TEXT
    std::string defaultValue;  // the default as SQL text, empty when none
    bool notNull = false;
    bool primaryKey = false;
};

// The one open database of the game: a single SQLite file, held exclusively, that
// carries a keyed check of the database password. Values always travel as bound
// parameters; a statement's text is fixed by the code.
class Database {
public:
    // Opens an existing database file. Refuses (DbError) a file that is not a
    // database, a database without our keyed check or with another password, and a
    // file another process holds. The file is held exclusively until Close.
    static std::unique_ptr<Database> Open(const std::filesystem::path& file,
                                          std::string_view password);

    // Opens a file as untrusted input (a save chosen by the player): defensive mode,
    // no trusted schema, and an integrity check. Used before a file becomes the career.
    static std::unique_ptr<Database> OpenUntrusted(const std::filesystem::path& file,
                                                   std::string_view password);

    // Creates a new empty database file with the keyed check of the password.
    static std::unique_ptr<Database> Create(const std::filesystem::path& file,
                                            std::string_view password);

    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // Runs one statement; returns the number of rows it changed.
    int Execute(std::string_view sql, const Params& params = {});
    int Execute(std::string_view sql, std::initializer_list<Value> params) {
        return Execute(sql, Params(params));
    }

    // Runs a query and returns its rows (read-only).
    Recordset Query(std::string_view sql, const Params& params = {});
    Recordset Query(std::string_view sql, std::initializer_list<Value> params);

    // The first field of the first row, or null when there is no row.
    Value Scalar(std::string_view sql, const Params& params = {});
    Value Scalar(std::string_view sql, std::initializer_list<Value> params) {
        return Scalar(sql, Params(params));
    }

    // Streams the rows of a query to a callback without keeping them: for hot paths.
    // The callback reads fields by position.
    template <typename F>
    void ForEach(std::string_view sql, const Params& params, F&& onRow);

    // Opens a table for editing through a record set (AddNew, Edit, Update, Delete,
    // Seek). `tail` is fixed SQL text after the table name ("WHERE Team = ? ORDER BY
    // Id"), its values bound from `params`. The table name must be a table of the file.
    Recordset OpenTable(std::string_view table, std::string_view tail = {},
                        const Params& params = {});

    std::int64_t LastInsertRowId() const;

    // Introspection and the few structure changes the save-game upgrade makes.
    std::vector<std::string> Tables();
    bool HasTable(std::string_view table);
    std::vector<ColumnInfo> Columns(std::string_view table);
    bool HasColumn(std::string_view table, std::string_view column);
    // `definition` is fixed code text such as "INTEGER DEFAULT 0".
    void AddColumn(std::string_view table, std::string_view column, std::string_view definition);
    void DropColumn(std::string_view table, std::string_view column);
    // Index name -> the columns it covers, in order.
    std::vector<std::string> IndexColumns(std::string_view index);

    // Writes a compacted copy of the whole database to `target` (which must not exist).
    void CompactInto(const std::filesystem::path& target);

    // Checks the whole file: its structure, and every index against its table (a damaged
    // index alone would make later reads fail or answer wrongly). Returns the engine's
    // report ("ok" when sound).
    std::string IntegrityCheck();

    // Releases the file. Afterwards the object must not be used.
    void Close();

    // Statement cache; used by Statement-level helpers of the layer itself.
    sqlite3_stmt* Prepare(std::string_view sql);
    sqlite3* handle() { return db_; }

    // Quotes an identifier after checking it is a plain name (letters, digits, _).
    static std::string QuoteIdentifier(std::string_view name);

    [[noreturn]] void Fail(std::string_view what);

private:
    Database(sqlite3* db, std::filesystem::path path);
    static std::unique_ptr<Database> OpenImpl(const std::filesystem::path& file,
                                              std::string_view password, bool untrusted);
    void Bind(sqlite3_stmt* stmt, const Params& params);
    void Configure(bool untrusted);
    void VerifyKey(std::string_view password);
    void WriteKey(std::string_view password);
    Value ColumnValue(sqlite3_stmt* stmt, int col);

    friend class Recordset;
    friend class Transaction;

    sqlite3* db_ = nullptr;
    std::filesystem::path path_;
    // Looked up by the statement's text as the caller holds it, without a copy.
    struct SqlHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view sql) const noexcept {
            return std::hash<std::string_view>{}(sql);
        }
    };
    std::unordered_map<std::string, sqlite3_stmt*, SqlHash, std::equal_to<>> cache_;
    int savepointDepth_ = 0;

public:
    // Used by ForEach; reads one field of the current row.
    Value Column(sqlite3_stmt* stmt, int col) { return ColumnValue(stmt, col); }
    // The same field read straight into the type wanted, as Value's readers would.
    std::int64_t ColumnInt(sqlite3_stmt* stmt, int col);
    double ColumnDouble(sqlite3_stmt* stmt, int col);
    std::string ColumnText(sqlite3_stmt* stmt, int col);
    bool StepRow(sqlite3_stmt* stmt);
    void ResetStatement(sqlite3_stmt* stmt);
};

// A row handed to ForEach callbacks.
class RowView {
public:
    RowView(Database& db, sqlite3_stmt* stmt) : db_(db), stmt_(stmt) {}
    Value operator[](int col) const { return db_.Column(stmt_, col); }
    // For hot paths: the field as Value's AsInt, AsDouble and AsText read it, without
    // the Value in between.
    std::int64_t Int(int col) const { return db_.ColumnInt(stmt_, col); }
    double Double(int col) const { return db_.ColumnDouble(stmt_, col); }
    std::string Text(int col) const { return db_.ColumnText(stmt_, col); }

private:
    Database& db_;
    sqlite3_stmt* stmt_;
};

template <typename F>
void Database::ForEach(std::string_view sql, const Params& params, F&& onRow) {
    sqlite3_stmt* stmt = Prepare(sql);
    Bind(stmt, params);
    struct Reset {
        Database& db;
        sqlite3_stmt* s;
        ~Reset() { db.ResetStatement(s); }
    } reset{*this, stmt};
    while (StepRow(stmt)) onRow(RowView(*this, stmt));
}

// Groups writes into one unit: rolled back unless Commit is called. Transactions
// nest (inner ones are savepoints), so a long job may call routines that open
// their own.
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void Commit();

private:
    Database& db_;
    std::string name_;
    bool done_ = false;
};

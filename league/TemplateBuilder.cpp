/*
 * Builds a working database from CSV template rows in a side file named after the target plus
 * ".building", then moves that file onto the target. The schema is created first, and each schema
 * table whose CSV exists is loaded inside one transaction. LoadTable maps header names to columns
 * and converts each field by the column's declared type. Any mismatch throws with the file name
 * and, for row errors, the line number.
 */
#include "league/TemplateBuilder.h"

#include <fstream>
#include <stdexcept>

#include "league/Schema.h"
#include "platform/Csv.h"
#include "platform/db/Database.h"

namespace {
void LoadTable(Database& db, const TableDef& table, const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::string> header, row;
    // A file without even a header row loads nothing.
    if (!ReadCsvRow(in, header)) return;
    std::string cols, marks;
    for (const auto& name : header) {
        if (!table.Column(name))
            throw std::runtime_error(file.string() + ": no column " + name + " in " + table.name);
        cols += (cols.empty() ? "" : ", ") + Database::QuoteIdentifier(name);
        marks += marks.empty() ? "?" : ", ?";
    }
    const std::string sql = "INSERT INTO " + Database::QuoteIdentifier(table.name) + " (" + cols +
                            ") VALUES (" + marks + ")";
    int line = 1;
    while (ReadCsvRow(in, row)) {
        ++line;
        // A blank line reads as one empty field and is skipped, though it still counts toward the
        // line numbers in messages.
        if (row.size() == 1 && row[0].empty()) continue;
        if (row.size() != header.size())
            throw std::runtime_error(file.string() + ":" + std::to_string(line) + ": " +
                                     std::to_string(row.size()) + " fields, expected " +
                                     std::to_string(header.size()));
        Params params;
        for (std::size_t i = 0; i < row.size(); ++i) {
            const ColumnDef* column = table.Column(header[i]);
            // An empty field is stored as NULL. Integer and Real fields go through stoll and stod,
            // which throw on text that is not a number, and these errors carry no file name.
            if (row[i].empty())
                params.emplace_back();
            else if (column->type == ColType::Integer)
                params.emplace_back(static_cast<long long>(std::stoll(row[i])));
            else if (column->type == ColType::Real)
                params.emplace_back(std::stod(row[i]));
            else
                params.emplace_back(row[i]);
        }
        try {
            db.Execute(sql, params);
        } catch (const std::exception& e) {
            throw std::runtime_error(file.string() + ":" + std::to_string(line) + ": " + e.what());
        }
    }
}
}  // namespace

void BuildTemplateDatabase(const std::filesystem::path& csvFolder,
                           const std::filesystem::path& target, std::string_view password) {
    const auto temp = std::filesystem::path(target).concat(".building");
    // Any side file left by an earlier build that failed is removed first, so Create starts from
    // nothing.
    std::filesystem::remove(temp);
    {
        // The inner scope closes the database before the rename, so the file is no longer held
        // open when it is moved.
        auto db = Database::Create(temp, password);
        CreateSchema(*db);
        Transaction tx(*db);
        for (const auto& table : SchemaTables()) {
            const auto file = csvFolder / (table.name + ".csv");
            if (std::filesystem::exists(file)) LoadTable(*db, table, file);
        }
        tx.Commit();
        // VACUUM comes after the commit, outside the transaction.
        db->Execute("VACUUM");
    }
    // If any step above throws, this rename is never reached and the target is left as it was.
    std::filesystem::rename(temp, target);
}

#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/Database.h"

// The rows of a query, with a current-row cursor. A record set opened on a table
// (Database::OpenTable) can also add, edit and delete rows and seek on an index;
// those changes go straight to the database, matched by the row's rowid.
class Recordset {
public:
    Recordset() = default;

    // `Eof` is the end mark (EOF is a C macro): true past the last row or when empty.
    bool Eof() const { return pos_ >= static_cast<int>(rows_.size()); }
    bool Bof() const { return pos_ < 0 || rows_.empty(); }
    void MoveNext();
    void MovePrevious();
    void MoveFirst() { pos_ = 0; }
    void MoveLast() { pos_ = static_cast<int>(rows_.size()) - 1; }
    void Move(int row) { pos_ = row; }
    int RecordCount() const { return static_cast<int>(rows_.size()); }
    int Position() const { return pos_; }

    int FieldCount() const { return static_cast<int>(names_.size()); }
    const std::string& FieldName(int index) const { return names_.at(index); }
    // Index of a column by name, case-blind; the first match when a join repeats a
    // name. -1 when absent.
    int FieldIndex(std::string_view name) const;
    bool HasField(std::string_view name) const { return FieldIndex(name) >= 0; }

    // Fields of the current row, by name or by position. Between AddNew or Edit and
    // Update, a field assigned with Set reads as assigned.
    const Value& operator[](std::string_view name) const;
    const Value& operator[](int index) const;
    const Value& Field(std::string_view name) const { return (*this)[name]; }

    // Editing a table record set, DAO-style: AddNew or Edit, Set fields, Update.
    void AddNew();
    void Edit();
    void Set(std::string_view name, const Value& value);
    void Update();
    void CancelUpdate();
    void Delete();

    // Finds the first row whose columns of the named index equal `key` and makes it
    // current. Returns false (and leaves the cursor past the end) when none matches.
    bool Seek(std::string_view index, const Params& key);
    bool Seek(std::string_view index, std::initializer_list<Value> key) {
        return Seek(index, Params(key));
    }
    bool NoMatch() const { return noMatch_; }

    // All rows (for loops that do not need the cursor).
    const std::vector<std::vector<Value>>& Rows() const { return rows_; }

private:
    friend class Database;
    enum class EditMode { None, Add, Edit };

    const std::vector<Value>& Current() const;
    void RequireTable() const;

    Database* db_ = nullptr;
    std::string table_;  // set for table record sets
    std::vector<std::string> names_;
    std::vector<std::string> types_;  // declared types of table columns
    std::vector<std::vector<Value>> rows_;
    std::vector<std::int64_t> rowids_;
    int pos_ = 0;
    EditMode mode_ = EditMode::None;
    std::map<int, Value> pending_;
    bool noMatch_ = false;
    bool afterDelete_ = false;
};

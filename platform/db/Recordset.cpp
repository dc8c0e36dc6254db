/*
 * Implements a record set as rows held in memory, with the parallel rowids_ giving each row's key
 * in the file and pos_ as the cursor, from -1 before the first row to rows_.size() past the last.
 * AddNew or Edit clears pending_, Set records assigned fields there, and Update writes them to
 * table_ through the Database and mirrors the result in rows_. CancelUpdate drops them. Delete
 * removes a row from both the file and memory. Seek searches only the rows already read, never the
 * file.
 */
#include "platform/db/Recordset.h"

#include "platform/Numeric.h"

namespace {
const Value kNull;

bool IsIntegerType(const std::string& type) {
    return EqualsNoCase(type, "INTEGER");
}
}  // namespace

void Recordset::MoveNext() {
    // Delete erased the row at pos_, so its successor moved into pos_; stepping on would skip it.
    // For example, deleting B at pos 1 of A,B,C leaves C at pos 1.
    if (afterDelete_) {
        afterDelete_ = false;  // the deleted row's successor already sits at pos_
        return;
    }
    // The cursor stops one past the last row and never goes further.
    if (pos_ < static_cast<int>(rows_.size())) ++pos_;
}

void Recordset::MovePrevious() {
    afterDelete_ = false;
    // The cursor stops at -1, one before the first row.
    if (pos_ >= 0) --pos_;
}

// Matches case-insensitively and returns the first hit; -1 means no such column.
int Recordset::FieldIndex(std::string_view name) const {
    for (std::size_t i = 0; i < names_.size(); ++i)
        if (EqualsNoCase(names_[i], name)) return static_cast<int>(i);
    return -1;
}

const std::vector<Value>& Recordset::Current() const {
    // Throws before the first row, past the last, and on any empty set.
    if (pos_ < 0 || pos_ >= static_cast<int>(rows_.size()))
        throw DbError(DbErrorKind::Sql, "No current record");
    return rows_[pos_];
}

const Value& Recordset::operator[](std::string_view name) const {
    const int i = FieldIndex(name);
    if (i < 0) throw DbError(DbErrorKind::Sql, "No such field: " + std::string(name));
    return (*this)[i];
}

const Value& Recordset::operator[](int index) const {
    // During AddNew or Edit a field reads as assigned, before Update stores it.
    if (mode_ != EditMode::None)
        if (auto it = pending_.find(index); it != pending_.end()) return it->second;
    // A field not assigned falls back to the current row, so during AddNew with no current row it
    // throws.
    const auto& row = Current();
    if (index < 0 || index >= static_cast<int>(row.size()))
        throw DbError(DbErrorKind::Sql, "No such field index: " + std::to_string(index));
    return row[index];
}

void Recordset::RequireTable() const {
    if (table_.empty() || !db_) throw DbError(DbErrorKind::Sql, "The record set is not updatable");
}

void Recordset::AddNew() {
    RequireTable();
    mode_ = EditMode::Add;
    pending_.clear();
}

void Recordset::Edit() {
    RequireTable();
    // Called only for its check: Edit refuses when there is no current row.
    Current();
    mode_ = EditMode::Edit;
    pending_.clear();
}

void Recordset::Set(std::string_view name, const Value& value) {
    if (mode_ == EditMode::None) throw DbError(DbErrorKind::Sql, "Set without AddNew or Edit");
    // Setting a field twice replaces the earlier value in pending_.
    const int i = FieldIndex(name);
    if (i < 0) throw DbError(DbErrorKind::Sql, "No such field: " + std::string(name));
    // A real value written to a whole-number column is rounded half to even.
    if (IsIntegerType(types_[i]) && value.IsReal())
        pending_[i] = Value(static_cast<long long>(RoundHalfEven(value.AsDouble())));
    else
        pending_[i] = value;
}

void Recordset::CancelUpdate() {
    mode_ = EditMode::None;
    pending_.clear();
}

void Recordset::Update() {
    RequireTable();
    const std::string table = Database::QuoteIdentifier(table_);
    Params params;
    if (mode_ == EditMode::Add) {
        std::string cols, marks;
        // Columns, placeholders and params grow in the same pass, so each ? lines up with its
        // value.
        for (const auto& [i, v] : pending_) {
            if (!cols.empty()) {
                cols += ", ";
                marks += ", ";
            }
            cols += Database::QuoteIdentifier(names_[i]);
            marks += "?";
            params.push_back(v);
        }
        // With no field set, every column takes its default.
        const std::string sql =
            pending_.empty() ? "INSERT INTO " + table + " DEFAULT VALUES"
                             : "INSERT INTO " + table + " (" + cols + ") VALUES (" + marks + ")";
        db_->Execute(sql, params);
        const std::int64_t rowid = db_->LastInsertRowId();
        // Read the stored row back so defaults and conversions show as the file holds them.
        std::string select = "SELECT ";
        for (std::size_t i = 0; i < names_.size(); ++i)
            select += (i ? ", " : "") + Database::QuoteIdentifier(names_[i]);
        select += " FROM " + table + " WHERE rowid = ?";
        Params key;
        key.emplace_back(static_cast<long long>(rowid));
        // The new row is appended at the end of rows_ and rowids_; pos_ does not move onto it.
        db_->ForEach(select, key, [&](const RowView& r) {
            std::vector<Value> row;
            row.reserve(names_.size());
            for (std::size_t i = 0; i < names_.size(); ++i) row.push_back(r[static_cast<int>(i)]);
            rows_.push_back(std::move(row));
            rowids_.push_back(rowid);
        });
    } else if (mode_ == EditMode::Edit) {
        // An Edit with nothing assigned writes nothing but still leaves edit mode.
        if (!pending_.empty()) {
            std::string sets;
            for (const auto& [i, v] : pending_) {
                if (!sets.empty()) sets += ", ";
                sets += Database::QuoteIdentifier(names_[i]) + " = ?";
                params.push_back(v);
            }
            // The rowid is pushed last to fill the final ? in the WHERE clause.
            params.emplace_back(static_cast<long long>(rowids_[pos_]));
            db_->Execute("UPDATE " + table + " SET " + sets + " WHERE rowid = ?", params);
            // The copy in memory takes the values as assigned, including Set's rounding, without
            // reading the row back.
            for (const auto& [i, v] : pending_) rows_[pos_][i] = v;
        }
    } else {
        throw DbError(DbErrorKind::Sql, "Update without AddNew or Edit");
    }
    mode_ = EditMode::None;
    pending_.clear();
}

void Recordset::Delete() {
    RequireTable();
    Current();
    db_->Execute("DELETE FROM " + Database::QuoteIdentifier(table_) + " WHERE rowid = ?",
                 {static_cast<long long>(rowids_[pos_])});
    rows_.erase(rows_.begin() + pos_);
    rowids_.erase(rowids_.begin() + pos_);
    // pos_ is left as is, now on the successor or past the end.
    afterDelete_ = true;
}

bool Recordset::Seek(std::string_view index, const Params& key) {
    RequireTable();
    afterDelete_ = false;
    // The schema stores an index as "<table>_<name>" (SQLite index names are global);
    // the game seeks by the short name.
    auto columns = db_->IndexColumns(table_ + "_" + std::string(index));
    // Falls back to the name exactly as given.
    if (columns.empty()) columns = db_->IndexColumns(index);
    // A key longer than the index is refused; a shorter key matches on the index's leading columns
    // only.
    if (columns.empty() || columns.size() < key.size())
        throw DbError(DbErrorKind::Sql, "No such index: " + std::string(index));
    std::vector<int> fields;
    for (std::size_t k = 0; k < key.size(); ++k) {
        const int i = FieldIndex(columns[k]);
        if (i < 0) throw DbError(DbErrorKind::Sql, "Index column missing: " + columns[k]);
        fields.push_back(i);
    }
    // Linear scan in the set's current order; the first row whose key fields are SameAs the key
    // wins.
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        bool match = true;
        for (std::size_t k = 0; k < key.size() && match; ++k)
            match = rows_[r][fields[k]].SameAs(key[k]);
        if (match) {
            pos_ = static_cast<int>(r);
            noMatch_ = false;
            return true;
        }
    }
    // On a miss the cursor sits past the end, so Current throws until it moves.
    pos_ = static_cast<int>(rows_.size());
    noMatch_ = true;
    return false;
}

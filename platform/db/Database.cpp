#include "platform/db/Database.h"

#include <sqlite3.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <utility>

#include "platform/Numeric.h"
#include "platform/db/Recordset.h"

namespace {

// Marks a file as one of ours ("KORV").
constexpr int kApplicationId = 0x4B4F5256;
constexpr const char* kKeyTable = "DbKey";

// SQLite keeps no password of its own, so a file carries a salted digest of the
// database password, and a file whose digest does not match is refused. The
// password itself is never stored.
std::string KeyDigest(std::string_view salt, std::string_view password) {
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&h](std::string_view bytes) {
        for (unsigned char c : bytes) {
            h ^= c;
            h *= 1099511628211ull;
        }
    };
    for (int round = 0; round < 4096; ++round) {
        mix(salt);
        mix(password);
    }
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
    return hex;
}

// cint(x): the game's rounding of a real value into a whole number, half to even,
// for SQL arithmetic that writes whole-number columns.
void SqlCint(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    sqlite3_result_int64(ctx, RoundHalfEven(sqlite3_value_double(argv[0])));
}

// Process-wide settings, made once before the library starts: no allocation
// statistics, which would otherwise take a global lock on every allocation.
void ConfigureLibrary() {
    static const bool done = [] {
        sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
        return true;
    }();
    (void)done;
}

// `systemError` is the operating system's error behind an I/O failure: a file-size
// limit fails a write with EFBIG, which the engine reports as an I/O error, not as full.
DbErrorKind KindOf(int rc, int systemError) {
    switch (rc & 0xff) {
        case SQLITE_FULL:
            return DbErrorKind::DiskFull;
        case SQLITE_IOERR:
            return systemError == ENOSPC || systemError == EDQUOT || systemError == EFBIG
                       ? DbErrorKind::DiskFull
                       : DbErrorKind::Sql;
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
            return DbErrorKind::NotADatabase;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return DbErrorKind::Locked;
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_READONLY:
            return DbErrorKind::CannotOpen;
        default:
            return DbErrorKind::Sql;
    }
}

// Rows kept past this many changes of a table are not worth listing one by one.
constexpr std::size_t kMaxListedChanges = 4096;

bool IsPlainName(std::string_view name) {
    if (name.empty()) return false;
    if (!(std::isalpha(static_cast<unsigned char>(name[0])) || name[0] == '_')) return false;
    for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
    return true;
}

}  // namespace

Database::Database(sqlite3* db, std::filesystem::path path) : db_(db), path_(std::move(path)) {}

Database::~Database() {
    Close();
}

bool Database::Close() {
    kept_.clear();
    keptTypes_.clear();
    watches_.clear();
    for (auto& [sql, stmt] : cache_) sqlite3_finalize(stmt);
    cache_.clear();
    bool folded = true;
    if (db_) {
        // Everything the write-ahead log holds goes into the database file itself before
        // it is let go: the file alone is the whole career when it is copied,
        // enciphered or replaced, and no log is left beside it. On a full disk the
        // checkpoint stops at the first page that would grow the file: the log then
        // stays, and with it the only whole copy of the career.
        folded = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr,
                                           nullptr) == SQLITE_OK;
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
    return folded;
}

bool Database::InTransaction() const {
    return db_ && sqlite3_get_autocommit(db_) == 0;
}

void Database::Fail(std::string_view what) {
    const int rc = db_ ? sqlite3_extended_errcode(db_) : SQLITE_ERROR;
    const int systemError = db_ ? sqlite3_system_errno(db_) : 0;
    const std::string msg = std::string(what) + ": " + (db_ ? sqlite3_errmsg(db_) : "no database");
    throw DbError(KindOf(rc, systemError), msg);
}

std::string Database::QuoteIdentifier(std::string_view name) {
    if (!IsPlainName(name)) throw DbError(DbErrorKind::Sql, "Invalid name: " + std::string(name));
    return "\"" + std::string(name) + "\"";
}

std::unique_ptr<Database> Database::OpenImpl(const std::filesystem::path& file,
                                             std::string_view password, bool untrusted) {
    if (!std::filesystem::is_regular_file(file))
        throw DbError(DbErrorKind::CannotOpen, "No such database file: " + file.string());
    ConfigureLibrary();
    sqlite3* raw = nullptr;
    const int rc =
        sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    std::unique_ptr<Database> db(new Database(raw, file));
    if (rc != SQLITE_OK) db->Fail("Cannot open " + file.string());
    db->Configure(untrusted);
    db->InstallWatch();
    db->VerifyKey(password);
    return db;
}

std::unique_ptr<Database> Database::Open(const std::filesystem::path& file,
                                         std::string_view password) {
    return OpenImpl(file, password, false);
}

std::unique_ptr<Database> Database::OpenUntrusted(const std::filesystem::path& file,
                                                  std::string_view password) {
    auto db = OpenImpl(file, password, true);
    if (db->IntegrityCheck() != "ok")
        throw DbError(DbErrorKind::NotADatabase, "Damaged database: " + file.string());
    return db;
}

std::unique_ptr<Database> Database::Create(const std::filesystem::path& file,
                                           std::string_view password) {
    if (std::filesystem::exists(file))
        throw DbError(DbErrorKind::CannotOpen, "File already exists: " + file.string());
    ConfigureLibrary();
    sqlite3* raw = nullptr;
    const int rc =
        sqlite3_open_v2(file.c_str(), &raw,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    std::unique_ptr<Database> db(new Database(raw, file));
    if (rc != SQLITE_OK) db->Fail("Cannot create " + file.string());
    db->Configure(false);
    db->InstallWatch();
    db->WriteKey(password);
    return db;
}

void Database::Configure(bool untrusted) {
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, 0);
    if (untrusted) {
        sqlite3_db_config(db_, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
        sqlite3_db_config(db_, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
        sqlite3_db_config(db_, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
        sqlite3_db_config(db_, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
    }
    sqlite3_create_function(db_, "cint", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, SqlCint,
                            nullptr, nullptr);
    // No other process may touch the file while the game runs. Asked for before the
    // first read, the exclusive lock also keeps the write-ahead log's index in this
    // process's memory: no shared-memory file appears beside the database.
    Execute("PRAGMA locking_mode=EXCLUSIVE");
    // A probe read makes a file that is not a database fail here, at open.
    char* err = nullptr;
    if (sqlite3_exec(db_, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, &err) !=
        SQLITE_OK) {
        sqlite3_free(err);
        Fail("Not a database");
    }
    // Commits go to a write-ahead log that is synced at its checkpoints, not at every
    // commit: each commit stays atomic, and a crash or a power cut loses at most the
    // last commits, never the file's consistency. Close folds the log back in.
    Execute("PRAGMA journal_mode=WAL");
    Execute("PRAGMA synchronous=NORMAL");
    // What undoes a nested transaction, and the scratch tables of a sort, stay in
    // memory: the long jobs nest thousands of them, and each would otherwise write its
    // pages into a scratch file one call at a time.
    Execute("PRAGMA temp_store=MEMORY");
    // Take the exclusive lock now rather than at the first write.
    if (sqlite3_exec(db_, "BEGIN EXCLUSIVE; COMMIT;", nullptr, nullptr, &err) != SQLITE_OK) {
        sqlite3_free(err);
        Fail("Database is in use");
    }
}

void Database::WriteKey(std::string_view password) {
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    const std::string salt = std::to_string(ticks);
    Execute("PRAGMA application_id=" + std::to_string(kApplicationId));
    Execute(std::string("CREATE TABLE IF NOT EXISTS ") + kKeyTable +
            " (Salt TEXT NOT NULL, Digest TEXT NOT NULL) STRICT");
    Execute(std::string("DELETE FROM ") + kKeyTable);
    Execute(std::string("INSERT INTO ") + kKeyTable + " (Salt, Digest) VALUES (?, ?)",
            {salt, KeyDigest(salt, password)});
}

void Database::VerifyKey(std::string_view password) {
    const Value app = Scalar("PRAGMA application_id");
    if (app.AsInt() != kApplicationId || !HasTable(kKeyTable))
        throw DbError(DbErrorKind::WrongPassword, "Not a game database: " + path_.string());
    Recordset key = Query(std::string("SELECT Salt, Digest FROM ") + kKeyTable);
    if (key.Eof() || key[1].AsText() != KeyDigest(key[0].AsText(), password))
        throw DbError(DbErrorKind::WrongPassword, "Wrong database password: " + path_.string());
}

sqlite3_stmt* Database::Prepare(std::string_view sql) {
    if (auto it = cache_.find(sql); it != cache_.end()) return it->second;
    std::string key(sql);
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v3(db_, key.c_str(), static_cast<int>(key.size()),
                           SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) != SQLITE_OK)
        Fail("Cannot prepare \"" + key + "\"");
    cache_.emplace(std::move(key), stmt);
    return stmt;
}

void Database::Bind(sqlite3_stmt* stmt, Values params) {
    // No clearing first: every parameter is bound again below, the count checked.
    sqlite3_reset(stmt);
    if (static_cast<int>(params.size()) != sqlite3_bind_parameter_count(stmt))
        throw DbError(DbErrorKind::Sql,
                      std::string("Wrong number of values for \"") + sqlite3_sql(stmt) + "\"");
    int i = 1;
    for (const Value& p : params) {
        int rc = SQLITE_OK;
        const auto& raw = p.raw();
        if (p.IsNull())
            rc = sqlite3_bind_null(stmt, i);
        else if (auto v = std::get_if<std::int64_t>(&raw))
            rc = sqlite3_bind_int64(stmt, i, *v);
        else if (auto d = std::get_if<double>(&raw))
            rc = sqlite3_bind_double(stmt, i, *d);
        else if (auto s = std::get_if<std::string>(&raw))
            // Not copied: every caller resets the statement (ResetStatement, or Bind
            // before its next run) while the values are still alive.
            rc = sqlite3_bind_text(stmt, i, s->data(), static_cast<int>(s->size()), SQLITE_STATIC);
        if (rc != SQLITE_OK) Fail("Cannot bind a value");
        ++i;
    }
}

ParamBinder Database::StartBinding(sqlite3_stmt* stmt) {
    sqlite3_reset(stmt);
    return ParamBinder(*this, stmt);
}

int Database::RunBound(const ParamBinder& binder) {
    sqlite3_stmt* stmt = binder.stmt_;
    if (binder.next_ - 1 != sqlite3_bind_parameter_count(stmt)) {
        ResetStatement(stmt);
        throw DbError(DbErrorKind::Sql,
                      std::string("Wrong number of values for \"") + sqlite3_sql(stmt) + "\"");
    }
    while (StepRow(stmt)) {
    }
    ResetStatement(stmt);
    return sqlite3_changes(db_);
}

void ParamBinder::Int(std::int64_t value) {
    if (sqlite3_bind_int64(stmt_, next_++, value) != SQLITE_OK) db_.Fail("Cannot bind a value");
}

void ParamBinder::Double(double value) {
    if (sqlite3_bind_double(stmt_, next_++, value) != SQLITE_OK) db_.Fail("Cannot bind a value");
}

void ParamBinder::Text(std::string_view value) {
    if (sqlite3_bind_text(stmt_, next_++, value.data(), static_cast<int>(value.size()),
                          SQLITE_STATIC) != SQLITE_OK)
        db_.Fail("Cannot bind a value");
}

bool Database::StepRow(sqlite3_stmt* stmt) {
    const int rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    const std::string sql = sqlite3_sql(stmt) ? sqlite3_sql(stmt) : "";
    sqlite3_reset(stmt);
    Fail("Statement failed \"" + sql + "\"");
}

void Database::ResetStatement(sqlite3_stmt* stmt) {
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
}

// The readers take the field once as the engine's own value and ask it for its type and
// contents, instead of going through the statement for each. (Such a value is not
// guarded for use by several threads; a connection is used by one thread at a time.)
namespace {

Value ValueOf(sqlite3_value* v) {
    switch (sqlite3_value_type(v)) {
        case SQLITE_INTEGER:
            return Value(static_cast<long long>(sqlite3_value_int64(v)));
        case SQLITE_FLOAT:
            return Value(sqlite3_value_double(v));
        case SQLITE_TEXT:
            return Value(std::string_view(reinterpret_cast<const char*>(sqlite3_value_text(v)),
                                          static_cast<std::size_t>(sqlite3_value_bytes(v))));
        case SQLITE_BLOB:
            return Value(std::string_view(static_cast<const char*>(sqlite3_value_blob(v)),
                                          static_cast<std::size_t>(sqlite3_value_bytes(v))));
        default:
            return Value();
    }
}

}  // namespace

Value Database::ColumnValue(sqlite3_stmt* stmt, int col) {
    return ValueOf(sqlite3_column_value(stmt, col));
}

std::int64_t Database::ColumnInt(sqlite3_stmt* stmt, int col) {
    sqlite3_value* v = sqlite3_column_value(stmt, col);
    if (sqlite3_value_type(v) == SQLITE_INTEGER) return sqlite3_value_int64(v);
    return ValueOf(v).AsInt();
}

double Database::ColumnDouble(sqlite3_stmt* stmt, int col) {
    sqlite3_value* v = sqlite3_column_value(stmt, col);
    switch (sqlite3_value_type(v)) {
        case SQLITE_FLOAT:
            return sqlite3_value_double(v);
        case SQLITE_INTEGER:
            return static_cast<double>(sqlite3_value_int64(v));
        default:
            return ValueOf(v).AsDouble();
    }
}

std::string Database::ColumnText(sqlite3_stmt* stmt, int col) {
    sqlite3_value* v = sqlite3_column_value(stmt, col);
    if (sqlite3_value_type(v) != SQLITE_TEXT) return ValueOf(v).AsText();
    return std::string(reinterpret_cast<const char*>(sqlite3_value_text(v)),
                       static_cast<std::size_t>(sqlite3_value_bytes(v)));
}

int Database::Execute(std::string_view sql, const Params& params) {
    return ExecuteValues(sql, params);
}

int Database::ExecuteValues(std::string_view sql, Values params) {
    sqlite3_stmt* stmt = Prepare(sql);
    Bind(stmt, params);
    while (StepRow(stmt)) {
    }
    ResetStatement(stmt);
    return sqlite3_changes(db_);
}

Recordset Database::Query(std::string_view sql, const Params& params) {
    return QueryValues(sql, params);
}

Recordset Database::QueryValues(std::string_view sql, Values params) {
    sqlite3_stmt* stmt = Prepare(sql);
    Bind(stmt, params);
    Recordset rs;
    rs.db_ = this;
    const int n = sqlite3_column_count(stmt);
    for (int i = 0; i < n; ++i) rs.names_.emplace_back(sqlite3_column_name(stmt, i));
    while (StepRow(stmt)) {
        std::vector<Value> row;
        row.reserve(n);
        for (int i = 0; i < n; ++i) row.push_back(ColumnValue(stmt, i));
        rs.rows_.push_back(std::move(row));
    }
    ResetStatement(stmt);
    return rs;
}

Recordset Database::Query(std::string_view sql, std::initializer_list<Value> params) {
    return QueryValues(sql, Values(params.begin(), params.size()));
}

Value Database::Scalar(std::string_view sql, const Params& params) {
    return ScalarValues(sql, params);
}

Value Database::ScalarValues(std::string_view sql, Values params) {
    sqlite3_stmt* stmt = Prepare(sql);
    Bind(stmt, params);
    Value v;
    if (StepRow(stmt)) v = ColumnValue(stmt, 0);
    ResetStatement(stmt);
    return v;
}

Recordset Database::OpenTable(std::string_view table, std::string_view tail, const Params& params) {
    if (!HasTable(table)) throw DbError(DbErrorKind::Sql, "No such table: " + std::string(table));
    const auto columns = Columns(table);
    std::string sql = "SELECT rowid";
    for (const auto& c : columns) sql += ", " + QuoteIdentifier(c.name);
    sql += " FROM " + QuoteIdentifier(table);
    if (!tail.empty()) {
        sql += ' ';
        sql += tail;
    }
    Recordset all = Query(sql, params);
    Recordset rs;
    rs.db_ = this;
    rs.table_ = std::string(table);
    for (const auto& c : columns) {
        rs.names_.push_back(c.name);
        rs.types_.push_back(c.type);
    }
    rs.rows_.reserve(all.rows_.size());
    for (auto& row : all.rows_) {
        rs.rowids_.push_back(row[0].AsInt());
        row.erase(row.begin());
        rs.rows_.push_back(std::move(row));
    }
    return rs;
}

std::int64_t Database::LastInsertRowId() const {
    return sqlite3_last_insert_rowid(db_);
}

std::vector<std::string> Database::Tables() {
    std::vector<std::string> out;
    ForEach(
        "SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite_%' "
        "ORDER BY name",
        {}, [&](const RowView& r) { out.push_back(r[0].AsText()); });
    return out;
}

bool Database::HasTable(std::string_view table) {
    return !Scalar("SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = ? COLLATE NOCASE",
                   {std::string(table)})
                .IsNull();
}

std::vector<ColumnInfo> Database::Columns(std::string_view table) {
    std::vector<ColumnInfo> out;
    ForEach("SELECT name, type, dflt_value, \"notnull\", pk FROM pragma_table_info(?)",
            {std::string(table)}, [&](const RowView& r) {
                out.push_back({r[0].AsText(), r[1].AsText(), r[2].AsText(), r[3].AsInt() != 0,
                               r[4].AsInt() != 0});
            });
    return out;
}

bool Database::HasColumn(std::string_view table, std::string_view column) {
    for (const auto& c : Columns(table))
        if (EqualsNoCase(c.name, column)) return true;
    return false;
}

void Database::AddColumn(std::string_view table, std::string_view column,
                         std::string_view definition) {
    Execute("ALTER TABLE " + QuoteIdentifier(table) + " ADD COLUMN " + QuoteIdentifier(column) +
            " " + std::string(definition));
}

void Database::DropColumn(std::string_view table, std::string_view column) {
    Execute("ALTER TABLE " + QuoteIdentifier(table) + " DROP COLUMN " + QuoteIdentifier(column));
}

std::vector<std::string> Database::IndexColumns(std::string_view index) {
    std::vector<std::string> out;
    ForEach("SELECT name FROM pragma_index_info(?) ORDER BY seqno", {std::string(index)},
            [&](const RowView& r) { out.push_back(r[0].AsText()); });
    return out;
}

void Database::CompactInto(const std::filesystem::path& target) {
    // The copy is written without syncs of its own: a copy cut short is only thrown
    // away, and the caller syncs the finished one whole before it takes the file's place.
    Execute("PRAGMA synchronous=OFF");
    try {
        Execute("VACUUM INTO ?", {target.string()});
    } catch (...) {
        Execute("PRAGMA synchronous=NORMAL");
        throw;
    }
    Execute("PRAGMA synchronous=NORMAL");
    // The engine writes the copy for a rollback journal. Marked for the write-ahead log
    // here, still unsynced, it needs no journal and no syncs of its own when the game
    // opens it.
    sqlite3* copy = nullptr;
    int rc = sqlite3_open_v2(target.c_str(), &copy, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                             nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(copy,
                          "PRAGMA locking_mode=EXCLUSIVE; PRAGMA synchronous=OFF; "
                          "PRAGMA journal_mode=WAL",
                          nullptr, nullptr, nullptr);
    const std::string error = copy ? sqlite3_errmsg(copy) : "no memory";
    const int systemError = copy ? sqlite3_system_errno(copy) : 0;
    if (sqlite3_close(copy) != SQLITE_OK && rc == SQLITE_OK) rc = SQLITE_ERROR;
    if (rc != SQLITE_OK)
        throw DbError(KindOf(rc, systemError), "Cannot prepare the compacted copy: " + error);
}

std::string Database::IntegrityCheck() {
    std::string report;
    ForEach("PRAGMA integrity_check", {}, [&](const RowView& r) {
        if (!report.empty()) report += '\n';
        report += r[0].AsText();
    });
    return report;
}

void Database::InstallWatch() {
    sqlite3_update_hook(db_, &Database::OnRowWrite, this);
    sqlite3_rollback_hook(db_, &Database::OnRollback, this);
    sqlite3_set_authorizer(db_, &Database::OnAuthorize, this);
}

RowWatch Database::WatchRows(std::string_view table) {
    std::size_t t = 0;
    while (t < watches_.size() && !EqualsNoCase(watches_[t].Table, table)) ++t;
    if (t == watches_.size()) {
        watches_.push_back({std::string(table), {}});
        // Statements made before are made again, so that a DELETE of the table's every
        // row goes row by row and is recorded (see OnAuthorize).
        sqlite3_set_authorizer(db_, &Database::OnAuthorize, this);
    }
    watches_[t].Readers.push_back(RowChanges{true, {}});
    return RowWatch{t, watches_[t].Readers.size() - 1};
}

RowChanges Database::TakeRowChanges(RowWatch watch) {
    if (watch.Table >= watches_.size() || watch.Reader >= watches_[watch.Table].Readers.size())
        return RowChanges{true, {}};
    return std::exchange(watches_[watch.Table].Readers[watch.Reader], RowChanges{});
}

void Database::ChangedEverything() {
    for (Watch& w : watches_) {
        for (RowChanges& r : w.Readers) {
            r.All = true;
            r.Rows.clear();
        }
    }
}

void Database::OnRowWrite(void* self, int kind, const char* database, const char* table,
                          long long rowid) {
    auto& db = *static_cast<Database*>(self);
    if (std::strcmp(database, "main") != 0) return;
    for (Watch& w : db.watches_) {
        if (!EqualsNoCase(w.Table, table)) continue;
        ++db.watchedWrites_;
        for (RowChanges& r : w.Readers) {
            if (r.All) continue;
            if (r.Rows.size() == kMaxListedChanges) {
                r.All = true;
                r.Rows.clear();
            } else {
                r.Rows.push_back(rowid);
            }
        }
        break;
    }
    if (db.observer_) db.observer_(kind, table);
}

int Database::OnAuthorize(void* self, int action, const char* a, const char*, const char*,
                          const char*) {
    auto& db = *static_cast<Database*>(self);
    switch (action) {
        case SQLITE_DELETE:
            // The engine empties a table whole without reporting its rows unless told to
            // ignore the shortcut; it then deletes row by row, as for any other DELETE.
            for (const Watch& w : db.watches_)
                if (a && EqualsNoCase(w.Table, a)) return SQLITE_IGNORE;
            return SQLITE_OK;
        case SQLITE_CREATE_TABLE:
        case SQLITE_DROP_TABLE:
        case SQLITE_ALTER_TABLE:
            // A table made, dropped, renamed or reshaped may be a watched one by the end.
            db.ChangedEverything();
            return SQLITE_OK;
        default:
            return SQLITE_OK;
    }
}

void Database::OnRollback(void* self) {
    auto* db = static_cast<Database*>(self);
    if (!db->quietRollback_) db->ChangedEverything();
}

Transaction::Transaction(Database& db) : db_(db), watchedWritesBefore_(db.watchedWrites_) {
    if (db_.savepointDepth_ == 0 && db_.InTransaction()) db_.RefuseStrayTransaction();
    // The engine ended the transaction of the units around this one after a failed
    // write: a savepoint now would start a transaction of its own and commit alone.
    if (db_.savepointDepth_ > 0 && !db_.InTransaction())
        throw DbError(DbErrorKind::Sql, "The unit of work around this one was undone");
    name_ = "sp" + std::to_string(db_.savepointDepth_ + 1);
    db_.Execute("SAVEPOINT " + name_);
    ++db_.savepointDepth_;
}

Transaction::~Transaction() {
    if (done_) return;
    // What the unit wrote is undone without a word from the engine about its rows. A
    // unit that wrote no watched row leaves what the readers keep as it is: it is
    // often one that found nothing to do.
    const bool wroteWatched = db_.watchedWrites_ != watchedWritesBefore_;
    if (wroteWatched) db_.ChangedEverything();
    --db_.savepointDepth_;
    try {
        if (db_.savepointDepth_ == 0) {
            // The outermost unit ends the transaction with a plain rollback, which writes
            // nothing. Releasing it after a rollback to it would be a commit, and a commit
            // writes to the log even when nothing changed: on a full disk it fails and
            // leaves the transaction open, and every later unit would then be released
            // into it without ever reaching the file.
            if (db_.InTransaction()) {
                db_.quietRollback_ = !wroteWatched;
                db_.Execute("ROLLBACK");
                db_.quietRollback_ = false;
            }
        } else {
            db_.Execute("ROLLBACK TO " + name_);
            db_.Execute("RELEASE " + name_);
        }
    } catch (...) {
        db_.quietRollback_ = false;
        // The database is already in trouble; the caller sees the original error. (The
        // engine may have ended the whole transaction itself: then the units around this
        // one fail at their own commit.)
    }
}

void Transaction::Commit() {
    // A failed release leaves the unit open: the destructor undoes it.
    db_.Execute("RELEASE " + name_);
    done_ = true;
    --db_.savepointDepth_;
}

void Database::RefuseStrayTransaction() {
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    ChangedEverything();
    throw DbError(DbErrorKind::Sql, "An earlier unit of work did not reach the file");
}

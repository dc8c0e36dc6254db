#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/db/Value.h"

struct sqlite3;
struct sqlite3_stmt;

class Database;
class Recordset;

// Sets a statement's parameters one after another, straight from the caller's data:
// the writers of wide rows, row after row, make no list of values first. Text is not
// copied and must live until the statement has run.
class ParamBinder {
public:
    void Int(std::int64_t value);
    void Double(double value);
    void Text(std::string_view value);

private:
    ParamBinder(Database& db, sqlite3_stmt* stmt) : db_(db), stmt_(stmt) {}
    Database& db_;
    sqlite3_stmt* stmt_;
    int next_ = 1;
    friend class Database;
};

// Why a database operation failed. Tests assert on the kind, players see messages.
enum class DbErrorKind {
    NotADatabase,   // the file is not a database at all (garbage, truncated, enciphered)
    WrongPassword,  // a database, but not one of ours or not opened with our password
    Locked,         // another process holds the file
    CannotOpen,     // missing file, missing folder, no permission
    Sql,            // a statement failed (constraint, missing table, type)
    DiskFull,       // the disk (or the player's share of it) had no room for a write
};

class DbError : public std::runtime_error {
public:
    DbError(DbErrorKind kind, const std::string& what) : std::runtime_error(what), kind_(kind) {}
    DbErrorKind kind() const { return kind_; }

private:
    DbErrorKind kind_;
};

using Params = std::vector<Value>;

// What changed in a watched table since a reader last looked (Database::WatchRows).
struct RowChanges {
    // Anything may have changed (a rollback, a change of the tables' layout, or more
    // changes than are worth listing): whatever the reader keeps of the table is stale.
    bool All = false;
    // The rowids inserted, updated or deleted, in order; a row may appear more than once.
    std::vector<std::int64_t> Rows;
};

// One reader's record of the changes to one table (Database::WatchRows). Each reader
// has its own: taking one's changes leaves the others' as they were.
struct RowWatch {
    std::size_t Table = 0;
    std::size_t Reader = 0;
};

// What a reader keeps for as long as one connection lives (Database::Kept).
class KeptByConnection {
public:
    virtual ~KeptByConnection() = default;
};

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
        return ExecuteValues(sql, Values(params.begin(), params.size()));
    }

    // Runs one statement whose parameters `bind(ParamBinder&)` sets in order, every one
    // of them; returns the number of rows it changed.
    template <typename F>
    int ExecuteBound(std::string_view sql, F&& bind) {
        sqlite3_stmt* stmt = Prepare(sql);
        ParamBinder binder = StartBinding(stmt);
        bind(binder);
        return RunBound(binder);
    }

    // Runs a query and returns its rows (read-only).
    Recordset Query(std::string_view sql, const Params& params = {});
    Recordset Query(std::string_view sql, std::initializer_list<Value> params);

    // The first field of the first row, or null when there is no row.
    Value Scalar(std::string_view sql, const Params& params = {});
    Value Scalar(std::string_view sql, std::initializer_list<Value> params) {
        return ScalarValues(sql, Values(params.begin(), params.size()));
    }

    // Streams the rows of a query to a callback without keeping them: for hot paths.
    // The callback reads fields by position.
    template <typename F>
    void ForEach(std::string_view sql, const Params& params, F&& onRow) {
        ForEachValues(sql, params, onRow);
    }
    template <typename F>
    void ForEach(std::string_view sql, std::initializer_list<Value> params, F&& onRow) {
        ForEachValues(sql, Values(params.begin(), params.size()), onRow);
    }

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

    // Writes a compacted copy of the whole database to `target` (which must not exist),
    // ready for the write-ahead log. The copy is not synced: the caller makes it durable.
    void CompactInto(const std::filesystem::path& target);

    // Checks the whole file: its structure, and every index against its table (a damaged
    // index alone would make later reads fail or answer wrongly). Returns the engine's
    // report ("ok" when sound).
    std::string IntegrityCheck();

    // Releases the file. Afterwards the object must not be used. Never throws: the
    // destructor calls it. Returns false when the write-ahead log could not be folded
    // into the file (a full disk): the file alone is then not the whole career, and the
    // log is left beside it, where the next open plays it back.
    bool Close();

    // True while a transaction is open on the connection.
    bool InTransaction() const;

    // Starts recording which rows of `table` change, for a reader that keeps copies of
    // them between its reads; the first look reports All. Every insert, update and
    // delete is recorded (a DELETE without WHERE goes row by row on a watched table),
    // a rollback and a change of any table's layout report All. A row is never expected
    // to change its rowid. Every call makes a new reader's record, so several readers
    // may keep copies of the same table.
    RowWatch WatchRows(std::string_view table);
    // What changed in the reader's table since its last call; its record starts afresh.
    RowChanges TakeRowChanges(RowWatch watch);

    // The reader's object of type T (made from this database on first use), kept until
    // the connection closes: copies of rows that stay good as long as the rows they were
    // read from, checked against TakeRowChanges.
    template <typename T>
    T& Kept();

    // Calls `observer` after every row written to one of the file's tables, with the
    // engine's kind of write (SQLITE_INSERT, SQLITE_UPDATE or SQLITE_DELETE), for tests
    // that fail a step at a chosen write. An empty function stops it.
    using RowWriteObserver = std::function<void(int kind, std::string_view table)>;
    void ObserveRowWrites(RowWriteObserver observer) { observer_ = std::move(observer); }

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
    using Values = std::span<const Value>;
    int ExecuteValues(std::string_view sql, Values params);
    Recordset QueryValues(std::string_view sql, Values params);
    Value ScalarValues(std::string_view sql, Values params);
    template <typename F>
    void ForEachValues(std::string_view sql, Values params, F& onRow);
    // Binds text without a copy: the values must live until the statement is reset.
    void Bind(sqlite3_stmt* stmt, Values params);
    ParamBinder StartBinding(sqlite3_stmt* stmt);
    int RunBound(const ParamBinder& binder);
    void Configure(bool untrusted);
    // The row-change record and the checks that keep it honest.
    void InstallWatch();
    void ChangedEverything();
    static void OnRowWrite(void* self, int kind, const char* database, const char* table,
                           long long rowid);
    static int OnAuthorize(void* self, int action, const char* a, const char* b,
                           const char* database, const char* trigger);
    static void OnRollback(void* self);
    // Ends the transaction a failed commit or undo left open, which no unit counts any
    // more, and refuses the unit about to start: what it held never reached the file.
    void RefuseStrayTransaction();
    void VerifyKey(std::string_view password);
    void WriteKey(std::string_view password);
    Value ColumnValue(sqlite3_stmt* stmt, int col);

    friend class Recordset;
    friend class Transaction;
    friend class ParamBinder;

    sqlite3* db_ = nullptr;
    std::filesystem::path path_;
    // Looked up by the statement's text as the caller holds it, without a copy. The hash
    // reads the length, the last bytes and a sample of the rest: texts that share it are
    // told apart whole, and a statement is looked up far more often than made.
    struct SqlHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view sql) const noexcept {
            std::uint64_t h = 1469598103934665603ull ^ sql.size();
            auto mix = [&h](unsigned char c) { h = (h ^ c) * 1099511628211ull; };
            const std::size_t step = sql.size() / 32 + 1;
            for (std::size_t i = 0; i < sql.size(); i += step) mix(sql[i]);
            for (std::size_t i = sql.size() > 8 ? sql.size() - 8 : 0; i < sql.size(); ++i)
                mix(sql[i]);
            return h;
        }
    };
    std::unordered_map<std::string, sqlite3_stmt*, SqlHash, std::equal_to<>> cache_;
    int savepointDepth_ = 0;
    // Set while an outermost unit that wrote no watched row is rolled back: what the
    // readers keep is still good.
    bool quietRollback_ = false;
    // Rows written to watched tables since the connection opened.
    std::uint64_t watchedWrites_ = 0;

    // A watched table and what each of its readers has not taken yet.
    struct Watch {
        std::string Table;
        std::vector<RowChanges> Readers;
    };
    std::vector<Watch> watches_;
    std::vector<std::unique_ptr<KeptByConnection>> kept_;
    std::vector<const std::type_info*> keptTypes_;
    RowWriteObserver observer_;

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

template <typename T>
T& Database::Kept() {
    for (std::size_t i = 0; i < keptTypes_.size(); ++i)
        if (*keptTypes_[i] == typeid(T)) return static_cast<T&>(*kept_[i]);
    auto made = std::make_unique<T>(*this);
    T& kept = *made;
    kept_.push_back(std::move(made));
    keptTypes_.push_back(&typeid(T));
    return kept;
}

template <typename F>
void Database::ForEachValues(std::string_view sql, Values params, F& onRow) {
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
    std::uint64_t watchedWritesBefore_;
    bool done_ = false;
};

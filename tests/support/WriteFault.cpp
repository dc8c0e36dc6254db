/*
 * Supports tests that a step is whole or not at all. RecordRowWrites lists each row write a run
 * makes, numbered per kind and table, through an observer set on the connection. WriteFault
 * installs a temporary trigger that aborts one chosen write. DatabaseDigest turns a database's
 * contents into one text for comparison. All recording state is one file-level object, so only one
 * recording can run at a time.
 */
#include "support/WriteFault.h"

#include <sqlite3.h>

#include <map>
#include <utility>

#include "platform/db/Recordset.h"

namespace {

// The observer stays on the connection it was set on (a run may close that connection
// and open another); it writes only while a recording runs.
struct Recording {
    bool on = false;
    std::vector<RowWrite> writes;
    // Keyed by (kind, table); the value is the last `nth` given for that pair.
    std::map<std::pair<int, std::string>, int> counts;
};
Recording recording;

void OnRowWrite(int kind, std::string_view table) {
    if (!recording.on) return;
    // The third UPDATE on a table gets nth 3 whatever inserts into that table came between.
    const int nth = ++recording.counts[{kind, std::string(table)}];
    recording.writes.push_back({kind, std::string(table), nth});
}

const char* KindWord(int kind) {
    switch (kind) {
        case SQLITE_INSERT:
            return "INSERT";
        case SQLITE_DELETE:
            return "DELETE";
        // Any code other than insert or delete, SQLITE_UPDATE among them, maps to UPDATE.
        default:
            return "UPDATE";
    }
}

}  // namespace

std::vector<RowWrite> RecordRowWrites(Database& db, const std::function<void()>& run) {
    // Reset so that the counts for each run start again at 1.
    recording = {};
    recording.on = true;
    db.ObserveRowWrites(OnRowWrite);
    try {
        run();
    } catch (...) {
        // Switched off before rethrowing, so writes made after a failed run are not recorded.
        recording.on = false;
        throw;
    }
    recording.on = false;
    return std::move(recording.writes);
}

WriteFault::WriteFault(Database& db, const RowWrite& at) : db_(db) {
    db_.Execute("CREATE TEMP TABLE IF NOT EXISTS FaultCount (n INTEGER)");
    // The counter is reset to 0 for each new fault, so `at.nth` counts from this fault's making,
    // not from the recording.
    db_.Execute("DELETE FROM temp.FaultCount");
    db_.Execute("INSERT INTO temp.FaultCount VALUES (0)");
    // The trigger increments the counter on each matching write and raises ABORT when the count
    // equals nth; with nth 2 the first write passes and the second fails.
    db_.Execute(std::string("CREATE TEMP TRIGGER Fault BEFORE ") + KindWord(at.kind) + " ON main." +
                Database::QuoteIdentifier(at.table) +
                " BEGIN UPDATE FaultCount SET n = n + 1; "
                "SELECT RAISE(ABORT, 'injected write failure') "
                "WHERE (SELECT n FROM FaultCount) = " +
                std::to_string(at.nth) + "; END");
}

WriteFault::~WriteFault() {
    try {
        // Errors from the drop are swallowed so the destructor never throws; the counter table is
        // left in place.
        db_.Execute("DROP TRIGGER IF EXISTS temp.Fault");
    } catch (...) {
    }
}

std::string DatabaseDigest(Database& db) {
    std::string digest;
    for (const std::string& table : db.Tables()) {
        Recordset rows =
            db.Query("SELECT * FROM " + Database::QuoteIdentifier(table) + " ORDER BY rowid");
        // The table name goes in even when the table has no rows, so two databases that differ
        // only by an empty table still give different digests.
        digest += table + ":";
        for (const auto& row : rows.Rows()) {
            // NULL is written as "~", each value is followed by "|", and each row ends with a
            // newline.
            for (const Value& v : row) digest += (v.IsNull() ? std::string("~") : v.AsText()) + "|";
            digest += "\n";
        }
    }
    return digest;
}

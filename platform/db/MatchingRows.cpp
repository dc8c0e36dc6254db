#include "platform/db/MatchingRows.h"

namespace {
// Past this many written rows the table is read whole rather than row by row.
constexpr std::size_t kRereadAbove = 512;
}  // namespace

MatchingRows::MatchingRows(Database& db, std::string_view table, std::string_view condition)
    : watch_(db.WatchRows(table)) {
    const std::string from = " FROM " + Database::QuoteIdentifier(table);
    const std::string test = "(" + std::string(condition) + ")";
    all_ = "SELECT rowid" + from + " WHERE " + test;
    // True as WHERE takes it: not null, not zero.
    one_ = "SELECT CASE WHEN " + test + " THEN 1 ELSE 0 END" + from + " WHERE rowid = ?";
}

const std::set<std::int64_t>& MatchingRows::Now(Database& db) {
    const RowChanges changes = db.TakeRowChanges(watch_);
    const bool whole = changes.All || stale_ || changes.Rows.size() > kRereadAbove;
    stale_ = true;  // until the copy is up to date
    if (whole) {
        rows_.clear();
        db.ForEach(all_, {}, [&](const RowView& r) { rows_.insert(r.Int(0)); });
    } else {
        for (std::int64_t row : changes.Rows) {
            bool matches = false;
            db.ForEach(one_, {row}, [&](const RowView& r) { matches = r.Int(0) != 0; });
            if (matches)
                rows_.insert(row);
            else
                rows_.erase(row);
        }
    }
    stale_ = false;
    return rows_;
}

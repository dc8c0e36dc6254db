#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "platform/db/Database.h"

// The rowids of one table's rows that meet a condition, kept between looks for a reader
// that wants a few rows out of thousands: a look tests again only the rows written
// since the last one, and reads the table whole after many writes or after anything
// the record of changes cannot list (a rollback, a change of layout).
class MatchingRows {
public:
    // `condition` is fixed SQL text over the table's columns.
    MatchingRows(Database& db, std::string_view table, std::string_view condition);

    // The matching rowids as the table holds them now.
    const std::set<std::int64_t>& Now(Database& db);

private:
    RowWatch watch_;
    std::string all_;  // every matching rowid
    std::string one_;  // whether the row `?` matches
    bool stale_ = true;
    std::set<std::int64_t> rows_;
};

#pragma once
// Checks shared by the depth chart tests: what the day check, the engine and the
// player's own depth chart validation all demand of a chart.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace chartchecks {

// Slots in the order PG1, SG1, SF1, PF1, C1, PG2 .. C2, PG3 .. C3, then Inactive.
struct StoredChart {
    std::array<int, 15> Slots{};
    int Inactive = 0;
    int Position(int position, int string) const { return Slots[(string - 1) * 5 + position - 1]; }
};

inline StoredChart ReadChart(Database& db, const std::string& table, const std::string& school) {
    const std::string sql =
        "SELECT PG1, SG1, SF1, PF1, C1, PG2, SG2, SF2, PF2, C2, PG3, SG3, SF3, PF3, C3, Inactive "
        "FROM " +
        Database::QuoteIdentifier(table) + " WHERE SchoolName = ?";
    Recordset rs = db.Query(sql, {school});
    StoredChart c;
    if (rs.Eof()) return c;
    for (int i = 0; i < 15; ++i) c.Slots[i] = rs[i].AsInt32();
    c.Inactive = rs[15].AsInt32();
    return c;
}

// A complete chart: no open slot, five different starters, nobody twice at one
// position, nobody in more than `maxSpots` slots, and the inactive player nowhere.
inline void ExpectSoundChart(const StoredChart& c, const std::string& school, int maxSpots = 2) {
    SCOPED_TRACE(school);
    std::map<int, int> spots;
    for (int id : c.Slots) {
        EXPECT_NE(id, 0) << "open slot";
        ++spots[id];
    }
    for (int a = 1; a <= 5; ++a)
        for (int b = a + 1; b <= 5; ++b)
            EXPECT_NE(c.Position(a, 1), c.Position(b, 1)) << "same starter at two positions";
    for (int p = 1; p <= 5; ++p) {
        EXPECT_NE(c.Position(p, 1), c.Position(p, 2)) << "position " << p;
        EXPECT_NE(c.Position(p, 1), c.Position(p, 3)) << "position " << p;
        EXPECT_NE(c.Position(p, 2), c.Position(p, 3)) << "position " << p;
    }
    for (const auto& [id, n] : spots) EXPECT_LE(n, maxSpots) << "player " << id;
    if (c.Inactive != 0) {
        EXPECT_EQ(spots.count(c.Inactive), 0u) << "inactive player listed";
    }
}

}  // namespace chartchecks

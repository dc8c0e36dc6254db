/*
 * Checks that BuildCRIRows turns CRIRank rows into six display texts per school, ordered by rank,
 * and marks bold only the row whose school equals the player's UserSchool.
 */
#include <gtest/gtest.h>

#include "platform/Game.h"
#include "season/CRIView.h"
#include "support/CareerFixture.h"

namespace {

class CRIViewTest : public ::testing::Test {
protected:
    Database& db() { return t.db(); }
    // The arguments run in a different order from the insert's columns; they are rebound so each
    // value reaches its column.
    void Add(const std::string& school, int rank, double value, double winPer, int schedRank,
             double strength) {
        db().Execute(
            "INSERT INTO CRIRank (SchoolName, CRIRank, SchedRank, CRIValue, SchedStrength, "
            "WinPer) VALUES (?, ?, ?, ?, ?, ?)",
            {school, rank, schedRank, value, strength, winPer});
    }
    CareerGame t;
};

TEST_F(CRIViewTest, TextsAndThePlayersBold) {
    db().Execute("DELETE FROM CRIRank");
    Add("Second School", 2, 0.6, 0.5, 1, 0.61);
    // Rows are inserted out of rank order; the output is sorted by CRIRank.
    Add(t.game->UserSchool, 3, 0.51234, 0.75, 12, 0.49996);
    Add("First School", 1, 0.7, 1, 2, 0.5);
    const auto rows = BuildCRIRows(*t.game);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].Cells[1], "First School");
    // A win percentage of 1 shows as 1.000.
    EXPECT_EQ(rows[0].Cells[3], "1.000");
    // The rank gains a trailing dot, and the rating and strength drop the leading zero with four
    // decimals: 0.51234 gives .5123 and 0.49996 rounds to .5000. The win percentage keeps 0.750.
    const std::array<std::string, 6> mine{"3.",   t.game->UserSchool, ".5123", "0.750", "12",
                                          ".5000"};
    EXPECT_EQ(rows[2].Cells, mine);
    EXPECT_TRUE(rows[2].Bold);
    EXPECT_FALSE(rows[0].Bold);
    EXPECT_FALSE(rows[1].Bold);

    // After a firing the player's school matches no row.
    t.game->UserSchool = "Fired-" + t.game->UserSchool;
    // The comparison is exact, so a prefixed name matches nothing.
    for (const CRIRow& row : BuildCRIRows(*t.game)) EXPECT_FALSE(row.Bold);
}

TEST_F(CRIViewTest, AnEmptyListGivesNoRows) {
    db().Execute("DELETE FROM CRIRank");
    // An empty table yields an empty vector, not a placeholder row.
    EXPECT_TRUE(BuildCRIRows(*t.game).empty());
}

}  // namespace

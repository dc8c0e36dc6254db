// The coach history list: its cells, the year text and the layout by length.

#include <gtest/gtest.h>

#include "history/CoachHistoryView.h"
#include "platform/db/Database.h"
#include "support/CareerFixture.h"

namespace {

// Each test gets its own CareerGame. SetUp empties CoachHistory so only the rows a test adds are
// listed, and fixes the current year at 2009, which a season stored with Year 0 shows in place of
// its own year.
struct CoachHistory : ::testing::Test {
    CareerGame c;
    Game& game = *c.game;
    Database& db = c.db();
    void SetUp() override {
        db.Execute("DELETE FROM CoachHistory");
        game.CurrentYear = 2009;
    }
    // Fills only Season, Year and Team; every other column keeps the table's default, which the
    // view shows as zeros, blanks and NA.
    void Add(int season, int year, const char* team) {
        db.Execute("INSERT INTO CoachHistory (Season, Year, Team) VALUES (?, ?, ?)",
                   {season, year, team});
    }
};

// The year text is the season year, a dash and the last two digits of the next year, so 1999 wraps
// to "1999-00"; a year of 0 gives the second argument alone.
TEST(CoachHistoryYear, SeasonAndItsFollowingYear) {
    EXPECT_EQ(CoachSeasonYear(2001, 2005), "2001-02");
    EXPECT_EQ(CoachSeasonYear(2009, 2005), "2009-10");
    EXPECT_EQ(CoachSeasonYear(1999, 2005), "1999-00");
    EXPECT_EQ(CoachSeasonYear(0, 2005), "2005");
}

// With no rows the grid keeps its short layout: 13 grid rows, a grid 10400 wide, the exit button
// at 9150 and a window 10580 wide.
TEST_F(CoachHistory, NoSeasonGivesTheEmptyShortGrid) {
    const CoachHistoryView view = BuildCoachHistory(game);
    EXPECT_TRUE(view.Rows.empty());
    EXPECT_EQ(view.GridRows, 13);
    EXPECT_EQ(view.GridWidth, 10400);
    EXPECT_EQ(view.ExitLeft, 9150);
    EXPECT_EQ(view.WindowWidth, 10580);
}

// The unfilled ACT and NCT records show as NA, while the unfilled champion and summary cells stay
// blank.
TEST_F(CoachHistory, TheRunningSeasonShowsTheDefaults) {
    Add(1, 2008, "Ridgecrest");
    const CoachHistoryView view = BuildCoachHistory(game);
    ASSERT_EQ(view.Rows.size(), 1u);
    const std::array<std::string, kCoachHistoryCols> expected = {
        "1", "2008-09", "Ridgecrest", "0", "0", "0", "0", "", "NA", "NA", ""};
    EXPECT_EQ(view.Rows[0], expected);
}

// Rows come in ascending Year order, so the Year 0 season (shown as the current year 2009) lands
// first; the NULL ACTRecord of the 2002 row reads NA.
TEST_F(CoachHistory, SeasonsInYearOrderWithTheirSchools) {
    db.Execute(
        "INSERT INTO CoachHistory (Season, Year, Team, Wins, Losses, ConfWins, ConfLosses, "
        "ConfChamps, ACTRecord, NCTRecord, Summary) VALUES (2, 2002, 'Oak Hill', 20, 11, 9, 7, "
        "'Yes', NULL, '1-1', 'Lost in the 2nd round of the NCT')");
    Add(1, 2001, "Ridgecrest");
    Add(3, 0, "Oak Hill");
    const CoachHistoryView view = BuildCoachHistory(game);
    ASSERT_EQ(view.Rows.size(), 3u);
    EXPECT_EQ(view.Rows[0][0], "3");  // a season without a year sorts first
    EXPECT_EQ(view.Rows[0][1], "2009");
    EXPECT_EQ(view.Rows[1][2], "Ridgecrest");
    const std::array<std::string, kCoachHistoryCols> second = {"2",
                                                               "2002-03",
                                                               "Oak Hill",
                                                               "20",
                                                               "11",
                                                               "9",
                                                               "7",
                                                               "Yes",
                                                               "NA",
                                                               "1-1",
                                                               "Lost in the 2nd round of the NCT"};
    EXPECT_EQ(view.Rows[2], second);
}

// GridRows is the larger of 13 and one more than the row count: 11 or 12 seasons give 13, and 120
// give 121. The wider layout starts at 12 seasons (grid 10580, exit 9360, window 10800).
TEST_F(CoachHistory, TheLayoutWidensAtTwelveSeasons) {
    for (int s = 1; s <= 11; ++s) Add(s, 2000 + s, "Ridgecrest");
    CoachHistoryView view = BuildCoachHistory(game);
    EXPECT_EQ(view.GridRows, 13);
    EXPECT_EQ(view.WindowWidth, 10580);
    Add(12, 2012, "Ridgecrest");
    view = BuildCoachHistory(game);
    EXPECT_EQ(view.GridRows, 13);
    EXPECT_EQ(view.GridWidth, 10580);
    EXPECT_EQ(view.ExitLeft, 9360);
    EXPECT_EQ(view.WindowWidth, 10800);
    // More seasons than the old grid held are all listed.
    for (int s = 13; s <= 120; ++s) Add(s, 2000 + s, "Ridgecrest");
    view = BuildCoachHistory(game);
    EXPECT_EQ(view.Rows.size(), 120u);
    EXPECT_EQ(view.GridRows, 121);
}

// A fill that fails is told by how far it got, and the seasons read until then stay.
TEST_F(CoachHistory, AFailingFillIsToldByItsStep) {
    struct Case {
        const char* name;
        int failingFrom;  // the first season year whose row cannot be read; 0: no table
        std::string message;
        // Seasons read before the failure, still in the view: failing at the fourth season keeps
        // the three earlier ones.
        std::size_t rows;
    };
    const Case cases[] = {
        {"no table", 0, "Error occured in UpdateCoachHistory, the error code is 0", 0},
        {"the first season", 2001, "Error occured in UpdateCoachHistory, the error code is 0", 0},
        {"the second season", 2002, "Error occured in UpdateCoachHistory, the error code is 2", 1},
        {"the fourth season", 2004, "Error occured in UpdateCoachHistory, the error code is 2", 3},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Drops whatever CoachHistory is now. On the first pass it is the fixture's table, and
        // afterwards the view made by an earlier case; each kind needs its own DROP statement.
        const std::string kind =
            db.Scalar("SELECT type FROM sqlite_master WHERE name = 'CoachHistory'").AsText();
        if (!kind.empty())
            db.Execute(kind == "view" ? "DROP VIEW CoachHistory" : "DROP TABLE CoachHistory");
        db.Execute("DROP TABLE IF EXISTS Seasons");
        if (k.failingFrom != 0) {
            // The seasons are read one by one in year order; a row from the failing year
            // on raises an error of the database when it is read.
            db.Execute("CREATE TABLE Seasons (Season INTEGER, Year INTEGER, Team TEXT)");
            // The index on Year lets a year-ordered read walk the rows without sorting them all
            // first, so rows before the failing year are delivered before the error.
            db.Execute("CREATE INDEX SeasonsByYear ON Seasons (Year)");
            for (int s = 1; s <= 4; ++s)
                db.Execute("INSERT INTO Seasons VALUES (?, ?, 'Ridgecrest')", {s, 2000 + s});
            // rowid is passed through because a view has none of its own. The Season of a failing
            // row is the absolute value of the smallest 64-bit integer, which SQLite reports as an
            // integer overflow when that row is computed.
            db.Execute(
                "CREATE VIEW CoachHistory AS SELECT rowid AS rowid, CASE WHEN Year >= " +
                std::to_string(k.failingFrom) +
                " THEN abs(-9223372036854775807 - 1) ELSE Season END AS Season, Year, Team, 0 "
                "AS Wins, 0 AS Losses, 0 AS ConfWins, 0 AS ConfLosses, '' AS ConfChamps, NULL AS "
                "ACTRecord, NULL AS NCTRecord, '' AS Summary FROM Seasons");
        }
        // Messages are cleared on each pass so exactly one message is counted per case.
        c.ui.messages.clear();
        const CoachHistoryView view = BuildCoachHistory(game);
        ASSERT_EQ(c.ui.messages.size(), 1u);
        EXPECT_EQ(c.ui.messages[0].text, k.message);
        EXPECT_EQ(view.Rows.size(), k.rows);
        // A failed fill still leaves the minimum 13-row grid.
        EXPECT_EQ(view.GridRows, 13);
    }
}

}  // namespace

/*
 * Tests the conference standings builder. The percentage formatter and the two height helpers are
 * checked directly. The fixture tests rewrite TeamStats records through SetRecord, call
 * BuildStandings for a conference and read back the view: its caption, the order of its lines,
 * which line is blue, the division header lines and the heights. The expected heights follow the
 * helpers' tables, so changing a helper shifts the fixture cases as well.
 */
#include <gtest/gtest.h>

#include "platform/Game.h"
#include "season/Standings.h"
#include "support/CareerFixture.h"

namespace {

TEST(Standings, PercentShowsTheWinningFraction) {
    // WinPercent holds a hundredth of the fraction, as the game runner writes it.
    EXPECT_EQ(FormatStandingsPct(7.0 / (100 * 10)), "0.700");
    // 10 wins in 15 games is stored as 0.00666…, and the formatter rounds it to three places as
    // 0.667.
    EXPECT_EQ(FormatStandingsPct(10.0 / (100 * 15)), "0.667");
    // An unbeaten record is stored as 0.01, the largest value the scale allows, and is shown as
    // 1.000.
    EXPECT_EQ(FormatStandingsPct(0.01), "1.000");
    EXPECT_EQ(FormatStandingsPct(0), "0.000");
}

TEST(Standings, HeightsByRowsShown) {
    struct Case {
        int rows, grid, window;
    };
    // Each case pairs a row count with its grid and window heights. The grid grows with every row,
    // but the window stays at 4850 up to 14 rows and is 6000 from 15 rows on.
    const Case cases[] = {{10, 2690, 4850}, {11, 2950, 4850}, {12, 3220, 4850},
                          {13, 3500, 4850}, {14, 3770, 4850}, {15, 4040, 6000},
                          {16, 4300, 6000}, {17, 4570, 6000}, {18, 4840, 6000}};
    for (const Case& c : cases) {
        // The row count is streamed into the failure message so a failing case names itself.
        EXPECT_EQ(StandingsGridHeight(c.rows), c.grid) << c.rows;
        EXPECT_EQ(StandingsWindowHeight(c.rows), c.window) << c.rows;
    }
}

class StandingsTest : public ::testing::Test {
protected:
    Database& db() { return t.db(); }
    // Writes a record on the same scale as WinPercent elsewhere: wins / (100 × games). A 7-3
    // record stores 0.007, and a team with no games stores 0 rather than dividing by zero.
    void SetRecord(const std::string& school, int confWins, int totalWins, int totalLosses) {
        db().Execute(
            "UPDATE TeamStats SET ConfWins = ?, TotalWins = ?, TotalLosses = ?, WinPercent = ? "
            "WHERE SchoolName = ?",
            {confWins, totalWins, totalLosses,
             totalWins + totalLosses == 0 ? 0.0 : totalWins / (100.0 * (totalWins + totalLosses)),
             school});
    }
    // Lists the conference's schools in name order, so acc[0], acc[1] and acc[2] pick the same
    // schools every run on the same database.
    std::vector<std::string> Schools(const std::string& conference) {
        std::vector<std::string> names;
        db().ForEach("SELECT SchoolName FROM Team WHERE Conference = ? ORDER BY SchoolName",
                     {conference}, [&](const auto& r) { names.push_back(r[0].AsText()); });
        return names;
    }
    CareerGame t;
};

TEST_F(StandingsTest, SizesFollowTheConference) {
    // Template conferences: 9, 10 and 13 schools without divisions, 12 in two of 6.
    struct Case {
        const char* conference;
        std::size_t lines;
        int window, grid;
    };
    // Each expected height equals the helper's value at two more rows than lines. ACC's 9 lines
    // give grid 2950, the 11-row value. Big 12's 12 schools yield 14 lines because each of its two
    // divisions adds a header line.
    const Case cases[] = {{"ACC", 9, 4850, 2950},
                          {"Pacific Crest", 10, 4850, 3220},
                          {"Atlantic Crown", 13, 6000, 4040},
                          {"Big 12", 14, 6000, 4300}};
    for (const Case& c : cases) {
        const StandingsView view = BuildStandings(*t.game, c.conference);
        EXPECT_EQ(view.Caption, std::string(c.conference) + " Standings");
        EXPECT_EQ(view.Lines.size(), c.lines) << c.conference;
        EXPECT_EQ(view.WindowHeight, c.window) << c.conference;
        EXPECT_EQ(view.GridHeight, c.grid) << c.conference;
    }
}

TEST_F(StandingsTest, BestFirstWithThePlayersSchoolBlue) {
    const auto acc = Schools("ACC");
    // acc[1] leads on 5 conference wins. acc[0] and acc[2] tie on 3, and acc[2] goes ahead on 9
    // total wins against 7.
    SetRecord(acc[0], 3, 7, 3);
    SetRecord(acc[1], 5, 6, 4);
    SetRecord(acc[2], 3, 9, 1);  // level with acc[0] in the conference, more wins overall
    t.game->UserSchool = acc[0];
    const StandingsView view = BuildStandings(*t.game, "ACC");
    ASSERT_GE(view.Lines.size(), 3u);
    EXPECT_EQ(view.Lines[0].Cells[0], acc[1]);
    EXPECT_EQ(view.Lines[1].Cells[0], acc[2]);
    EXPECT_EQ(view.Lines[2].Cells[0], acc[0]);
    // Cell 1 is conference wins, cells 3 and 4 total wins and losses, and cell 5 the formatted
    // percentage: 7 / (100 × 10) shows as 0.700.
    EXPECT_EQ(view.Lines[2].Cells[1], "3");
    EXPECT_EQ(view.Lines[2].Cells[3], "7");
    EXPECT_EQ(view.Lines[2].Cells[4], "3");
    EXPECT_EQ(view.Lines[2].Cells[5], "0.700");
    // Only the line of the player's school, third after sorting, is blue.
    for (std::size_t i = 0; i < view.Lines.size(); ++i) EXPECT_EQ(view.Lines[i].Blue, i == 2) << i;
    // Another conference has no blue row.
    for (const StandingsLine& line : BuildStandings(*t.game, "Pacific Crest").Lines)
        EXPECT_FALSE(line.Blue) << line.Cells[0];
}

TEST_F(StandingsTest, DivisionsInTwoBlocksByName) {
    const StandingsView view = BuildStandings(*t.game, "SEC");
    ASSERT_EQ(view.Lines.size(), 14u);
    // SEC gives 14 lines: a header at 0 and at 7, so six schools fall under each. East comes
    // before West by name.
    EXPECT_TRUE(view.Lines[0].Division);
    EXPECT_EQ(view.Lines[0].Cells[0], "East");
    EXPECT_TRUE(view.Lines[7].Division);
    EXPECT_EQ(view.Lines[7].Cells[0], "West");
    // A header line carries the division name in cell 0 and empty strings in every other cell.
    for (int c = 1; c < kStandingsCols; ++c) EXPECT_EQ(view.Lines[0].Cells[c], "");
    std::string east;
    // Confirms that the first school under the East header really belongs to that division.
    db().ForEach("SELECT Division FROM Team WHERE SchoolName = ?", {view.Lines[1].Cells[0]},
                 [&](const auto& r) { east = r[0].AsText(); });
    EXPECT_EQ(east, "East");
}

TEST_F(StandingsTest, AConferenceWithoutRowsGivesItsCaptionOnly) {
    db().Execute(
        "DELETE FROM TeamStats WHERE SchoolName IN "
        "(SELECT SchoolName FROM Team WHERE Conference = 'ACC')");
    // Once a conference's TeamStats rows are gone, the view keeps its caption but has no lines and
    // a grid height of 0. An unknown conference likewise gives no lines.
    const StandingsView view = BuildStandings(*t.game, "ACC");
    EXPECT_EQ(view.Caption, "ACC Standings");
    EXPECT_TRUE(view.Lines.empty());
    EXPECT_EQ(view.GridHeight, 0);
    EXPECT_EQ(BuildStandings(*t.game, "Nowhere").Lines.size(), 0u);
}

}  // namespace

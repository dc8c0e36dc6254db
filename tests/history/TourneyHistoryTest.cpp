/*
 * Checks how BuildTourneyHistory turns the NCTHistory or ACTHistory table into a grid: the caption
 * picked by the tourney, one row per season, layout sizes chosen by how many seasons there are,
 * the last-in and first-out columns joined into single cells, and the message raised when the
 * table cannot be read. The fixture's AddSeason writes complete seasons, which each case inserts
 * before building the grid.
 */
#include <gtest/gtest.h>

#include <string>

#include "history/TourneyHistory.h"
#include "platform/db/Database.h"
#include "support/TestGame.h"

namespace {

struct TourneyHistoryTest : ::testing::Test {
    TestGame t;

    // A finished season: every field filled, the names carrying the year.
    void AddSeason(const char* table, int year) {
        // Year is stored as text; the champion's name carries it so rows can be told apart.
        const std::string y = std::to_string(year);
        t.db().Execute(std::string("INSERT INTO ") + table +
                           " (Year, Champ, FinalFour2, FinalFour3, FinalFour4, LastIn1, LastIn2, "
                           "LastIn3, LastIn4, FirstOut1, FirstOut2, FirstOut3, FirstOut4) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                       {y, "Champ " + y, "F2", "F3", "F4", "In1", "In2", "In3", "In4", "Out1",
                        "Out2", "Out3", "Out4"});
    }
};

TEST_F(TourneyHistoryTest, SizesBySeasonsShown) {
    struct Case {
        HistoryTourney tourney;
        const char* table;
        int seasons;
        int rows;
        bool centred, vertical;
        int gridWidth, gridHeight, windowWidth, closeLeft;
    };
    // With no seasons the layout is the uncentred default: 12 rows and a grid of 6855 by 3045.
    // From 1 to 10 seasons the grid is centred at 6000 by 3000. From 11 seasons on it scrolls
    // vertically, RowCount is the season count plus one, and the width depends on the tourney:
    // 6150 for NCT, 6350 for ACT.
    const Case cases[] = {
        {HistoryTourney::NCT, "NCTHistory", 0, 12, false, false, 6855, 3045, 7455, 5960},
        {HistoryTourney::NCT, "NCTHistory", 3, 11, true, false, 6000, 3000, 6600, 5100},
        {HistoryTourney::NCT, "NCTHistory", 8, 9, true, false, 6000, 3000, 6600, 5100},
        {HistoryTourney::NCT, "NCTHistory", 10, 11, true, false, 6000, 3000, 6600, 5100},
        {HistoryTourney::NCT, "NCTHistory", 11, 12, true, true, 6150, 2950, 6700, 5100},
        {HistoryTourney::ACT, "ACTHistory", 11, 12, true, true, 6350, 2950, 6665, 5100},
        {HistoryTourney::ACT, "ACTHistory", 3, 11, true, false, 6000, 3000, 6600, 5100},
        // A hundred seasons and more are listed whole.
        {HistoryTourney::ACT, "ACTHistory", 120, 121, true, true, 6350, 2950, 6665, 5100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.table) + " " + std::to_string(c.seasons));
        // Each case empties the table first, so the season count is exactly the case's.
        t.db().Execute(std::string("DELETE FROM ") + c.table);
        for (int s = 0; s < c.seasons; ++s) AddSeason(c.table, 2001 + s);
        const HistoryGrid grid = BuildTourneyHistory(*t.game, c.tourney);
        EXPECT_EQ(grid.Caption, c.tourney == HistoryTourney::NCT ? "NCT Year By Year History"
                                                                 : "ACT Year By Year History");
        EXPECT_EQ(static_cast<int>(grid.Rows.size()), c.seasons);
        EXPECT_EQ(grid.RowCount, c.rows);
        EXPECT_EQ(grid.Centred, c.centred);
        EXPECT_EQ(grid.VerticalScroll, c.vertical);
        EXPECT_EQ(grid.GridWidth, c.gridWidth);
        EXPECT_EQ(grid.GridHeight, c.gridHeight);
        EXPECT_EQ(grid.WindowWidth, c.windowWidth);
        EXPECT_EQ(grid.WindowHeight, 4650);
        EXPECT_EQ(grid.CloseLeft, c.closeLeft);
        EXPECT_EQ(grid.CloseTop, 3600);
    }
    // No layout case may raise a message.
    EXPECT_TRUE(t.ui.messages.empty());
}

// Unfilled single cells read as empty text, a Year of '0' included. Each joined cell shows 0 for
// every missing part, and a quote in a name is kept.
TEST_F(TourneyHistoryTest, JoinedColumnsAndUnfilledCells) {
    AddSeason("NCTHistory", 2001);
    // A season whose field is chosen but whose final is not yet played.
    t.db().Execute(
        "INSERT INTO NCTHistory (Year, LastIn1, LastIn2, LastIn3, LastIn4, FirstOut1, "
        "FirstOut2, FirstOut3, FirstOut4) VALUES ('2002', 'A', 'B''s', 'C', 'D', 'E', 'F', "
        "'G', 'H')");
    // Nothing filled at all: the joined cells keep their zeros.
    t.db().Execute("INSERT INTO NCTHistory (Year) VALUES ('0')");
    const HistoryGrid grid = BuildTourneyHistory(*t.game, HistoryTourney::NCT);
    ASSERT_EQ(grid.Rows.size(), 3u);
    const std::array<std::string, kHistoryCols> first{
        "2001", "Champ 2001", "F2", "F3", "F4", "In1, In2, In3, In4", "Out1, Out2, Out3, Out4"};
    EXPECT_EQ(grid.Rows[0], first);
    const std::array<std::string, kHistoryCols> unfinished{"2002", "", "", "", "", "A, B's, C, D",
                                                           "E, F, G, H"};
    EXPECT_EQ(grid.Rows[1], unfinished);
    const std::array<std::string, kHistoryCols> empty{"", "", "", "", "", "0, 0, 0, 0",
                                                      "0, 0, 0, 0"};
    EXPECT_EQ(grid.Rows[2], empty);
}

// With the ACT table gone, the grid has no rows and exactly one message names UpdateTeamHistory
// with code 0.
TEST_F(TourneyHistoryTest, AFailedReadTellsItsStep) {
    t.db().Execute("DROP TABLE ACTHistory");
    const HistoryGrid grid = BuildTourneyHistory(*t.game, HistoryTourney::ACT);
    EXPECT_TRUE(grid.Rows.empty());
    ASSERT_EQ(t.ui.messages.size(), 1u);
    EXPECT_EQ(t.ui.messages[0].text, "Error occured in UpdateTeamHistory, the error code is 0");
    EXPECT_EQ(t.ui.messages[0].title, "Korvane");
}

}  // namespace

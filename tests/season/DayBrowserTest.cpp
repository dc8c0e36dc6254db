/*
 * Tests the day browser of the season screen. Day-to-day moves and grid sizing are checked from
 * tables of cases. Pages built by OpenDayPage, PlayedDayPage and BrowseDayPage are checked against
 * a SeasonGame's database. Each test sets the calendar week and day by hand. The page reads that
 * calendar to pick the shown day and to decide which of Sim Day, Next Day and Previous Day are
 * enabled. The break-week test also checks that browsing can write the calendar day back to the
 * Config table.
 */
#include <gtest/gtest.h>

#include "league/Config.h"
#include "platform/db/Recordset.h"
#include "season/DayBrowser.h"
#include "support/SeasonFixture.h"

namespace {

// One row of the move table: the day moved from, the direction, a tournament flag that only
// NextShownDay takes, and the day expected.
struct MoveCase {
    ShownDay from;
    bool forward;
    bool tournament;
    ShownDay to;
};

// Traced rows: week 1 Sunday forward reaches week 2 Thursday. Week 16 Saturday forward reaches 16
// Sunday only with the tournament flag, and otherwise 17 Thursday. Moving back from week 1
// Thursday, or forward from 20 Monday, returns the same day. A day the week lacks (3 Friday) also
// comes back unchanged.
TEST(DayBrowser, NextAndPreviousDayFollowTheCalendarsMoves) {
    const MoveCase cases[] = {
        {{1, "Thursday"}, true, false, {1, "Friday"}},
        {{1, "Sunday"}, true, false, {2, "Thursday"}},
        {{2, "Thursday"}, false, false, {1, "Sunday"}},
        {{1, "Thursday"}, false, false, {1, "Thursday"}},  // the season's first day
        {{4, "Saturday"}, true, false, {5, "Thursday"}},
        {{5, "Thursday"}, true, false, {5, "Saturday"}},
        {{6, "Thursday"}, false, false, {5, "Saturday"}},
        {{6, "Saturday"}, false, false, {6, "Thursday"}},
        {{15, "Saturday"}, true, false, {16, "Thursday"}},
        {{16, "Thursday"}, false, false, {15, "Saturday"}},
        {{16, "Saturday"}, true, false, {17, "Thursday"}},
        {{16, "Saturday"}, true, true, {16, "Sunday"}},
        {{16, "Sunday"}, true, false, {17, "Tuesday"}},
        {{17, "Tuesday"}, false, false, {16, "Sunday"}},
        {{17, "Sunday"}, true, false, {18, "Monday"}},
        {{18, "Monday"}, true, false, {18, "Wednesday"}},
        {{18, "Monday"}, false, false, {17, "Sunday"}},
        {{19, "Wednesday"}, true, false, {19, "Saturday"}},
        {{19, "Saturday"}, true, false, {20, "Monday"}},
        {{20, "Monday"}, true, false, {20, "Monday"}},
        {{20, "Monday"}, false, false, {19, "Saturday"}},
        {{21, "Monday"}, false, false, {19, "Saturday"}},
        {{19, "Saturday"}, false, false, {19, "Wednesday"}},
        {{3, "Friday"}, true, false, {3, "Friday"}},  // a day week 3 does not hold
    };
    for (const MoveCase& c : cases) {
        // Labels each failure with the start day and direction, so the failing row of the table
        // can be found.
        SCOPED_TRACE(std::to_string(c.from.Week) + " " + c.from.Day +
                     (c.forward ? " next" : " prev"));
        // PreviousShownDay takes no tournament flag, so that column only matters for forward rows.
        const ShownDay to =
            c.forward ? NextShownDay(c.from, c.tournament) : PreviousShownDay(c.from);
        EXPECT_EQ(to.Week, c.to.Week);
        EXPECT_EQ(to.Day, c.to.Day);
    }
}

// From the cases: a schedule keeps 13 rows up to 12 listed games, then has one row more than
// listed and scrolls from 13. Results scroll one game earlier: 11 results fit, but 12 results
// scroll with 13 rows, and 60 results give 61 rows.
TEST(DayBrowser, GridSizeByListedGames) {
    const struct {
        int listed;
        bool results;
        int rows;
        bool scroll;
    } cases[] = {
        {0, false, 13, false}, {5, false, 13, false}, {12, false, 13, false},
        {13, false, 14, true}, {15, false, 16, true}, {11, true, 13, false},
        {12, true, 13, true},  {15, true, 16, true},  {60, true, 61, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.listed) + (c.results ? " results" : " schedule"));
        const DayGridSize size = SizeDayGrid(c.listed, c.results);
        EXPECT_EQ(size.Rows, c.rows);
        EXPECT_EQ(size.VerticalScroll, c.scroll);
    }
}

// Opening on the season's first day: the player's game first with his school in blue,
// "Coach My Team's Game" offered as the option says, Sim Day the only way on.
TEST(DayBrowser, OpeningShowsTheCalendarsDay) {
    SeasonGame s;
    Game& game = *s.game;
    // Run once per option value, so CoachTicked is seen to follow OptPlayByPlay: 0 leaves it
    // clear, 1 ticks it.
    for (int playByPlay : {0, 1}) {
        game.OptPlayByPlay = playByPlay;
        const DayPage page = OpenDayPage(game, false);
        EXPECT_EQ(page.Shown, (ShownDay{1, "Thursday"}));
        EXPECT_EQ(page.Caption, "Week 1, " + std::to_string(game.CurrentYear));
        ASSERT_FALSE(page.Rows.empty());
        EXPECT_FALSE(page.Results);
        EXPECT_EQ(page.Headers[0], "Thursday");
        EXPECT_EQ(page.Headers[1], "Home Team");
        EXPECT_EQ(page.Headers[2], "Away Team");
        EXPECT_EQ(page.Widths[1], 2175);
        // In the schedule layout column 3 has no width.
        EXPECT_EQ(page.Widths[3], 0);
        const DayGridRow& first = page.Rows.front();
        EXPECT_TRUE(first.UserGame);
        // The player's school may be the home side (column 1) or the away side (column 2), so
        // either one may be blue.
        EXPECT_TRUE(first.Colour[1] == CellColour::Blue || first.Colour[2] == CellColour::Blue);
        EXPECT_EQ(first.Cells[5], "-");
        // Column 9 reads "No" before the game is played and "Yes" once it has been (see the
        // results test).
        EXPECT_EQ(first.Cells[9], "No");
        EXPECT_TRUE(page.CoachBoxVisible);
        EXPECT_EQ(page.CoachTicked, playByPlay == 1);
        EXPECT_TRUE(page.SimEnabled);
        // On the season's first day, which is also the calendar's day, neither Next Day nor
        // Previous Day is offered.
        EXPECT_FALSE(page.NextEnabled);
        EXPECT_FALSE(page.PrevEnabled);
        // The row count is the one SizeDayGrid gives for this many listed games in the schedule
        // view.
        EXPECT_EQ(page.RowCount, SizeDayGrid(static_cast<int>(page.Rows.size()), false).Rows);
    }
    // With the second argument true, column 1 narrows from 2175 to 1950.
    EXPECT_EQ(OpenDayPage(game, true).Widths[1], 1950);
}

// The poll rank shows up to the 25th place; leaders missing from a played game read
// "Auto Sim"; the loser is grey, the player's side blue.
TEST(DayBrowser, RowsShowRanksResultsAndColours) {
    SeasonGame s;
    Game& game = *s.game;
    // The poll is emptied before names are read, so Cells[1] and Cells[2] hold bare names with no
    // rank prefix.
    s.db().Execute("DELETE FROM Ranking");
    DayPage page = OpenDayPage(game, false);
    ASSERT_GE(page.Rows.size(), 2u);
    const std::string other = page.Rows[1].Cells[1];
    const std::string otherAway = page.Rows[1].Cells[2];
    // Ranks 25 and 26 sit on either side of the shown limit: only the home side gains "25. ".
    s.db().Execute("INSERT INTO Ranking (SchoolName, TeamRanking) VALUES (?, 25), (?, 26)",
                   {other, otherAway});
    page = OpenDayPage(game, false);
    EXPECT_EQ(page.Rows[1].Cells[1], "25. " + other);
    EXPECT_EQ(page.Rows[1].Cells[2], otherAway);

    // Every game of the day played: the away side wins the player's league games.
    s.db().Execute("UPDATE " + game.UserScheduleTable +
                   " SET HomeScore = 61, AwayScore = 70 WHERE Week = 1 AND GameDay = 'Thursday'");
    // The two tables get opposite results: league games are won 70 to 61 by the away side,
    // non-conference games by the home side.
    s.db().Execute(
        "UPDATE NonConfSchedule SET HomeScore = 70, AwayScore = 61 WHERE Week = 1 AND GameDay = "
        "'Thursday'");
    page = PlayedDayPage(game, {1, "Thursday"}, false);
    ASSERT_FALSE(page.Rows.empty());
    EXPECT_TRUE(page.Results);
    // In the results view column 2 holds the home score, 575 wide.
    EXPECT_EQ(page.Headers[2], "Score");
    EXPECT_EQ(page.Widths[2], 575);
    EXPECT_EQ(page.Rows.front().Cells[9], "Yes");
    bool sawUser = false;
    for (const DayGridRow& row : page.Rows) {
        for (int c = 5; c <= 8; ++c) EXPECT_EQ(row.Cells[c], "Auto Sim");
        // A home score of "70" marks a non-conference game, because league home sides scored 61.
        const bool homeWon = row.Cells[2] == "70";
        // In the results layout blue in column 5 marks the player as home and blue in column 7
        // marks him as away.
        const bool userHome = row.Colour[5] == CellColour::Blue;
        const bool userAway = row.Colour[7] == CellColour::Blue;
        sawUser = sawUser || userHome || userAway;
        EXPECT_EQ(row.UserGame, userHome || userAway);
        // A side that is not the player's is black if it won and grey if it lost.
        if (!userHome) {
            EXPECT_EQ(row.Colour[1], homeWon ? CellColour::Black : CellColour::Grey);
        }
        if (!userAway) {
            EXPECT_EQ(row.Colour[3], homeWon ? CellColour::Grey : CellColour::Black);
        }
    }
    EXPECT_TRUE(sawUser);
    // The coach box is hidden on a played day.
    EXPECT_FALSE(page.CoachBoxVisible);
}

// Sim Day plays the calendar's day alone; Next Day leads up to it and never past it.
TEST(DayBrowser, ButtonsFollowTheCalendarsDay) {
    SeasonGame s;
    Game& game = *s.game;
    game.CurrentWeek = 3;
    game.CurrentDayName = "Saturday";
    // The third argument is the direction: false moves back from week 3 Saturday to Thursday, and
    // true moves forward again.
    DayPage page = BrowseDayPage(game, {3, "Saturday"}, false, false, false);
    EXPECT_EQ(page.Shown, (ShownDay{3, "Thursday"}));
    // Sim Day is off because Thursday is not the calendar's day.
    EXPECT_FALSE(page.SimEnabled);
    EXPECT_TRUE(page.NextEnabled);
    EXPECT_TRUE(page.PrevEnabled);
    page = BrowseDayPage(game, page.Shown, true, false, false);
    EXPECT_EQ(page.Shown, (ShownDay{3, "Saturday"}));
    EXPECT_TRUE(page.SimEnabled);
    // On the calendar's day Next Day is off, since browsing stops there.
    EXPECT_FALSE(page.NextEnabled);
    EXPECT_EQ(game.CurrentWeek, 3) << "browsing never moves the calendar";

    // A post-season day of the calendar without the player's games: a bye to play.
    game.CurrentWeek = 16;
    game.CurrentDayName = "Sunday";
    s.db().Execute("DELETE FROM NonConfSchedule WHERE Week = 16");
    s.db().Execute("DELETE FROM " + game.UserScheduleTable + " WHERE Week = 16");
    // Forward without the tournament flag would reach week 17 Thursday by the move table, but the
    // page stops at the calendar's day, 16 Sunday.
    page = BrowseDayPage(game, {16, "Saturday"}, true, false, false);
    EXPECT_EQ(page.Shown, (ShownDay{16, "Sunday"})) << "not past the calendar's day";
    ASSERT_EQ(page.Notes.size(), 1u);
    EXPECT_EQ(page.Notes[0], "BYE");
    EXPECT_TRUE(page.SimEnabled);
    EXPECT_FALSE(page.NextEnabled);
    // Back on 16 Saturday, a day that is not the calendar's: no bye is offered, and Sim Day gives
    // way to Next Day.
    page = BrowseDayPage(game, page.Shown, false, false, false);
    EXPECT_EQ(page.Notes[0], "No Games Today");
    EXPECT_FALSE(page.SimEnabled);
    EXPECT_TRUE(page.NextEnabled);
}

// The week-5 break: its Thursday leads through Next Day to the Saturday Sim Day plays,
// and the calendar is moved there.
TEST(DayBrowser, TheBreakWeekIsPlayedAsItsSaturday) {
    SeasonGame s;
    Game& game = *s.game;
    game.CurrentWeek = 5;
    game.CurrentDayName = "Thursday";
    // Writes the calendar to Config first, so the later read of CurrDay shows the value written by
    // the browse itself.
    SaveDayAndWeek(game);
    DayPage page = OpenDayPage(game, false);
    EXPECT_EQ(page.Shown, (ShownDay{5, "Thursday"}));
    ASSERT_EQ(page.Notes, std::vector<std::string>{"No Games Today"});
    EXPECT_FALSE(page.SimEnabled);
    EXPECT_TRUE(page.NextEnabled);

    // Unlike week 3, moving forward here also moves the calendar, both in the game and in Config.
    page = BrowseDayPage(game, page.Shown, true, false, false);
    EXPECT_EQ(page.Shown, (ShownDay{5, "Saturday"}));
    EXPECT_EQ(page.Notes, (std::vector<std::string>{"No Games Today", "Click Sim Day to",
                                                    "Advance to next week"}));
    EXPECT_TRUE(page.SimEnabled);
    EXPECT_FALSE(page.NextEnabled);
    EXPECT_EQ(game.CurrentDayName, "Saturday");
    Recordset config = s.db().Query("SELECT CurrDay FROM Config WHERE IdConfig = 0");
    EXPECT_EQ(config["CurrDay"].AsText(), "Saturday");
}

// With the calendar at week 21 Monday, the page falls back to 20 Monday, the last day of the move
// table. Only Previous Day stays enabled.
TEST(DayBrowser, AfterTheSeasonTheLastGameDayIsShown) {
    SeasonGame s;
    Game& game = *s.game;
    game.CurrentWeek = 21;
    game.CurrentDayName = "Monday";
    const DayPage page = OpenDayPage(game, false);
    EXPECT_EQ(page.Shown, (ShownDay{20, "Monday"}));
    EXPECT_TRUE(page.SeasonOver);
    EXPECT_FALSE(page.SimEnabled);
    EXPECT_FALSE(page.NextEnabled);
    EXPECT_TRUE(page.PrevEnabled);
}

}  // namespace

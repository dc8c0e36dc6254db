/*
 * Walks every day of the season through the calendar rules and checks that the in-memory game and
 * the Config row both land on the day and week that follow. Closing days go through
 * AdvanceToNextWeek and SaveCalendar, other days through AdvanceWithinWeek. Week 20 is special: it
 * has no closing day, and advancing it moves to week 21 without renaming the day.
 */
#include <gtest/gtest.h>

#include "league/Config.h"
#include "platform/db/Recordset.h"
#include "season/Calendar.h"
#include "support/SeasonFixture.h"

namespace {

// One row per season day: the day, whether it closes its week, and the day and week the calendar
// moves to next.
struct CalendarCase {
    int week;
    const char* day;
    bool last;         // the day closes its week
    const char* next;  // the day after it
    int nextWeek;      // the week the calendar then names
};

// Every day the season has, in order, with what follows it.
const CalendarCase kSeason[] = {
    {1, "Thursday", false, "Friday", 1},      {1, "Friday", false, "Saturday", 1},
    {1, "Saturday", false, "Sunday", 1},      {1, "Sunday", true, "Thursday", 2},
    {2, "Thursday", false, "Saturday", 2},    {2, "Saturday", true, "Thursday", 3},
    {3, "Thursday", false, "Saturday", 3},    {3, "Saturday", true, "Thursday", 4},
    {4, "Thursday", false, "Saturday", 4},    {4, "Saturday", true, "Thursday", 5},
    {5, "Saturday", true, "Thursday", 6},     {6, "Thursday", false, "Saturday", 6},
    {6, "Saturday", true, "Thursday", 7},     {7, "Thursday", false, "Saturday", 7},
    {7, "Saturday", true, "Thursday", 8},     {8, "Thursday", false, "Saturday", 8},
    {8, "Saturday", true, "Thursday", 9},     {9, "Thursday", false, "Saturday", 9},
    {9, "Saturday", true, "Thursday", 10},    {10, "Thursday", false, "Saturday", 10},
    {10, "Saturday", true, "Thursday", 11},   {11, "Thursday", false, "Saturday", 11},
    {11, "Saturday", true, "Thursday", 12},   {12, "Thursday", false, "Saturday", 12},
    {12, "Saturday", true, "Thursday", 13},   {13, "Thursday", false, "Saturday", 13},
    {13, "Saturday", true, "Thursday", 14},   {14, "Thursday", false, "Saturday", 14},
    {14, "Saturday", true, "Thursday", 15},   {15, "Thursday", false, "Saturday", 15},
    {15, "Saturday", true, "Thursday", 16},   {16, "Thursday", false, "Friday", 16},
    {16, "Friday", false, "Saturday", 16},    {16, "Saturday", false, "Sunday", 16},
    {16, "Sunday", true, "Tuesday", 17},      {17, "Tuesday", false, "Wednesday", 17},
    {17, "Wednesday", false, "Thursday", 17}, {17, "Thursday", false, "Friday", 17},
    {17, "Friday", false, "Saturday", 17},    {17, "Saturday", false, "Sunday", 17},
    {17, "Sunday", true, "Monday", 18},       {18, "Monday", false, "Wednesday", 18},
    {18, "Wednesday", false, "Thursday", 18}, {18, "Thursday", false, "Friday", 18},
    {18, "Friday", false, "Saturday", 18},    {18, "Saturday", false, "Sunday", 18},
    {18, "Sunday", true, "Monday", 19},       {19, "Monday", false, "Wednesday", 19},
    {19, "Wednesday", false, "Saturday", 19}, {19, "Saturday", true, "Monday", 20},
    {20, "Monday", false, "Monday", 21},
};

// Each case resets the game to its week and day, advances once, and compares both the game and the
// stored Config row.
TEST(Calendar, EveryDayOfTheSeasonAndWhatFollowsIt) {
    SeasonGame s;
    Game& game = *s.game;
    for (const CalendarCase& c : kSeason) {
        SCOPED_TRACE(std::to_string(c.week) + " " + c.day);
        EXPECT_EQ(IsLastDayOfWeek(c.day, c.week), c.last);
        // The week table and the rules agree: the last day listed closes the week.
        const auto& days = DaysOfWeek(c.week);
        ASSERT_FALSE(days.empty());
        // Week 20 is excluded because its listed day never closes the week; it leads to week 21
        // through AdvanceWithinWeek instead.
        EXPECT_EQ(c.last, c.week < 20 && c.day == std::string(days.back()));

        game.CurrentWeek = c.week;
        game.CurrentYear = 2002;
        // A name that no path sets shows whether the advance wrote a day at all.
        game.CurrentDayName = "Nowhere";
        if (c.last) {
            AdvanceToNextWeek(game, c.day);
            SaveCalendar(game);  // statement B, after the new week's steps
        } else {
            AdvanceWithinWeek(game, c.day);  // statement A
        }
        // In week 20 the day name is never written, so it keeps the 'Nowhere' set above while the
        // week still moves to 21.
        EXPECT_EQ(game.CurrentDayName, c.week == 20 ? "Nowhere" : c.next);
        EXPECT_EQ(game.CurrentWeek, c.nextWeek);
        Recordset row = s.db().Query("SELECT CurrWeek, CurrDay, CurrYear FROM Config");
        // Both branches must store the new week and day, so Config always matches the in-memory
        // game.
        EXPECT_EQ(row["CurrWeek"].AsInt(), c.nextWeek);
        EXPECT_EQ(row["CurrDay"].AsText(), game.CurrentDayName);
    }
}

TEST(Calendar, DaysWithoutAnEntryKeepTheirName) {
    // NextDay returns its input unchanged when the week has no entry for that day: week 20 and
    // week 21 here, and Monday or Tuesday in weeks 1 and 16.
    EXPECT_EQ(NextDay(20, "Monday"), "Monday");
    EXPECT_EQ(NextDay(16, "Monday"), "Monday");
    EXPECT_EQ(NextDay(1, "Tuesday"), "Tuesday");
    EXPECT_EQ(NextDay(21, "Monday"), "Monday");
    // Weeks 2 to 15 go to Thursday from any day but Thursday.
    EXPECT_EQ(NextDay(5, "Thursday"), "Saturday");
    // In week 7 Friday goes to Thursday, following the rule in the comment above.
    EXPECT_EQ(NextDay(7, "Friday"), "Thursday");
    EXPECT_FALSE(IsLastDayOfWeek("Monday", 20));
    EXPECT_FALSE(IsLastDayOfWeek("Sunday", 20));
    // Weeks 1 and 16 run to Sunday, so their Saturday is not a closing day. Week 2 closes on
    // Saturday, so its Sunday is not one either.
    EXPECT_FALSE(IsLastDayOfWeek("Sunday", 2));
    EXPECT_FALSE(IsLastDayOfWeek("Saturday", 1));
    EXPECT_FALSE(IsLastDayOfWeek("Saturday", 16));
}

TEST(Calendar, MondayOfWeekTwentyLeadsToWeekTwentyOneWithTheDayKept) {
    SeasonGame s;
    Game& game = *s.game;
    game.CurrentWeek = 20;
    game.CurrentDayName = "Monday";
    game.CurrentYear = 2002;
    // Advancing within week 20 moves to week 21, keeps Monday, and saves both values.
    AdvanceWithinWeek(game, "Monday");
    EXPECT_EQ(game.CurrentWeek, 21);
    EXPECT_EQ(game.CurrentDayName, "Monday");
    Recordset row = s.db().Query("SELECT CurrWeek, CurrDay FROM Config");
    EXPECT_EQ(row["CurrWeek"].AsInt(), 21);
    EXPECT_EQ(row["CurrDay"].AsText(), "Monday");
}

}  // namespace

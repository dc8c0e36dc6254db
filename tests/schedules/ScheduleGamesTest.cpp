// Game rows and game numbers: the date slots, the two inserters and the counter
// that numbers every game of all ten tables.

#include <gtest/gtest.h>

#include <stdexcept>

#include "league/Config.h"
#include "league/ScheduleDates.h"
#include "league/ScheduleGames.h"
#include "schedules/ScheduleRows.h"
#include "support/TestGame.h"

    using namespace schedules_test;

namespace {

// Slots run from 1 to 30, two per week: slot n is week (n + 1) / 2, odd on Thursday and even on
// Saturday, so slot 9 gives week 5 Thursday and slot 30 gives week 15 Saturday.
TEST(DateSlots, NumberTheThursdaysAndSaturdays) {
    struct Case {
        int slot;
        int week;
        const char* day;
    };
    for (const Case& c : {Case{1, 1, "Thursday"}, Case{2, 1, "Saturday"}, Case{9, 5, "Thursday"},
                          Case{10, 5, "Saturday"}, Case{11, 6, "Thursday"},
                          Case{29, 15, "Thursday"}, Case{30, 15, "Saturday"}}) {
        const GameDate date = DateOfSlot(c.slot);
        EXPECT_EQ(date.Week, c.week) << c.slot;
        EXPECT_EQ(date.Day, c.day) << c.slot;
    }
    // Zero and 31 lie just outside that range and throw std::out_of_range.
    EXPECT_THROW(DateOfSlot(0), std::out_of_range);
    EXPECT_THROW(DateOfSlot(31), std::out_of_range);
}

// Each slot keeps its schools and their conferences in the order they were appended, until Clear
// empties every slot; slot 31 is refused as DateOfSlot refuses it.
TEST(OpenDateLists, KeepEachDatesSchoolsInOrderUntilCleared) {
    OpenDateLists lists;
    lists.Append(3, "Alder", "ACC");
    lists.Append(3, "Birch", "SEC");
    lists.Append(4, "Cedar", "ACC");
    ASSERT_EQ(lists[3].size(), 2u);
    EXPECT_EQ(lists[3][1].SchoolName, "Birch");
    EXPECT_EQ(lists[3][1].Conference, "SEC");
    EXPECT_EQ(lists[4].size(), 1u);
    EXPECT_THROW(lists.Append(31, "Dogwood", "ACC"), std::out_of_range);
    lists.Clear();
    EXPECT_TRUE(lists[3].empty());
    EXPECT_TRUE(lists[4].empty());
}

class GameRowsTest : public ::testing::Test {
protected:
    // The League rows map a conference name to its Id, and the Id picks the table: Big Ten with Id
    // 7 writes to League7Schedule, ACC with Id 2 to League2Schedule.
    void SetUp() override {
        // "Big Ten" as the seventh league: its games belong in League7Schedule.
        t.db().Execute(
            "INSERT INTO League (Id, Conference, SchedType) VALUES (7, 'Big Ten', '11')");
        t.db().Execute("INSERT INTO League (Id, Conference, SchedType) VALUES (2, 'ACC', '9')");
    }
    void SetMaxGameNo(int value) {
        t.db().Execute("UPDATE Config SET MaxGameNo = ? WHERE IdConfig = 0", {value});
    }
    TestGame t;
};

TEST_F(GameRowsTest, ConferenceGameGoesToItsLeaguesTableUnplayed) {
    // The game takes the counter's current value 41 and the counter then steps to 42; the score
    // starts at 0 and every result column starts empty.
    t.game->GameCounter = 41;
    InsertConfGame(*t.game, "O'Malley State", "Birch", 8, "Thursday", "Big Ten");
    const auto rows = ReadGames(t.db(), "League7Schedule");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].GameNo, 41);
    EXPECT_EQ(rows[0].Week, 8);
    EXPECT_EQ(rows[0].GameDay, "Thursday");
    EXPECT_EQ(rows[0].HomeTeam, "O'Malley State");
    EXPECT_EQ(rows[0].AwayTeam, "Birch");
    EXPECT_EQ(rows[0].GameType, "Conference");
    EXPECT_EQ(rows[0].HomeScore, 0);
    EXPECT_TRUE(rows[0].ResultsEmpty);
    EXPECT_EQ(t.game->GameCounter, 42);
    EXPECT_TRUE(ReadGames(t.db(), "League2Schedule").empty());
}

TEST_F(GameRowsTest, ConferenceWithoutLeagueIsRefused) {
    t.game->GameCounter = 5;
    EXPECT_THROW(InsertConfGame(*t.game, "Alder", "Birch", 8, "Thursday", "Nowhere"),
                 ScheduleError);
    // A refused conference leaves the counter at 5, so no number is used up.
    EXPECT_EQ(t.game->GameCounter, 5);
}

TEST_F(GameRowsTest, NumberZeroIsNeverGiven) {
    // Both inserts start from counter 0, yet both rows get number 1, in the nonconference and the
    // ACC tables alike.
    t.game->GameCounter = 0;
    InsertNonConfGame(*t.game, "Alder", "Birch", "ACC", "Big Ten", 2, "Saturday", "NonConference");
    t.game->GameCounter = 0;
    InsertConfGame(*t.game, "Cedar", "Dogwood", 6, "Saturday", "ACC");
    const auto nonConf = ReadGames(t.db(), "NonConfSchedule");
    ASSERT_EQ(nonConf.size(), 1u);
    EXPECT_EQ(nonConf[0].GameNo, 1);
    EXPECT_EQ(nonConf[0].HomeConf, "ACC");
    EXPECT_EQ(nonConf[0].AwayConf, "Big Ten");
    EXPECT_EQ(nonConf[0].GameType, "NonConference");
    EXPECT_EQ(ReadGames(t.db(), "League2Schedule").at(0).GameNo, 1);
}

TEST_F(GameRowsTest, CounterFailsRatherThanPassSixteenBits) {
    // 32767 is the largest signed 16-bit value; an insert from there throws std::overflow_error.
    t.game->GameCounter = 32767;
    EXPECT_THROW(
        InsertNonConfGame(*t.game, "Alder", "Birch", "ACC", "ACC", 2, "Saturday", "NonConference"),
        std::overflow_error);
}

TEST_F(GameRowsTest, CounterLoadsFromConfigWithTheRestartAboveTwentyThousand) {
    struct Case {
        int stored;
        bool restart;
        int counter;
    };
    // A stored MaxGameNo above 20000 restarts at 1 only when a restart is asked for; 20000 itself
    // and lower values load as they are, and the -5 preset shows that the load overwrites the
    // counter.
    for (const Case& c : {Case{0, true, 0}, Case{137, true, 137}, Case{20000, true, 20000},
                          Case{20001, true, 1}, Case{20001, false, 20001}}) {
        SetMaxGameNo(c.stored);
        t.game->GameCounter = -5;
        LoadGameCounter(*t.game, c.restart);
        EXPECT_EQ(t.game->GameCounter, c.counter) << c.stored << " restart " << c.restart;
    }
    t.game->GameCounter = 733;
    // StoreGameCounter writes the counter back to MaxGameNo of the Config row with IdConfig 0.
    StoreGameCounter(*t.game);
    EXPECT_EQ(t.db().Scalar("SELECT MaxGameNo FROM Config WHERE IdConfig = 0").AsInt(), 733);
}

TEST_F(GameRowsTest, CounterKeepsItsValueWithoutConfigRow) {
    // With no Config row to read, LoadGameCounter leaves the counter at 88 even with restart set.
    t.db().Execute("DELETE FROM Config");
    t.game->GameCounter = 88;
    LoadGameCounter(*t.game, true);
    EXPECT_EQ(t.game->GameCounter, 88);
}

}  // namespace

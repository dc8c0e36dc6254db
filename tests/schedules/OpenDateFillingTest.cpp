// Filling the open dates: schools of two leagues meet where they can, the rest
// meet background schools that are free that day.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "league/OpenDateFilling.h"
#include "league/ScheduleDates.h"
#include "league/ScheduleGames.h"
#include "schedules/LeagueFixture.h"
#include "schedules/ScheduleRows.h"
#include "support/TestGame.h"

using namespace schedules_test;

namespace {

class OpenDateFillingTest : public ::testing::Test {
protected:
    void SetUp() override {
        MakeCareerLeagues(*t.game, kUsualLeagues);
        acc = Column(t.db(), "SELECT SchoolName FROM Team WHERE Conference = 'ACC' ORDER BY rowid");
        sec = Column(t.db(), "SELECT SchoolName FROM Team WHERE Conference = 'SEC' ORDER BY rowid");
        for (const auto& s : Column(t.db(), "SELECT SchoolName FROM ScrubTeam"))
            background.insert(s);
        t.game->GameCounter = 1;
    }
    void Free(int slot, const std::vector<std::string>& schools, const char* conference,
              int count) {
        for (int i = 0; i < count; ++i) lists.Append(slot, schools.at(i), conference);
    }
    std::vector<GameRow> GamesOn(int slot) {
        const GameDate date = DateOfSlot(slot);
        std::vector<GameRow> games;
        for (const auto& g : ReadGames(t.db(), "NonConfSchedule"))
            if (g.Week == date.Week && g.GameDay == date.Day) games.push_back(g);
        return games;
    }
    TestGame t{8};
    OpenDateLists lists;
    std::vector<std::string> acc, sec;
    std::set<std::string> background;
};

TEST_F(OpenDateFillingTest, ASchoolFreeAloneOnADateGetsNoGame) {
    Free(11, acc, "ACC", 1);
    FillOpenDates(*t.game, lists);
    EXPECT_TRUE(ReadGames(t.db(), "NonConfSchedule").empty());
}

TEST_F(OpenDateFillingTest, WeeksOneAndThreeAreAgainstBackgroundSchools) {
    for (int slot : {1, 2, 5, 6}) {
        Free(slot, acc, "ACC", 2);
        Free(slot, sec, "SEC", 2);
    }
    FillOpenDates(*t.game, lists);
    for (int slot : {1, 2, 5, 6}) {
        SCOPED_TRACE(slot);
        const auto games = GamesOn(slot);
        ASSERT_EQ(games.size(), 4u);
        for (const auto& g : games) {
            EXPECT_EQ(g.GameType, "NonConference");
            // The background school hosts only on the Saturday of week 1.
            const std::string& visitor = slot == 2 ? g.HomeTeam : g.AwayTeam;
            const std::string& league = slot == 2 ? g.AwayTeam : g.HomeTeam;
            EXPECT_TRUE(background.count(visitor)) << visitor;
            EXPECT_FALSE(background.count(league)) << league;
        }
    }
}

TEST_F(OpenDateFillingTest, LeaguesMeetFirstAndTheRestMeetBackgroundSchools) {
    Free(12, acc, "ACC", 3);
    Free(12, sec, "SEC", 1);
    Free(14, acc, "ACC", 3);  // one league only
    FillOpenDates(*t.game, lists);

    const auto saturday6 = GamesOn(12);
    ASSERT_EQ(saturday6.size(), 3u);
    int leagueGames = 0;
    std::set<std::string> played;
    for (const auto& g : saturday6) {
        const bool againstBackground = background.count(g.AwayTeam) > 0;
        if (!againstBackground) {
            ++leagueGames;
            EXPECT_NE(g.HomeConf, g.AwayConf);
        }
        played.insert(g.HomeTeam);
        played.insert(g.AwayTeam);
    }
    EXPECT_EQ(leagueGames, 1);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(played.count(acc[i])) << acc[i];
    EXPECT_TRUE(played.count(sec[0]));

    const auto saturday7 = GamesOn(14);
    ASSERT_EQ(saturday7.size(), 3u);
    for (const auto& g : saturday7) {
        EXPECT_EQ(g.HomeConf, "ACC");
        EXPECT_TRUE(background.count(g.AwayTeam)) << g.AwayTeam;
    }
}

TEST_F(OpenDateFillingTest, BusyBackgroundSchoolsArePassedOverAndNeverBookedTwice) {
    // Two background schools, one of them already playing on the week-8 Saturday.
    t.db().Execute("DELETE FROM ScrubTeam WHERE rowid > (SELECT min(rowid) + 1 FROM ScrubTeam)");
    const auto two = Column(t.db(), "SELECT SchoolName FROM ScrubTeam ORDER BY rowid");
    ASSERT_EQ(two.size(), 2u);
    InsertNonConfGame(*t.game, sec[0], two[0], "SEC", "Far", 8, "Saturday", "NonConference");
    Free(16, acc, "ACC", 2);
    FillOpenDates(*t.game, lists);

    const auto games = GamesOn(16);
    ASSERT_EQ(games.size(), 2u);
    std::map<std::string, int> count;
    for (const auto& g : games) {
        ++count[g.HomeTeam];
        ++count[g.AwayTeam];
    }
    EXPECT_EQ(count[two[0]], 1) << "the busy school keeps its one game";
    EXPECT_EQ(count[two[1]], 1);
    // With both background schools taken the last ACC school goes without a game
    // rather than into a second game of one of them.
    EXPECT_EQ(count[acc[0]] + count[acc[1]], 1);
}

TEST_F(OpenDateFillingTest, WithoutBackgroundSchoolsOnlyLeaguePairsCanBeMade) {
    t.db().Execute("DELETE FROM ScrubTeam");
    Free(12, acc, "ACC", 1);
    Free(12, sec, "SEC", 1);
    FillOpenDates(*t.game, lists);
    EXPECT_EQ(GamesOn(12).size(), 1u);

    OpenDateLists lonely;
    lonely.Append(3, acc[0], "ACC");
    lonely.Append(3, acc[1], "ACC");
    EXPECT_THROW(FillOpenDates(*t.game, lonely), ScheduleError);
}

}  // namespace

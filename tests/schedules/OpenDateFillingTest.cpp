// Filling the open dates: schools of two leagues meet where they can, the rest
// meet background schools that are free that day.

#include <gtest/gtest.h>

#include <cctype>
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
    // Two background schools, one of them already playing on the week-8 Saturday, his
    // name stored in capitals: names compare as the table compares them.
    t.db().Execute("DELETE FROM ScrubTeam WHERE rowid > (SELECT min(rowid) + 1 FROM ScrubTeam)");
    const auto two = Column(t.db(), "SELECT SchoolName FROM ScrubTeam ORDER BY rowid");
    ASSERT_EQ(two.size(), 2u);
    std::string shouted = two[0];
    for (char& c : shouted) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    ASSERT_NE(shouted, two[0]);
    InsertNonConfGame(*t.game, sec[0], shouted, "SEC", "Far", 8, "Saturday", "NonConference");
    Free(16, acc, "ACC", 2);
    FillOpenDates(*t.game, lists);

    const auto games = GamesOn(16);
    ASSERT_EQ(games.size(), 2u);
    std::map<std::string, int> count;
    for (const auto& g : games) {
        ++count[g.HomeTeam];
        ++count[g.AwayTeam];
    }
    EXPECT_EQ(count[shouted], 1) << "the busy school keeps its one game";
    EXPECT_EQ(count[two[0]], 0);
    EXPECT_EQ(count[two[1]], 1);
    // With both background schools taken the last ACC school goes without a game
    // rather than into a second game of one of them.
    EXPECT_EQ(count[acc[0]] + count[acc[1]], 1);
}

// With a single background school only the first league school the walk reaches
// gets it; the others of the date go without. That shows the order of the walk.
class OneBackgroundSchool : public OpenDateFillingTest {
protected:
    void SetUp() override {
        OpenDateFillingTest::SetUp();
        t.db().Execute("DELETE FROM ScrubTeam WHERE rowid > (SELECT min(rowid) FROM ScrubTeam)");
    }
    // Fills the dates afresh from a pinned seed.
    void Fill(std::uint64_t seed) {
        t.db().Execute("DELETE FROM NonConfSchedule");
        t.game->Rng.Pin(seed);
        FillOpenDates(*t.game, lists);
    }
};

// A league's free schools are taken from the end of its list; on a Thursday its
// first free school is moved to the end first, so it is the one who plays first.
TEST_F(OneBackgroundSchool, ThursdaysTheFirstFreeSchoolPlaysFirst) {
    struct Case {
        int slot;
        int accFree;
        int secFree;
        std::set<int> meetSec;  // the ACC schools who meet an SEC school
        int meetsBackground;    // the ACC school who meets the background school
    };
    const Case cases[] = {
        {5, 3, 0, {}, 0},  // Thursday of week 3, background games only
        {6, 3, 0, {}, 2},  // its Saturday
        {11, 3, 0, {}, 0},
        {12, 3, 0, {}, 2},
        {29, 2, 0, {}, 0},
        {30, 2, 0, {}, 1},
        // The leagues meet first, from the same end of the lists: on a Thursday the
        // list 0 1 2 is taken as 0, 2, 1.
        {11, 2, 1, {0}, 1},
        {12, 2, 1, {1}, 0},
        {11, 3, 2, {0, 2}, 1},
        {12, 3, 2, {1, 2}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "slot " << c.slot << ", " << c.accFree << " and " << c.secFree << " free");
        lists.Clear();
        Free(c.slot, acc, "ACC", c.accFree);
        Free(c.slot, sec, "SEC", c.secFree);
        Fill(3);
        std::set<int> meetSec;
        int meetsBackground = -1;
        const auto games = GamesOn(c.slot);
        for (const auto& g : games) {
            const bool againstBackground =
                background.count(g.HomeTeam) > 0 || background.count(g.AwayTeam) > 0;
            for (int i = 0; i < c.accFree; ++i) {
                if (g.HomeTeam != acc[i] && g.AwayTeam != acc[i]) continue;
                if (againstBackground)
                    meetsBackground = i;
                else
                    meetSec.insert(i);
            }
        }
        EXPECT_EQ(meetSec, c.meetSec);
        EXPECT_EQ(meetsBackground, c.meetsBackground);
        EXPECT_EQ(games.size(), static_cast<std::size_t>(c.secFree + 1));
    }
}

// The four orders of the leagues, told apart by four leagues with one free school
// each: the lowest Id (Big Ten, 2), the first name (Atlantic Crown), the highest Id
// (Mesa Valley, 9) and the last name (SEC) come first in orders 1 to 4. A date never
// takes the order of the date before; a repeated draw moves on to the next order (4
// to 1), so that one comes twice as often as each of the other two.
TEST_F(OneBackgroundSchool, NoLeagueOrderTwiceRunning) {
    const std::pair<const char*, int> firstOf[] = {
        {"Big Ten", 1}, {"Atlantic Crown", 2}, {"Mesa Valley", 3}, {"SEC", 4}};
    for (int slot : {1, 2, 5, 6})
        for (const auto& [conference, order] : firstOf)
            Free(slot,
                 Column(t.db(), "SELECT SchoolName FROM Team WHERE Conference = ?", {conference}),
                 conference, 1);
    auto orderOn = [&](int slot) {
        const auto games = GamesOn(slot);
        EXPECT_EQ(games.size(), 1u);
        if (games.empty()) return 0;
        const std::string& league =
            background.count(games[0].HomeTeam) ? games[0].AwayConf : games[0].HomeConf;
        for (const auto& [conference, order] : firstOf)
            if (league == conference) return order;
        return 0;
    };
    int pairs = 0;
    int next = 0;
    Transaction tx(t.db());
    for (std::uint64_t seed = 1; seed <= 150; ++seed) {
        Fill(seed);
        for (int first : {1, 5}) {
            const int before = orderOn(first);
            const int after = orderOn(first + 1);
            EXPECT_NE(before, after)
                << "seed " << seed << ", slots " << first << " and " << first + 1;
            ++pairs;
            next += after == before % 4 + 1;
        }
    }
    const double share = static_cast<double>(next) / pairs;
    EXPECT_GT(share, 0.4);
    EXPECT_LT(share, 0.6);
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

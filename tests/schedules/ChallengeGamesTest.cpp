// The conference challenge games added when the season starts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "league/SeasonSchedule.h"
#include "schedules/LeagueFixture.h"
#include "schedules/ScheduleRows.h"
#include "support/TestGame.h"

using namespace schedules_test;

namespace {

// Each test starts from the three usual career leagues on seed 4, so the drawn orders repeat.
class ChallengeGamesTest : public ::testing::Test {
protected:
    void SetUp() override { MakeCareerLeagues(*t.game, kUsualLeagues); }
    // Collects the challenge games between the two conferences, whichever one hosts, in the order
    // ReadGames returns them.
    std::vector<GameRow> Between(const std::string& a, const std::string& b) {
        std::vector<GameRow> games;
        for (const auto& g : ReadGames(t.db(), "NonConfSchedule"))
            if ((g.HomeConf == a && g.AwayConf == b) || (g.HomeConf == b && g.AwayConf == a))
                games.push_back(g);
        return games;
    }
    TestGame t{4};
};

TEST_F(ChallengeGamesTest, TemplateLeaguesMeetOnTheirDay) {
    ScheduleChallenges(*t.game);
    // The ACC names the Big Ten (week 10, Saturday), the Big 12 names the SEC (week 6).
    const auto accBigTen = Between("ACC", "Big Ten");
    ASSERT_EQ(accBigTen.size(), 9u) << "the two Big Ten schools beyond the ACC's nine sit out";
    const auto big12Sec = Between("Big 12", "SEC");
    ASSERT_EQ(big12Sec.size(), 12u);
    // Each challenge game is a non-conference game played on its partner's day.
    for (const auto& g : accBigTen) {
        EXPECT_EQ(g.Week, 10);
        EXPECT_EQ(g.GameDay, "Saturday");
        EXPECT_EQ(g.GameType, "NonConference");
    }
    for (const auto& g : big12Sec) {
        EXPECT_EQ(g.Week, 6);
        EXPECT_EQ(g.GameDay, "Saturday");
    }
    // The partner hosts the first pair, then the homes alternate.
    for (std::size_t i = 0; i < accBigTen.size(); ++i)
        EXPECT_EQ(accBigTen[i].HomeConf, i % 2 == 0 ? "Big Ten" : "ACC") << i;
    // Even positions are hosted by the named partner (Big Ten or SEC), and odd positions by the
    // league that names it.
    for (std::size_t i = 0; i < big12Sec.size(); ++i)
        EXPECT_EQ(big12Sec[i].HomeConf, i % 2 == 0 ? "SEC" : "Big 12") << i;
}

TEST_F(ChallengeGamesTest, BothLeaguesAreReadInTheSameDrawnOrder) {
    const char* orders[] = {
        " ORDER BY SchedGroup ASC, SchoolName ASC", " ORDER BY SchedGroup DESC, SchoolName DESC",
        " ORDER BY Prestige ASC, SchoolName DESC", " ORDER BY Prestige DESC, SchoolName ASC"};
    ScheduleChallenges(*t.game);
    std::vector<std::string> big12, sec;
    for (const auto& g : Between("Big 12", "SEC")) {
        big12.push_back(g.HomeConf == "Big 12" ? g.HomeTeam : g.AwayTeam);
        sec.push_back(g.HomeConf == "SEC" ? g.HomeTeam : g.AwayTeam);
    }
    bool matched = false;
    // These are the four orders the draw can pick, with rowid breaking ties; both sides of the Big
    // 12 and SEC games must follow the same one.
    for (const char* order : orders) {
        const std::string sql =
            "SELECT SchoolName FROM Team WHERE Conference = ?" + std::string(order) + ", rowid";
        // Once any order fits, matched stays true.
        matched = matched ||
                  (Column(t.db(), sql, {"Big 12"}) == big12 && Column(t.db(), sql, {"SEC"}) == sec);
    }
    EXPECT_TRUE(matched);
}

TEST_F(ChallengeGamesTest, PartnerOutsideTheCareerIsSkipped) {
    // 42 is no league of this career, so only the ACC's challenge is dropped.
    t.db().Execute("UPDATE League SET Challenge = 42 WHERE Conference = 'ACC'");
    ScheduleChallenges(*t.game);
    EXPECT_TRUE(Between("ACC", "Big Ten").empty());
    EXPECT_EQ(Between("Big 12", "SEC").size(), 12u);
}

TEST_F(ChallengeGamesTest, NumberingContinuesEvenAboveTwentyThousand) {
    t.db().Execute("UPDATE Config SET MaxGameNo = 20001");
    ScheduleChallenges(*t.game);
    const auto games = ReadGames(t.db(), "NonConfSchedule");
    // 9 ACC and Big Ten games plus 12 Big 12 and SEC games make 21, numbered 20001 to 20021 from
    // the stored MaxGameNo, which is left at 20022, the next free number.
    ASSERT_EQ(games.size(), 21u);
    EXPECT_EQ(games.front().GameNo, 20001);
    EXPECT_EQ(games.back().GameNo, 20021);
    EXPECT_EQ(t.db().Scalar("SELECT MaxGameNo FROM Config").AsInt(), 20022);
}

}  // namespace

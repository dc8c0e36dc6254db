// The team information window's texts: records, prestige word, homecourt letter,
// sizes and the alumni rows.

#include <gtest/gtest.h>

#include <algorithm>

#include "league/LeagueChoice.h"
#include "league/PrestigeBands.h"
#include "league/SeasonGameRows.h"
#include "platform/db/Database.h"
#include "support/CareerFixture.h"
#include "views/TeamInfo.h"

namespace {

// The first argument is the appearance count; zero appearances forces "0-0". Otherwise the
// percentage is wins / (wins + losses) to three places, for example 2 / 3 = 0.667.
TEST(TeamInfoTexts, WinLossRecords) {
    EXPECT_EQ(WinLossText(2, 3, 2), "3-2 (0.600)");
    EXPECT_EQ(WinLossText(0, 3, 2), "0-0 (0.000)");  // no appearance: whatever the counts
    EXPECT_EQ(WinLossText(1, 0, 1), "0-1 (0.000)");
    EXPECT_EQ(WinLossText(4, 2, 1), "2-1 (0.667)");
}

// Each band starts strictly above its bound: 74 is still High while 74.5 is Elite, and 64 is Above
// Average while 64.01 is High.
TEST(TeamInfoTexts, PrestigeWordsAtTheirBounds) {
    const std::pair<double, const char*> cases[] = {
        {74.5, "Elite"},  {74, "High"},          {64.01, "High"}, {64, "Above Average"},
        {59, "Average"},  {49, "Below Average"}, {39, "Low"},     {29.5, "Low"},
        {29, "Very Low"}, {-3, "Very Low"}};
    for (const auto& [prestige, word] : cases)
        EXPECT_EQ(FindPrestigeBand(prestige).word, word) << prestige;
}

// A negative rating still yields a letter. The last three cases sit on the D/C line: the figure is
// rounded half to even before the comparison, and a rounded 50 still grades D.
TEST(TeamInfoTexts, HomecourtLetters) {
    EXPECT_STREQ(HomecourtGrade(60, 470), "C");
    EXPECT_STREQ(HomecourtGrade(60, -5), "D");
    EXPECT_STREQ(HomecourtGrade(90, 500), "A");
    EXPECT_STREQ(HomecourtGrade(84, 418), "C");
    EXPECT_STREQ(HomecourtGrade(96, 430), "B");
    EXPECT_STREQ(HomecourtGrade(52, 430), "F");
    EXPECT_STREQ(HomecourtGrade(53, 432), "D");
    EXPECT_STREQ(HomecourtGrade(67, 428), "D");  // 50.25 - 0.5 = 49.75 -> 50, not above 50
    EXPECT_STREQ(HomecourtGrade(68, 430), "C");  // 51
    EXPECT_STREQ(HomecourtGrade(68, 428), "D");  // 50.5 goes to the even 50
}

// The player's school row is overwritten with known figures and the Alumni table is emptied, so
// each test's expected texts follow from these values alone.
struct TeamInfo : ::testing::Test {
    CareerGame c;
    Game& game = *c.game;
    Database& db = c.db();
    void SetUp() override {
        // With these values, prestige 60 falls in Above Average, prestige 60 with rating 470
        // grades C as in the letters test, and 30 wins in 40 games gives 30-10.
        db.Execute(
            "UPDATE Team SET Location = 'Ames', State = 'IA', Colors = 'Red and Gold', "
            "Population = 500, ArenaCapacity = 14250, Prestige = 60, TeamRating = 470, "
            "TVGames = 7, OverallWins = 30, OverallGames = 40, ConfChamps = 2, NCTApps = 2, "
            "NCTWins = 3, NCTLosses = 2, NCTChamps = 1, ACTApps = 0, ACTWins = 4, ACTLosses = 1, "
            "ACTChamps = 0 WHERE SchoolName = ?",
            {game.UserSchool});
        db.Execute("DELETE FROM Alumni");
    }
    // Every alumnus row belongs to the player's school and shares the year, position, rebounds,
    // assists and draft text; only the name and points per game vary.
    void Alumnus(const char* name, double ppg) {
        db.Execute(
            "INSERT INTO Alumni (Team, YearLeft, Name, Position, PPG, RPG, APG, NBADraft) "
            "VALUES (?, 2004, ?, 'SF', ?, 4.25, 3.35, 'Taken with the No. 3 pick overall by "
            "Bay City.')",
            {game.UserSchool, name, ppg});
    }
};

TEST_F(TeamInfo, TheSchoolsPanel) {
    const TeamInfoView view = BuildTeamInfo(game, game.UserSchool);
    ASSERT_TRUE(view.Found);
    EXPECT_EQ(view.Caption, game.UserSchool + " Info");
    EXPECT_EQ(view.Title, game.UserSchool);
    EXPECT_EQ(view.City, "Ames, IA");
    EXPECT_EQ(view.Colors, "Red and Gold");
    EXPECT_EQ(view.Students, "0,500");
    EXPECT_EQ(view.Capacity, "14,250");
    EXPECT_EQ(view.Rating, "Above Average");
    EXPECT_EQ(view.TVGames, "7");
    EXPECT_EQ(view.Advantage, "C");
    EXPECT_EQ(view.Overall, "30-10 (0.750)");
    EXPECT_EQ(view.ConfChamps, "2");
    EXPECT_EQ(view.NCTRecord, "3-2 (0.600)");
    // ACTApps is 0, so the stored 4 wins and 1 loss are hidden behind "0-0".
    EXPECT_EQ(view.ACTRecord, "0-0 (0.000)");
    EXPECT_EQ(view.NCTChamps, "1");
    EXPECT_EQ(view.ACTApps, "0");
    // An unknown school builds no view and reports Found as false.
    EXPECT_FALSE(BuildTeamInfo(game, "No Such School").Found);
}

// The row counts fit max(6, alumni + 1): 0, 1, 4 and 5 alumni all give 6 rows and 65 alumni give
// 66. The scroll bar appears from the fifth alumnus on.
TEST_F(TeamInfo, AlumniRowsAndTheScrollBar) {
    TeamInfoView view = BuildTeamInfo(game, game.UserSchool);
    EXPECT_TRUE(view.Alumni.empty());
    EXPECT_EQ(view.AlumniRows, 6);
    EXPECT_FALSE(view.AlumniScrollBar);
    Alumnus("Tom Reed", 18.25);
    view = BuildTeamInfo(game, game.UserSchool);
    ASSERT_EQ(view.Alumni.size(), 1u);
    // The columns are name, position, year, points, assists, rebounds and draft; 18.25 shows as
    // "18.2" and 4.25 as "4.2", rounding halves to even.
    const std::array<std::string, kAlumniCols> row = {
        "Tom Reed",
        "SF",
        "2004",
        "18.2",
        "3.4",
        "4.2",
        "Taken with the No. 3 pick overall by Bay City."};
    EXPECT_EQ(view.Alumni[0], row);
    EXPECT_EQ(view.AlumniRows, 6);
    for (int i = 0; i < 3; ++i) Alumnus("Four More", 10);
    EXPECT_FALSE(BuildTeamInfo(game, game.UserSchool).AlumniScrollBar);
    Alumnus("Fifth", 10);
    view = BuildTeamInfo(game, game.UserSchool);
    EXPECT_EQ(view.AlumniRows, 6);
    EXPECT_TRUE(view.AlumniScrollBar);
    for (int i = 0; i < 60; ++i) Alumnus("Many", 10);
    EXPECT_EQ(BuildTeamInfo(game, game.UserSchool).AlumniRows, 66);
}

// In the player's own league the choice is his school; in any other league it is the last school
// in table order.
TEST_F(TeamInfo, TheListsOpenOnThePlayersSchool) {
    const auto conferences = PlayedLeagues(game.Db());
    EXPECT_TRUE(std::is_sorted(conferences.begin(), conferences.end()));
    EXPECT_NE(std::find(conferences.begin(), conferences.end(), game.UserConference),
              conferences.end());
    const auto own = LeagueSchoolsInTableOrder(game.Db(), game.UserConference);
    EXPECT_EQ(TeamInfoSchoolChoice(game, game.UserConference, own), game.UserSchool);
    // Taking the first or last league guarantees a league that is not the player's, provided there
    // are at least two.
    const std::string other =
        conferences.front() == game.UserConference ? conferences.back() : conferences.front();
    const auto theirs = LeagueSchoolsInTableOrder(game.Db(), other);
    ASSERT_FALSE(theirs.empty());
    EXPECT_EQ(TeamInfoSchoolChoice(game, other, theirs), theirs.back());
}

}  // namespace

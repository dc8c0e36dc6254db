// The leader store's list and sort, and the award teams picked from it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/db/Recordset.h"
#include "support/CareerFixture.h"
#include "views/AwardTeams.h"
#include "views/LeaderStore.h"

namespace {

// A career whose season statistics are set by hand: every league school present and
// empty, lines added to the first ones.
struct Awards : ::testing::Test {
    CareerGame c;
    Game& game = *c.game;
    Database& db = c.db();
    std::vector<std::string> schools;
    int nextId = 1;

    void SetUp() override {
        const Recordset rs = db.Query("SELECT SchoolName, Conference FROM Team ORDER BY rowid");
        game.SeasonPlayerStats.Clear();
        for (const auto& row : rs.Rows()) {
            SeasonTeamStats team;
            team.SchoolName = row[0].AsText();
            team.Conference = row[1].AsText();
            game.SeasonPlayerStats.Teams.push_back(team);
            schools.push_back(team.SchoolName);
        }
        db.Execute("DELETE FROM AwardWinners");
        nextId = static_cast<int>(db.Scalar("SELECT max(Id) + 1 FROM Player").AsInt());
    }

    // Adds a line to school `s` (1-based) with the given position and points (the
    // award score then follows from the points alone), and its Player row.
    SeasonStatLine& Add(std::size_t s, int position, int points, const char* year = "Junior") {
        SeasonStatLine line;
        line.Id = nextId++;
        line.PlayerPosition = position;
        line.Points = points;
        line.PPG = points / 30.0;
        db.Execute(
            "INSERT INTO Player (Id, Name, Team, PlayerPosition, PlayerYear) VALUES (?, ?, ?, ?, "
            "?)",
            {line.Id, "Player " + std::to_string(line.Id), schools[s - 1], position, year});
        auto& players = game.SeasonPlayerStats.Teams[s].Players;
        players.push_back(line);
        return players.back();
    }

    // The rows of one award, by WeekNo: (WeekNo, PlayerId).
    std::vector<std::pair<int, int>> Winners(const std::string& type) {
        std::vector<std::pair<int, int>> v;
        const Recordset rs = db.Query(
            "SELECT WeekNo, PlayerId FROM AwardWinners WHERE Type = ? ORDER BY WeekNo", {type});
        for (const auto& row : rs.Rows()) v.push_back({row[0].AsInt32(), row[1].AsInt32()});
        return v;
    }
};

}  // namespace

TEST(AwardScore, PositionWeightsOnSeasonTotals) {
    SeasonStatLine pg;
    pg.PlayerPosition = 1;
    pg.Points = 100;
    pg.Assists = 50;
    pg.Steals = 20;
    pg.OffRebounds = 10;
    pg.DefRebounds = 30;
    pg.ShotBlocks = 5;
    pg.Turnovers = 40;
    EXPECT_DOUBLE_EQ(AwardScore(pg), 220);
    // 1.25 x 100 + 1 x 50 + 1 x 20 + 1.25 x 10 + 1.5 x 30 + 2 x 5 - 40 for a centre.
    SeasonStatLine c = pg;
    c.PlayerPosition = 5;
    EXPECT_DOUBLE_EQ(AwardScore(c), 125 + 50 + 20 + 12.5 + 45 + 10 - 40);
    SeasonStatLine empty = pg;
    empty.PlayerPosition = 0;
    EXPECT_DOUBLE_EQ(AwardScore(empty), 0);
}

TEST(SortValues, SelectionSortWithStrictComparisons) {
    std::vector<LeaderRow> rows = {{5, 1}, {5, 2}, {7, 3}};
    SortValues(rows, true);
    EXPECT_EQ(rows[0].Id, 3);
    EXPECT_EQ(rows[1].Id, 2);
    EXPECT_EQ(rows[2].Id, 1);
    SortValues(rows, false);
    EXPECT_EQ(rows[2].Id, 3);
}

TEST_F(Awards, PercentagesNeedAttemptsForTheWeeksPlayed) {
    struct Case {
        int week;
        int shots;
        int threes;
        bool fgListed;
        bool threeListed;
    };
    const Case cases[] = {{1, 5, 3, true, true},    {1, 4, 2, false, false},
                          {17, 74, 35, true, true}, {17, 73, 34, false, false},
                          {20, 74, 35, true, true}, {20, 73, 34, false, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "week " << k.week << ", " << k.shots << " shots");
        game.SeasonPlayerStats.Teams[1].Players.resize(1);
        SeasonStatLine& line = Add(1, 2, 10);
        line.Shots = k.shots;
        line.FGPercent = 0.5;
        line.Threes = k.threes;
        line.ThreePercent = 0.4;
        game.CurrentWeek = k.week;
        std::vector<LeaderRow> rows;
        EXPECT_EQ(StoreStat(game, rows, "FGPercent"), k.fgListed ? 1 : 0);
        EXPECT_EQ(StoreStat(game, rows, "ThreePercent"), k.threeListed ? 1 : 0);
    }
}

TEST_F(Awards, TheStoreKeepsNonZeroValuesOfTheScope) {
    Add(1, 1, 10).Turnovers = 0;
    Add(2, 1, 12).PlusMinus = -3;
    std::vector<LeaderRow> rows;
    EXPECT_EQ(StoreStat(game, rows, "Turnovers"), 0);
    EXPECT_EQ(StoreStat(game, rows, "PlusMinus"), 1);
    EXPECT_EQ(StoreStat(game, rows, "Points"), 2);
    EXPECT_EQ(StoreStat(game, rows, "Points", game.SeasonPlayerStats.Teams[1].Conference),
              static_cast<int>(game.SeasonPlayerStats.Teams[1].Conference ==
                                       game.SeasonPlayerStats.Teams[2].Conference
                                   ? 2
                                   : 1));
    EXPECT_EQ(StoreStat(game, rows, "NoSuchStat"), 0);
    EXPECT_TRUE(rows.empty());
}

TEST_F(Awards, SlotsFollowEachPositionsPreferences) {
    const std::string conference = game.SeasonPlayerStats.Teams[1].Conference;
    // Three point guards first, then a centre, a power forward and another centre.
    const int pg1 = Add(1, 1, 900).Id;
    const int pg2 = Add(1, 1, 800).Id;
    const int pg3 = Add(1, 1, 700).Id;
    const int c1 = Add(1, 5, 400).Id;  // 500 points as a centre's score
    const int pf = Add(1, 4, 300).Id;  // slot 4 is free when he comes
    Add(1, 5, 100);                    // 4 and 5 taken, 3 taken: passed over
    CalculateAllConfTeam(game, conference, "All");
    const std::vector<std::pair<int, int>> expected = {
        {1, pg1}, {2, pg2}, {3, pg3}, {4, pf}, {5, c1}};
    EXPECT_EQ(Winners(conference), expected);
    EXPECT_EQ(Winners(conference + "POY"), (std::vector<std::pair<int, int>>{{1, pg1}}));
}

TEST_F(Awards, APowerForwardTakesSlotThreeOnlyWhenFourAndFiveAreTaken) {
    const std::string conference = game.SeasonPlayerStats.Teams[1].Conference;
    const int c1 = Add(1, 5, 900).Id;  // scores 1125
    const int c2 = Add(1, 5, 800).Id;  // 1000
    const int pf = Add(1, 4, 600).Id;  // 900
    CalculateAllConfTeam(game, conference, "All");
    EXPECT_EQ(Winners(conference), (std::vector<std::pair<int, int>>{{3, pf}, {4, c2}, {5, c1}}));
}

TEST_F(Awards, AFreshmanTeamTakesFreshmenOnlyAndMayLeaveASlotEmpty) {
    const std::string conference = game.SeasonPlayerStats.Teams[1].Conference;
    const int f1 = Add(1, 1, 300, "Freshman").Id;
    const int f2 = Add(1, 2, 200, "Freshman").Id;
    Add(1, 5, 900, "Senior");
    CalculateAllConfTeam(game, conference, "Freshman");
    EXPECT_EQ(Winners(conference + "F"), (std::vector<std::pair<int, int>>{{1, f1}, {2, f2}}));
    EXPECT_TRUE(Winners(conference + "FPOY").empty());
    EXPECT_TRUE(Winners(conference + "POY").empty());
}

TEST_F(Awards, ALeagueWithoutAPositiveScoreHasNoPlayerOfTheYear) {
    const std::string conference = game.SeasonPlayerStats.Teams[1].Conference;
    Add(1, 1, 0).Turnovers = 10;  // a negative score is listed but is no player of the year
    CalculateAllConfTeam(game, conference, "All");
    EXPECT_EQ(Winners(conference).size(), 1u);
    EXPECT_TRUE(Winners(conference + "POY").empty());
}

TEST_F(Awards, AllAmericaTeamsTakeOnePlayerOfEachPositionInScoreOrder) {
    // Four players of each position; scores fall with the school.
    std::vector<std::vector<int>> ids(6);
    for (int s = 1; s <= 4; ++s)
        for (int p = 1; p <= 5; ++p) ids[p].push_back(Add(s, p, 1000 - 100 * s - p).Id);
    const double before = game.SeasonPlayerStats.Teams[1].Players[1].AwardScore;
    CalculateAllAmericans(game);
    // The best score of all is a shooting guard's (1.5 x 898): player of the year and
    // first-team All-American at his position.
    EXPECT_EQ(Winners("NationalPOY"), (std::vector<std::pair<int, int>>{{2, ids[2][0]}}));
    for (int p = 1; p <= 5; ++p) {
        SCOPED_TRACE(p);
        const char* teams[] = {"FirstAA", "SecondAA", "ThirdAA"};
        for (int t = 0; t < 3; ++t) {
            const auto winners = Winners(teams[t]);
            ASSERT_EQ(winners.size(), 5u);
            EXPECT_EQ(winners[p - 1], std::make_pair(p, ids[p][t]));
        }
    }
    // The score ranks the players; the season's running award score stays as it was.
    EXPECT_DOUBLE_EQ(game.SeasonPlayerStats.Teams[1].Players[1].AwardScore, before);
}

// The team logic over a new career's whole world, as the people generator makes it.
#include <gtest/gtest.h>

#include "CareerWorld.h"
#include "ChartChecks.h"
#include "platform/ui/Progress.h"
#include "team/CpuRoster.h"
#include "team/ScrubStats.h"
#include "team/Training.h"

namespace {

using chartchecks::ExpectSoundChart;
using chartchecks::ReadChart;

// Builds one CareerWorld for the whole suite and deletes it afterwards, so the three tests share
// one database and what one test changes stays for the next.
class CareerTeams : public ::testing::Test {
protected:
    static void SetUpTestSuite() { world = new CareerWorld(); }
    static void TearDownTestSuite() {
        delete world;
        world = nullptr;
    }
    Database& db() { return world->db(); }
    static CareerWorld* world;
};
CareerWorld* CareerTeams::world = nullptr;

TEST_F(CareerTeams, EverySchoolGetsAChartOfDistinctEligiblePlayersAndItsRoles) {
    // The counts of league and background schools must hold, since SchoolsHandled is checked
    // against 98 + 111.
    ASSERT_EQ(world->LeagueSchools.size(), 98u);
    // The user's school is Human-owned, yet it is among the 98 league schools counted as handled.
    ASSERT_EQ(db().Scalar("SELECT Owner FROM Team WHERE SchoolName = ?", {world->game->UserSchool})
                  .AsText(),
              "Human");
    ASSERT_EQ(world->BackgroundSchools.size(), 111u);
    // AutoSimRunning is true only for the SetCPURoster call and is reset right after, so later
    // tests run with it false.
    world->game->AutoSimRunning = true;
    StartProgress(*world->game, ProgressWindow::Message, "Setting up CPU lineups", 1000);
    const auto report = SetCPURoster(*world->game);
    world->game->AutoSimRunning = false;
    // Expects ErrorStep to stay at -1 and the scripted UI to have shown no message.
    EXPECT_EQ(report.ErrorStep, -1);
    EXPECT_TRUE(world->ui.messages.empty());
    EXPECT_EQ(report.SchoolsHandled, 98 + 111);

    for (const auto& school : world->LeagueSchools) {
        SCOPED_TRACE(school);
        const auto chart = ReadChart(db(), "Team", school);
        ExpectSoundChart(chart, school);
        // Each charted player is on the school, healthy, not suspended, not redshirting and
        // active, so none of the players CareerWorld made hurt, suspended or redshirted appears.
        for (int id : chart.Slots)
            EXPECT_EQ(db().Scalar("SELECT count(*) FROM Player WHERE Id = ? AND Team = ? AND "
                                  "Health = 'Good' AND Suspended = 0 AND Redshirt <> 1 AND "
                                  "Inactive = 0",
                                  {id, school})
                          .AsInt(),
                      1)
                << "player " << id;
        // Each school has exactly one player marked Inactive, and the chart's Inactive column
        // holds that same player.
        Recordset marked =
            db().Query("SELECT Id FROM Player WHERE Team = ? AND Inactive = 1", {school});
        ASSERT_EQ(marked.RecordCount(), 1);
        EXPECT_EQ(marked[0].AsInt32(), chart.Inactive);
        // A redshirting player is the one who sits out.
        const auto redshirt =
            db().Scalar("SELECT Id FROM Player WHERE Team = ? AND Redshirt = 1", {school});
        // Only schools given a redshirt (every fourth) have one, and for them the redshirt is the
        // inactive player.
        if (!redshirt.IsNull()) {
            EXPECT_EQ(chart.Inactive, redshirt.AsInt32());
        }
        // CareerWorld cleared all coach points, so these three roles show they were set again: one
        // coach with offense and recruiting, one with defense and recruiting, one with RecPoints
        // 2.
        EXPECT_EQ(db().Scalar("SELECT count(*) FROM Coach WHERE Team = ? AND OffPoints = 1 AND "
                              "RecPoints = 1",
                              {school})
                      .AsInt(),
                  1);
        EXPECT_EQ(db().Scalar("SELECT count(*) FROM Coach WHERE Team = ? AND DefPoints = 1 AND "
                              "RecPoints = 1",
                              {school})
                      .AsInt(),
                  1);
        EXPECT_EQ(
            db().Scalar("SELECT count(*) FROM Coach WHERE Team = ? AND RecPoints = 2", {school})
                .AsInt(),
            1);
    }
    for (const auto& school : world->BackgroundSchools) {
        SCOPED_TRACE(school);
        const auto chart = ReadChart(db(), "ScrubTeam", school);
        ExpectSoundChart(chart, school);
        // Background players are only checked for health and activity; ScrubPlayer is not checked
        // for suspension or redshirt.
        for (int id : chart.Slots)
            EXPECT_EQ(db().Scalar("SELECT count(*) FROM ScrubPlayer WHERE Id = ? AND Team = ? AND "
                                  "Health = 'Good' AND Inactive = 0",
                                  {id, school})
                          .AsInt(),
                      1)
                << "player " << id;
        EXPECT_EQ(db().Scalar("SELECT count(*) FROM ScrubPlayer WHERE Team = ? AND Inactive = 1",
                              {school})
                      .AsInt(),
                  1);
    }
}

TEST_F(CareerTeams, EveryComputerPlayerTrainsOnSixtyFivePoints) {
    // Every player outside the user's school must have a TrainPlayer row whose thirteen fields add
    // up to 65; the LEFT JOIN turns a missing row into a NULL PlayerId, so it counts as a failure.
    SetCPUTraining(*world->game);
    EXPECT_EQ(db().Scalar("SELECT count(*) FROM Player p LEFT JOIN TrainPlayer r ON "
                          "r.PlayerId = p.Id WHERE p.Team <> ? AND (r.PlayerId IS NULL OR "
                          "r.Shooting + r.Threes + r.InsideScoring + r.PerDefense + "
                          "r.PostDefense + r.Rebounding + r.Passing + r.Handling + r.Jumping + "
                          "r.Quickness + r.Strength + r.Endurance + r.SummerSchool <> 65)",
                          {world->game->UserSchool})
                  .AsInt(),
              0);
}

TEST_F(CareerTeams, BackgroundPlayersGetBelievableLines) {
    int lines = 0;
    double points = 0;
    // The store checks each line as UpdateScrubPlayers hands it over and totals the points;
    // returning true for every line keeps the run going.
    const ScrubStatStore store = [&](std::string_view, int, const ScrubStatLine& line) {
        ++lines;
        points += line.PPG;
        EXPECT_EQ(line.Games, 12);
        EXPECT_GT(line.PPG, 0);
        EXPECT_LT(line.PPG, 45);
        EXPECT_GT(line.ThreePercent, 0.09);
        EXPECT_LT(line.ThreePercent, 0.46);
        return true;
    };
    // The JOIN counts only players on schools listed in ScrubTeam.
    const int players = db().Scalar(
                                "SELECT count(*) FROM ScrubPlayer p JOIN ScrubTeam s ON "
                                "s.SchoolName = p.Team")
                            .AsInt32();
    // Each of the 111 background schools should field at least 13 players.
    ASSERT_GE(players, 111 * 13);
    // Passes 12 games; the return value and the number of lines stored must both equal the number
    // of players.
    EXPECT_EQ(UpdateScrubPlayers(*world->game, 12, store), players);
    EXPECT_EQ(lines, players);
    // The average points per game over all lines must be above 5.
    EXPECT_GT(points / lines, 5);
}

}  // namespace

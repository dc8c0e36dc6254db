#include <gtest/gtest.h>

#include <algorithm>

#include "EngineTestSupport.h"
#include "engine/DayResults.h"
#include "engine/GameSetupCache.h"
#include "platform/db/Recordset.h"

using namespace engine_test;

namespace {

GameSetup Load(World& w, GameSetupCache& cache, const std::string& home, const std::string& away) {
    GameSetup setup;
    if (!LoadGameSetup(w.game(), cache, home, away, 0, setup))
        throw std::runtime_error(w.t.ui.LastMessage());
    return setup;
}

bool Dressed(const TeamSetup& team, int id) {
    return std::any_of(team.Players.begin(), team.Players.end(),
                       [id](const GamePlayer& p) { return p.Id == id; });
}

bool Charted(const DepthChartAndStrategy& chart, int id) {
    return std::find(chart.Slots.begin() + 1, chart.Slots.end(), id) != chart.Slots.end();
}

}  // namespace

// A computer school hurt in the day's first game plays its second without the hurt
// player, under the chart the computer rebuilt for it once the injury cleared it.
TEST(DaySetups, AnInjuryOfAnEarlierGameIsSeenByTheSchoolsNextGame) {
    World w;
    w.game().UserSchool = w.schools[5];
    GameSetupCache day;
    const GameSetup first = Load(w, day, w.schools[0], w.schools[1]);
    const int starter = first.Teams[kHome].Chart.Slots[1];
    ASSERT_TRUE(Dressed(first.Teams[kHome], starter));

    GameInjury hurt;
    hurt.PlayerId = starter;
    hurt.School = w.schools[0];
    hurt.InjuryName = "Sprained Ankle";
    hurt.WeeksOut = 3;
    StoreGameInjuries(w.game(), {hurt});

    const GameSetup second = Load(w, day, w.schools[2], w.schools[0]);
    const TeamSetup& school = second.Teams[kAway];
    EXPECT_FALSE(Dressed(school, starter)) << "the hurt player sits out";
    EXPECT_FALSE(Charted(school.Chart, starter)) << "the chart was rebuilt without him";
    EXPECT_EQ(school.Chart.Slots, LoadDepthChartAndStrategy(w.db(), w.schools[0]).Slots)
        << "the game plays the chart the repair stored";
    EXPECT_TRUE(w.t.ui.messages.empty()) << w.t.ui.LastMessage();
}

// The player's windows may change his own school between any two games of the day:
// its chart, its tactics and its players' substitution patterns.
TEST(DaySetups, ThePlayersChangesBetweenHisGamesAreSeen) {
    World w;
    const std::string& mine = w.schools[0];
    w.game().UserSchool = mine;
    GameSetupCache day;
    const GameSetup first = Load(w, day, mine, w.schools[1]);
    const DepthChartAndStrategy& before = first.Teams[kHome].Chart;
    const int starter = before.Slots[1];
    const int backup = before.Slots[6];
    w.db().Execute(
        "UPDATE Team SET PG1 = ?, PG2 = ?, Tempo = 'Fast', Defense = 'Zone' WHERE SchoolName = ?",
        {backup, starter, mine});
    w.db().Execute("UPDATE Player SET SubPattern = 'More' WHERE Id = ?", {backup});

    const GameSetup second = Load(w, day, w.schools[2], mine);
    const TeamSetup& team = second.Teams[kAway];
    EXPECT_EQ(team.Chart.Slots[1], backup);
    EXPECT_EQ(team.Chart.Slots[6], starter);
    EXPECT_EQ(team.Chart.Tempo, "Fast");
    EXPECT_EQ(team.Chart.Defense, "Zone");
    const auto it = std::find_if(team.Players.begin(), team.Players.end(),
                                 [backup](const GamePlayer& p) { return p.Id == backup; });
    ASSERT_NE(it, team.Players.end());
    EXPECT_EQ(it->SubPattern, "More");
}

// What one day read is never the next day's: a player hurt between the days (as the
// week's close or the lineups store it) stays out of the next day's game.
TEST(DaySetups, ANewDayReadsTheDatabaseAfresh) {
    World w;
    w.game().UserSchool = w.schools[5];
    DayResults monday;
    RunEngineArgs args;
    args.Home = w.schools[0];
    args.Away = w.schools[1];
    args.Slot = 1;
    ASSERT_TRUE(RunEngine(w.game(), monday, args));
    const int starter = LoadDepthChartAndStrategy(w.db(), w.schools[0]).Slots[1];
    w.db().Execute("UPDATE Player SET Health = 'Sprain', TimeInjured = 2 WHERE Id = ?", {starter});

    DayResults tuesday;
    args.Away = w.schools[2];
    ASSERT_TRUE(RunEngine(w.game(), tuesday, args)) << w.t.ui.LastMessage();
    for (const GameStatLine& line : tuesday.Players(1).Home) EXPECT_NE(line.Id, starter);
}

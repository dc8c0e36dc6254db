// The live console without a window: games per second through LiveGame at full
// speed (Start at every hold, nothing shown; bench/engine.cpp measures the engine
// alone), and the opponent scouting model's match-up.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchLeague.h"
#include "engine/LiveGame.h"
#include "engine/MatchEngine.h"
#include "engine/RunEngine.h"
#include "engine/Scouting.h"
#include "platform/db/Database.h"
#include "support/CareerFixture.h"

namespace {

// The player's school is the home side of every pairing.
struct LiveLeague : BenchLeague {
    LiveLeague() : BenchLeague(12) {
        for (GameSetup& setup : setups) setup.UserSchool = setup.Teams[kHome].School;
        std::filesystem::create_directories(career.game->File("log"));
        boxScore = (career.game->File("log") / "LiveBench.txt").string();
    }
    std::string boxScore;
};

LiveLeague& TheLeague() {
    static LiveLeague league;
    return league;
}

struct StillClock : LiveClock {
    double Now() override { return 0; }
};

// Nothing is shown; the player presses Start whenever play waits.
class StartAtHolds : public LiveView {
public:
    LiveGame* live = nullptr;
    void Pump() override {
        MatchEngine& e = live->Engine();
        if (e.LineupChanged == 1) live->TabSelected(0);
        if (e.GameRunning == 0) live->StartPause();
        if (e.Finished()) live->Exit();
    }
    void AddLine(const std::string&) override {}
};

void BM_LiveGames(benchmark::State& state) {
    LiveLeague& league = TheLeague();
    Game& game = *league.career.game;
    size_t i = 0;
    for (auto _ : state) {
        MatchEngine engine(game.Rng, league.setups[i++ % league.setups.size()], /*coachLive=*/true);
        StillClock clock;
        StartAtHolds view;
        // The console writes the final box score before its end screen.
        LiveGame live(game, engine, {league.boxScore, 0, 0}, clock, view);
        view.live = &live;
        live.Slider = 0;
        live.SetAutoSubstitutions(true);
        live.Run();
        benchmark::DoNotOptimize(engine.HomeGameScore());
    }
    state.counters["games/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LiveGames);

void BM_ScoutingMatchup(benchmark::State& state) {
    Game& game = *TheLeague().career.game;
    for (auto _ : state) {
        const ScoutList list = InitTeamList(game);
        ScoutSide mine, theirs;
        const std::string entry = list.Selected >= 0 ? list.Entries[list.Selected].Text : "";
        const bool regular = list.Selected < 0 || !list.Entries[list.Selected].Postseason;
        LoadTeam(game, game.UserSchool, regular, entry, mine);
        if (!entry.empty()) LoadTeam(game, entry, regular, entry, theirs);
        benchmark::DoNotOptimize(CompareTeams(mine, theirs, entry));
    }
}
BENCHMARK(BM_ScoutingMatchup)->Unit(benchmark::kMillisecond);

}  // namespace

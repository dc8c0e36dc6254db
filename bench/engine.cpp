// The match engine: games per second between the real rosters of a career made
// from the template (the engine alone, and a day's batch with every output), and a
// calibration report of what the games look like on average.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include "BenchLeague.h"
#include "engine/DayResults.h"
#include "engine/GameLoader.h"
#include "engine/GameLog.h"
#include "engine/MatchEngine.h"
#include "engine/PostGameStats.h"
#include "engine/RunEngine.h"
#include "engine/SeasonStatsStore.h"
#include "platform/db/Database.h"
#include "support/CareerFixture.h"

namespace {

BenchLeague& TheLeague() {
    static BenchLeague league(20);
    return league;
}

void BM_EngineGames(benchmark::State& state) {
    BenchLeague& league = TheLeague();
    size_t i = 0;
    for (auto _ : state) {
        MatchEngine engine(league.career.game->Rng, league.setups[i++ % league.setups.size()]);
        engine.PlayToEnd();
        benchmark::DoNotOptimize(engine.HomeGameScore());
    }
    state.counters["games/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_EngineGames);

// The engine with its game log made in memory, as every game of a season makes it:
// the cost of composing and formatting the play-by-play lines on top of the engine.
void BM_EngineGamesWithLog(benchmark::State& state) {
    BenchLeague& league = TheLeague();
    size_t i = 0;
    std::int64_t bytes = 0;
    for (auto _ : state) {
        const GameSetup& setup = league.setups[i++ % league.setups.size()];
        GameLogWriter log(setup.Teams[kHome].School, setup.Teams[kAway].School);
        MatchEngine engine(league.career.game->Rng, setup);
        engine.AddSink(&log);
        engine.PlayToEnd();
        bytes += static_cast<std::int64_t>(log.TakeText().size());
    }
    state.counters["games/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.SetBytesProcessed(bytes);
}
BENCHMARK(BM_EngineGamesWithLog);

// Per team and game averages over many games, printed once.
void BM_CalibrationReport(benchmark::State& state) {
    BenchLeague& league = TheLeague();
    const int games = static_cast<int>(state.range(0));
    for (auto _ : state) {
        double points = 0, possessions = 0, fga = 0, fgm = 0, tpa = 0, tpm = 0, fta = 0, ftm = 0;
        double orb = 0, drb = 0, tov = 0, stl = 0, blk = 0, pf = 0, ast = 0;
        int overtime = 0, homeWins = 0;
        for (int g = 0; g < games; ++g) {
            MatchEngine engine(league.career.game->Rng, league.setups[g % league.setups.size()]);
            engine.PlayToEnd();
            for (int side : {kHome, kAway}) {
                const GameStatLine& t = engine.Team(side).Stats[kTotalsLine];
                points += t.Points;
                fga += t.Shots;
                fgm += t.ShotsMade;
                tpa += t.Threes;
                tpm += t.ThreesMade;
                fta += t.FreeThrows;
                ftm += t.FTMade;
                orb += t.OffRebounds;
                drb += t.DefRebounds;
                tov += t.Turnovers;
                stl += t.Steals;
                blk += t.ShotBlocks;
                pf += t.Fouls;
                ast += t.Assists;
                // The usual estimate: shots, less offensive rebounds, turnovers and trips
                // to the line.
                possessions += t.Shots - t.OffRebounds + t.Turnovers + 0.475 * t.FreeThrows;
            }
            if (engine.Period() > 2) ++overtime;
            if (engine.HomeGameScore() > engine.AwayGameScore()) ++homeWins;
        }
        const double n = 2.0 * games;
        std::printf(
            "\nCalibration over %d games, per team and game:\n"
            "  points %.1f  possessions %.1f\n"
            "  FG%% %.3f  3P%% %.3f  share of threes %.3f  FT%% %.3f  FTA %.1f\n"
            "  offensive rebounds %.1f  defensive rebounds %.1f\n"
            "  turnovers %.1f  steals %.1f  blocks %.1f  fouls %.1f  assists %.1f\n"
            "  games to overtime %.3f  home wins %.3f\n",
            games, points / n, possessions / n, fgm / fga, tpm / tpa, tpa / fga, ftm / fta, fta / n,
            orb / n, drb / n, tov / n, stl / n, blk / n, pf / n, ast / n, overtime / double(games),
            homeWins / double(games));
    }
}
BENCHMARK(BM_CalibrationReport)->Arg(5000)->Iterations(1)->Unit(benchmark::kMillisecond);

// A day's batch of games as the day driver plays it: each game set up from the
// database, played, its box score and game log written, then every result slot
// added to the players' and schools' season statistics, all writes of the batch in
// one transaction, committed once the writer has put every file on disk. Timed by
// the wall clock (the files and the database wait on the disk), and only games that
// were played count.
void BM_GamesWithAllOutputs(benchmark::State& state) {
    BenchLeague& league = TheLeague();
    Game& game = *league.career.game;
    LoadPlayerStats(game);
    const int batch = static_cast<int>(state.range(0));
    const int n = static_cast<int>(league.schools.size());
    // The game numbers run on from one run of the benchmark to the next, so each game
    // writes new files as in a season (the log folder is emptied each new season):
    // writing over a file just written makes the disk finish writing the old one first.
    static int next = 0;
    std::int64_t played = 0;
    std::int64_t refused = 0;
    for (auto _ : state) {
        Transaction tx(game.Db());
        DayResults day;
        std::vector<int> slots;
        for (int slot = 1; slot <= batch; ++slot, ++next) {
            RunEngineArgs args;
            args.Home = league.schools[next % n];
            args.Away = league.schools[(next + 1 + next / n) % n];
            if (args.Home == args.Away) args.Away = league.schools[(next + 2) % n];
            args.GameType = "Conference";
            args.Slot = slot;
            args.GameNo = next;
            args.GameLogPath = "";
            args.Leaders = 1;
            if (RunEngine(game, day, args))
                slots.push_back(slot);
            else
                ++refused;
        }
        for (int slot : slots) {
            AccumulatePlayerGameStats(game, day, slot);
            UpdateTeamStatsAfterGame(game, day, slot);
        }
        // As the day driver: the batch is kept only once its files are on disk.
        day.Files.Finish();
        tx.Commit();
        played += static_cast<std::int64_t>(slots.size());
    }
    state.counters["games/s"] =
        benchmark::Counter(static_cast<double>(played), benchmark::Counter::kIsRate);
    state.counters["refused"] = static_cast<double>(refused);
}
BENCHMARK(BM_GamesWithAllOutputs)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

#include <benchmark/benchmark.h>

#include "career/NewLeague.h"
#include "career/NewSeason.h"
#include "support/CareerFixture.h"
#include "support/TestGame.h"

// A whole new career from the shipped template, as the wizard makes it.
static void BM_NewCareer(benchmark::State& state) {
    std::uint64_t seed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        TestGame t;
        t.ui.answers = {true};
        state.ResumeTiming();
        MakeNewCareer(*t.game, {{"Cascade Athletic", "Golden Coast", "Desert Sun"},
                                "Kettlegate State",
                                "Bench Coach",
                                seed++});
        state.PauseTiming();
        t.Close();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_NewCareer)->Unit(benchmark::kMillisecond);

// The start of the first season of a new career, compaction included.
static void BM_NewSeasonSetup(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        CareerGame c;
        c.db().Execute("UPDATE Config SET Stage = 'Season', CurrWeek = 1, CurrDay = 'Thursday'");
        c.game->CurrentStage = "Season";
        state.ResumeTiming();
        StartNewSeasonSetup(*c.game);
        state.PauseTiming();
        c.Close();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_NewSeasonSetup)->Unit(benchmark::kMillisecond);

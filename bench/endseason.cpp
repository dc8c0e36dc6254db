#include <benchmark/benchmark.h>

#include "career/EndSeason.h"
#include "support/SeasonFixture.h"
#include "support/SeasonRunner.h"

// End Season on a season played to its end, the autosave included.
static void BM_EndSeason(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        SeasonOverGame s;
        s.game->OptAutosave = 1;
        state.ResumeTiming();
        EndSeason(*s.game);
        state.PauseTiming();
        s.Close();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EndSeason)->Unit(benchmark::kMillisecond);

// The off-season after it: the draft and review, Begin Offseason, Train Players and
// Start Next Season, to Thursday of week 1.
static void BM_Offseason(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        SeasonOverGame s;
        s.ui.defaultAnswer = true;
        s.game->OptAutosave = 0;
        EndTheSeason(*s.game);
        state.ResumeTiming();
        RunOffseason(*s.game);
        StartSeason(*s.game);
        state.PauseTiming();
        s.Close();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Offseason)->Unit(benchmark::kMillisecond);

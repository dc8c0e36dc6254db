#include <benchmark/benchmark.h>

#include "career/AutoSim.h"
#include "career/DayDriver.h"
#include "league/Config.h"
#include "support/SeasonFixture.h"

// AutoSim from the started season through week 14: every school's games with their
// box scores, game logs and statistics, the week closes included.
static void BM_AutoSimWeeks1To14(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        SeasonGame s;
        state.ResumeTiming();
        AutoSimSeason(*s.game);
        state.PauseTiming();
        s.Close();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AutoSimWeeks1To14)->Unit(benchmark::kMillisecond);

// The fullest Sim Day: a Thursday of week 3, about a hundred games.
static void BM_SimDayWeek3Thursday(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        SeasonGame s;
        s.game->CurrentWeek = 3;
        s.game->CurrentDayName = "Thursday";
        SaveCalendar(*s.game);
        state.ResumeTiming();
        RunSimDay(*s.game);
        state.PauseTiming();
        s.Close();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SimDayWeek3Thursday)->Unit(benchmark::kMillisecond);

// A whole season's generated schedule: preseason tournaments, nine leagues'
// conference games and the open-date games, on a career made from the template.

#include <benchmark/benchmark.h>

#include "league/ResetDatabase.h"
#include "league/SeasonSchedule.h"
#include "schedules/LeagueFixture.h"
#include "support/TestGame.h"

namespace {

void BM_SetupSchedules(benchmark::State& state) {
    TestGame t(17);
    schedules_test::MakeCareerLeagues(*t.game, {10, 8, 12});
    for (auto _ : state) {
        state.PauseTiming();
        ClearSchedules(t.db());
        t.db().Execute("UPDATE Config SET MaxGameNo = 0");
        state.ResumeTiming();
        SetupSchedules(*t.game);
    }
}
BENCHMARK(BM_SetupSchedules)->Unit(benchmark::kMillisecond);

void BM_ScheduleChallenges(benchmark::State& state) {
    TestGame t(17);
    schedules_test::MakeCareerLeagues(*t.game, {10, 8, 12});
    for (auto _ : state) {
        state.PauseTiming();
        t.db().Execute("DELETE FROM NonConfSchedule");
        t.db().Execute("UPDATE Config SET MaxGameNo = 0");
        state.ResumeTiming();
        ScheduleChallenges(*t.game);
    }
}
BENCHMARK(BM_ScheduleChallenges)->Unit(benchmark::kMillisecond);

}  // namespace

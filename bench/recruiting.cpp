// A season's recruiting on a freshly started season: the computer schools' targets,
// eleven rounds of bids, the scout's estimates and reports, the new weeks' points,
// then the signing. The weeks' games are not played: each close runs the recruiting
// calendar and the computer's step as the day driver runs them.
#include <benchmark/benchmark.h>

#include <memory>

#include "career/RecruitingCalendar.h"
#include "recruiting/CpuRecruitingWeek.h"
#include "recruiting/CpuTargets.h"
#include "recruiting/RecruitingWorld.h"
#include "recruiting/Signing.h"
#include "season/Calendar.h"

namespace {

void CloseRecruitingWeek(Game& g, int week) {
    if (week == kBreakWeek) {
        RecruitingBreakStep(g);
        g.RecruitingPeriod = RecruitingPeriodOfWeek(week + 1);
    } else {
        RunRecruitingCalendar(g, week);
        CpuRecruitingWeekStep(g, week);
    }
    g.CurrentWeek = week + 1;
    StartRecruitingWeekStep(g, week + 1);
}

void BM_RecruitingSeason(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto t = std::make_unique<RecruitingCareer>();
        state.ResumeTiming();
        for (int w = 1; w <= 12; ++w) {
            Transaction tx(t->db());  // the day's transaction around each close
            CloseRecruitingWeek(t->g(), w);
            tx.Commit();
        }
        t->g().CurrentStage = stage::kEndSeason;
        t->g().CurrentWeek = 21;
        RunSigningDecisions(t->g());
        state.PauseTiming();
        t.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RecruitingSeason)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SelectCPURecruits(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto t = std::make_unique<RecruitingCareer>();
        state.ResumeTiming();
        SelectCPURecruits(t->g());
        state.PauseTiming();
        t.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SelectCPURecruits)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

// A season's recruiting on a freshly started season: the computer schools' targets,
// eleven rounds of bids, the scout's estimates and reports, the new weeks' points,
// then the signing.
#include <benchmark/benchmark.h>

#include <memory>

#include "recruiting/CpuTargets.h"
#include "recruiting/RecruitingSeason.h"
#include "recruiting/Signing.h"

namespace {

void BM_RecruitingSeason(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto t = std::make_unique<RecruitingCareer>();
        RecruitingSeason season(*t);
        season.checkBids = false;
        state.ResumeTiming();
        for (int w = 1; w <= 12; ++w) {
            Transaction tx(t->db());  // the day's transaction around each close
            season.CloseWeek(w);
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

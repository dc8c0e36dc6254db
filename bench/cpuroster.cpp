// The computer's roster pass over a whole league world: every league school's
// coaching roles and depth chart and every background school's chart.
#include <benchmark/benchmark.h>

#include "team/CareerWorld.h"
#include "team/CpuRoster.h"
#include "team/Training.h"

namespace {

// A new career's world: 98 league schools and 111 background schools.
struct WorldGame {
    void ClearCharts() { CareerWorld::ClearCharts(game.db()); }
    CareerWorld game;
};

// Every chart and every coaching role built afresh, as after Train Players.
void BM_SetCPURosterFresh(benchmark::State& state) {
    WorldGame w;
    for (auto _ : state) {
        state.PauseTiming();
        w.ClearCharts();
        state.ResumeTiming();
        benchmark::DoNotOptimize(SetCPURoster(*w.game.game));
    }
}
BENCHMARK(BM_SetCPURosterFresh)->Unit(benchmark::kMillisecond);

// An ordinary game day: the charts are set and kept.
void BM_SetCPURosterKept(benchmark::State& state) {
    WorldGame w;
    SetCPURoster(*w.game.game);
    for (auto _ : state) benchmark::DoNotOptimize(SetCPURoster(*w.game.game));
}
BENCHMARK(BM_SetCPURosterKept)->Unit(benchmark::kMillisecond);

void BM_SetCPUTraining(benchmark::State& state) {
    WorldGame w;
    for (auto _ : state) SetCPUTraining(*w.game.game);
}
BENCHMARK(BM_SetCPUTraining)->Unit(benchmark::kMillisecond);

}  // namespace

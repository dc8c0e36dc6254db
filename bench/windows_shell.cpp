// Opening the main window on a long career: the frame every window benchmark uses.
#include <benchmark/benchmark.h>

#include "WindowBench.h"

static void BM_OpenCareerWindow(benchmark::State& state) {
    // The ten-season career takes minutes to make when the build folder lacks it: made
    // here, it is never timed as an opening of the window.
    TenSeasonCareerFile();
    for (auto _ : state) {
        WindowBench bench;
        benchmark::DoNotOptimize(bench.mdi.get());
    }
}
BENCHMARK(BM_OpenCareerWindow)->Unit(benchmark::kMillisecond)->Iterations(3);

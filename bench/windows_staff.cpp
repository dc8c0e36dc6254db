// Opening the staff windows, the development report and the coach review through
// their menu entries on a career after ten seasons.
#include <benchmark/benchmark.h>

#include "WindowBench.h"

namespace {
void OpenThroughMenu(benchmark::State& state, const char* entry) {
    WindowBench bench;
    for (auto _ : state) {
        bench.mdi->Choose(entry);
        QCoreApplication::processEvents();
        state.PauseTiming();
        // Each opening starts from a fresh window, as the player's first would.
        bench.mdi->UnloadGameForms();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
}  // namespace

BENCHMARK_CAPTURE(OpenThroughMenu, ViewCoaches, "mnuStaffViewCoaches")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenThroughMenu, HireCoaches, "mnuStaffHireCoaches")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenThroughMenu, ViewScout, "mnuStaffViewScout")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenThroughMenu, HireScout, "mnuStaffHireScout")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenThroughMenu, ViewTrainer, "mnuStaffViewTrainer")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenThroughMenu, HireTrainer, "mnuStaffHireTrainer")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenThroughMenu, Development, "mnuManagementDev")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenThroughMenu, CoachReview, "mnuManagementPerformance")
    ->Unit(benchmark::kMillisecond);

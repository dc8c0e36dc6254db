// Opening the staff windows, the development report and the coach review through
// their menu entries on a career after ten seasons.
#include <benchmark/benchmark.h>

#include "WindowBench.h"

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

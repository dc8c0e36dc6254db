// Opening the roster windows through their menus on a career after ten seasons.
#include <benchmark/benchmark.h>

#include "WindowBench.h"

static void BM_OpenTeamRoster(benchmark::State& state) {
    OpenThroughMenu(state, "mnuManagementRoster");
}
BENCHMARK(BM_OpenTeamRoster)->Unit(benchmark::kMillisecond)->Iterations(10);

static void BM_OpenManageRoster(benchmark::State& state) {
    OpenThroughMenu(state, "mnuManageRoster");
}
BENCHMARK(BM_OpenManageRoster)->Unit(benchmark::kMillisecond)->Iterations(10);

static void BM_OpenTrainingPlan(benchmark::State& state) {
    OpenThroughMenu(state, "mnuOffSeasonTrain");
}
BENCHMARK(BM_OpenTrainingPlan)->Unit(benchmark::kMillisecond)->Iterations(10);

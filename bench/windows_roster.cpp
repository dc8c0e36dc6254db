// Opening the roster windows through their menus on a career after ten seasons.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "WindowBench.h"
#include "shell/MenuTree.h"

namespace {
void OpenThroughMenu(benchmark::State& state, const char* entry) {
    WindowBench bench;
    // The training plan is offered only at "Begin OffSeason": open every menu above it.
    for (const MenuEntry* e = FindMenuEntry(entry); e; e = FindMenuEntry(e->parent))
        bench.mdi->SetMenuEnabled(e->name, true);
    for (auto _ : state) {
        bench.mdi->Choose(entry);
        QCoreApplication::processEvents();
        state.PauseTiming();
        bench.mdi->UnloadGameForms();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
}  // namespace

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

// Opening the schedule windows on a career of ten seasons.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEvent>

#include "WindowBench.h"
#include "gui/league/frmSchedGames.h"
#include "shell/MenuTree.h"

namespace {
// Enables the menu path once, so that Choose can reach the entry. A timed round is the menu choice
// plus the Qt events it queues. Unloading the form and flushing deferred deletes happens with the
// timer paused, so the window is destroyed and the next round builds it afresh. If no
// frmSchedGames is loaded, the unload is skipped.
void OpenNonConfWindow(benchmark::State& state, const char* entry) {
    WindowBench bench;
    EnableMenuPath(*bench.mdi, entry);
    for (auto _ : state) {
        bench.mdi->Choose(entry);
        QCoreApplication::processEvents();
        frmSchedGames* form = bench.mdi->Loaded<frmSchedGames>();
        benchmark::DoNotOptimize(form);
        state.PauseTiming();
        if (form) bench.mdi->Unload(form);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
}  // namespace

static void BM_OpenPreConferenceSchedule(benchmark::State& state) {
    OpenNonConfWindow(state, "mnuNonConfPre");
}
// The count is fixed at ten rounds, because each round opens a whole window.
BENCHMARK(BM_OpenPreConferenceSchedule)->Unit(benchmark::kMillisecond)->Iterations(10);

static void BM_OpenOtherNonConferenceGames(benchmark::State& state) {
    OpenNonConfWindow(state, "mnuNonConfOther");
}
BENCHMARK(BM_OpenOtherNonConferenceGames)->Unit(benchmark::kMillisecond)->Iterations(10);

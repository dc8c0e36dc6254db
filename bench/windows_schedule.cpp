// Opening the schedule windows on a career of ten seasons.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEvent>

#include "WindowBench.h"
#include "league/windows/frmSchedGames.h"
#include "shell/MenuTree.h"

namespace {
// Opens an entry and every menu above it, whatever the career's stage.
void EnableEntry(frmMDI& mdi, std::string_view entry) {
    for (const MenuEntry* e = FindMenuEntry(entry); e; e = FindMenuEntry(e->parent))
        mdi.SetMenuEnabled(e->name, true);
}

void OpenNonConfWindow(benchmark::State& state, const char* entry) {
    WindowBench bench;
    EnableEntry(*bench.mdi, entry);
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
BENCHMARK(BM_OpenPreConferenceSchedule)->Unit(benchmark::kMillisecond)->Iterations(10);

static void BM_OpenOtherNonConferenceGames(benchmark::State& state) {
    OpenNonConfWindow(state, "mnuNonConfOther");
}
BENCHMARK(BM_OpenOtherNonConferenceGames)->Unit(benchmark::kMillisecond)->Iterations(10);

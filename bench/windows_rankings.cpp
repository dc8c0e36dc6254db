// Opening the ranking, post-season and tournament-history windows on a long career:
// each menu command fills its window from the tables of ten seasons.
#include <benchmark/benchmark.h>

#include "WindowBench.h"
#include "gui/shell/WindowRegistry.h"

// The command is found once, before any timing. An unknown entry marks the benchmark as skipped
// and returns before the loop, so no rounds run. Each round runs the command and then drains Qt's
// pending events, so work queued by the window's opening is counted too. Windows are not unloaded
// between rounds, so every round after the first runs the command with the window from the last
// round still loaded.
static void BM_OpenRankingWindow(benchmark::State& state, const char* entry) {
    WindowBench bench;
    const auto* command = bench.mdi->Registry().Find(entry);
    if (!command) {
        state.SkipWithError("no such command");
        return;
    }
    for (auto _ : state) {
        command->run(*bench.mdi);
        QCoreApplication::processEvents();
    }
}

// Each capture registers one case: its suffix names the case, and the string is passed as entry.
BENCHMARK_CAPTURE(BM_OpenRankingWindow, Standings, "mnuConferenceStandings")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenRankingWindow, Top25, "mnuNationalTop25")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenRankingWindow, TopClasses, "mnuRecruitTopClasses")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenRankingWindow, TopCoaches, "mnuHeadlinesCoaches")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenRankingWindow, CRI, "mnuNationalCRI")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenRankingWindow, ConfBracket, "mnuPostseasonConf")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenRankingWindow, AlaskaBracket, "mnuSeasonAlaska")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenRankingWindow, HawaiiBracket, "mnuSeasonHawaii")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenRankingWindow, PreseasonACTBracket, "mnuSeasonPreACT")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenRankingWindow, NCTBracket, "mnuPostseasonNCT")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenRankingWindow, ACTBracket, "mnuPostseasonACT")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenRankingWindow, NCTHistory, "mnuHistoryNCT")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenRankingWindow, ACTHistory, "mnuHistoryACT")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenRankingWindow, BubbleWatch, "mnuHeadlineBubble")
    ->Unit(benchmark::kMillisecond);

// The statistics windows opening offscreen on a career of ten seasons, each from its
// menu command, then closed again.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "WindowBench.h"
#include "platform/db/Database.h"

// A timed round runs the entry's command straight from the registry and then processes its events.
// With the timer paused, every game window is unloaded and the events are processed again, so
// closing the window is not counted and each round starts with none open.
static void BM_OpenViewWindow(benchmark::State& state, const char* entry) {
    WindowBench bench;
    for (auto _ : state) {
        bench.mdi->Registry().Find(entry)->run(*bench.mdi);
        QCoreApplication::processEvents();
        state.PauseTiming();
        bench.mdi->UnloadGameForms();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(BM_OpenViewWindow, TeamInfo, "mnuManagementInfo")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenViewWindow, NationalRecords, "mnuNationalRecords")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenViewWindow, TeamRecords, "mnuManageRecord")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenViewWindow, AllAmerica, "mnuHeadlinesAllAmerica")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenViewWindow, ConferenceAwards, "mnuHeadlineConf")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenViewWindow, CoachHistory, "mnuHistoryCoach")
    ->Unit(benchmark::kMillisecond);

// The card's player is the lowest Id on the player's school, found before timing. Cards are not
// closed between rounds, so each later round opens the card while the earlier ones stay loaded.
static void BM_OpenPlayerCard(benchmark::State& state) {
    WindowBench bench;
    const int id = static_cast<int>(bench.game->Db()
                                        .Scalar("SELECT Id FROM Player WHERE Team = ? ORDER BY Id "
                                                "LIMIT 1",
                                                {bench.game->UserSchool})
                                        .AsInt());
    for (auto _ : state) {
        bench.mdi->OpenCard(id, 1);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_OpenPlayerCard)->Unit(benchmark::kMillisecond);

// The season windows: Sim Day in Today's Games on the fullest day, and opening the
// box score, Team Schedule and Game Logs windows on a long career.
#include <benchmark/benchmark.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QPushButton>

#include "WindowBench.h"
#include "career/DayDriver.h"
#include "gui/engine/frmBoxScore.h"
#include "gui/season/frmSimGames.h"
#include "league/Config.h"
#include "platform/db/Database.h"

namespace {
// The main window, started, over a copy of the started first season.
struct SeasonWindowBench {
    SeasonWindowBench() {
        BenchApplication();
        std::filesystem::copy_file(SharedSeasonFile(), folder.path() / paths::kWorkingDatabase);
        game = std::make_unique<Game>(folder.path(), ui);
        mdi = std::make_unique<frmMDI>(*game, ui, RegisterGameWindows);
        ui.Attach(*game, *mdi);
        mdi->Start();
        RefreshGameState(*game);
        game->OptSimSpeed = 0;
    }
    ~SeasonWindowBench() {
        mdi.reset();
        if (game) game->SaveDatabase.reset();
    }
    TempFolder folder;
    QtUi ui;
    std::unique_ptr<Game> game;
    std::unique_ptr<frmMDI> mdi;
};

// Closes every game window and lets Qt delete them, so each opening starts afresh.
void CloseWindows(frmMDI& mdi) {
    mdi.UnloadGameForms();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
}  // namespace

// Sim Day in the window on the fullest day (a Thursday of week 3, about a hundred
// games), with no pause between the ticker's results.
static void BM_SimDayInTodaysGames(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto bench = std::make_unique<SeasonWindowBench>();
        bench->game->CurrentWeek = 3;
        bench->game->CurrentDayName = "Thursday";
        SaveCalendar(*bench->game);
        bench->mdi->Registry().Find("mnuSeasonSimGames")->run(*bench->mdi);
        frmSimGames* sim = bench->mdi->Loaded<frmSimGames>();
        // The career watches its games play by play, so Coach My Team's Game starts
        // ticked and the live console would wait for a Start: sim the day unattended.
        sim->chkCoachGame->setChecked(false);
        state.ResumeTiming();
        sim->cmdSim->click();
        state.PauseTiming();
        bench.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SimDayInTodaysGames)->Unit(benchmark::kMillisecond)->Iterations(3);

// The box score of the player's game of a played day.
static void BM_OpenBoxScore(benchmark::State& state) {
    SeasonWindowBench bench;
    RunSimDay(*bench.game);
    const Value gameNo = bench.game->Db().Scalar(
        "SELECT GameNo FROM NonConfSchedule WHERE HomeScore > 0 ORDER BY GameNo LIMIT 1");
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            OpenGameBoxScore(*bench.mdi, gameNo.AsInt32(), bench.game->UserScheduleTable));
        state.PauseTiming();
        CloseWindows(*bench.mdi);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenBoxScore)->Unit(benchmark::kMillisecond);

// A menu entry's window on the ten-season career, opened afresh each time (its
// command run straight, whatever the menus' state at that stage).
static void OpenOnTenSeasons(benchmark::State& state, const char* entry) {
    WindowBench bench;
    for (auto _ : state) {
        bench.mdi->Registry().Find(entry)->run(*bench.mdi);
        state.PauseTiming();
        CloseWindows(*bench.mdi);
        state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(OpenOnTenSeasons, ConferenceSchedule, "mnuConferenceSchedule")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenOnTenSeasons, NationalSchedule, "mnuNationalResults")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenOnTenSeasons, GameLogs, "mnuSeasonViewGameLogs")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenOnTenSeasons, TodaysGames, "mnuSeasonSimGames")
    ->Unit(benchmark::kMillisecond);

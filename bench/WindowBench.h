#pragma once
// The frame the window benchmarks share: an offscreen Qt application and the main
// window, started, over a copy of the ten-season career.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <filesystem>
#include <memory>

#include "career/GameState.h"
#include "gui/GameWindows.h"
#include "gui/shell/QtUi.h"
#include "gui/shell/frmMDI.h"
#include "platform/Game.h"
#include "platform/Paths.h"
#include "shell/MenuTree.h"
#include "support/SeasonFixture.h"

// The application is made by the window benchmarks' own main (bench/main/).
inline QApplication& BenchApplication() {
    return *static_cast<QApplication*>(QCoreApplication::instance());
}

struct WindowBench {
    WindowBench() {
        BenchApplication();
        namespace fs = std::filesystem;
        fs::copy_file(TenSeasonCareerFile(), folder.path() / paths::kWorkingDatabase);
        const fs::path images = TemplateFile().parent_path() / "images";
        if (fs::exists(images)) fs::copy(images, folder.path() / "images");
        game = std::make_unique<Game>(folder.path(), ui);
        mdi = std::make_unique<frmMDI>(*game, ui, RegisterGameWindows);
        ui.Attach(*game, *mdi);
        mdi->Start();
        RefreshGameState(*game);
    }
    ~WindowBench() {
        mdi.reset();
        if (game) game->SaveDatabase.reset();
    }

    TempFolder folder;
    QtUi ui;
    std::unique_ptr<Game> game;
    std::unique_ptr<frmMDI> mdi;
};

// Opens a menu entry and every menu above it, whatever the career's stage.
inline void EnableMenuPath(frmMDI& mdi, std::string_view entry) {
    for (std::string_view menu : MenuPath(entry)) mdi.SetMenuEnabled(menu, true);
}

// Opens a window through its menu entry each round; each opening starts from a
// fresh window, as the player's first.
inline void OpenEachRound(benchmark::State& state, WindowBench& bench, const char* entry) {
    for (auto _ : state) {
        bench.mdi->Choose(entry);
        QCoreApplication::processEvents();
        state.PauseTiming();
        bench.mdi->UnloadGameForms();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}

// The same with every menu above the entry enabled, whatever the career's stage.
inline void OpenThroughMenu(benchmark::State& state, const char* entry) {
    WindowBench bench;
    EnableMenuPath(*bench.mdi, entry);
    OpenEachRound(state, bench, entry);
}

#pragma once
// The frame the window benchmarks share: an offscreen Qt application and the main
// window, started, over a copy of the ten-season career.
#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "career/GameState.h"
#include "platform/Game.h"
#include "platform/Paths.h"
#include "shell/windows/QtUi.h"
#include "shell/windows/frmMDI.h"
#include "support/SeasonFixture.h"

inline QApplication& BenchApplication() {
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QApplication app(argc, argv);
    return app;
}

struct WindowBench {
    WindowBench() {
        BenchApplication();
        namespace fs = std::filesystem;
        fs::copy_file(TenSeasonCareerFile(), folder.path() / paths::kWorkingDatabase);
        const fs::path images = TemplateFile().parent_path() / "images";
        if (fs::exists(images)) fs::copy(images, folder.path() / "images");
        game = std::make_unique<Game>(folder.path(), ui);
        mdi = std::make_unique<frmMDI>(*game, ui);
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

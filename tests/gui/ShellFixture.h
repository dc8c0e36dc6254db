#pragma once
#include <gtest/gtest.h>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "career/GameState.h"
#include "gui/GameWindows.h"
#include "gui/shell/QtUi.h"
#include "gui/shell/frmMDI.h"
#include "platform/Game.h"
#include "platform/db/Database.h"
#include "shell/MenuTree.h"
#include "support/TestGame.h"

// The application every window test runs in (offscreen). The test environment of
// QtTestEnvironment.cpp makes it before the first test and ends it after the last.
inline QApplication& TestApplication() {
    return *static_cast<QApplication*>(QCoreApplication::instance());
}

// The Qt UI services with the player's answers scripted: questions, messages and file
// dialogs never block a test; everything else (windows, menus, progress) is real.
class TestQtUi : public QtUi {
public:
    struct Shown {
        std::string text;
        std::string title;
    };
    std::deque<bool> answers;
    std::deque<std::optional<std::filesystem::path>> files;
    std::vector<Shown> questions;
    std::vector<Shown> messages;
    std::vector<std::filesystem::path> opened;
    std::vector<std::string> filters;  // of every file dialog, as the game gave them
    std::vector<SharedList> lists;     // every list handed to the shared list window
    bool noViewer = false;             // the desktop opens no file in a viewer
    bool ended = false;

    bool AskYesNo(std::string_view text, std::string_view title) override {
        questions.push_back({std::string(text), std::string(title)});
        if (answers.empty()) throw std::logic_error("Unexpected question: " + std::string(text));
        const bool yes = answers.front();
        answers.pop_front();
        return yes;
    }
    void ShowMessage(std::string_view text, std::string_view title) override {
        messages.push_back({std::string(text), std::string(title)});
    }
    std::optional<std::filesystem::path> ChooseFile(FileDialog, std::string_view filter,
                                                    const std::filesystem::path&) override {
        filters.emplace_back(filter);
        if (files.empty()) throw std::logic_error("Unexpected file dialog");
        auto f = files.front();
        files.pop_front();
        return f;
    }
    bool OpenExternal(const std::filesystem::path& file) override {
        if (noViewer || !std::filesystem::exists(file)) return false;
        opened.push_back(file);
        return true;
    }
    void EndProgram() override {
        ended = true;
        QtUi::EndProgram();
    }
    void ShowList(const SharedList& list) override {
        lists.push_back(list);
        QtUi::ShowList(list);
    }
    std::string LastMessage() const { return messages.empty() ? "" : messages.back().text; }
};

// Opens a menu entry and every menu above it, whatever the career's stage.
inline void EnableMenuPath(frmMDI& mdi, std::string_view entry) {
    for (std::string_view menu : MenuPath(entry)) mdi.SetMenuEnabled(menu, true);
}

// Gives the main window the size it has on the small screen, 800 x 600, in its normal
// state: the board is then the small one the windows are placed on.
inline constexpr QSize kSmallScreen{800, 600};
inline void UseSmallScreen(frmMDI& mdi) {
    mdi.showNormal();
    QCoreApplication::processEvents();
    mdi.resize(kSmallScreen);
    QCoreApplication::processEvents();
}

// Whether every part of a window shown on the small screen's board can be brought into
// view: the main window has not grown past the screen, the window's title bar is in
// view, and with the board scrolled to its ends the window's far corner is too.
inline ::testing::AssertionResult ReachableOnBoard(const frmMDI& mdi, const QWidget& form) {
    const auto* sub = qobject_cast<const QMdiSubWindow*>(form.parentWidget());
    if (!sub) return ::testing::AssertionFailure() << "not on the board";
    QMdiArea& board = *mdi.Area();
    QCoreApplication::processEvents();
    if (mdi.width() > kSmallScreen.width() || mdi.height() > kSmallScreen.height())
        return ::testing::AssertionFailure()
               << "the main window grew to " << mdi.width() << "x" << mdi.height() << " for "
               << form.objectName().toStdString();
    const QRect start = sub->geometry();
    QScrollBar& down = *board.verticalScrollBar();
    QScrollBar& across = *board.horizontalScrollBar();
    down.setValue(down.maximum());
    across.setValue(across.maximum());
    const QRect end = sub->geometry();
    const QSize view = board.viewport()->size();
    down.setValue(0);
    across.setValue(0);
    if (start.top() < 0 || start.left() < 0 || end.bottom() >= view.height() ||
        end.right() >= view.width())
        return ::testing::AssertionFailure()
               << form.objectName().toStdString() << " at " << start.x() << "," << start.y() << " "
               << start.width() << "x" << start.height() << " on a board of " << view.width() << "x"
               << view.height() << ", scrolled to " << end.x() << "," << end.y();
    return ::testing::AssertionSuccess();
}

// Whether a window shown on the board fits it whole, with no scrolling.
inline bool FitsTheBoard(const frmMDI& mdi, const QWidget& form) {
    const auto* sub = qobject_cast<const QMdiSubWindow*>(form.parentWidget());
    return sub && mdi.Area()->viewport()->rect().contains(sub->geometry());
}

// A game on a temporary game folder (the template working file and the pictures the
// build drew) with its main window, not yet started.
struct WindowGame {
    WindowGame() {
        TestApplication();
        namespace fs = std::filesystem;
        fs::copy_file(TemplateFile(), folder.path() / "hoopvale.dat");
        const fs::path images = TemplateFile().parent_path() / "images";
        if (fs::exists(images)) fs::copy(images, folder.path() / "images");
        game = std::make_unique<Game>(folder.path(), ui);
        game->Rng.Pin(7);
        mdi = std::make_unique<frmMDI>(*game, ui, RegisterGameWindows);
        ui.Attach(*game, *mdi);
    }
    ~WindowGame() {
        mdi.reset();
        if (game) game->SaveDatabase.reset();
    }
    Database& db() { return game->Db(); }

    // Starts the main window and opens a copy of a career file in place of the
    // template's working file.
    void StartOn(const std::filesystem::path& career) {
        mdi->Start();
        game->SaveDatabase.reset();
        std::filesystem::copy_file(career, game->WorkingDatabase(),
                                   std::filesystem::copy_options::overwrite_existing);
        game->SaveDatabase =
            Database::Open(game->WorkingDatabase(), game->Settings.DatabasePassword);
        game->DatabaseOpen = 1;
        RefreshGameState(*game);
    }

    TempFolder folder;
    TestQtUi ui;
    std::unique_ptr<Game> game;
    std::unique_ptr<frmMDI> mdi;
};

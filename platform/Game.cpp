/*
 * Builds the shared game state from its folder and UI, and hands out the open database.
 */
#include "platform/Game.h"

#include "platform/Memory.h"
#include "platform/Paths.h"

Game::Game(std::filesystem::path folder, UiServices& ui)
    : Folder(std::move(folder)), Settings(::Settings::Load(Folder)), Ui(ui), Notices(ui.Notices()) {
    // Applies the process-wide memory setting when the game is created.
    KeepFreedMemory();
}

Game::~Game() = default;

std::filesystem::path Game::WorkingDatabase() const {
    return Folder / paths::kWorkingDatabase;
}

Database& Game::Db() {
    // SaveDatabase stays null until a database is opened.
    if (!SaveDatabase) throw DbError(DbErrorKind::CannotOpen, "No database is open");
    return *SaveDatabase;
}

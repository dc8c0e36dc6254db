/*
 * Opens the working database at start-up and tracks the connection through DatabaseOpen and
 * SaveDatabase. Before the first open it copies the working file to a backup, but only while no
 * backup exists yet.
 */
#include "shell/Startup.h"

#include <filesystem>

#include "platform/Game.h"
#include "platform/Paths.h"

void StartGame(Game& game) {
    game.DatabaseOpen = 0;
    game.Quitting = false;
    const auto backup = game.File(paths::kDatabaseBackup);
    if (!std::filesystem::exists(backup) && std::filesystem::exists(game.WorkingDatabase()))
        std::filesystem::copy_file(game.WorkingDatabase(), backup);
    OpenWorkingDatabase(game);
}

void OpenWorkingDatabase(Game& game) {
    // When the database is already open with a live handle, opening again would replace the
    // connection, so the call does nothing.
    if (game.DatabaseOpen == 1 && game.SaveDatabase) return;
    game.SaveDatabase = Database::Open(game.WorkingDatabase(), game.Settings.DatabasePassword);
    game.DatabaseOpen = 1;
}

void CloseWorkingDatabase(Game& game) {
    if (game.SaveDatabase) game.SaveDatabase->Close();
    game.SaveDatabase.reset();
    game.DatabaseOpen = 0;
}

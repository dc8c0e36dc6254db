#include "career/Startup.h"

#include <filesystem>

#include "league/SaveStore.h"
#include "platform/Game.h"
#include "platform/Paths.h"

void StartGame(Game& game) {
    game.DatabaseOpen = 0;
    game.Quitting = false;
    const auto backup = game.File(paths::kDatabaseBackup);
    if (!std::filesystem::exists(backup) && std::filesystem::exists(game.WorkingDatabase()))
        std::filesystem::copy_file(game.WorkingDatabase(), backup);
    OpenSaveGame(game, 0);
}

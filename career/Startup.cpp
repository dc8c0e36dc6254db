#include "career/Startup.h"

#include <filesystem>

#include "league/Config.h"
#include "league/SaveStore.h"
#include "platform/Game.h"
#include "platform/Paths.h"

void StartGame(Game& game) {
    game.DatabaseOpen = 0;
    game.Quitting = false;
    // A run ended in the middle of a save or a load leaves its temporary files behind.
    RemoveLeftoverFiles(game);
    const auto backup = game.File(paths::kDatabaseBackup);
    std::error_code ec;
    // A working file with a write-ahead log beside it (a run that was cut off) is whole
    // only with its log: the backup waits for a start after it has been opened.
    auto log = game.WorkingDatabase();
    log += "-wal";
    if (!std::filesystem::exists(backup) && std::filesystem::exists(game.WorkingDatabase()) &&
        !std::filesystem::exists(log))
        std::filesystem::copy_file(game.WorkingDatabase(), backup, ec);
    try {
        OpenSaveGame(game, 0);
    } catch (const WorkingFileLost& lost) {
        // The start screen still shows; the player has been told why nothing will open.
        game.Ui.ShowMessage(lost.what());
        return;
    }
    // The options dialog can be opened from the start screen, before any career: it shows
    // the options the working file holds.
    LoadCalendar(game, true);
}

#include "career/FileCommands.h"

#include <stdexcept>

#include "career/CannotWrite.h"
#include "career/GameState.h"
#include "career/NewLeague.h"
#include "career/UpgradeSaveGame.h"
#include "engine/SeasonStatsStore.h"
#include "league/ResetDatabase.h"
#include "league/SaveStore.h"
#include "league/UpgradeLayout.h"
#include "platform/Game.h"
#include "platform/LongJob.h"
#include "platform/Paths.h"
#include "platform/ui/Progress.h"

namespace fs = std::filesystem;

namespace {

// Empties every game table in one transaction: a failure leaves the career whole.
void ResetAll(Game& game) {
    Database& db = game.Db();
    Transaction tx(db);
    ResetDatabase(db);
    tx.Commit();
}

fs::path SaveGameFolder(const Game& game) {
    return game.File(paths::kSaveGameFolder);
}
}  // namespace

bool NewCareer(Game& game) {
    if (!game.Ui.AskYesNo("Are you sure you want to start a new season? (all data will be erased)"))
        return false;
    // The old career's windows, menus, caption and inbox would show a career that is
    // being erased, and would stay if the wizard is cancelled.
    game.Notices.UnloadGameForms();
    game.Notices.CloseInbox();
    ResetMenus(game);
    ClearCareerMirrors(game);
    if (game.DatabaseOpen != 1) OpenSaveGame(game, 0);
    LongJob job(game);
    StartProgress(game, ProgressWindow::Message, "Clearing Old Season", 100);
    try {
        UpgradeSaveGame(game);
        ResetAll(game);
    } catch (const DbError&) {
        // Nothing was erased (the reset is one transaction): the old career comes back
        // as it was, and the player reads why, not the engine's words.
        HideProgress(game, ProgressWindow::Message);
        game.Ui.ShowMessage(kCannotWriteText);
        RefreshGameState(game);
        return false;
    }
    HideProgress(game, ProgressWindow::Message);
    StartNewCareerLeagues(game);
    return true;
}

LoadOutcome LoadCareer(Game& game) {
    const auto chosen =
        game.Ui.ChooseFile(FileDialog::Open, paths::kSaveFileFilter, SaveGameFolder(game));
    if (!chosen || chosen->empty() || !paths::HasSaveExtension(*chosen))
        return LoadOutcome::NotTried;

    LongJob job(game);
    StartProgress(game, ProgressWindow::Message, "Loading Game", 1700);
    game.Notices.UnloadGameForms();
    game.Ui.Yield();
    bool loaded = false;
    bool refreshed = false;
    if (CheckSaveGameFile(game, *chosen) == 1) {
        // A file the game cannot run (no schedule for the player's league, a read that
        // fails) is undone like a bad file: the previous career comes back.
        loaded = LoadGameFile(game, *chosen, [&] {
            refreshed = true;
            if (RefreshGameState(game) == RefreshResult::NoSchedule)
                throw std::runtime_error("The loaded career has no schedule");
        });
        if (!loaded && refreshed && game.DatabaseOpen == 1) RefreshGameState(game);
    }
    FinishProgress(game, ProgressWindow::Message);
    HideProgress(game, ProgressWindow::Message);
    if (game.DatabaseOpen == 1) {
        try {
            UpgradeSaveGame(game);
        } catch (const DbError&) {
            // The upgrade is one transaction: nothing of it stays, and it runs again at the
            // next load. The engine's own words mean nothing to the player.
            HideProgress(game, ProgressWindow::Message);
            game.Ui.ShowMessage(kCannotWriteText);
        }
    }
    return loaded ? LoadOutcome::Loaded : LoadOutcome::Refused;
}

fs::path SaveFileName(fs::path chosen) {
    if (!paths::HasSaveExtension(chosen)) chosen += paths::kSaveFileExtension;
    return chosen;
}

bool SaveCareer(Game& game) {
    std::error_code ec;
    fs::create_directories(SaveGameFolder(game), ec);
    const auto chosen =
        game.Ui.ChooseFile(FileDialog::Save, "Saved careers (*.ZQV)|*.ZQV", SaveGameFolder(game));
    if (!chosen || chosen->empty()) return false;
    const fs::path path = SaveFileName(*chosen);

    LongJob job(game);
    StartProgress(game, ProgressWindow::Message, "Saving Game", 3000);
    game.Notices.UnloadGameForms();
    game.Ui.Yield();
    // In "Season" and "Season Over" the players' statistics live in memory: they reach
    // the database before the file is saved.
    SaveOutcome outcome = SaveOutcome::Failed;
    try {
        if (stage::SeasonFiguresInMemory(game.CurrentStage)) SavePlayerStats(game);
        outcome = SaveGameTo(game, path);
    } catch (const DbError&) {
        game.Ui.ShowMessage(kCannotWriteText);
    }
    FinishProgress(game, ProgressWindow::Message);
    HideProgress(game, ProgressWindow::Message);
    game.Ui.Yield();
    if (outcome != SaveOutcome::Saved) return false;
    game.Ui.ShowMessage("Your game has been saved to " + path.string());
    return true;
}

bool ConfirmQuit(Game& game) {
    if (!game.Ui.AskYesNo("Are you sure you want to quit?")) return false;
    game.Quitting = true;
    return true;
}

void CloseForQuit(Game& game) {
    if (game.DatabaseOpen == 1 && game.SaveDatabase) ResetAll(game);
    CloseSaveGame(game, 0);
}

#include "shell/FileCommands.h"

#include "league/ResetDatabase.h"
#include "platform/Game.h"
#include "platform/ui/Progress.h"
#include "shell/GameState.h"
#include "shell/Startup.h"

namespace {
// Empties every game table in one transaction: a failure leaves the career whole.
void ResetAll(Game& game) {
    Database& db = game.Db();
    Transaction tx(db);
    ResetDatabase(db);
    tx.Commit();
}
}  // namespace

bool NewCareer(Game& game) {
    if (!game.Ui.AskYesNo("Are you sure you want to start a new season? (all data will be erased)"))
        return false;
    // The old career's windows and menus would show a career that is being erased.
    game.Ui.UnloadGameForms();
    ResetMenus(game);
    OpenWorkingDatabase(game);
    StartProgress(game, ProgressWindow::Message, "Clearing Old Season", 100);
    ResetAll(game);
    HideProgress(game, ProgressWindow::Message);
    return true;
}

bool ConfirmQuit(Game& game) {
    if (!game.Ui.AskYesNo("Are you sure you want to quit?")) return false;
    game.Quitting = true;
    return true;
}

void CloseForQuit(Game& game) {
    if (game.DatabaseOpen == 1 && game.SaveDatabase) ResetAll(game);
    CloseWorkingDatabase(game);
}

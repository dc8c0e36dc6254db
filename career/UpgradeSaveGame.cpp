#include "career/UpgradeSaveGame.h"

#include "history/Records.h"
#include "league/UpgradeLayout.h"
#include "people/StoredGrading.h"
#include "platform/Game.h"
#include "platform/db/Database.h"
#include "platform/ui/Progress.h"

namespace {

constexpr const char* kUpgradeCaption = "Updating Save Game";
constexpr int kUpgradeProgressMax = 2000;

}  // namespace

void UpgradeSaveGame(Game& game) {
    Database& db = game.Db();
    ApplyLeagueDataFixes(db);
    if (!IsOldLayout(db)) {
        // A career saved while the award averages were text gets them as numbers, one
        // saved before the later columns gets them.
        if (NeedsLayoutUpgrade(db)) UpgradeLayout(db);
        return;
    }

    StartProgress(game, ProgressWindow::Message, kUpgradeCaption, kUpgradeProgressMax);
    {
        Transaction tx(db);
        UpgradeLayout(db);
        db.Execute(
            "UPDATE HeadCoach SET ACTWins = 0, ACTApps = 0, ACTLosses = 0, ACTFinalFour = 0, "
            "ACTChamps = 0 WHERE Team = ?",
            {game.UserSchool});
        db.Execute("UPDATE Team SET Press = ? WHERE SchoolName IS NOT NULL", {"None"});
        db.Execute("UPDATE ScrubTeam SET Press = ? WHERE SchoolName IS NOT NULL", {"None"});
        // Record books for the schools, leagues and nation that have none; kept books stay.
        InitRecords(game);
        // Every player gets the new ShootingGrade (and fresh athletic and scoring letters),
        // in the same transaction: the upgrade runs only once, so a regrade that failed
        // after it committed would never be made.
        RegradeAllPlayers(game);
        tx.Commit();
    }
    FinishProgress(game, ProgressWindow::Message);
    HideProgress(game, ProgressWindow::Message);
}

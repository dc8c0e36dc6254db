#include "team/AdvanceRecruits.h"

#include <string>

#include "platform/Game.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Progress.h"
#include "team/PlayerRemoval.h"

int AdvanceRecruits(Game& game) {
    Database& db = game.Db();
    Transaction tx(db);
    // Signed with a league school: the school's own spelling of its name.
    const Recordset signings = db.Query(
        "SELECT r.Id, t.SchoolName FROM Team t JOIN Recruit r ON r.TeamChoice = t.SchoolName "
        "ORDER BY t.rowid, r.rowid");
    for (const auto& s : signings.Rows()) {
        db.Execute(
            "UPDATE Player SET PlayerYear = CASE WHEN PlayerYear = 'Recruit' THEN 'Freshman' "
            "ELSE 'Junior' END, Team = ? WHERE Id = ?",
            {s[1], s[0]});
        db.Execute(
            "INSERT INTO PlayerStats (Id) SELECT ?1 WHERE NOT EXISTS "
            "(SELECT 1 FROM PlayerStats WHERE Id = ?1)",
            {s[0]});
        db.Execute("UPDATE Recruit SET InEligible = 1 WHERE Id = ?", {s[0]});
        StepProgress(game);
    }

    db.Execute("DELETE FROM RecruitDecision");
    db.Execute("DELETE FROM Recruit WHERE InEligible < 2");
    db.Execute(
        "UPDATE Player SET PlayerYear = 'JC' WHERE PlayerYear = 'Recruit' AND Id IN "
        "(SELECT Id FROM Recruit)");
    RemovePlayers(db, "SELECT Id FROM Player WHERE PlayerYear = 'Recruit'");
    // A junior-college player who was not signed by his year never will be: his year is
    // the CurrentYear of the signing run he may sign in, and the off-season follows the
    // run of the current year.
    const Params year = {game.CurrentYear};
    const char* expired =
        "SELECT p.Id FROM Player p JOIN Recruit r ON r.Id = p.Id "
        "WHERE p.PlayerYear IN ('JC', 'JCRecruit') AND r.InEligible <= ?";
    RemovePlayers(db, expired, year);
    db.Execute("DELETE FROM Recruit WHERE InEligible <= ? AND Id NOT IN (SELECT Id FROM Player)",
               year);
    tx.Commit();
    return signings.RecordCount();
}

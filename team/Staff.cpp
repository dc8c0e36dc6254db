#include "team/Staff.h"

#include <string>

#include "platform/Game.h"
#include "platform/db/Recordset.h"

HireResult HireCoach(Game& game, int coachId) {
    Database& db = game.Db();
    const Recordset candidate =
        db.Query("SELECT Name FROM Coach WHERE Id = ? AND Team = 'Looking at ' || ?",
                 {coachId, game.UserSchool});
    if (candidate.Eof()) return HireResult::NotListed;
    const bool yes = game.Ui.AskYesNo("Do you wish to hire coach " + candidate[0].AsText() + "?");
    const auto staff =
        db.Scalar("SELECT count(*) FROM Coach WHERE Team = ?", {game.UserSchool}).AsInt();
    if (staff >= kAssistantCoaches) {
        game.Ui.ShowMessage(
            "You already have three coaches. You need to fire one before hiring another.");
        return HireResult::StaffFull;
    }
    if (!yes) return HireResult::Declined;
    db.Execute("UPDATE Coach SET Team = ?, RecPoints = 2 WHERE Id = ?", {game.UserSchool, coachId});
    return HireResult::Hired;
}

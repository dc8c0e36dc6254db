/*
 * Edits and saves which of a school's assistants are the offensive and the defensive specialist.
 * LoadCoachRoles copies the stored flags into CoachRole rows. PickOffense and PickDefense move a
 * flag for each pick in the window. SubmitCoachRoles checks the totals, then checks each row, and
 * only then writes through WriteOrTell, setting RecPoints from the roles.
 */
#include "team/CoachRoles.h"

#include "platform/Game.h"
#include "platform/db/Recordset.h"
#include "team/SavedChange.h"

std::vector<CoachRole> LoadCoachRoles(Game& game, std::string_view school) {
    std::vector<CoachRole> roles;
    game.Db().ForEach(
        "SELECT Id, Name, OffPoints, DefPoints FROM Coach WHERE Team = ? "
        "ORDER BY rowid",
        {school}, [&](const RowView& row) {
            // Offense and Defense hold OffPoints and DefPoints exactly as stored.
            roles.push_back(
                {row[0].AsInt32(), row[1].AsText(), row[2].AsInt32(), row[3].AsInt32()});
        });
    return roles;
}

void PickOffense(std::vector<CoachRole>& roles, size_t row, int value) {
    // A row out of range leaves every role unchanged.
    if (row >= roles.size()) return;
    for (CoachRole& r : roles) r.Offense = 0;
    // Picking row 2 clears Offense in every row, then sets row 2's Offense and clears its Defense.
    roles[row].Offense = value;
    roles[row].Defense = 0;
}

void PickDefense(std::vector<CoachRole>& roles, size_t row, int value) {
    if (row >= roles.size()) return;
    for (CoachRole& r : roles) r.Defense = 0;
    roles[row].Defense = value;
    roles[row].Offense = 0;
}

RolesResult SubmitCoachRoles(Game& game, std::string_view school,
                             const std::vector<CoachRole>& roles) {
    int offense = 0, defense = 0;
    for (const CoachRole& r : roles) {
        offense += r.Offense;
        defense += r.Defense;
    }
    // Each column must sum to exactly 1. For example, a staff with no offensive specialist sums to
    // 0 and is rejected.
    if (offense != 1 || defense != 1) {
        game.Ui.ShowMessage(
            "You can only have one offensive specialist and one defensive specialist. Please "
            "re-submit your coaching roles.");
        return RolesResult::WrongTotals;
    }
    // With both totals at 1, a row summing to 2 means one coach holds both roles.
    for (const CoachRole& r : roles)
        if (r.Offense + r.Defense >= 2) {
            game.Ui.ShowMessage(
                "The same coach cannot be both the offensive specialist and defensive "
                "specialist. Please re-submit your coaching roles.");
            return RolesResult::SameCoach;
        }
    // RecPoints is 2 minus the roles held: 1 for each specialist and 2 for every other assistant.
    // Failed is returned when WriteOrTell returns false.
    if (!WriteOrTell(game, "The coaching roles could not be saved: ", [&](Database& db) {
            for (const CoachRole& r : roles)
                db.Execute(
                    "UPDATE Coach SET OffPoints = ?, DefPoints = ?, RecPoints = ? "
                    "WHERE Id = ? AND Team = ?",
                    {r.Offense, r.Defense, 2 - r.Offense - r.Defense, r.Id, school});
        }))
        return RolesResult::Failed;
    return RolesResult::Saved;
}

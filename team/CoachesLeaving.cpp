/*
 * Decides whether one of the player's assistants leaves for a head-coaching job at a background
 * school. CheckCoachesLeaving walks the staff best offensive rating first. For each assistant,
 * AssistantLeaveTest settles him outright or sends him to LeavesOnRoll. The first leaver ends the
 * walk; a draw and HiringSchoolIndex pick his new school from the rating order, the inbox tells
 * the player, and his row moves to "Looking For FA".
 */
#include "team/CoachesLeaving.h"

#include <string>

#include "platform/Game.h"
#include "platform/Inbox.h"
#include "platform/db/Recordset.h"

namespace {

// Rolls (1 to 10) above which an assistant of at least this ambition leaves.
struct RollRule {
    int rollAbove;
    int ambitionAbove;
};
// The rules are tried in order and any match means he leaves. A roll of 8 with ambition 50 matches
// none. A roll of 9 with ambition 50 matches {8, 40}. A roll of 10 with any ambition above -1
// matches the last rule.
constexpr RollRule kRollRules[] = {{5, 74}, {7, 60}, {8, 40}, {9, -1}};

// k is drawn from 1 to this value.
constexpr int kHiringSchoolsDrawn = 60;

}  // namespace

LeaveTest AssistantLeaveTest(int offCoach, int defCoach, int ambition) {
    // All three thresholds are strict: 81, 81 and 86 leave, but 80 in either rating does not.
    if (offCoach > 80 && defCoach > 80 && ambition > 85) return LeaveTest::Leaves;
    // Either rating above 74 is enough to go to the roll.
    if (offCoach > 74 || defCoach > 74) return LeaveTest::ByRoll;
    return LeaveTest::Stays;
}

bool LeavesOnRoll(int roll, int ambition) {
    for (const RollRule& rule : kRollRules)
        if (roll > rule.rollAbove && ambition > rule.ambitionAbove) return true;
    return false;
}

int HiringSchoolIndex(int k, int schools) {
    // For example, k = 60 with 25 schools gives index 10, and k = 25 gives 0, the top school.
    return schools > 0 ? k % schools : 0;
}

bool CheckCoachesLeaving(Game& game) {
    Database& db = game.Db();
    game.Rng.Randomize();
    const Recordset assistants = db.Query(
        "SELECT Id, Name, OffCoach, DefCoach, Ambition FROM Coach WHERE Team = ? "
        "ORDER BY OffCoach DESC, rowid",
        {game.UserSchool});
    int leaverId = 0;
    std::string leaver;
    for (const auto& a : assistants.Rows()) {
        const int ambition = a[4].AsInt32();
        const LeaveTest test = AssistantLeaveTest(a[2].AsInt32(), a[3].AsInt32(), ambition);
        const bool leaves =
            test == LeaveTest::Leaves ||
            (test == LeaveTest::ByRoll && LeavesOnRoll(game.Rng.Int(10, 1), ambition));
        if (!leaves) continue;
        leaverId = a[0].AsInt32();
        leaver = a[1].AsText();
        // The walk stops at the first leaver, so at most one assistant leaves per call.
        break;
    }
    if (leaverId == 0) return false;

    const int k = game.Rng.Int(kHiringSchoolsDrawn, 1);
    const Recordset schools =
        db.Query("SELECT SchoolName FROM ScrubTeam ORDER BY TeamRating DESC, rowid");
    // A career always has background schools; without one nobody could hire him.
    if (schools.RecordCount() == 0) return false;
    const std::string school =
        schools.Rows()[HiringSchoolIndex(k, schools.RecordCount())][0].AsText();

    LoadAssistantMessage(game, "Athletic Director", leaver + " Left",
                         "Coach " + leaver + " has accepted an offer from " + school +
                             " to become their head coach. He will no longer be a member of "
                             "your staff. Please replace him before proceeding.");
    // His row leaves the school only after the message naming him has been queued.
    db.Execute("UPDATE Coach SET Team = 'Looking For FA' WHERE Id = ?", {leaverId});
    return true;
}

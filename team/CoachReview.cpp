/*
 * Scores the player's head coach once per off-season and fires him when his strikes pass his
 * school's limit. ReviewHeadCoach reads his HeadCoach row into a CoachRecord, gets a capped score
 * from CoachRating, moves his strikes with StrikesAfterReview and stores both, then compares the
 * strikes with StrikeLimit. FireHeadCoach renames the coach's team and game.UserSchool with the
 * fired prefix, so later lookups by UserSchool still find his row.
 */
#include "team/CoachReview.h"

#include <algorithm>
#include <climits>
#include <string>

#include "platform/Game.h"
#include "platform/Inbox.h"
#include "platform/db/Recordset.h"

namespace {

constexpr double kMaxRating = 100;
// Strike limits by expectations code: 1 (the highest) allows 2, 2 allows 3, the rest 4.
constexpr int kEliteLimit = 2;
constexpr int kHighLimit = 3;
constexpr int kOtherLimit = 4;

}  // namespace

double CoachRating(const CoachRecord& r) {
    const double seasons = r.Seasons;
    const int games = r.Wins + r.Losses;
    // Worked example: 20-10 over 2 seasons with 1 NCT appearance, 0 titles, 1 conference title, 0
    // first-round picks and a prestige change of 1 gives 30 + 5 + 0 + 10 + 0 + 5 = 50. The
    // per-season terms divide by Seasons, and ReviewHeadCoach calls this only when Seasons > 0.
    double rating = (games > 0 ? 45.0 * r.Wins / games : 0) + 10.0 * r.NCTApps / seasons +
                    35.0 * r.NCTChamps / seasons + 20.0 * r.ConfChamps / seasons +
                    5.0 * r.FirstRound + 5.0 * r.PrestigeChange;
    // Adds a bonus of up to 5 for NCT wins per appearance; it is skipped without an appearance, so
    // there is no division by zero.
    if (r.NCTApps > 0) rating += 5.0 * r.NCTWins / r.NCTApps;
    // Only the top is capped, so a negative PrestigeChange can push the rating below 0.
    return std::min(rating, kMaxRating);
}

int StrikesAfterReview(int strikes, double prestigeChange) {
    // A change from 0 to 2 inclusive leaves the strikes as they are: 1 strike with 2.5 becomes 0,
    // but with 2 it stays 1.
    if (prestigeChange < 0) return strikes + 1;
    if (prestigeChange > 2 && strikes > 0) return strikes - 1;
    return strikes;
}

int StrikeLimit(int expectations) {
    // INT_MAX means the check strikes > limit in ReviewHeadCoach can never pass.
    if (expectations < 1) return INT_MAX;
    if (expectations == 1) return kEliteLimit;
    if (expectations == 2) return kHighLimit;
    return kOtherLimit;
}

void FireHeadCoach(Game& game) {
    Database& db = game.Db();
    // This is a copy, so both updates and the message use the name from before the fired prefix is
    // added.
    const std::string school = game.UserSchool;
    db.Execute("UPDATE Team SET Owner = 'Computer' WHERE SchoolName = ?", {school});
    db.Execute("UPDATE HeadCoach SET Team = ? WHERE Team = ?",
               {std::string(kFiredPrefix) + school, school});
    LoadAssistantMessage(
        game, "Athletic Director", "You've Been Fired!",
        " I have some bad news. The Atheltic Director of " + school +
            " has decided to remove you from the head coaching position. He didn't feel that "
            "the program was going in the right direction under your leadership. You must now "
            "pick a new school to lead and try to prove him wrong.");
    // This keeps UserSchool equal to the HeadCoach.Team value written above.
    game.UserSchool = std::string(kFiredPrefix) + school;
}

bool ReviewHeadCoach(Game& game) {
    Database& db = game.Db();
    bool fired = false;
    // A new off-season: the coach may change schools again.
    db.Execute("UPDATE HeadCoach SET JobChanged = 0 WHERE Team = ?", {game.UserSchool});
    // If several rows match, only the first by rowid is reviewed.
    const Recordset coach = db.Query(
        "SELECT * FROM HeadCoach WHERE Team = ? ORDER BY rowid LIMIT 1", {game.UserSchool});
    if (!coach.Eof()) {
        const int id = coach["id"].AsInt32();
        int strikes = coach["Strikes"].AsInt32();
        const CoachRecord record{coach["Seasons"].AsInt32(),        coach["Wins"].AsInt32(),
                                 coach["Losses"].AsInt32(),         coach["ConfChamps"].AsInt32(),
                                 coach["NCTApps"].AsInt32(),        coach["NCTWins"].AsInt32(),
                                 coach["NCTChamps"].AsInt32(),      coach["FirstRound"].AsInt32(),
                                 coach["PrestigeChange"].AsDouble()};
        // A coach without a season yet keeps his rating and strikes.
        if (record.Seasons > 0) {
            strikes = StrikesAfterReview(strikes, record.PrestigeChange);
            db.Execute("UPDATE HeadCoach SET Rating = ?, Strikes = ? WHERE id = ?",
                       {CoachRating(record), strikes, id});
        }
        // This runs even when the rating step was skipped. With expectations 1 the limit is 2, so
        // a third strike fires him.
        if (strikes > StrikeLimit(coach["Expectations"].AsInt32())) {
            FireHeadCoach(game);
            fired = true;
        }
    }
    // The job menu is enabled whether or not he was fired.
    game.Notices.SetMenuEnabled("mnuProgressJobs", true);
    return fired;
}

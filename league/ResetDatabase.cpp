/*
 * Empties a career's tables in clearing steps that can also run alone, each step running its
 * statements in the listed order on one Database. ResetDatabase runs all eight steps inside one
 * Transaction and commits only after the last step returns. Each delete is bounded by a WHERE on a
 * key column, so only matching rows go: with Id >= 0, a row whose Id is -1 or NULL stays.
 */
#include "league/ResetDatabase.h"

#include "league/Config.h"
#include "league/Schema.h"
#include "platform/db/Database.h"

namespace {
// Nothing here catches a failing Execute, so an exception ends the loop before the later
// statements run.
void RunAll(Database& db, std::initializer_list<const char*> statements) {
    for (const char* sql : statements) db.Execute(sql);
}
}  // namespace

void ClearPlayers(Database& db) {
    RunAll(db, {
                   "DELETE FROM Player WHERE Id >= 0",
                   "DELETE FROM ScrubPlayer WHERE Id >= 0",
                   "DELETE FROM Development WHERE PlayerId >= 0",
                   "DELETE FROM Records WHERE ID >= 0",
               });
    ResetConfigForNewLeague(db);
}

void ClearRecruits(Database& db) {
    RunAll(db, {"DELETE FROM Recruit WHERE Id >= 0", "DELETE FROM RecruitDecision WHERE Id >= 0",
                "DELETE FROM TeamRecruit WHERE Id >= 0", "DELETE FROM NBADraft WHERE Pick > 0"});
    // The counter is reset only after the four deletes. NBADraft is bounded by Pick > 0, so a row
    // with Pick 0 stays.
    ResetRecruitCounter(db);
}

void ClearPlayerStats(Database& db) {
    RunAll(db,
           {"DELETE FROM PlayerStats WHERE Id >= 0", "DELETE FROM CareerPlayerStats WHERE Id >= 0",
            "DELETE FROM PlayerYearStats WHERE Id >= 0"});
}

void ClearLeagueTables(Database& db) {
    RunAll(db,
           {"DELETE FROM League WHERE Id > 0", "DELETE FROM Team WHERE SchoolName IS NOT NULL",
            "DELETE FROM ScrubTeam WHERE SchoolName IS NOT NULL",
            "DELETE FROM TeamStats WHERE SchoolName IS NOT NULL",
            "DELETE FROM Ranking WHERE SchoolName IS NOT NULL",
            "DELETE FROM CRIRank WHERE SchoolName IS NOT NULL", "DELETE FROM Messages WHERE Id > 0",
            "DELETE FROM Alumni WHERE Id > 0", "DELETE FROM NCTHistory WHERE Id > 0",
            "DELETE FROM ACTHistory WHERE Id > 0", "DELETE FROM CoachHistory WHERE Season > 0",
            "DELETE FROM TrainPlayer WHERE PlayerId > 0"});
}

void ClearSchedules(Database& db) {
    RunAll(db,
           {"DELETE FROM NCTTourney WHERE id > 0", "DELETE FROM ACTTourney WHERE id > 0",
            "DELETE FROM ConfTourney WHERE id > 0", "DELETE FROM PreSeasonTourney WHERE id > 0"});
    // Every league table, whether or not the career used that league.
    for (int league = 1; league <= kLeagueCount; ++league)
        db.Execute("DELETE FROM " + LeagueScheduleTable(league) + " WHERE GameNo > 0");
    // With a kLeagueCount of 3, the loop above clears the tables named by LeagueScheduleTable(1),
    // (2) and (3) before this table.
    db.Execute("DELETE FROM NonConfSchedule WHERE GameNo > 0");
}

void ClearTourneySeeds(Database& db) {
    // Cities rows are kept, with only three columns set to 0. Tourney rows are deleted by Seed
    // here, so a row with Seed 0 or more goes even when its id is not above 0.
    RunAll(db, {"UPDATE Cities SET Second = 0, Regional = 0, Final = 0 WHERE id > 0",
                "DELETE FROM ConfTourney WHERE Seed >= 0",
                "DELETE FROM PreSeasonTourney WHERE Seed >= 0",
                "DELETE FROM NCTTourney WHERE Seed >= 0"});
}

void ClearStaff(Database& db) {
    RunAll(db, {"DELETE FROM Coach WHERE id >= 0", "DELETE FROM Scout WHERE id >= 0",
                "DELETE FROM Trainer WHERE id >= 0", "DELETE FROM HeadCoach WHERE id >= 0"});
}

void ClearAwards(Database& db) {
    RunAll(db, {"DELETE FROM AwardWinners WHERE id >= 0", "DELETE FROM WeekAward WHERE id >= 0"});
}

void ResetDatabase(Database& db) {
    // Commit is reached only if no clearing step throws.
    Transaction tx(db);
    ClearPlayers(db);
    ClearRecruits(db);
    ClearPlayerStats(db);
    ClearLeagueTables(db);
    ClearSchedules(db);
    ClearTourneySeeds(db);
    ClearStaff(db);
    ClearAwards(db);
    tx.Commit();
}

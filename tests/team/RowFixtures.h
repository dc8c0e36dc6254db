/*
 * Inline helpers that each insert one row into Player, ScrubPlayer or Coach with bound parameters,
 * naming the row from its id ("Player 7", "P. 7", "Scrub 7", "Coach 7"). PlayerSpec holds
 * defaults, so a test sets only the fields its case turns on, and the same spec can feed either
 * player table.
 */
#pragma once
// Rows written straight into a test database: players, background players and
// assistant coaches shaped exactly as a case needs (a thin roster, a lone assistant).
#include <string>
#include <vector>

#include "platform/Game.h"
#include "platform/db/Recordset.h"

namespace rows {

// By default a healthy, unsuspended, non-redshirted junior at position 1 with overall and scout
// overall 50, reach 60 and intelligence 60.
struct PlayerSpec {
    int Position = 1;
    double Overall = 50;
    double ScoutOverall = 50;
    int Reach = 60;
    std::string Health = "Good";
    int Suspended = 0;
    int Redshirt = 0;
    int Intelligence = 60;
    std::string PlayerYear = "Junior";
};

inline void InsertPlayer(Database& db, int id, const std::string& team, const PlayerSpec& p) {
    db.Execute(
        "INSERT INTO Player (Id, Name, AbbrName, Team, PlayerPosition, Overall, ScoutOverall, "
        "Reach, Health, Suspended, Redshirt, Intelligence, PlayerYear) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {id, "Player " + std::to_string(id), "P. " + std::to_string(id), team, p.Position,
         p.Overall, p.ScoutOverall, p.Reach, p.Health, p.Suspended, p.Redshirt, p.Intelligence,
         p.PlayerYear});
}

// Only position, overall, reach and health come from the spec. ScoutOverall, Suspended, Redshirt,
// Intelligence and PlayerYear are not written, and all nine skill columns get the same rating, 60
// unless given.
inline void InsertScrubPlayer(Database& db, int id, const std::string& team, const PlayerSpec& p,
                              int rating = 60) {
    db.Execute(
        "INSERT INTO ScrubPlayer (Id, Name, Team, PlayerPosition, Overall, Reach, Health, "
        "Jumpshot, ThreePoint, InScoring, Handling, Passing, OffRebounding, DefRebounding, "
        "OffAware, Steal) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {id, "Scrub " + std::to_string(id), team, p.Position, p.Overall, p.Reach, p.Health, rating,
         rating, rating, rating, rating, rating, rating, rating, rating});
}

// off and def go into OffCoach and DefCoach, and both point columns default to 0.
inline void InsertCoach(Database& db, int id, const std::string& team, int off, int def,
                        int offPoints = 0, int defPoints = 0) {
    db.Execute(
        "INSERT INTO Coach (Id, Name, Team, OffCoach, DefCoach, OffPoints, DefPoints) "
        "VALUES (?, ?, ?, ?, ?, ?, ?)",
        {id, "Coach " + std::to_string(id), team, off, def, offPoints, defPoints});
}

}  // namespace rows

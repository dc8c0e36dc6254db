#pragma once
#include <string>

#include "platform/db/Database.h"

// Writes the rows a refresh looks at: the player's league, school and head coach, and
// the calendar. Enough of a career for the frame; the world itself is not needed.
inline void WriteCareer(Database& db, const std::string& coachTeam, const std::string& school,
                        const std::string& conference, int leagueId, const std::string& stage,
                        int week) {
    db.Execute("INSERT INTO League (Id, Conference, SchedType) VALUES (?, ?, '9')",
               {leagueId, conference});
    db.Execute("INSERT INTO Team (SchoolName, Conference) VALUES (?, ?)", {school, conference});
    db.Execute("INSERT INTO HeadCoach (Name, Team) VALUES ('Pat Doyle', ?)", {coachTeam});
    db.Execute(
        "UPDATE Config SET Stage = ?, CurrWeek = ?, CurrDay = 'Saturday', CurrYear = 2003 "
        "WHERE IdConfig = 0",
        {stage, week});
}

#pragma once
#include <array>
#include <string>

#include "league/LeagueSetup.h"
#include "platform/Numeric.h"
#include "platform/db/Recordset.h"
#include "support/TestGame.h"

// A career's league without its people: the six fixed leagues, three chosen ones and
// all their schools, copied from the shipped template as New and the league window
// copy them.
inline void CopyLeagueWorld(TestGame& t, const std::array<std::string, 3>& chosen) {
    LoadLeagueSetup(*t.game);
    LoadTeamSetup(*t.game);
    if (AddChosenLeagues(*t.game, chosen) != ChosenLeaguesResult::Added)
        throw std::runtime_error("a chosen league is missing from the template");
    AddChosenLeagueTeams(*t.game);
}

inline const std::array<std::string, 3> kSomeLeagues = {"Cascade Athletic", "Golden Coast",
                                                        "Desert Sun"};

// Adds a league player with the given ratings to a school; returns his id.
inline int AddPlayer(Database& db, const std::string& school, double overall, int position = 1,
                     const std::string& year = "Junior", int nbaFlag = 0, int potential = 50,
                     double gpa = 3.0) {
    const int id =
        static_cast<int>(db.Scalar("SELECT coalesce(max(Id), 0) + 1 FROM Player").AsInt());
    db.Execute(
        "INSERT INTO Player (Id, Name, Team, Overall, PlayerPosition, PlayerYear, NBAFlag, "
        "Potential, GPA) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {id, "Player " + std::to_string(id), school, overall, position, year, nbaFlag, potential,
         gpa});
    return id;
}

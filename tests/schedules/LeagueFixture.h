#pragma once
// Test fixture: the leagues and schools of a new career, made straight from the
// template rows, for the schedule tests and the schedule benchmark. The six fixed
// leagues keep their ids, the three chosen template leagues become 7 to 9, their
// schools are copied into Team, and the strongest schools of the other leagues
// become the background schools. Ratings are drawn from the game's generator so a
// pinned seed gives the same league every time.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Game.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace schedules_test {

// LeagueSetup ids of three selectable leagues (7 to 31).
using ChosenLeagues = std::array<int, 3>;

inline void MakeCareerLeagues(Game& game, const ChosenLeagues& chosen) {
    Database& db = game.Db();
    Transaction tx(db);
    db.Execute(
        "INSERT INTO League (Id, Conference, SchedType, Challenge, Week, Day) "
        "SELECT Id, Conference, SchedType, Challenge, Week, Day FROM LeagueSetup WHERE Id < 7 "
        "ORDER BY Id");
    for (int i = 0; i < 3; ++i)
        db.Execute(
            "INSERT INTO League (Id, Conference, SchedType) "
            "SELECT ?, Conference, SchedType FROM LeagueSetup WHERE Id = ?",
            {7 + i, chosen[i]});

    const std::string columns =
        "SchoolName, State, Location, Area, Population, Colors, ArenaCapacity, Conference, "
        "Region, Division, SchedGroup";
    db.Execute("INSERT INTO Team (" + columns + ", InitialPrestige, Prestige) SELECT " + columns +
               ", Prestige, Prestige FROM TeamSetup ORDER BY rowid");
    db.Execute("INSERT INTO Team (" + columns + ", InitialPrestige, Prestige) SELECT " + columns +
               ", Prestige, Prestige FROM LowLeagueSetup "
               "WHERE Conference IN (SELECT Conference FROM League WHERE Id > 6) "
               "ORDER BY Conference DESC, rowid");
    db.Execute(
        "INSERT INTO ScrubTeam (SchoolName, Conference, Region, InitialPrestige, Prestige) "
        "SELECT SchoolName, Conference, Region, Prestige, Prestige FROM LowLeagueSetup "
        "WHERE Conference NOT IN (SELECT Conference FROM League) "
        "ORDER BY Prestige DESC, rowid LIMIT 111");

    // A team rating in the range a seven-man rotation gives, stronger with prestige.
    for (const char* table : {"Team", "ScrubTeam"}) {
        std::vector<std::string> names;
        db.ForEach(std::string("SELECT SchoolName FROM ") + table + " ORDER BY rowid", {},
                   [&](const RowView& r) { names.push_back(r[0].AsText()); });
        for (const auto& name : names) {
            const double prestige =
                db.Scalar(std::string("SELECT Prestige FROM ") + table + " WHERE SchoolName = ?",
                          {name})
                    .AsDouble();
            const int rating = static_cast<int>(prestige) * 2 + 250 + game.Rng.Int(60, 0);
            db.Execute(std::string("UPDATE ") + table + " SET TeamRating = ? WHERE SchoolName = ?",
                       {rating, name});
        }
    }
    tx.Commit();
}

// Gives a league and its schools another name (the schedule rules single out some
// conference names).
inline void RenameConference(Database& db, std::string_view from, std::string_view to) {
    db.Execute("UPDATE League SET Conference = ? WHERE Conference = ?", {to, from});
    db.Execute("UPDATE Team SET Conference = ? WHERE Conference = ?", {to, from});
}

}  // namespace schedules_test

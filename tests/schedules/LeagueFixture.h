#pragma once
// Test fixture: the leagues and schools of a new career, for the schedule tests and
// the schedule benchmark. The leagues and league schools are copied by the career's
// own league set-up; what the people and ratings steps would add is stood in for
// here: the strongest schools of the leagues not chosen become the background
// schools, prestige is the school's initial prestige and the team rating is drawn
// from the game's generator, so a pinned seed gives the same league every time.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Game.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "support/LeagueWorld.h"

namespace schedules_test {

// LeagueSetup ids of three selectable leagues (7 to 31).
using ChosenLeagues = std::array<int, 3>;

// The three leagues most schedule tests choose: Rocky Ridge ("8"), Golden Coast
// ("12A") and Mesa Valley ("14B"), which become leagues 7, 8 and 9.
inline constexpr ChosenLeagues kUsualLeagues = {10, 8, 12};

inline void MakeCareerLeagues(Game& game, const ChosenLeagues& chosen) {
    Database& db = game.Db();
    std::array<std::string, 3> conferences;
    for (int i = 0; i < 3; ++i)
        conferences[i] =
            db.Scalar("SELECT Conference FROM LeagueSetup WHERE Id = ?", {chosen[i]}).AsText();
    CopyLeagueWorld(game, conferences);

    Transaction tx(db);
    db.Execute("UPDATE Team SET Prestige = InitialPrestige");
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

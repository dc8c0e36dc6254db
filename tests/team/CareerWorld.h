#pragma once
// A new career's whole world as the game makes it (the shared career: the league
// and background schools with the people generator's rosters and staff), with every
// chart and coaching role cleared so the computer sets them again, and some
// players hurt, suspended or redshirting, as in any week of a season.
#include <string>
#include <vector>

#include "platform/db/Recordset.h"
#include "support/CareerFixture.h"

struct CareerWorld : CareerGame {
    explicit CareerWorld(std::uint64_t seed = 4242) : CareerGame(seed) {
        Database& d = db();
        d.ForEach("SELECT SchoolName FROM Team ORDER BY rowid", {},
                  [&](const RowView& r) { LeagueSchools.push_back(r[0].AsText()); });
        d.ForEach("SELECT SchoolName FROM ScrubTeam ORDER BY rowid", {},
                  [&](const RowView& r) { BackgroundSchools.push_back(r[0].AsText()); });
        Transaction tx(d);
        ClearCharts(d);
        Unsettle(d);
        tx.Commit();
    }

    static void ClearCharts(Database& d) {
        d.Execute("UPDATE Team SET PG1 = 0");
        d.Execute("UPDATE ScrubTeam SET PG1 = 0");
        d.Execute("UPDATE Coach SET OffPoints = 0, DefPoints = 0, RecPoints = 0");
    }

    // Every third league school loses its best player to injury and its second to a
    // suspension, every fourth redshirts a freshman; every fifth background school has
    // an injured player.
    void Unsettle(Database& d) {
        for (std::size_t i = 0; i < LeagueSchools.size(); ++i) {
            const std::string& s = LeagueSchools[i];
            if (i % 3 == 0) {
                d.Execute(
                    "UPDATE Player SET Health = 'Sprained Ankle', TimeInjured = 2 WHERE Id = "
                    "(SELECT Id FROM Player WHERE Team = ? ORDER BY Overall DESC LIMIT 1)",
                    {s});
                d.Execute(
                    "UPDATE Player SET Suspended = 1 WHERE Id = (SELECT Id FROM Player "
                    "WHERE Team = ? ORDER BY Overall DESC LIMIT 1 OFFSET 1)",
                    {s});
            }
            if (i % 4 == 0)
                d.Execute(
                    "UPDATE Player SET Redshirt = 1 WHERE Id = (SELECT Id FROM Player "
                    "WHERE Team = ? AND PlayerYear = 'Freshman' ORDER BY Id LIMIT 1)",
                    {s});
        }
        for (std::size_t i = 0; i < BackgroundSchools.size(); i += 5)
            d.Execute(
                "UPDATE ScrubPlayer SET Health = 'Flu' WHERE Id = (SELECT Id FROM "
                "ScrubPlayer WHERE Team = ? ORDER BY Overall LIMIT 1 OFFSET 3)",
                {BackgroundSchools[i]});
    }

    std::vector<std::string> LeagueSchools;
    std::vector<std::string> BackgroundSchools;
};

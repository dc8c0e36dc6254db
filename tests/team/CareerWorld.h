#pragma once
// A new career's whole world as the game makes it: the template's leagues and
// schools, the people generator's rosters and staff, the background schools with
// their rosters, and the player's school. Then some players are hurt, suspended
// or redshirting, as in any week of a season.
#include <string>
#include <vector>

#include "league/Config.h"
#include "people/Rosters.h"
#include "people/StaffGeneration.h"
#include "platform/db/Recordset.h"
#include "support/TemplateWorld.h"
#include "support/TestGame.h"

struct CareerWorld : TestGame {
    explicit CareerWorld(std::uint64_t seed = 4242) : TestGame(seed) {
        Database& d = db();
        Transaction tx(d);
        BuildTemplateWorld(d);
        LoadConfig(*game);
        CreateAllRosters(*game);
        CreateCoaches(*game, 0);
        CreateBackgroundTeams(*game);
        d.ForEach("SELECT SchoolName FROM Team ORDER BY rowid", {},
                  [&](const RowView& r) { LeagueSchools.push_back(r[0].AsText()); });
        std::vector<std::pair<std::string, int>> background;
        d.ForEach(
            "SELECT SchoolName, InitialPrestige FROM ScrubTeam ORDER BY rowid", {},
            [&](const RowView& r) { background.emplace_back(r[0].AsText(), r[1].AsInt32()); });
        // Background rosters as the upkeep makes them: three of each class, and one more.
        for (const auto& [school, prestige] : background) {
            BackgroundSchools.push_back(school);
            game->PosCount.fill(0);
            for (int c = 1; c <= 4; ++c) CreateScrubPlayer(*game, school, prestige, 3, c, 3);
            CreateScrubPlayer(*game, school, prestige, 1, game->Rng.Int(4, 1), 4);
        }
        game->UserSchool = LeagueSchools.front();
        d.Execute("UPDATE Team SET Owner = 'Human' WHERE SchoolName = ?", {game->UserSchool});
        Unsettle(d);
        tx.Commit();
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

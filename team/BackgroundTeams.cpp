#include "team/BackgroundTeams.h"

#include <string>
#include <vector>

#include "league/TeamRatings.h"
#include "people/PositionDraw.h"
#include "people/Rosters.h"
#include "platform/Game.h"
#include "platform/Numeric.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Progress.h"
#include "team/Development.h"

namespace {

// Background players grow as a recruit does: the assistants' factor of an average staff.
constexpr int kBackgroundFactor = 20;

// A whole new roster: three of each class at most three to a position, then one of a
// random class, at most four to a position.
void CreateWholeRoster(Game& game, const std::string& school, int prestige) {
    for (int playerClass = 1; playerClass <= 4; ++playerClass)
        CreateScrubPlayer(game, school, prestige, 3, playerClass, 3);
    CreateScrubPlayer(game, school, prestige, 1, game.Rng.Int(4, 1), 4);
}

}  // namespace

void UpdateBackgroundTeams(Game& game) {
    Database& db = game.Db();
    Transaction tx(db);
    db.Execute("DELETE FROM ScrubPlayer WHERE PlayerYear = 'Senior'");
    db.Execute("UPDATE ScrubPlayer SET PPG = 0 WHERE PPG > 0");

    struct School {
        std::string name;
        int prestige;
    };
    std::vector<School> schools;
    db.ForEach("SELECT SchoolName, InitialPrestige FROM ScrubTeam ORDER BY rowid", {},
               [&](const RowView& r) {
                   schools.push_back({r[0].AsText(), static_cast<int>(CInt(r[1].AsDouble()))});
               });

    for (const School& school : schools) {
        PositionBatch batch(game);
        std::vector<int> positions;
        db.ForEach("SELECT PlayerPosition FROM ScrubPlayer WHERE Team = ? ORDER BY rowid",
                   {school.name},
                   [&](const RowView& r) { positions.push_back(static_cast<int>(r[0].AsInt())); });
        if (positions.empty()) {
            CreateWholeRoster(game, school.name, school.prestige);
            continue;
        }
        // A year older: every player grows by his potential and coaching and moves up
        // a class, so the school keeps all four classes season after season.
        Recordset players =
            db.OpenTable("ScrubPlayer", "WHERE Team = ? ORDER BY rowid", {school.name});
        for (; !players.Eof(); players.MoveNext()) {
            const int position = players["PlayerPosition"].AsInt32();
            if (position >= 1 && position <= 5) ++game.PosCount[position - 1];
            DevelopPlayer(game, players, kBackgroundFactor, true);
            players.Update();
            StepProgress(game);
        }
        // New freshmen go where the roster is thin.
        const int missing = kRosterSize - static_cast<int>(positions.size());
        if (missing > 0) CreateScrubPlayer(game, school.name, school.prestige, missing, 1, 4);
    }

    // Players of schools that are no longer background schools.
    std::vector<std::string> teams;
    db.ForEach("SELECT DISTINCT Team FROM ScrubPlayer", {},
               [&](const RowView& r) { teams.push_back(r[0].AsText()); });
    for (const std::string& team : teams) {
        if (db.Scalar("SELECT count(*) FROM ScrubTeam WHERE SchoolName = ?", {team}).AsInt() == 0)
            db.Execute("DELETE FROM ScrubPlayer WHERE Team = ?", {team});
        StepProgress(game);
    }
    tx.Commit();
}

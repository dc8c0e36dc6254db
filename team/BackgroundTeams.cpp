#include "team/BackgroundTeams.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "league/TeamRatings.h"
#include "people/PlayerCreation.h"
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
void CreateWholeRoster(Game& game, NewPlayerPools& pools, const std::string& school, int prestige) {
    for (int playerClass = 1; playerClass <= 4; ++playerClass)
        CreateScrubPlayer(game, pools, school, prestige, 3, playerClass, 3);
    CreateScrubPlayer(game, pools, school, prestige, 1, game.Rng.Int(4, 1), 4);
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

    // Every background school's players in one record set, school by school in the
    // table's order and each roster in its own order: the order of the draws.
    Recordset players = db.OpenTable(
        "ScrubPlayer",
        "WHERE Team IN (SELECT SchoolName FROM ScrubTeam) ORDER BY "
        "(SELECT s.rowid FROM ScrubTeam s WHERE s.SchoolName = ScrubPlayer.Team), rowid");
    NewPlayerPools pools(game, PlayerRun::Many);
    for (const School& school : schools) {
        PositionBatch batch(game);
        int kept = 0;
        for (; !players.Eof() && EqualsNoCase(players["Team"].AsText(), school.name);
             players.MoveNext(), ++kept) {
            // A year older: every player grows by his potential and coaching and moves
            // up a class, so the school keeps all four classes season after season.
            const int position = players["PlayerPosition"].AsInt32();
            if (position >= 1 && position <= 5) ++game.PosCount[position - 1];
            DevelopPlayer(game, players, kBackgroundFactor, true);
            players.Update();
            StepProgress(game);
        }
        if (kept == 0) {
            CreateWholeRoster(game, pools, school.name, school.prestige);
            continue;
        }
        // New freshmen go where the roster is thin.
        const int missing = kRosterSize - kept;
        if (missing > 0)
            CreateScrubPlayer(game, pools, school.name, school.prestige, missing, 1, 4);
    }
    if (!players.Eof()) throw std::logic_error("A background player's school is out of order");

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

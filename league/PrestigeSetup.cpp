/*
 * Offers two confirm-then-write actions on Team.InitialPrestige. Each returns false without
 * changing anything when the player declines, and otherwise writes inside one transaction.
 */
#include "league/PrestigeSetup.h"

#include <string>
#include <vector>

#include "platform/Game.h"
#include "platform/Numeric.h"

bool ResetDefaultPrestige(Game& game) {
    if (!game.Ui.AskYesNo("Do you wish to go back to the default prestige levels for all schools?"))
        return false;
    Database& db = game.Db();
    Transaction tx(db);
    // TeamSetup's value wins, then LowLeagueSetup's, and a school found in neither keeps its
    // current InitialPrestige.
    db.Execute(
        "UPDATE Team SET InitialPrestige = coalesce("
        "(SELECT Prestige FROM TeamSetup s WHERE s.SchoolName = Team.SchoolName), "
        "(SELECT Prestige FROM LowLeagueSetup s WHERE s.SchoolName = Team.SchoolName), "
        "InitialPrestige)");
    tx.Commit();
    return true;
}

bool RandomizePrestige(Game& game) {
    if (!game.Ui.AskYesNo("Do you wish to randomize the prestige levels for all schools?"))
        return false;
    game.Rng.Randomize();
    Database& db = game.Db();
    Transaction tx(db);
    std::vector<std::string> schools;
    std::vector<int> prestige;
    // Reading in name order, with rowid breaking ties, fixes the positions that the rotation below
    // shifts.
    db.ForEach("SELECT SchoolName, InitialPrestige FROM Team ORDER BY SchoolName, rowid", {},
               [&](const RowView& r) {
                   schools.push_back(r[0].AsText());
                   prestige.push_back(CInt(r[1].AsDouble()));
               });
    const int n = static_cast<int>(schools.size());
    if (n > 0) {
        // The draw sets how far the values rotate. Each school takes the value of the school k
        // places before it, wrapping around: with A, B, C at 50, 60, 70 and k = 1, B gets 50, C
        // gets 60 and A gets 70. The set of values is kept, only moved between schools.
        const int k = game.Rng.Int(static_cast<float>(n), 1);
        for (int i = 0; i < n; ++i)
            db.Execute("UPDATE Team SET InitialPrestige = ? WHERE SchoolName = ?",
                       {prestige[i], schools[(i + k) % n]});
    }
    tx.Commit();
    return true;
}

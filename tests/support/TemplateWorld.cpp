/*
 * Fills League and Team from the template setup tables inside one transaction that is committed
 * only at the end. The fixed leagues come first, then one League row for each chosen conference,
 * then the schools of the template and of the chosen low leagues.
 */
#include "support/TemplateWorld.h"

#include "platform/db/Database.h"

void BuildTemplateWorld(Database& db, const std::vector<std::string>& chosen) {
    Transaction tx(db);
    db.Execute(
        "INSERT INTO League (Id, Conference, SchedType, Challenge, Week, Day) "
        "SELECT Id, Conference, SchedType, Challenge, Week, Day FROM LeagueSetup WHERE Id < 7");
    // Chosen conferences get ids from 7 upward in the order given, so the default three become 7,
    // 8 and 9.
    int id = 7;
    for (const auto& conference : chosen)
        db.Execute(
            "INSERT INTO League (Id, Conference, SchedType) "
            "SELECT ?, Conference, SchedType FROM LeagueSetup WHERE Conference = ?",
            {id++, conference});
    const char* columns =
        "SchoolName, State, Location, Area, Population, Colors, ArenaCapacity, Conference, "
        "Region, Division, SchedGroup";
    db.Execute(std::string("INSERT INTO Team (") + columns + ", InitialPrestige) SELECT " +
               columns + ", Prestige FROM TeamSetup ORDER BY rowid");
    // Low-league schools are taken only for conferences with ids above 6, so this must run after
    // the chosen leagues are inserted.
    db.Execute(std::string("INSERT INTO Team (") + columns + ", InitialPrestige) SELECT " +
               columns +
               ", Prestige FROM LowLeagueSetup WHERE Conference IN "
               "(SELECT Conference FROM League WHERE Id > 6) ORDER BY Conference DESC");
    tx.Commit();
}

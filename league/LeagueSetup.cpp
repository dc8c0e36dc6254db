#include "league/LeagueSetup.h"

#include "league/Config.h"
#include "platform/Game.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Progress.h"

namespace {
// The school columns a new Team row takes from its setup row; InitialPrestige takes
// the setup row's Prestige. Everything else keeps the table's defaults (Owner
// "Computer" among them).
constexpr const char* kTeamColumns =
    "SchoolName, State, Location, Area, Population, Colors, ArenaCapacity, Conference, Region, "
    "Division, SchedGroup, InitialPrestige";
}  // namespace

void LoadLeagueSetup(Game& game) {
    Database& db = game.Db();
    Transaction tx(db);
    db.Execute(
        "INSERT INTO League (Id, Conference, SchedType, Challenge, Week, Day) "
        "SELECT Id, Conference, SchedType, Challenge, Week, Day FROM LeagueSetup "
        "WHERE Id < ? ORDER BY rowid",
        {kFirstChosenLeagueId});
    tx.Commit();
}

void LoadTeamSetup(Game& game) {
    LoadConfig(game);
    Database& db = game.Db();
    Transaction tx(db);
    StartCalendar(db);
    db.Execute(std::string("INSERT INTO Team (") + kTeamColumns +
               ") SELECT SchoolName, State, Location, Area, Population, Colors, ArenaCapacity, "
               "Conference, Region, Division, SchedGroup, Prestige FROM TeamSetup ORDER BY rowid");
    db.Execute(
        "INSERT INTO TeamStats (SchoolName) SELECT SchoolName FROM TeamSetup ORDER BY rowid");
    tx.Commit();
}

void AddChosenLeagueTeams(Game& game) {
    LoadConfig(game);
    Database& db = game.Db();
    Transaction tx(db);
    // The conference comes from the school's own setup row, by name: the join also
    // carries League's Conference column.
    constexpr const char* kChosenSchools =
        "FROM LowLeagueSetup s JOIN League l ON s.Conference = l.Conference "
        "ORDER BY s.Conference DESC, s.rowid";
    db.Execute(std::string("INSERT INTO Team (") + kTeamColumns +
               ") SELECT s.SchoolName, s.State, s.Location, s.Area, s.Population, s.Colors, "
               "s.ArenaCapacity, s.Conference, s.Region, s.Division, s.SchedGroup, s.Prestige " +
               kChosenSchools);
    db.Execute(std::string("INSERT INTO TeamStats (SchoolName) SELECT s.SchoolName ") +
               kChosenSchools);
    tx.Commit();
}

void AddTeamStatRows(Game& game) {
    Database& db = game.Db();
    Transaction tx(db);
    std::vector<std::string> schools;
    db.ForEach("SELECT SchoolName FROM Team ORDER BY rowid", {},
               [&](const RowView& r) { schools.push_back(r[0].AsText()); });
    for (const std::string& school : schools) {
        db.Execute("INSERT INTO TeamStats (SchoolName) VALUES (?)", {school});
        db.Execute("INSERT OR IGNORE INTO Ranking (SchoolName) VALUES (?)", {school});
        StepProgress(game);
    }
    tx.Commit();
}

ChosenLeaguesResult AddChosenLeagues(Game& game, const std::array<std::string, 3>& conferences) {
    Database& db = game.Db();
    // All three or none: a league that cannot be found withdraws the ones before it.
    Transaction tx(db);
    for (int i = 0; i < 3; ++i) {
        Recordset rs =
            db.Query("SELECT SchedType FROM LeagueSetup WHERE Conference = ?", {conferences[i]});
        if (rs.Eof()) return ChosenLeaguesResult::LeagueNotFound;
        db.Execute("INSERT INTO League (Id, Conference, SchedType) VALUES (?, ?, ?)",
                   {kFirstChosenLeagueId + i, conferences[i], rs["SchedType"]});
    }
    tx.Commit();
    return ChosenLeaguesResult::Added;
}

/*
 * Reads the name lists the league window shows (template and career leagues and their schools,
 * each sorted by name) and keeps the player's three chosen places. Add and Remove ask the player
 * before changing places_, and keep count_ equal to the number of filled places. Submit writes the
 * leagues first and then their schools, all under one transaction that is committed only when
 * every league is found.
 */
#include "league/LeagueChoice.h"

#include <algorithm>

#include "league/LeagueSetup.h"
#include "platform/Game.h"

namespace {
// Collects column 0 of every row as text, in the query's order; no rows give an empty list.
std::vector<std::string> Names(Database& db, const char* sql, const Params& params = {}) {
    std::vector<std::string> names;
    db.ForEach(sql, params, [&](const RowView& r) { names.push_back(r[0].AsText()); });
    return names;
}
}  // namespace

std::vector<std::string> SelectableLeagues(Database& db) {
    // Only ids from kFirstChosenLeagueId (7) up, so the fixed leagues 1 to 6 are never offered.
    return Names(db, "SELECT Conference FROM LeagueSetup WHERE Id >= ? ORDER BY Conference ASC",
                 {kFirstChosenLeagueId});
}

std::vector<std::string> SelectableLeagueSchools(Database& db, const std::string& conference) {
    return Names(db,
                 "SELECT SchoolName FROM LowLeagueSetup WHERE Conference = ? "
                 "ORDER BY SchoolName ASC",
                 {conference});
}

std::vector<std::string> PlayedLeagues(Database& db) {
    return Names(db, "SELECT Conference FROM League ORDER BY Conference ASC");
}

std::vector<std::string> PlayedLeagueSchools(Database& db, const std::string& conference) {
    return Names(db, "SELECT SchoolName FROM Team WHERE Conference = ? ORDER BY SchoolName ASC",
                 {conference});
}

void LeagueChoice::Add(Game& game, const std::string& conference) {
    if (!game.Ui.AskYesNo("Do you wish to add the " + conference + " to your list of three?"))
        return;
    // The player is asked before the limit is checked, so a full list is reported only after a
    // yes.
    if (count_ >= 3) {
        game.Ui.ShowMessage(
            "You already have selected three leagues. Please remove one if you wish to select "
            "another.");
        return;
    }
    // A conference already in a place is ignored without a message, and count_ is unchanged.
    if (std::find(places_.begin(), places_.end(), conference) != places_.end()) return;
    // The first free place; with two chosen the free one may be any of the three.
    auto free = std::find(places_.begin(), places_.end(), std::string());
    *free = conference;
    ++count_;
}

void LeagueChoice::Remove(Game& game, int place) {
    // The bounds test comes first so that places_[place - 1] is never read out of range.
    if (place < 1 || place > 3 || places_[place - 1].empty()) return;
    if (!game.Ui.AskYesNo("Are you sure you want to remove the " + places_[place - 1] +
                          " from your list of three?"))
        return;
    places_[place - 1].clear();
    --count_;
}

LeagueChoice::SubmitResult LeagueChoice::Submit(Game& game) const {
    if (!game.Ui.AskYesNo("Do you wish to add these three leagues to your game?"))
        return SubmitResult::Declined;
    if (std::any_of(places_.begin(), places_.end(), [](const auto& p) { return p.empty(); })) {
        game.Ui.ShowMessage("Please enter three leagues before proceeding.", kProgramTitle);
        return SubmitResult::Incomplete;
    }
    Database& db = game.Db();
    // AddChosenLeagues and AddChosenLeagueTeams each open their own Transaction inside this one.
    Transaction tx(db);
    if (AddChosenLeagues(game, places_) == ChosenLeaguesResult::LeagueNotFound) {
        game.Ui.ShowMessage("League not found");
        return SubmitResult::LeagueNotFound;
    }
    // Joins the school templates to League by conference, so it must follow AddChosenLeagues.
    AddChosenLeagueTeams(game);
    tx.Commit();
    return SubmitResult::Submitted;
}

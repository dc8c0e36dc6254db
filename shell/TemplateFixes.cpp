/*
 * Two repair commands over the working database. ResetNCTCities checks stage and week and asks the
 * player first. It then zeroes the three host-city columns of every city with a positive id.
 * FixSchools makes its edits to the template tables inside one transaction, which is committed
 * only after the last edit and before the player is told.
 */
#include "shell/TemplateFixes.h"

#include "platform/Game.h"
#include "platform/db/Recordset.h"

void ResetNCTCities(Game& game) {
    // Example: kSeason at week 16 is allowed and week 17 is refused, while kPostTraining is
    // allowed at any week.
    const bool allowed = game.CurrentStage == stage::kPostTraining ||
                         (game.CurrentStage == stage::kSeason && game.CurrentWeek <= 16);
    if (!allowed) {
        game.Ui.ShowMessage(
            "You can only reset the postseason cities before the NCT pool announcement. Try "
            "again when your season falls in this timeframe.");
        return;
    }
    if (!game.Ui.AskYesNo("Do you wish to reset your postseason cities? This is needed when "
                          "upgrading a save game from version 2.3.0"))
        return;
    game.Db().Execute("UPDATE Cities SET Second = 0, Regional = 0, Final = 0 WHERE id > 0");
    game.Ui.ShowMessage(
        "The cities have now been reset. You shouldn't ever need to do this for the current "
        "game again.");
}

namespace {
// Changes the first row of `table` named `school`, when there is one.
void FixFirst(Database& db, const char* table, const char* school,
              std::initializer_list<std::pair<const char*, Value>> changes) {
    // Only the first row with that school name changes. A school that is not found is skipped
    // without any message.
    Recordset rs = db.OpenTable(table, "WHERE SchoolName = ?", {school});
    if (rs.Eof()) return;
    rs.Edit();
    for (const auto& [column, value] : changes) rs.Set(column, value);
    rs.Update();
}
}  // namespace

void FixSchools(Game& game) {
    Database& db = game.Db();
    Transaction tx(db);
    FixFirst(db, "LowLeagueSetup", "Memphis", {{"Area", "TN"}, {"State", "TN"}});
    // After this rename, a second run finds no row under the old spelling, and so it changes
    // nothing.
    FixFirst(db, "LowLeagueSetup", "Valpariaso", {{"SchoolName", "Valparaiso"}});
    FixFirst(db, "ScrubTeamSetup", "Valpariaso", {{"SchoolName", "Valparaiso"}});
    // Bradley is added only when no row has that name, so running the command twice adds no
    // duplicate.
    if (db.OpenTable("LowLeagueSetup", "WHERE SchoolName = ?", {"Bradley"}).Eof()) {
        Recordset rs = db.OpenTable("LowLeagueSetup");
        rs.AddNew();
        const std::pair<const char*, Value> row[] = {
            {"SchoolName", "Bradley"}, {"Location", "Peoria"}, {"State", "IL"},
            {"Conference", "MVC"},     {"Division", "None"},   {"Area", "IL"},
            {"Region", "Midwest"},     {"Population", 6500},   {"ArenaCapacity", 11000},
            {"Colors", "Red, White"},  {"Prestige", 20},       {"SchedGroup", "NE"}};
        for (const auto& [column, value] : row) rs.Set(column, value);
        rs.Update();
    }
    // These set fixed numbers rather than adjusting the current ones, so a repeat leaves the same
    // values.
    FixFirst(db, "LowLeagueSetup", "NC Wilm", {{"Population", 15000}, {"ArenaCapacity", 6000}});
    FixFirst(db, "Team", "NC Wilm", {{"Population", 15000}, {"ArenaCapacity", 6000}});
    db.Execute("UPDATE LeagueSetup SET SchedType = 10 WHERE Id = 22");
    tx.Commit();
    game.Ui.ShowMessage("The names have been fixed");
}

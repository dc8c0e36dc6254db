/*
 * Writes single unplayed games into the schedule tables. Each game gets the next number from the
 * shared counter, and the progress window steps after every insert. InsertConfGame finds the
 * league table by conference name and hands off to InsertConfGameInto, which a builder can call
 * directly after one lookup. The scores are left out of the insert, so they keep their column
 * default of 0.
 */
#include "league/ScheduleGames.h"

#include "league/Config.h"
#include "league/Schema.h"
#include "platform/Game.h"
#include "platform/Numeric.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Progress.h"

namespace {

// The number for the next row. Game number 0 is never given: the clearing
// statements keep rows numbered 0, and a reset leaves MaxGameNo at 0.
int TakeGameNo(Game& game) {
    // A counter below 1, such as 0 after a reset, starts again at 1.
    if (game.GameCounter < 1) game.GameCounter = 1;
    const int number = game.GameCounter;
    // The counter is a 16-bit number: past 32767 it fails rather than wrap into
    // numbers other games already carry.
    game.GameCounter = CInt(static_cast<double>(number) + 1.0);
    return number;
}

}  // namespace

std::string ConferenceScheduleTable(Database& db, std::string_view conference) {
    // ORDER BY rowid picks the earliest row when several leagues share the name; the name is bound
    // as a parameter, not pasted into the SQL.
    const Value id = db.Scalar("SELECT Id FROM League WHERE Conference = ? ORDER BY rowid LIMIT 1",
                               {conference});
    if (id.IsNull())
        throw ScheduleError("No league is named " + std::string(conference) +
                            ", so its games have no schedule table.");
    // The league's Id becomes the table name: Id 7 gives League7Schedule, and an Id outside the
    // league range throws std::out_of_range there.
    return LeagueScheduleTable(id.AsInt32());
}

void InsertConfGame(Game& game, std::string_view homeTeam, std::string_view awayTeam, int week,
                    std::string_view gameDay, std::string_view conference) {
    InsertConfGameInto(game, ConferenceScheduleTable(game.Db(), conference), homeTeam, awayTeam,
                       week, gameDay);
}

void InsertConfGameInto(Game& game, const std::string& table, std::string_view homeTeam,
                        std::string_view awayTeam, int week, std::string_view gameDay) {
    Database& db = game.Db();
    // The number is taken before the insert runs, so an insert that throws still uses it up.
    const int gameNo = TakeGameNo(game);
    db.Execute("INSERT INTO " + table +
                   " (Week, GameDay, GameNo, HomeTeam, AwayTeam, GameType) "
                   "VALUES (?, ?, ?, ?, ?, ?)",
               {week, gameDay, gameNo, homeTeam, awayTeam, gametype::kConference});
    StepProgress(game);
}

void InsertNonConfGame(Game& game, std::string_view homeTeam, std::string_view awayTeam,
                       std::string_view homeConf, std::string_view awayConf, int week,
                       std::string_view gameDay, std::string_view gameType) {
    const int gameNo = TakeGameNo(game);
    game.Db().Execute(
        "INSERT INTO NonConfSchedule "
        "(Week, GameDay, GameNo, HomeTeam, HomeConf, AwayTeam, AwayConf, GameType) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
        {week, gameDay, gameNo, homeTeam, homeConf, awayTeam, awayConf, gameType});
    StepProgress(game);
}

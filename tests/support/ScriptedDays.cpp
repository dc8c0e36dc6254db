/*
 * Plays post-season days in tests by writing a rule's scores into the schedule tables, then
 * running the day step the day driver runs. PlayScriptedDay scores every unplayed game of one week
 * and day. PlayPostseasonDay first sets the game's current week and day, then scores and steps the
 * day. PlayPostseasonThrough seeds the conference tournaments at week 15 and walks the days in
 * order.
 */
#include "support/ScriptedDays.h"

#include <vector>

#include "league/Schema.h"
#include "platform/Game.h"
#include "platform/db/Recordset.h"
#include "season/ConfTourney.h"
#include "season/PostseasonSteps.h"

ScoreRule HomeWins() {
    return [](const std::string&, const std::string&, int) { return std::pair{70, 60}; };
}

int PlayScriptedDay(Game& game, int week, std::string_view day, const ScoreRule& rule) {
    Database& db = game.Db();
    // The non-conference table and one schedule table per league.
    std::vector<std::string> tables{"NonConfSchedule"};
    for (int league = 1; league <= kLeagueCount; ++league)
        tables.push_back(LeagueScheduleTable(league));
    int played = 0;
    for (const std::string& table : tables) {
        struct Row {
            std::int64_t rowid;
            std::string home, away;
            int gameNo;
        };
        // Rows are gathered into a list first and scored only after the query has finished.
        std::vector<Row> rows;
        // A game counts as unplayed while both its scores are 0.
        db.ForEach("SELECT rowid, HomeTeam, AwayTeam, GameNo FROM " + table +
                       " WHERE Week = ? AND GameDay = ? AND HomeScore = 0 AND AwayScore = 0 "
                       "ORDER BY GameNo",
                   {week, day}, [&](const RowView& r) {
                       rows.push_back({r[0].AsInt(), r[1].AsText(), r[2].AsText(), r[3].AsInt32()});
                   });
        for (const Row& r : rows) {
            const auto [home, away] = rule(r.home, r.away, r.gameNo);
            db.Execute("UPDATE " + table + " SET HomeScore = ?, AwayScore = ? WHERE rowid = ?",
                       {home, away, static_cast<long long>(r.rowid)});
            ++played;
        }
    }
    return played;
}

void PlayPostseasonDay(Game& game, int week, std::string_view day, const ScoreRule& rule) {
    game.CurrentWeek = week;
    game.CurrentDayName = day;
    PlayScriptedDay(game, week, day, rule);
    if (week == kConfTourneyWeek) {
        ConfTourneyDayStep(game, day);
        // The post-season opens once Sunday of the conference tournament week has been played.
        if (day == "Sunday") OpenPostseasonStep(game);
    } else {
        PostseasonDayStep(game, week, day);
    }
}

void PlayPostseasonThrough(Game& game, int lastWeek, std::string_view lastDay,
                           const ScoreRule& rule) {
    game.CurrentWeek = 15;
    SetupPostseasonAtWeek15(game);
    for (int week = kConfTourneyWeek; week <= lastWeek; ++week)
        for (std::string_view day : kWeekDays) {
            // The conference tournament week starts on Thursday, so its first three days are
            // skipped.
            if (week == kConfTourneyWeek &&
                (day == "Monday" || day == "Tuesday" || day == "Wednesday"))
                continue;
            PlayPostseasonDay(game, week, day, rule);
            // If lastDay is never met, play ends after Sunday of lastWeek.
            if (week == lastWeek && day == lastDay) return;
        }
}

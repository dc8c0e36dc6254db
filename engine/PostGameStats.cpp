/*
 * Folds one played game's result slot into the season. Each player's line is added to his
 * in-memory season line, and each school's TeamStats row is updated through one parameterized
 * statement that is built once and reused. The won-lost counts and the kCounters values are bound
 * in the same order in which the statement numbers its placeholders, so that array ties the SQL to
 * the bound values. Rates and per-game values are recomputed from the grown totals, not adjusted
 * step by step.
 */
#include "engine/PostGameStats.h"

#include <iterator>
#include <string>
#include <unordered_map>

#include "engine/DayResults.h"
#include "platform/Game.h"
#include "platform/Numeric.h"
#include "platform/db/Database.h"
#include "platform/ui/Progress.h"

namespace {

// Zero attempts give 0 instead of a division by zero.
double Ratio(int made, int tried) {
    return tried != 0 ? static_cast<double>(made) / tried : 0.0;
}

// Adds the counters through the StatCounts base and converts seconds to whole minutes with
// RoundHalfEven. It then recomputes every percentage and average from the new totals, so the
// averages must come after the additions.
void AddGameLine(SeasonStatLine& s, const GameStatLine& g, bool saturday) {
    static_cast<StatCounts&>(s) += g;
    s.Minutes += static_cast<int>(RoundHalfEven(g.SecondsPlayed / 60.0));
    s.PlusMinus += g.PlusMinus;
    const double award = GameAwardScore(g);
    s.AwardScore += award;
    s.Games += 1;
    s.FGPercent = Ratio(s.ShotsMade, s.Shots);
    s.ThreePercent = Ratio(s.ThreesMade, s.Threes);
    s.FTPercent = Ratio(s.FTMade, s.FreeThrows);
    // Games was just incremented, so it is at least 1 here and every division is defined.
    const double games = s.Games;
    s.PPG = s.Points / games;
    s.APG = s.Assists / games;
    s.RPG = (s.DefRebounds + s.OffRebounds) / games;
    s.BPG = s.ShotBlocks / games;
    s.SPG = s.Steals / games;
    s.TOPG = s.Turnovers / games;
    s.MPG = s.Minutes / games;

    // WeekGames grows with every game. A non-Saturday game replaces the week figures, and a
    // Saturday game averages them with the stored ones.
    s.WeekGames += 1;
    if (saturday) {
        // A Saturday game is averaged with what the week holds.
        s.WeekPPG = (g.Points + s.WeekPPG) / 2;
        s.WeekAPG = (g.Assists + s.WeekAPG) / 2;
        s.WeekSPG = (g.Steals + s.WeekSPG) / 2;
        s.WeekRPG = (g.OffRebounds + s.WeekRPG + g.DefRebounds) / 2;
        s.WeekBPG = (g.ShotBlocks + s.WeekBPG) / 2;
        s.WeekTOPG = (g.Turnovers + s.WeekTOPG) / 2;
        s.WeekScore = (award + s.WeekScore) / 2;
        if (s.PlayerPosition == 3) s.WeekScore -= 20;
    } else {
        s.WeekPPG = g.Points;
        s.WeekAPG = g.Assists;
        s.WeekSPG = g.Steals;
        s.WeekRPG = g.DefRebounds + g.OffRebounds;
        s.WeekBPG = g.ShotBlocks;
        s.WeekTOPG = g.Turnovers;
        s.WeekScore = award;
    }
}

void AddSide(Game& game, const GameStatLine& totals, const std::array<GameStatLine, 14>& lines) {
    SeasonTeamStats* team = game.SeasonPlayerStats.FindSchool(totals.Name);
    if (!team) return;
    const bool saturday = game.CurrentDayName == "Saturday";
    for (int i = 1; i <= 13; ++i) {
        const GameStatLine& line = lines[i];
        if (line.Id == 0) continue;
        SeasonStatLine* season = team->FindPlayer(line.Id);
        // A player with no season line or no seconds played is skipped, so his Games count does
        // not grow.
        if (!season || line.SecondsPlayed <= 0) continue;
        AddGameLine(*season, line, saturday);
    }
}

// The TeamStats columns of the fourteen counters, own and allowed, in one order.
struct CounterColumns {
    int GameStatLine::*field;
    const char* own;
    const char* allowed;
};
// Order matters: the statement's placeholders and the values bound for each side both follow this
// array, each entry as own then allowed.
constexpr CounterColumns kCounters[] = {
    {&GameStatLine::Shots, "Shots", "ShotsAllowed"},
    {&GameStatLine::ShotsMade, "ShotsMade", "ShotsMadeAllowed"},
    {&GameStatLine::Threes, "Threes", "ThreesAllowed"},
    {&GameStatLine::ThreesMade, "ThreesMade", "ThreesMadeAllowed"},
    {&GameStatLine::Points, "Points", "PointsAllowed"},
    {&GameStatLine::OffRebounds, "OffRebounds", "OffReboundsAllowed"},
    {&GameStatLine::Assists, "Assists", "AssistsAllowed"},
    {&GameStatLine::Turnovers, "Turnovers", "TurnoversAllowed"},
    {&GameStatLine::FreeThrows, "FreeThrows", "FTAllowed"},
    {&GameStatLine::FTMade, "FTMade", "FTMadeAllowed"},
    {&GameStatLine::DefRebounds, "DefRebounds", "DefReboundsAllowed"},
    {&GameStatLine::Steals, "Steals", "StealsAllowed"},
    {&GameStatLine::ShotBlocks, "ShotBlocks", "ShotBlocksAllowed"},
    {&GameStatLine::Fouls, "Fouls", "FoulsAgainst"},
};

// One statement per side: the totals grow by the game's figures and the rates follow
// from the grown totals. Every value in the SET list reads the row as it was, so a
// rate is written over the column's stored total plus the game's figure.
const std::string& TeamStatsUpdateSql() {
    // Built on the first call and kept in a function-local static. total() numbers placeholders in
    // call order: the eight won-lost columns take ?1 to ?8, the fourteen counter pairs ?9 to ?36,
    // and the school name ?37.
    static const std::string sql = [] {
        std::string s = "UPDATE TeamStats SET ";
        auto add = [&s](const std::string& column, const std::string& value) {
            // The first assignment follows "SET ", which ends in a space, so only the later ones
            // get a comma.
            if (s.back() != ' ') s += ", ";
            s += column + " = " + value;
        };
        // Each total's value after the game, in the order of the bound figures.
        std::unordered_map<std::string, std::string> after;
        auto total = [&](const std::string& column) {
            const std::string value =
                "(" + column + " + ?" + std::to_string(after.size() + 1) + ")";
            after.emplace(column, value);
            add(column, value);
        };
        for (const char* c : {"TotalWins", "TotalLosses", "HomeWins", "HomeLosses", "AwayWins",
                              "AwayLosses", "ConfWins", "ConfLosses"})
            total(c);
        for (const auto& c : kCounters) {
            total(c.own);
            total(c.allowed);
        }
        auto v = [&after](const char* column) { return after.at(column); };
        // Each update adds exactly one win or one loss, so this sum grows by one per game.
        const std::string games = "(" + v("TotalWins") + " + " + v("TotalLosses") + ")";
        // The win share as the standings read it: wins over a hundred times the games.
        add("WinPercent", v("TotalWins") + " / (100.0 * " + games + ")");
        // A percentage with no attempts: an own one is left as it was, an allowed one is 0.
        auto percent = [&](const char* column, const char* made, const char* tried,
                           const std::string& none) {
            // With 100 stored shots, 45 made, and a game of 10 shots with 5 made, this writes 50 /
            // 110.
            add(column, std::string("CASE WHEN ") + v(tried) + " <> 0 THEN CAST(" + v(made) +
                            " AS REAL) / " + v(tried) + " ELSE " + none + " END");
        };
        auto perGame = [&](const char* column, const std::string& sum) {
            add(column, "CAST(" + sum + " AS REAL) / " + games);
        };
        percent("FGPercent", "ShotsMade", "Shots", "FGPercent");
        percent("ThreePercent", "ThreesMade", "Threes", "ThreePercent");
        percent("FTPercent", "FTMade", "FreeThrows", "FTPercent");
        perGame("PPG", v("Points"));
        perGame("APG", v("Assists"));
        perGame("RPG", v("OffRebounds") + " + " + v("DefRebounds"));
        perGame("BPG", v("ShotBlocks"));
        perGame("SPG", v("Steals"));
        perGame("TOPG", v("Turnovers"));
        percent("FGPercentAllowed", "ShotsMadeAllowed", "ShotsAllowed", "0");
        percent("ThreePercentAllowed", "ThreesMadeAllowed", "ThreesAllowed", "0");
        percent("FTpercentAllowed", "FTMadeAllowed", "FTAllowed", "0");
        perGame("PPGAllowed", v("PointsAllowed"));
        perGame("APGAllowed", v("AssistsAllowed"));
        perGame("RPGAllowed", v("OffReboundsAllowed") + " + " + v("DefReboundsAllowed"));
        perGame("BPGAllowed", v("ShotBlocksAllowed"));
        perGame("SPGAllowed", v("StealsAllowed"));
        perGame("TOPGAllowed", v("TurnoversAllowed"));
        // after now holds 36 totals, so the school name is ?37, the last value bound.
        return s + " WHERE SchoolName = ?" + std::to_string(after.size() + 1);
    }();
    return sql;
}

}  // namespace

// Example: 20 points, 4 assists, 2 steals, 3 offensive and 5 defensive rebounds and 3 turnovers
// give 20 + 6 + 4 + 8 - 3 = 35.
double GameAwardScore(const GameStatLine& g) {
    return g.Points + 1.5 * g.Assists + 2.0 * g.Steals + g.OffRebounds + g.DefRebounds -
           g.Turnovers;
}

void AccumulatePlayerGameStats(Game& game, const DayResults& day, int slot) {
    const DayGameResult* result = day.FindGame(slot);
    const DayGameLines* lines = day.FindPlayers(slot);
    // The result and the player lines must both be found and the game must have been played;
    // otherwise nothing is added.
    if (!result || !lines || !result->Played) return;
    AddSide(game, result->HomeTotals, lines->Home);
    AddSide(game, result->AwayTotals, lines->Away);
}

void UpdateTeamStatsAfterGame(Game& game, const DayResults& day, int slot) {
    const DayGameResult* result = day.FindGame(slot);
    if (!result || !result->Played) return;
    Database& db = game.Db();
    // Strictly greater: on equal points homeWon is false and the away side is booked the win.
    const bool homeWon = result->HomeTotals.Points > result->AwayTotals.Points;
    const bool conference = result->GameType == "Conference";
    for (int side = 0; side < 2; ++side) {
        const GameStatLine& own = side == 0 ? result->HomeTotals : result->AwayTotals;
        const GameStatLine& other = side == 0 ? result->AwayTotals : result->HomeTotals;
        const bool won = side == 0 ? homeWon : !homeWon;
        const int w = won ? 1 : 0, l = won ? 0 : 1;
        // Total, home, away and conference wins and losses, then own and allowed counters.
        const bool atHome = side == 0;
        // Same order as the first eight total() calls in the statement: total, home, away and
        // conference, each as win then loss.
        const int counts[8] = {w,
                               l,
                               atHome ? w : 0,
                               atHome ? l : 0,
                               atHome ? 0 : w,
                               atHome ? 0 : l,
                               conference ? w : 0,
                               conference ? l : 0};
        Params params;
        // 8 counts, 28 counter values and the school name make 37 values for placeholders ?1 to
        // ?37.
        params.reserve(8 + 2 * std::size(kCounters) + 1);
        for (int c : counts) params.emplace_back(c);
        for (const auto& c : kCounters) {
            params.emplace_back(own.*c.field);
            params.emplace_back(other.*c.field);
        }
        params.emplace_back(own.Name);
        // Runs once per side, with one progress step after each. An UPDATE that matches no
        // SchoolName row changes nothing.
        db.Execute(TeamStatsUpdateSql(), params);
        StepProgress(game);
    }
}

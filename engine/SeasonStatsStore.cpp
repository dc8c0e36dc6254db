/*
 * Moves season statistics between Game::SeasonPlayerStats and the PlayerStats, WeekAward,
 * ScrubPlayer, CareerPlayerStats and PlayerYearStats tables. LoadPlayerStats fills memory through
 * FileBySchool: league schools first, then background schools after them. SavePlayerStats depends
 * on that order, writing entries by position up to the Team count and treating every later entry
 * as a background school. Background players are held as averages, so TotalsFromAverages and
 * SetBackgroundSeasonLine derive totals for them, and only their averages are written back.
 * ArchiveCareerStats reads only what is stored in PlayerStats, so memory reaches the careers only
 * after a save.
 */
#include "engine/SeasonStatsStore.h"

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/Game.h"
#include "platform/Numeric.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Progress.h"
#include "team/ScrubStats.h"

namespace {

// The column is narrowed with static_cast, so the caller always gets a plain int whatever type
// RowView::Int returns.
int Whole(const RowView& r, int col) {
    return static_cast<int>(r.Int(col));
}

// With no attempts the rate is 0.0 rather than a division by zero; 3 made of 7 tried gives about
// 0.4286.
double Ratio(int made, int tried) {
    return tried != 0 ? static_cast<double>(made) / tried : 0.0;
}

// Totals standing for a background player's averages, so that a game played on top
// of made-up figures is folded in rather than replacing them.
void TotalsFromAverages(SeasonStatLine& s) {
    const double g = s.Games;
    // Each total is the per-game figure times the games, rounded with RoundHalfEven; PPG 12.5 over
    // 10 games gives 125 points.
    auto total = [g](double perGame) { return static_cast<int>(RoundHalfEven(perGame * g)); };
    s.Points = total(s.PPG);
    s.Assists = total(s.APG);
    s.Steals = total(s.SPG);
    s.ShotBlocks = total(s.BPG);
    s.Turnovers = total(s.TOPG);
    s.Minutes = total(s.MPG);
    // Rebounds are rounded once as a whole and then split, so offensive plus defensive always
    // equals that rounded total: 20 gives 20 / 3 = 6 offensive and 14 defensive.
    const int rebounds = total(s.RPG);
    s.OffRebounds = rebounds / 3;
    s.DefRebounds = rebounds - s.OffRebounds;
}

// The PlayerStats columns in their stored order: the totals, then the rates.
constexpr const char* kPlayerStatsInsert =
    "INSERT OR REPLACE INTO PlayerStats (Id, DefRebounds, ShotBlocks, Steals, Fouls, Assists, "
    "OffRebounds, Shots, ShotsMade, Threes, ThreesMade, Turnovers, Points, PlusMinus, FTMade, "
    "FreeThrows, Games, Minutes, APG, PPG, RPG, SPG, TOPG, MPG, BPG, FGPercent, ThreePercent, "
    "FTPercent, AwardScore) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
    "?, ?, ?, ?, ?, ?, ?, ?)";

// Binds the 29 values in the exact order of kPlayerStatsInsert: the Id and seventeen totals as
// ints, then eleven rates as doubles. Reordering either list without the other writes values into
// the wrong columns.
Params PlayerStatsRow(int id, const SeasonStatLine& s) {
    Params p;
    p.reserve(29);
    for (int v : {id, s.DefRebounds, s.ShotBlocks, s.Steals, s.Fouls, s.Assists, s.OffRebounds,
                  s.Shots, s.ShotsMade, s.Threes, s.ThreesMade, s.Turnovers, s.Points, s.PlusMinus,
                  s.FTMade, s.FreeThrows, s.Games, s.Minutes})
        p.emplace_back(v);
    for (double v : {s.APG, s.PPG, s.RPG, s.SPG, s.TOPG, s.MPG, s.BPG, s.FGPercent, s.ThreePercent,
                     s.FTPercent, s.AwardScore})
        p.emplace_back(v);
    return p;
}

// Adds an entry for each school `schoolsSql` lists (name, conference) in its order,
// then reads every player of `playersSql` (school in column 0, in Id order) once and
// files each under his school, as the database compares the names: each school's
// players come in Id order, as a read of each school alone would give them. Players of
// no listed school are passed over; a school without players keeps an empty name.
template <typename Read>
void FileBySchool(Game& game, const char* schoolsSql, const char* playersSql, Read&& read) {
    Database& db = game.Db();
    SeasonStats& stats = game.SeasonPlayerStats;
    std::vector<std::pair<std::string, std::string>> schools;
    std::unordered_map<std::string, std::size_t> byName;
    // New entries are appended after any already present, so the second call lands after the
    // first, and byName holds absolute indices into stats.Teams.
    const std::size_t first = stats.Teams.size();
    db.ForEach(schoolsSql, {}, [&](const RowView& r) {
        // emplace keeps the first entry for names that compare equal. A later duplicate school
        // still gets a slot, but no player is ever filed under it.
        byName.emplace(NoCaseKey(r.Text(0)), first + schools.size());
        schools.emplace_back(r.Text(0), r.Text(1));
    });
    // The school name and conference are copied into an entry only when its first player is filed.
    stats.Teams.resize(first + schools.size());
    // A school's players mostly follow one another: the last name found is tried first.
    std::string lastName;
    // The cache compares the exact text, so the same school spelled in another case goes through
    // byName again and lands on the same entry.
    SeasonTeamStats* last = nullptr;
    db.ForEach(playersSql, {}, [&](const RowView& r) {
        std::string name = r.Text(0);
        if (!last || name != lastName) {
            const auto found = byName.find(NoCaseKey(name));
            // A player of an unlisted school is dropped without a progress step, and the cache
            // keeps pointing at the last school found.
            if (found == byName.end()) return;
            // This pointer stays valid because stats.Teams is not resized during the player pass.
            // Adding players to a team's own vector does not move the team.
            last = &stats.Teams[found->second];
            lastName = std::move(name);
            const auto& [school, conference] = schools[found->second - first];
            last->SchoolName = school;
            last->Conference = conference;
        }
        // A default line is appended and the caller's reader fills it in place.
        read(r, last->Players.emplace_back());
        StepProgress(game);
    });
}

}  // namespace

// Clears the stats first, so entries left from an earlier load cannot shift the positions that
// SavePlayerStats relies on.
void LoadPlayerStats(Game& game) {
    SeasonStats& stats = game.SeasonPlayerStats;
    stats.Clear();
    FileBySchool(
        game, "SELECT SchoolName, Conference FROM Team ORDER BY rowid",
        "SELECT p.Team, s.Id, p.PlayerPosition, s.Shots, s.ShotsMade, s.Threes, s.ThreesMade, "
        "s.Points, s.OffRebounds, s.Assists, s.Turnovers, s.FreeThrows, s.FTMade, "
        "s.DefRebounds, s.Steals, s.ShotBlocks, s.Fouls, s.PlusMinus, s.Games, s.Minutes, "
        "s.APG, s.PPG, s.RPG, s.SPG, s.TOPG, s.MPG, s.BPG, s.AwardScore, w.Points, "
        "w.Assists, w.Rebounds, w.Steals, w.Turnovers, w.ShotBlocks, w.Games, w.Score "
        "FROM Player p JOIN PlayerStats s ON s.Id = p.Id LEFT JOIN WeekAward w ON w.id = s.Id "
        "ORDER BY p.Id",
        [](const RowView& r, SeasonStatLine& s) {
            // Column 0 is the school, so the 19 ints come from columns 1 to 19 and the 8 doubles
            // from 20 to 27, in the SELECT's order; the week figures follow at fixed columns 28 to
            // 35.
            int c = 1;
            for (int* field : {&s.Id, &s.PlayerPosition, &s.Shots, &s.ShotsMade, &s.Threes,
                               &s.ThreesMade, &s.Points, &s.OffRebounds, &s.Assists, &s.Turnovers,
                               &s.FreeThrows, &s.FTMade, &s.DefRebounds, &s.Steals, &s.ShotBlocks,
                               &s.Fouls, &s.PlusMinus, &s.Games, &s.Minutes})
                *field = Whole(r, c++);
            for (double* field :
                 {&s.APG, &s.PPG, &s.RPG, &s.SPG, &s.TOPG, &s.MPG, &s.BPG, &s.AwardScore})
                *field = r.Double(c++);
            // The stored percentages are not read: they follow from the totals.
            s.FGPercent = Ratio(s.ShotsMade, s.Shots);
            s.ThreePercent = Ratio(s.ThreesMade, s.Threes);
            s.FTPercent = Ratio(s.FTMade, s.FreeThrows);
            // A player without a week's award row reads 0 games here.
            const int weekGames = Whole(r, 34);
            if (weekGames != 0) {
                const double g = weekGames;
                s.WeekPPG = r.Double(28) / g;
                s.WeekAPG = r.Double(29) / g;
                s.WeekRPG = r.Double(30) / g;
                s.WeekSPG = r.Double(31) / g;
                s.WeekTOPG = r.Double(32) / g;
                s.WeekBPG = r.Double(33) / g;
                s.WeekGames = weekGames;
                s.WeekScore = r.Double(35);
            }
        });
    // Background players have no PlayerStats row: only their games and averages are read, and
    // their totals are derived here.
    FileBySchool(game, "SELECT SchoolName, Conference FROM ScrubTeam ORDER BY rowid",
                 "SELECT Team, Id, PlayerPosition, Games, APG, PPG, RPG, SPG, TOPG, MPG, BPG "
                 "FROM ScrubPlayer ORDER BY Id",
                 [](const RowView& r, SeasonStatLine& s) {
                     s.Id = Whole(r, 1);
                     s.PlayerPosition = Whole(r, 2);
                     s.Games = Whole(r, 3);
                     s.APG = r.Double(4);
                     s.PPG = r.Double(5);
                     s.RPG = r.Double(6);
                     s.SPG = r.Double(7);
                     s.TOPG = r.Double(8);
                     s.MPG = r.Double(9);
                     s.BPG = r.Double(10);
                     TotalsFromAverages(s);
                 });
}

// Rows with Id 0 or below are left alone; every other PlayerStats row is deleted and rebuilt from
// memory within one transaction.
void SavePlayerStats(Game& game) {
    Database& db = game.Db();
    const SeasonStats& stats = game.SeasonPlayerStats;
    Transaction tx(db);
    db.Execute("DELETE FROM PlayerStats WHERE Id > 0");
    // The number of league entries is the Team count of non-null names, matching the positions the
    // first FileBySchool call filled.
    const int leagueSchools =
        static_cast<int>(db.Scalar("SELECT count(SchoolName) FROM Team").AsInt());
    const int teams = static_cast<int>(stats.Teams.size());
    // The index < teams bound stops the loop when fewer entries were loaded than the Team table
    // now counts.
    for (int index = 1; index <= leagueSchools && index < teams; ++index) {
        const SeasonTeamStats& team = stats.Teams[index];
        // A school whose players were never loaded has an empty name and gets no rows, so its
        // deleted PlayerStats rows are not written again.
        if (team.SchoolName.empty()) continue;
        std::vector<int> ids;
        // The Ids come from the Player table now, not from memory, so a player added since the
        // load gets a row built from an empty line.
        db.ForEach("SELECT Id FROM Player WHERE Team = ? ORDER BY Id", {team.SchoolName},
                   [&](const RowView& r) { ids.push_back(Whole(r, 0)); });
        // Each player's row is written by his own Id; one without a line starts
        // with an empty row.
        for (int id : ids) {
            const SeasonStatLine* found = team.FindPlayer(id);
            const SeasonStatLine line = found ? *found : SeasonStatLine{};
            db.Execute(kPlayerStatsInsert, PlayerStatsRow(id, line));
            // Week totals are rebuilt as per-game figure times games, rounded: WeekPPG 15 over 2
            // games stores 30 points. The upsert keeps a single WeekAward row per id.
            const double g = line.WeekGames;
            db.Execute(
                "INSERT INTO WeekAward (id, Points, Assists, Rebounds, Steals, Turnovers, "
                "ShotBlocks, Games, Score) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT(id) DO "
                "UPDATE SET Points = excluded.Points, Assists = excluded.Assists, Rebounds = "
                "excluded.Rebounds, Steals = excluded.Steals, Turnovers = excluded.Turnovers, "
                "ShotBlocks = excluded.ShotBlocks, Games = excluded.Games, Score = excluded.Score",
                {id, RoundHalfEven(line.WeekPPG * g), RoundHalfEven(line.WeekAPG * g),
                 RoundHalfEven(line.WeekRPG * g), RoundHalfEven(line.WeekSPG * g),
                 RoundHalfEven(line.WeekTOPG * g), RoundHalfEven(line.WeekBPG * g), line.WeekGames,
                 line.WeekScore});
            StepProgress(game);
        }
    }
    // Every entry after the league schools is a background school. Only the games and averages are
    // written; the totals TotalsFromAverages made are derived again on the next load.
    for (int index = leagueSchools + 1; index < teams; ++index) {
        const SeasonTeamStats& team = stats.Teams[index];
        // The first player of each background school is not written, and nor is any line with Id
        // 0.
        for (size_t k = 1; k < team.Players.size(); ++k) {
            const SeasonStatLine& line = team.Players[k];
            if (line.Id == 0) continue;
            db.Execute(
                "UPDATE ScrubPlayer SET Games = ?, APG = ?, PPG = ?, RPG = ?, SPG = ?, TOPG = ?, "
                "MPG = ?, BPG = ? WHERE Id = ?",
                {line.Games, line.APG, line.PPG, line.RPG, line.SPG, line.TOPG, line.MPG, line.BPG,
                 line.Id});
            StepProgress(game);
        }
    }
    tx.Commit();
}

// Columns are looked up by name, so the query may list them in any order. Unlike LoadPlayerStats,
// the percentages are read as stored rather than recomputed, and no week figures are read.
SeasonStatLine StoredSeasonLine(const Recordset& row) {
    auto i = [&row](const char* name) { return row[name].AsInt32(); };
    auto d = [&row](const char* name) { return row[name].AsDouble(); };
    SeasonStatLine s;
    s.Id = i("Id"), s.DefRebounds = i("DefRebounds"), s.ShotBlocks = i("ShotBlocks");
    s.Steals = i("Steals"), s.Fouls = i("Fouls"), s.Assists = i("Assists");
    s.OffRebounds = i("OffRebounds"), s.Shots = i("Shots"), s.ShotsMade = i("ShotsMade");
    s.Threes = i("Threes"), s.ThreesMade = i("ThreesMade"), s.Turnovers = i("Turnovers");
    s.Points = i("Points"), s.PlusMinus = i("PlusMinus"), s.FTMade = i("FTMade");
    s.FreeThrows = i("FreeThrows"), s.Games = i("Games"), s.Minutes = i("Minutes");
    s.APG = d("APG"), s.PPG = d("PPG"), s.RPG = d("RPG"), s.SPG = d("SPG"), s.TOPG = d("TOPG");
    s.MPG = d("MPG"), s.BPG = d("BPG"), s.FGPercent = d("FGPercent");
    s.ThreePercent = d("ThreePercent"), s.FTPercent = d("FTPercent");
    s.AwardScore = d("AwardScore");
    return s;
}

void ArchiveCareerStats(Game& game) {
    Database& db = game.Db();
    Transaction tx(db);
    // The first eighteen columns line up in both tables: Id, then seventeen totals.
    const std::string totals =
        "DefRebounds, ShotBlocks, Steals, Fouls, Assists, OffRebounds, Shots, ShotsMade, Threes, "
        "ThreesMade, Turnovers, Points, PlusMinus, FTMade, FreeThrows, Games, Minutes";
    // All Ids are collected before any write, so the career tables are not changed while
    // PlayerStats is being read.
    std::vector<int> ids;
    db.ForEach("SELECT Id FROM PlayerStats ORDER BY rowid", {},
               [&](const RowView& r) { ids.push_back(Whole(r, 0)); });
    // Each call adds the PlayerStats totals again, so calling it twice for one season counts that
    // season twice.
    for (int id : ids) {
        const bool known =
            !db.Scalar("SELECT 1 FROM CareerPlayerStats WHERE Id = ?", {id}).IsNull();
        if (known) {
            // Career and season totals are added in one row-value UPDATE, for example 400 career
            // points plus 150 this season giving 550.
            db.Execute(
                "UPDATE CareerPlayerStats SET (" + totals +
                    ") = (SELECT c.DefRebounds + "
                    "s.DefRebounds, c.ShotBlocks + s.ShotBlocks, c.Steals + s.Steals, c.Fouls + "
                    "s.Fouls, c.Assists + s.Assists, c.OffRebounds + s.OffRebounds, c.Shots + "
                    "s.Shots, c.ShotsMade + s.ShotsMade, c.Threes + s.Threes, c.ThreesMade + "
                    "s.ThreesMade, c.Turnovers + s.Turnovers, c.Points + s.Points, c.PlusMinus + "
                    "s.PlusMinus, c.FTMade + s.FTMade, c.FreeThrows + s.FreeThrows, c.Games + "
                    "s.Games, c.Minutes + s.Minutes FROM CareerPlayerStats c, PlayerStats s WHERE "
                    "c.Id = ? AND s.Id = ?) WHERE Id = ?",
                {id, id, id});
        } else {
            // A player's first season copies his totals into a new row; the update below then
            // fills in its averages.
            db.Execute("INSERT INTO CareerPlayerStats (Id, " + totals + ") SELECT Id, " + totals +
                           " FROM PlayerStats WHERE Id = ?",
                       {id});
        }
        // Career averages are career totals over career games, never averages of
        // seasons; with no games they stay as they are.
        db.Execute(
            "UPDATE CareerPlayerStats SET "
            "APG = CASE WHEN Games <> 0 THEN CAST(Assists AS REAL) / Games ELSE APG END, "
            "PPG = CASE WHEN Games <> 0 THEN CAST(Points AS REAL) / Games ELSE PPG END, "
            "RPG = CASE WHEN Games <> 0 THEN CAST(OffRebounds + DefRebounds AS REAL) / Games "
            "ELSE RPG END, "
            "SPG = CASE WHEN Games <> 0 THEN CAST(Steals AS REAL) / Games ELSE SPG END, "
            "TOPG = CASE WHEN Games <> 0 THEN CAST(Turnovers AS REAL) / Games ELSE TOPG END, "
            "MPG = CASE WHEN Games <> 0 THEN CAST(Minutes AS REAL) / Games ELSE MPG END, "
            "BPG = CASE WHEN Games <> 0 THEN CAST(ShotBlocks AS REAL) / Games ELSE BPG END, "
            "FGPercent = CASE WHEN Shots > 0 THEN CAST(ShotsMade AS REAL) / Shots ELSE 0 END, "
            "ThreePercent = CASE WHEN Threes > 0 THEN CAST(ThreesMade AS REAL) / Threes ELSE 0 "
            "END, "
            "FTPercent = CASE WHEN FreeThrows > 0 THEN CAST(FTMade AS REAL) / FreeThrows ELSE 0 "
            "END WHERE Id = ?",
            {id});
        // The first pass steps progress once per player, and the PlayerYearStats pass below steps
        // it once more for each.
        StepProgress(game);
    }
    for (int id : ids) {
        // Copies the season's averages and percentages, plus the PlusMinus total, under the
        // current year, with the player Id stored as text.
        db.Execute(
            "INSERT INTO PlayerYearStats (PlayerId, Year, PPG, RPG, APG, SPG, BPG, TOPG, MPG, "
            "PlusMinus, FGPercent, ThreePercent, FTPercent) SELECT CAST(Id AS TEXT), ?, PPG, "
            "RPG, APG, SPG, BPG, TOPG, MPG, PlusMinus, FGPercent, ThreePercent, FTPercent FROM "
            "PlayerStats WHERE Id = ?",
            {game.CurrentYear, id});
        StepProgress(game);
    }
    tx.Commit();
}

bool SetBackgroundSeasonLine(Game& game, std::string_view school, int playerId,
                             const ScrubStatLine& line) {
    // A missing school or player returns false and changes nothing.
    SeasonTeamStats* team = game.SeasonPlayerStats.FindSchool(school);
    if (!team) return false;
    SeasonStatLine* s = team->FindPlayer(playerId);
    if (!s) return false;
    s->Games = line.Games;
    s->PPG = line.PPG;
    s->APG = line.APG;
    s->RPG = line.RPG;
    s->SPG = line.SPG;
    s->TOPG = line.TOPG;
    s->BPG = line.BPG;
    s->MPG = line.MPG;
    s->FGPercent = line.FGPercent;
    s->ThreePercent = line.ThreePercent;
    // Totals are derived after the averages are set, so they stand for those averages over
    // line.Games.
    TotalsFromAverages(*s);
    // Shot totals standing for the percentages, on a typical ten shots and two threes a
    // game, keep the percentages when games are added.
    s->Shots = static_cast<int>(RoundHalfEven(10.0 * line.Games));
    s->ShotsMade = static_cast<int>(RoundHalfEven(line.FGPercent * s->Shots));
    s->Threes = static_cast<int>(RoundHalfEven(2.0 * line.Games));
    s->ThreesMade = static_cast<int>(RoundHalfEven(line.ThreePercent * s->Threes));
    return true;
}

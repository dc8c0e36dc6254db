/*
 * Builds the three week-1 preseason tournaments. MakePreseasonTourneys ranks league schools and
 * background schools by TeamRating, throws if either list is too short, and then builds each
 * tournament's eight-seed field from the ranks its PreseasonTournament entry lists. It writes all
 * entrant rows first, each through InsertPreSeasonTourneyTeam, which also steps the progress
 * window. It then walks kBracket once per tournament: seeded games become real games, and later
 * rounds become placeholder rows with their own game type and placeholder conferences.
 */
#include "league/PreseasonTourneys.h"

#include <string>

#include "league/ScheduleDates.h"
#include "league/ScheduleGames.h"
#include "platform/Game.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Progress.h"

namespace {

constexpr int kSeeds = 8;
// 15 is the highest league rank any tournament lists and 13 the highest background rank, so the
// ranking queries read no further than these.
constexpr int kLeagueRanksUsed = 15;
constexpr int kBackgroundRanksUsed = 13;

struct Entrant {
    std::string SchoolName;
    std::string Conference;
};

// One game of a bracket: seeds for the quarter-finals; for the later rounds the
// placeholder names of the winners that will meet ("1-8" is the winner of seed 1
// against seed 8).
struct BracketGame {
    std::string_view Day;
    int HomeSeed = 0;
    int AwaySeed = 0;
    std::string_view HomePlaceholder;
    std::string_view AwayPlaceholder;
};

// In this order: the day's play reads a tournament's placeholder rows by GameNo
// (Friday's first game, Friday's second, the final).
constexpr BracketGame kBracket[] = {
    {gameday::kThursday, 1, 8, {}, {}},     {gameday::kThursday, 2, 7, {}, {}},
    {gameday::kThursday, 3, 6, {}, {}},     {gameday::kThursday, 4, 5, {}, {}},
    {gameday::kFriday, 0, 0, "1-8", "4-5"}, {gameday::kFriday, 0, 0, "2-7", "3-6"},
    {gameday::kSunday, 0, 0, "1-4", "2-3"},
};

// The first `count` schools of a ranking query.
std::vector<Entrant> Strongest(Database& db, std::string_view sql, int count) {
    std::vector<Entrant> schools;
    // The count fills the query's LIMIT parameter; a table with fewer schools simply returns fewer
    // rows.
    db.ForEach(sql, {count}, [&](const RowView& row) {
        schools.push_back({row[0].AsText(), row[1].AsText()});
    });
    return schools;
}

}  // namespace

const std::vector<PreseasonTournament>& PreseasonTournaments() {
    // Each league rank from 1 to 15 goes to exactly one tournament; background ranks 5 to 13 are
    // shared out the same way, and ranks 1 to 4 are never used.
    static const std::vector<PreseasonTournament> tournaments{
        {"Hawaii Classic", {1, 3, 5, 12, 13}, {5, 10, 13}, "Maui", "MauiWF1C", "MauiWF2C"},
        {"Alaska Challenge", {2, 4, 7, 10, 15}, {6, 9, 11}, "Alaska", "AlaskaW1C", "AlaskaW2C"},
        {"Preseason ACT", {6, 8, 9, 11, 14}, {7, 8, 12}, "ACT", "ACTW1C", "ACTW2C"},
    };
    return tournaments;
}

void InsertPreSeasonTourneyTeam(Game& game, std::string_view schoolName,
                                std::string_view conference, int seed,
                                std::string_view tournament) {
    game.Db().Execute(
        "INSERT INTO PreSeasonTourney (Seed, SchoolName, Conference, HostCity) "
        "VALUES (?, ?, ?, ?)",
        {seed, schoolName, conference, tournament});
    StepProgress(game);
}

void MakePreseasonTourneys(Game& game) {
    Database& db = game.Db();
    // Ties in TeamRating keep the tables' stored order.
    const std::vector<Entrant> league = Strongest(db,
                                                  "SELECT SchoolName, Conference FROM Team "
                                                  "ORDER BY TeamRating DESC, rowid LIMIT ?",
                                                  kLeagueRanksUsed);
    const std::vector<Entrant> background =
        Strongest(db,
                  "SELECT SchoolName, Conference FROM ScrubTeam "
                  "ORDER BY TeamRating DESC, rowid LIMIT ?",
                  kBackgroundRanksUsed);
    // The count is checked before any write, so a short table throws without leaving partial
    // entrant or bracket rows.
    if (static_cast<int>(league.size()) < kLeagueRanksUsed ||
        static_cast<int>(background.size()) < kBackgroundRanksUsed)
        throw ScheduleError("The preseason tournaments need at least " +
                            std::to_string(kLeagueRanksUsed) + " league schools and " +
                            std::to_string(kBackgroundRanksUsed) + " background schools.");

    // Seeds 1 to 5 from the league, 6 to 8 from the background schools.
    const auto& tournaments = PreseasonTournaments();
    std::vector<std::vector<Entrant>> fields;
    for (const auto& t : tournaments) {
        // A field's index is the seed. The five league ranks fill seeds 1 to 5 and the three
        // background ranks seeds 6 to 8; for Hawaii Classic, seed 4 is league rank 12 and seed 6
        // is background rank 5.
        std::vector<Entrant> field(1);  // seed 0 unused
        for (int rank : t.LeagueRanks) field.push_back(league.at(rank - 1));
        for (int rank : t.BackgroundRanks) field.push_back(background.at(rank - 1));
        fields.push_back(std::move(field));
    }

    // With seeds in the outer loop, the 24 rows go in as seed 1 of each tournament, then seed 2 of
    // each, and so on.
    for (int seed = 1; seed <= kSeeds; ++seed)
        for (std::size_t t = 0; t < tournaments.size(); ++t)
            InsertPreSeasonTourneyTeam(game, fields[t][seed].SchoolName, fields[t][seed].Conference,
                                       seed, tournaments[t].Name);

    for (std::size_t t = 0; t < tournaments.size(); ++t) {
        const PreseasonTournament& tourney = tournaments[t];
        const std::string placeholderType =
            std::string(tourney.Name) + std::string(gametype::kPlaceholderSuffix);
        // Semi-final conferences are the prefix, the placeholder and "C": Maui, "W", "1-8" and "C"
        // give "MauiW1-8C".
        const std::string prefix = std::string(tourney.PlaceholderPrefix) + "W";
        for (const BracketGame& g : kBracket) {
            // Only quarter-final entries carry seeds. They are written as week-1 games of their
            // day with the tournament's name as the game type.
            if (g.HomeSeed > 0) {
                const Entrant& home = fields[t][g.HomeSeed];
                const Entrant& away = fields[t][g.AwaySeed];
                InsertNonConfGame(game, home.SchoolName, away.SchoolName, home.Conference,
                                  away.Conference, 1, g.Day, tourney.Name);
                continue;
            }
            // The final is told apart by its Sunday date and takes its two conferences from the
            // table entry instead of building them.
            const bool isFinal = g.Day == gameday::kSunday;
            const std::string homeConf = isFinal ? std::string(tourney.FinalHomeConf)
                                                 : prefix + std::string(g.HomePlaceholder) + "C";
            const std::string awayConf = isFinal ? std::string(tourney.FinalAwayConf)
                                                 : prefix + std::string(g.AwayPlaceholder) + "C";
            // The placeholder names stand in the school columns until the day's play fills in the
            // winners.
            InsertNonConfGame(game, g.HomePlaceholder, g.AwayPlaceholder, homeConf, awayConf, 1,
                              g.Day, placeholderType);
        }
    }
}

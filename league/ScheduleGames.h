#pragma once
#include <stdexcept>
#include <string>
#include <string_view>

class Database;
class Game;

// A season's games live in the nine league tables ("League<N>Schedule") and in
// NonConfSchedule; one row is one game, unplayed while HomeScore is 0. Every game
// carries a GameNo unique over all ten tables, handed out by Game::GameCounter.

// The GameType texts the schedule builders write. The preseason tournaments use
// their own names (and the name followed by kPlaceholderSuffix for the rounds whose
// schools are not known yet).
namespace gametype {
inline constexpr std::string_view kConference = "Conference";
inline constexpr std::string_view kNonConference = "NonConference";
inline constexpr std::string_view kTournament = "Tournament";
inline constexpr std::string_view kPlaceholderSuffix = "Temp";
}  // namespace gametype

// A schedule that cannot be built from the leagues as they stand (a league whose
// schools do not fit its schedule type, too few schools for the preseason
// tournaments, too many leagues, a conference without a league row).
class ScheduleError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The schedule table of the league whose Conference is given ("League7Schedule").
// Throws ScheduleError when no league row has that name.
std::string ConferenceScheduleTable(Database& db, std::string_view conference);

// Inserts one unplayed "Conference" game into the conference's league table, with
// the next game number, and steps the progress window.
void InsertConfGame(Game& game, std::string_view homeTeam, std::string_view awayTeam, int week,
                    std::string_view gameDay, std::string_view conference);

// The same into a schedule table already found by ConferenceScheduleTable: a league's
// schedule is written game by game into one table.
void InsertConfGameInto(Game& game, const std::string& table, std::string_view homeTeam,
                        std::string_view awayTeam, int week, std::string_view gameDay);

// Inserts one unplayed game into NonConfSchedule, with the next game number, and
// steps the progress window.
void InsertNonConfGame(Game& game, std::string_view homeTeam, std::string_view awayTeam,
                       std::string_view homeConf, std::string_view awayConf, int week,
                       std::string_view gameDay, std::string_view gameType);

#pragma once
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "season/DayGames.h"

class Game;
class DayResults;
class LiveGameDriver;

// The game runners of a day: they play games through the match engine, store each
// result in its schedule row, keep the background schools' records, move the week-1
// tournament winners on, and add the played games to the season's statistics.

// The conferences whose league tables the day has played in full (the other-games
// step skips them).
using PlayedConferences = std::vector<std::string>;

// An error inside a runner, with the message the player is shown.
class DayStepError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What the player reads when a game's files cannot be written: the day fails whole.
inline constexpr const char* kDayFilesNotWrittenText =
    "The day's games could not be written to the log folder: the disk may be full. The day "
    "was not played; please make room and sim it again.";

// The message of a day whose game files could not be written: when the log folder is
// not a folder (a file has taken its name, or it could not be made), the folder is
// named, as room on the disk would not help; otherwise kDayFilesNotWrittenText.
std::string DayFilesNotWrittenMessage(const Game& game);

// "Smith-25": a leader's last name (his abbreviated name from its fourth character)
// and his count.
std::string LeaderText(std::string_view abbrName, int count);

// The seed edge of an NCT game in week 17: 2 for the 1-16 games, -2 for 4-13 and
// 5-12, 0 otherwise (and 0 for ACT games and in every other week).
int SeedEdge(int week, const DayGame& g);

// Plays the listed games of the day that are still unplayed, the player's own game
// live when `coachLive` is set and a console is given (only the list's first game
// can be his). Each result is written back into `games`. The statistics of every
// game played are added before returning, also when the engine refuses a game;
// false then (the engine has told the player), and the games after it stay
// unplayed. A game file that cannot be written throws DayStepError with
// DayFilesNotWrittenMessage; any other error with "Error in SimGames, the error code
// is " and the step.
bool SimGame(Game& game, DayResults& day, std::vector<DayGame>& games, bool coachLive,
             LiveGameDriver* live, PlayedConferences& played);

// How a table's other games are played: Sim Day shows the day in its caption,
// AutoSim the table's key, and only AutoSim moves week-1 tournament winners on (Sim
// Day lists every tournament game and plays them in SimGame).
enum class TableRun { SimDay, AutoSim };

// What one table's run did.
struct TableResult {
    int Played = 0;        // games played and stored, their statistics added
    bool Refused = false;  // the engine refused a game (and told the player why): the
                           // table's later games of the day stay unplayed
};

// Plays every unplayed game of one schedule table ("NonConference" or a league's
// conference) on a day and week, with the score ticker. The statistics of every
// played game are added, also when the engine refuses one (which ends the table).
// A game file that cannot be written throws DayStepError with
// DayFilesNotWrittenMessage.
TableResult PlayTableGames(Game& game, DayResults& day, std::string_view key,
                           std::string_view dayName, int week, TableRun run);

inline TableResult SimOtherGames(Game& game, DayResults& day, std::string_view key,
                                 std::string_view dayName, int week) {
    return PlayTableGames(game, day, key, dayName, week, TableRun::SimDay);
}
inline TableResult AutoSimGames(Game& game, DayResults& day, std::string_view key,
                                std::string_view dayName, int week) {
    return PlayTableGames(game, day, key, dayName, week, TableRun::AutoSim);
}

// The schedule table a key names: "NonConfSchedule", or the league's table by its
// validated number; empty for an unknown conference.
std::string ScheduleTableOf(Game& game, std::string_view key);

// The week-1 tournaments, whose later rounds wait in placeholder rows.
bool IsPreseasonTourney(std::string_view gameType);
// Moves a tournament game's winner into his next game's placeholder side.
void AdvanceTourneyWinner(Game& game, std::string_view gameType, std::string_view winner);

// A background school's won-lost record of the season gains a game; nothing for a
// league school.
void AddBackgroundRecord(Game& game, std::string_view school, bool won);

// The progress window of the players' statistics after the listed games.
inline constexpr int kStatsProgressPerGame = 32;

#pragma once
#include <string_view>

class Game;
struct ScheduleRun;

// Builds a season's generated schedule into empty schedule tables: the week-1
// preseason tournaments, every league's conference games by its SchedType, then a
// non-conference game for every league school on each date it is still free.
// Needs at most nine League rows and a TeamRating on every Team and ScrubTeam row.
// Game numbers continue from Config's MaxGameNo (starting again at 1 above 20000),
// and MaxGameNo is left at the next free number. All of it is written in one
// transaction: when it fails (ScheduleError, or a database error) nothing is kept.
void SetupSchedules(Game& game);
// The same, keeping the run's open-date lists in `run` for a look afterwards.
void SetupSchedules(Game& game, ScheduleRun& run);

// Adds the conference challenge games of every league that names a partner league
// (League.Challenge), on the week and day of its row. Game numbers continue from
// MaxGameNo without the restart, and MaxGameNo is written back. One transaction.
void ScheduleChallenges(Game& game);

// The challenge games of two leagues: both leagues' schools are put in one order
// drawn at random, and the i-th schools meet, the partner's at home in the first,
// third, ... game. The larger league's extra schools get no game.
void MakeChallengeGames(Game& game, std::string_view conference, std::string_view partnerConference,
                        int week, std::string_view day);

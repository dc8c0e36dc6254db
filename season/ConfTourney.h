#pragma once
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "season/Calendar.h"

class Game;

// A league's conference tournament: single elimination among all its schools (8 to
// 14), Thursday to Sunday of week 16, in a fixed bracket of 27 boxes. Boxes 1 and 2
// hold seeds 1 and 2, boxes 3 to 14 the seeds that play on Thursday (box = seed), 15
// to 20 the quarter-finalists (a seed with a bye waits there), 21 to 24 the
// semi-finalists, 25 and 26 the finalists and 27 the champion. ConfTourney keeps
// one row per school and box reached (its Seed column holds the box); the games go
// into the league's own schedule table, one day ahead, GameType "Tournament".

inline constexpr int kConfBoxes = 27;
inline constexpr int kChampionBox = 27;

// One box: the school in it and, once its game from there is played, its score and
// whether it won.
struct ConfBox {
    std::string school;
    int points = 0;
    bool bold = false;
    bool played = false;
};

// The bracket of one league, box-indexed 1..27 (box 0 unused).
struct ConfBracket {
    std::string conference;
    std::array<ConfBox, kConfBoxes + 1> boxes{};
    const std::string& School(int box) const { return boxes[box].school; }
};

// The bracket as stored in ConfTourney.
ConfBracket LoadConfBracket(Game& game, std::string_view conference);

// One game day of the tournament: its games as (home box, away box) in GameNo
// order, the box the first game's winner moves into (the next games' winners take
// the following boxes) and the day scheduled after it (empty after the final).
struct ConfDayPlan {
    std::vector<std::pair<int, int>> games;
    int firstWinnerBox = 0;
    std::string_view nextDay;
};
// The plan of a day for a league of `leagueSize` schools; no games on a day that is
// not a tournament day. Thursday has the first leagueSize - 8 of its six games.
ConfDayPlan ConfTourneyDayPlan(std::string_view day, int leagueSize);

// The box of seed `seed` in a league of `leagueSize`: a seed from 3 to 8 without a
// Thursday opponent (17 - seed) waits in box 23 - seed, every other seed in its own.
int ConfSeedBox(int seed, int leagueSize);

// Seeds one league by conference wins, then total wins (a league in two divisions
// makes the best school of the other division seed 2), stores the seed rows (the
// top school's name as every row's HostCity) and schedules the Thursday games.
// One progress step per school. A league of a size outside 8..14, or whose schools
// do not number its size, is refused before anything is written.
ConfBracket SeedConfTourney(Game& game, std::string_view conference, int leagueSize);

// The Thursday games of a freshly seeded bracket, from `gameNo` upwards; on return
// `gameNo` is the last number used, which MaxGameNo then holds.
void ScheduleConfFirstRound(Game& game, const ConfBracket& bracket, int& gameNo, int leagueSize,
                            const std::string& table);

// The games of "Friday", "Saturday" or "Sunday" from the bracket's boxes, numbered
// above MaxGameNo, which then holds one above the last number used. A day already
// scheduled in the table is left as it is.
void ScheduleConfTourneyDay(Game& game, const ConfBracket& bracket, std::string_view day,
                            const std::string& table);

// One week-16 day for every league, in League order: each played game's winner gets
// its next box, both boxes their score and result; then the next day is scheduled,
// and after Sunday's final the champion gets Winner = 1. A day with an unplayed
// game is refused before anything is written; a day booked twice changes nothing.
// Nothing happens outside week 16. Tells the bracket windows to redraw.
void ConfTourneyDayStep(Game& game, std::string_view day);

// The close of week 15: under "Setting up Postseason" (300 steps), seeds every
// league in League order, each league as one unit, and opens the conference
// bracket menu.
void SetupPostseasonAtWeek15(Game& game);

// Shows the player's conference bracket (the close of week 15's last bracket step).
void OpenPlayerConfBracket(Game& game);

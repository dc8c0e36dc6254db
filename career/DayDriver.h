#pragma once
#include <string_view>

class Game;
class LiveGameDriver;

// The season's day: Sim Day of the Today's Games window and the AutoSim day. Both
// play the calendar's day (Config, CurrentWeek, CurrentDayName): the break of week 5,
// or the computer's lineups, the day's games and its tournament days; then the step
// to the next day or the week close; then the trainer's injury news. A day that gets
// past the checks is one transaction: on an error nothing of it is kept, the
// in-memory state it touched is as before, and the player is told.

enum class DayResult {
    Played,        // the day was played and the calendar names the next one
    Refused,       // a check (or the player's answer) refused the day; nothing changed
    GameRefused,   // the engine could not play a game (the player was told why): the
                   // games before it are kept with their statistics, the calendar stays
                   // on the day, and playing the day again plays the rest
    Failed,        // an error (a game file that cannot be written among them): the day
                   // was undone, its game files removed, and the player told
    SeasonIsOver,  // the season has no day left to play
};

// Sim Day's own choices.
struct SimDayOptions {
    bool CoachLive = false;          // coach the player's own game live
    LiveGameDriver* Live = nullptr;  // the console for it
};

DayResult RunSimDay(Game& game, const SimDayOptions& options = {});

// The checks of the player's school before a Sim Day: recruiting points left on a
// Saturday before week 13 (a question), the depth chart, the offensive and the
// defensive coach, the scholarships on Saturday of week 15 (a question). True when
// the day may be played.
bool CheckSimDayReady(Game& game, std::string_view simDay);

// One day of AutoSim: no checks; the computer sets the player's lineup too.
DayResult AutoSimDay(Game& game);

// The lineups window's range.
inline constexpr int kDayProgressMax = 200;

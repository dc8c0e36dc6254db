#pragma once
#include <string>

#include "platform/SeasonStats.h"

// One player's line of the current game, or (line 13 of a side) the side's totals.
// Line k of a side belongs to the player at index k of its roster.
struct GameStatLine : StatCounts {
    int Id = 0;
    int Energy = 0;
    int SecondsPlayed = 0;
    std::string Name;
    int PlusMinus = 0;
};

// The index of a side's totals line, and the number of player lines before it.
inline constexpr int kTotalsLine = 13;
inline constexpr int kMaxDressed = 12;

// The box-score events a game books, one per event word of the game.
enum class StatEvent {
    Assist,
    ShotAttempt,
    ShotMade,
    ThreeAttempt,
    ThreeMade,
    OffRebound,
    Turnover,
    FreeThrowAttempt,
    FreeThrowMade,
    DefRebound,
    ShotBlock,
    Steal,
    Foul,
    AllowPoint,
};

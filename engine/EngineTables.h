#pragma once
#include <array>

#include "engine/GamePlayer.h"

// The fixed numbers of a game, each in one place.

// Clocks, in seconds.
inline constexpr int kHalfLength = 1200;
inline constexpr int kOvertimeLength = 300;
inline constexpr int kShotClock = 35;

inline constexpr int kTimeoutsPerHalf = 3;
inline constexpr int kTimeoutsPerOvertime = 1;

// The computer's timeouts of a half fall due when the game clock has passed these.
inline constexpr std::array<int, 4> kMediaTimeoutClocks = {960, 720, 480, 240};

// Late in a game the trailing side fouls to stop the clock: after an inbound under
// 100 seconds, after a change in play under 120, and in any case under 37 when it
// trails by one to three.
inline constexpr int kInboundFoulingLimit = 100;
inline constexpr int kInPlayFoulingLimit = 120;
inline constexpr int kLastPossessionClock = 37;

// Team fouls above 6 put the other side in the bonus (one and one), above 9 in the
// double bonus (two shots).
inline constexpr int kBonusFouls = 6;
inline constexpr int kDoubleBonusFouls = 9;

// A heave from beyond 28 feet in the last seconds goes in 4 times in 100.
inline constexpr int kBuzzerBeaterChance = 4;

// Energy. A player is tired below these (the matchup edge and the shot): 1400 in
// the first half and the first half of the second, 1100 down to five minutes, then
// 1000, and 1000 in overtime.
inline constexpr int kTiredFirstHalf = 1400;
inline constexpr int kTiredMidSecondHalf = 1100;
inline constexpr int kTiredLate = 1000;
// The threshold above at this period and game clock.
// Inline: the engine asks at every matchup and every shot.
inline int TiredThreshold(int period, int gameClock) {
    if (period == 1) return kTiredFirstHalf;
    if (period == 2) {
        if (gameClock > 600) return kTiredFirstHalf;
        if (gameClock > 300) return kTiredMidSecondHalf;
        return kTiredLate;
    }
    return kTiredLate;
}
// A resting player recovers 2.5 a second, never above 2000.
inline constexpr double kBenchRecoveryPerSecond = 2.5;
inline constexpr int kMaxEnergy = 2000;
// Who played in a period starts the next one this much below his endurance.
inline constexpr int kPeriodEndFatigue = 150;

// The live window's "Tir" column: tired below 1300 in the first half and in the
// second half above ten minutes, below 1000 down to five minutes, then below 900,
// and below 900 in overtime.
int LiveTiredThreshold(int period, int gameClock);

// How the computer rests a player, by his substitution pattern and the time of the
// game: taken out below the energy floor, a resting starter back above floor plus
// margin, taken out at the foul limit, and rested in a 20-point lead when the
// blowout rule holds.
struct SubRule {
    int EnergyFloor;
    int RestMargin;
    int FoulLimitHome;
    int FoulLimitAway;
    bool Blowout;
};
// The time bands of the rules.
enum class SubBand { FirstHalf, SecondHalfEarly, SecondHalfMiddle, SecondHalfLate, Overtime };
SubBand SubBandAt(int period, int gameClock);
// The rule of each pattern in a band, by SubRate; nullptr for a pattern the computer
// never rests.
using SubRules = std::array<const SubRule*, 4>;
SubRules SubRulesAt(SubBand band);

// The depth places tried, in order, to replace the player in floor slot s: the
// position's three strings, then the second and third strings of two neighbours.
inline constexpr std::array<std::array<int, 7>, 6> kReplacementOrder = {{
    {0, 0, 0, 0, 0, 0, 0},
    {1, 6, 11, 7, 12, 8, 13},
    {2, 7, 12, 8, 13, 6, 11},
    {3, 8, 13, 7, 12, 9, 14},
    {4, 9, 14, 10, 15, 8, 13},
    {5, 10, 15, 9, 14, 8, 13},
}};

// A player leaves the floor at this many fouls.
inline constexpr int kFoulOut = 5;

// The staff ratings a game uses when a school has no assistant in a role or no
// trainer: an average assistant or trainer.
inline constexpr int kDefaultCoachRating = 67;
inline constexpr int kDefaultTrainerAbility = 60;

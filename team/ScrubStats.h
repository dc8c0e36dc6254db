#pragma once
#include <functional>
#include <string_view>

class Game;

// The made-up per-game line of a background player, as if he had played a number
// of games. The percentages are fractions (0.45 for 45 per cent).
struct ScrubStatLine {
    int Games = 0;
    double PPG = 0;
    double APG = 0;
    double RPG = 0;
    double SPG = 0;
    double TOPG = 0;
    double BPG = 0;
    double MPG = 0;
    double FGPercent = 0;
    double ThreePercent = 0;
};

// The ratings of a background player that his line is worked out from.
struct ScrubRatings {
    int PlayerPosition = 0;
    int Jumpshot = 0;
    int ThreePoint = 0;
    int InScoring = 0;
    int Handling = 0;
    int Passing = 0;
    int OffRebounding = 0;
    int DefRebounding = 0;
    int OffAware = 0;
    int Steal = 0;
};

// A uniform draw in [0, 1).
using UniformDraw = std::function<float()>;

// Works out one player's line from his ratings and fresh draws, in a fixed order:
// a coin and its draws for points, assists, rebounds, turnovers and steals in turn,
// then the three-point and field-goal percentages, blocks and minutes.
ScrubStatLine MakeScrubStatLine(const ScrubRatings& ratings, int games, const UniformDraw& rnd);

// Where the lines go: the in-memory season statistics. Returns false when it holds
// no line for that player, who then keeps what he had.
using ScrubStatStore =
    std::function<bool(std::string_view school, int playerId, const ScrubStatLine& line)>;

// Gives every player of every background school, school by school in stored order
// and by Id within a school, a fresh line standing for `games` games (replacing,
// never adding to, what he had). One progress step per player given a line.
// Returns the number of players given a line.
int UpdateScrubPlayers(Game& game, int games, const ScrubStatStore& store);

// The number of games the background lines stand for after the close of a week, or
// 0 when that week close gives none.
int ScrubStatGamesAtWeekClose(int closingWeek);

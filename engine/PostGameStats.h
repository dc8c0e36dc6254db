#pragma once

class Game;
class DayResults;

// After a batch of games, each played game's result slot is added to the season:
// the players' lines first, then both schools' TeamStats rows.

// Adds every player's game line to his season line in the game's season statistics
// (totals, per-game values, percentages, award score, plus/minus and the week's
// figures). A school or player without a season line, an empty line and a player
// who did not get on the floor are skipped.
void AccumulatePlayerGameStats(Game& game, const DayResults& day, int slot);

// Adds the game to both schools' TeamStats rows: won-lost with the home, away and
// conference splits, the school's totals and rates, and the opponent's as allowed.
// A school without a row (a background school) is skipped. One progress step per
// school.
void UpdateTeamStatsAfterGame(Game& game, const DayResults& day, int slot);

// The award score of one game line: points, 1.5 an assist, 2 a steal, each rebound,
// less each turnover.
struct GameStatLine;
double GameAwardScore(const GameStatLine& line);

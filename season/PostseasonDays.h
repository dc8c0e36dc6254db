#pragma once
#include <string_view>

class Game;

// The post-season's steps of a day, as the day driver calls them.

// The College Rating Index: rebuilt at the break and at each week close from week 5.
void CalculateCRI(Game& game);

// The size of a league from its schedule type: its first two characters when the type
// is longer than two ("12A" is 12), else the whole type ("8", "10").
int LeagueSize(std::string_view schedType);

// A conference tournament day, after the day's games: reads the size of the player's
// league (every day; the close of week 15 seeds by it) and books the tournament
// days of week 16. Returns the player's league size.
int RunConfTourneyDay(Game& game, std::string_view simDay);

// An NCT and ACT day of weeks 17 to 20, after the day's games.
void RunPostseasonDay(Game& game, std::string_view simDay);

// The close of week 16: the poll and the CRI, the NCT and ACT fields with their
// first games, the invitation messages.
void OpenPostseason(Game& game);

#pragma once
#include <string>

class Game;

// A player who runs his career headless: every question answered Yes, default
// training plans, the generated non-conference games, no redshirts, cuts or switches.
// Each returns what went wrong, or nothing when every step ran; tests assert on it,
// season_run reports it.

// From Thursday of week 1 to "Season Over": AutoSim to week 15, then Sim Day.
std::string PlayToSeasonOver(Game& game);

// One Sim Day, the player's depth chart first set by AutoSet, as a player who leaves
// his lineup to the computer would.
std::string SimOneDay(Game& game);

// Sim Day until Thursday of `week` (at most 15), or with week 0 until the season is over.
std::string SimDaysUntilWeek(Game& game, int week);

// From "Season Over" to "End Season".
std::string EndTheSeason(Game& game);

// From "End Season" to "Post Training": the draft and review (a fired coach takes his
// first offer), Begin Offseason and Train Players; an assistant who left is replaced
// by the best candidate and the roles set as the computer would.
std::string RunOffseason(Game& game);

// "Post Training" to Thursday of week 1 of the next season.
std::string StartSeason(Game& game);

#pragma once
#include <string_view>

class Game;

// The season's honour teams, chosen at the close of week 15.

// The all-conference team (kind "All", with the conference's player of the year and
// freshman) or the freshman team (kind "Freshman") of a conference or of "National".
void CalculateAllConfTeam(Game& game, std::string_view conference, std::string_view kind);

// The national player and freshman of the year and the three All-America teams.
void CalculateAllAmericans(Game& game);

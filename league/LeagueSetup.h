#pragma once
#include <array>
#include <string>

class Game;

// The copies that turn the template into a career's league: the six fixed leagues
// and their schools at New, the three chosen leagues' schools after the league
// window, and each season's statistics and poll rows of the league schools.

// Copies the fixed leagues (template ids 1 to 6) into League.
void LoadLeagueSetup(Game& game);

// Puts the calendar at week 1, "Thursday" and copies every fixed-league school into
// Team, each with an empty TeamStats row.
void LoadTeamSetup(Game& game);

// Copies the schools of the leagues that stand in League and have schools among the
// selectable leagues (the three chosen ones) into Team, each with an empty
// TeamStats row.
void AddChosenLeagueTeams(Game& game);

// One TeamStats row and one poll row per league school, one progress step each. A
// school that already has a poll row keeps it (the off-season calls this while the
// last poll still stands).
void AddTeamStatRows(Game& game);

// The three chosen leagues become League rows 7, 8 and 9, in the order given.
enum class ChosenLeaguesResult { Added, LeagueNotFound };
ChosenLeaguesResult AddChosenLeagues(Game& game, const std::array<std::string, 3>& conferences);

// The first League id of the chosen leagues; the fixed leagues come before it.
inline constexpr int kFirstChosenLeagueId = 7;

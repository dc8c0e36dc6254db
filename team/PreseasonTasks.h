#pragma once
#include <string>

class Game;

// The assistant's list of the four things left to do before the season starts.
std::string PreseasonTasksText();

// Ends a new career's setup and the off-season's training step: posts the pre-season
// tasks to the inbox (the caller has opened their menus with the pre-season menu
// set), offers the player's school its place in a week-1 preseason tournament (a
// refusal hands the place to a school of another conference), then closes the game
// windows and the progress window.
void ShowPreseasonTasks(Game& game);

// A refused invitation: the player's school swaps places with a school that plays an
// ordinary week-1 Thursday game in which no school of the player's conference plays.
// False when there is no such game (the player's school stays in the tournament).
bool DeclinePreseasonTournament(Game& game);

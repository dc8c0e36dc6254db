#pragma once
#include <string>

class Game;

// Whether a non-senior with these ratings leaves early for the NBA on a draw r
// (1 to 100). Only players with Overall above 75 are ever considered.
bool LeavesEarly(double overall, int potential, double gpa, int r);

// Flags the early NBA entrants among the non-seniors of the region's league schools
// and returns how many players the region loses after the season: those flagged,
// plus its seniors, plus 5. The season setup sizes the region's recruit class by it.
int FlagEarlyEntries(Game& game, const std::string& region);

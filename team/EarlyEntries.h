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

// Whether an excellent recruit skips college on a draw r (1 to 100): a poor student
// (GPA below 2) above Overall 67 on r < 70, any other above 71 on r < 40.
bool RecruitGoesToNBA(double gpa, double overall, int r);

// The excellent recruits who go straight to the NBA (week 2's close): one draw per
// eligible recruit, best-ranked first; each one going is flagged for the draft, barred
// and given "NBA" as his choice after the scan. One progress step per recruit gone.
void FlagRecruitsToNBA(Game& game);

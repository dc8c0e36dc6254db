#pragma once
#include <string>

#include "views/ReportFile.h"

class Game;

// The age a draft prospect is listed with, from his class year: 19 to 22 for the four
// college years, 17 or 18 (a draw) for a recruit, nothing for any other class.
std::string AgeFromClass(Game& game, const std::string& playerYear);

// A recruit's made-up college season of 24 games from his high-school averages per
// game, as the other programs expect a line: G, MIN, FGM (two-pointers only), FGA,
// FTM, FTA, 3FGM, 3FGA, OREB, REB, AST, STL, TO, BLK, PF.
struct RecruitTotals {
    int G = 24, MIN = 0, FGM = 0, FGA = 0, FTM = 0, FTA = 0, ThreeFGM = 0, ThreeFGA = 0, OREB = 0,
        REB = 0, AST = 0, STL = 0, TO = 0, BLK = 0, PF = 0;
};
RecruitTotals RecruitSeasonTotals(Game& game, int position, double ppg, double rpg, double apg,
                                  double spg, double tos);

// This year's NBA draft pool as a file for Quorly ("QLYdraftpool<year>.txt") and for
// Marbeck ("MRBdraftpool<year>.csv"); each tells the player where it went.
ReportFile ExportDraftPoolQLY(Game& game);
ReportFile ExportDraftPoolMRB(Game& game);

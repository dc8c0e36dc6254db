#pragma once
#include <string>

#include "people/PlayerRecord.h"

class Game;

// One sentence of a recruit's scouting report: the staff compare what they now hear
// about one of his skills with the letter their scout gave it. The skill depends on
// his position, his Id modulo 4 and the report number (1 at creation, 2 at the
// first update, anything else the final update). A position outside 1 to 5 gives
// an empty report.
std::string WriteScoutingReport(Game& game, const PlayerRecord& record, int reportNumber);

std::string ReportPG(Game& game, const PlayerRecord& record, int reportNumber);
std::string ReportSG(Game& game, const PlayerRecord& record, int reportNumber);
std::string ReportSF(Game& game, const PlayerRecord& record, int reportNumber);
std::string ReportPF(Game& game, const PlayerRecord& record, int reportNumber);
std::string ReportC(Game& game, const PlayerRecord& record, int reportNumber);

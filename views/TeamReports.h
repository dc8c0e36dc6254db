#pragma once
#include <string>

#include "views/ReportFile.h"

class Game;

// One school's season statistics, totals and per-game figures, as a fixed-column
// text file of the reports folder. While the season is played ("Season", "Season
// Over") the figures come from memory, afterwards from the saved statistics.
ReportFile WriteTeamStatsReport(Game& game, const std::string& school);

// One school's roster, with grades and grade point average, then home town and
// high school.
ReportFile WriteTeamRosterReport(Game& game, const std::string& school);

// The last NBA draft, pick by pick.
ReportFile WriteMockDraftReport(Game& game);

// Output > NBA Draft: writes the draft report and tells the player where it is.
ReportFile ShowMockDraftReport(Game& game);

#pragma once

class Game;

// The scouts' reports on the high-school recruits, brought to a report stage (2 at
// the close of week 4, 3 at the close of week 8).
void RefreshRecruitReports(Game& game, int reportStage);

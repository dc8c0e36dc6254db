#pragma once

class Game;

// The scouts' news on the high-school class during the season: every high-school
// recruit gets a new stat line and one more paragraph in his scouting report.
// `reportNumber` is 2 for the first update and 3 for the last, as the report
// routine counts them (1 was written when the recruit was made). One progress step
// per recruit; a recruit without a Recruit row is passed over.
void RefreshRecruitReports(Game& game, int reportNumber);

// The update the calendar is at: the first (2) until week 8, the last (3) from then.
void RefreshRecruitReports(Game& game);

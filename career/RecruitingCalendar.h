#pragma once

class Game;

// The recruiting calendar's events at the close of a week (`closingWeek`, before the
// week is advanced), in their order: the coming week's period and caption, the
// background schools' lines (weeks 1, 6, 12), the NBA entries and scholarships (2),
// the head scout's reports (3, 4, 6 to 9, 11), the academic checks (3, 7, 11), the
// test scores (10), the year turning (6), and at the close of the regular season (15)
// the lifted suspensions, the conference tournaments and the award teams.
void RunRecruitingCalendar(Game& game, int closingWeek);

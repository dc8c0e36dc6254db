#pragma once

class Game;

// The recruiting calendar's events at the close of a week (`closingWeek`, before the
// week is advanced): the period of the coming week with the main window's caption,
// the season's year turning at the close of week 6, and the background schools'
// statistics lines at the closes of weeks 1, 6 and 12. The recruiting, academic and
// post-season events of each close take their places here in the calendar's order.
void RunRecruitingCalendar(Game& game, int closingWeek);

// The progress window's range while the background lines are made.
inline constexpr int kUpdatingStatsProgressMax = 1300;
inline constexpr int kWeekSixProgressMax = 1600;

#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "league/SeasonCalendar.h"

class Game;

// The way through the season's calendar, a day and a week at a time.

// True when the day closes its week: Sunday of week 1 and of weeks 16 to 19,
// Saturday of weeks 2 to 15 and of week 19. Week 20 has no close: its Monday ends
// the season.
bool IsLastDayOfWeek(std::string_view day, int week);

// The day after `day` in the same or the next week; the same name where the calendar
// has no day after it.
std::string NextDay(int week, std::string_view day);

// A day inside its week has been played (`simDay`): the calendar names the next day
// and is saved; Monday of week 20 moves it to week 21, the day kept.
void AdvanceWithinWeek(Game& game, std::string_view simDay);

// A week close (or the break) has been played: the calendar names the next week's
// first day. The caller saves week, day and year once the new week's steps are done.
void AdvanceToNextWeek(Game& game, std::string_view simDay);

#pragma once
#include <string>
#include <string_view>
#include <vector>

class Game;

// The season's calendar: named days in numbered weeks. Weeks 1 to 15 are the regular
// season (week 5 a break without games, played as its Saturday), week 16 the
// conference tournaments, weeks 17 to 20 the NCT and ACT, and Monday of week 21 is
// the season's end.
namespace day {
inline constexpr const char* kMonday = "Monday";
inline constexpr const char* kTuesday = "Tuesday";
inline constexpr const char* kWednesday = "Wednesday";
inline constexpr const char* kThursday = "Thursday";
inline constexpr const char* kFriday = "Friday";
inline constexpr const char* kSaturday = "Saturday";
inline constexpr const char* kSunday = "Sunday";
}  // namespace day

// The week without games, and the weeks that bound the season's parts.
inline constexpr int kBreakWeek = 5;
inline constexpr int kLastRegularWeek = 15;
inline constexpr int kConfTourneyWeek = 16;
inline constexpr int kFirstPostseasonWeek = 17;
inline constexpr int kFinalWeek = 20;
inline constexpr int kSeasonOverWeek = 21;

// The days a week has, in order (empty past the season's end).
const std::vector<const char*>& DaysOfWeek(int week);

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

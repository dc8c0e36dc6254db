#pragma once
#include <span>
#include <string_view>
#include <vector>

// The season's calendar: named days in numbered weeks. Weeks 1 to 15 are the regular
// season (week 5 a break without games, played as its Saturday), week 16 the
// conference tournaments, weeks 17 to 20 the NCT and ACT, and Monday of week 21 is
// the season's end. The stored career's week and day are always a place of it.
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

// The days a week has, in order (empty outside weeks 1 to 21).
const std::vector<const char*>& DaysOfWeek(int week);

// Where on the calendar a career at a stage can stand, as the steps that reach the stage
// leave it: weeks `firstWeek` to `lastWeek`, on `day`, or on any day the calendar gives
// the week when `day` is null.
struct StagePlace {
    std::string_view stage;
    int firstWeek = 0;
    int lastWeek = 0;
    const char* day = nullptr;
};
std::span<const StagePlace> StagePlaces();

// True when `week` and `day` are a place of the calendar where a career at `stage` can
// stand (a row of StagePlaces).
bool IsStagePlace(std::string_view stage, int week, std::string_view day);

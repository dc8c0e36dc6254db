#include "league/SeasonCalendar.h"

#include <algorithm>
#include <iterator>

#include "platform/Game.h"

namespace {
using namespace day;

// The season's week table: the days of each week, in order. Its last day closes the
// week; the next week's first day follows it.
const std::vector<const char*> kRegularWeek = {kThursday, kSaturday};
const std::vector<const char*> kWeekDays[] = {
    {},                                        // (no week 0)
    {kThursday, kFriday, kSaturday, kSunday},  // 1
    kRegularWeek,
    kRegularWeek,
    kRegularWeek,  // 2 to 4
    {kSaturday},   // 5, the break
    kRegularWeek,
    kRegularWeek,
    kRegularWeek,
    kRegularWeek,
    kRegularWeek,  // 6 to 10
    kRegularWeek,
    kRegularWeek,
    kRegularWeek,
    kRegularWeek,
    kRegularWeek,                                                    // 11 to 15
    {kThursday, kFriday, kSaturday, kSunday},                        // 16
    {kTuesday, kWednesday, kThursday, kFriday, kSaturday, kSunday},  // 17
    {kMonday, kWednesday, kThursday, kFriday, kSaturday, kSunday},   // 18
    {kMonday, kWednesday, kSaturday},                                // 19
    {kMonday},                                                       // 20, the final
    {kMonday},                                                       // 21, the season is over
};
constexpr int kWeeks = static_cast<int>(std::size(kWeekDays));
const std::vector<const char*> kNoDays;

const StagePlace kStagePlaces[] = {
    // A new career waits on the first day of its first season.
    {stage::kPostTraining, 1, 1, kThursday},
    // Start Next Season opens Thursday of week 1; the day driver goes through the weeks'
    // days to Monday of the final.
    {stage::kSeason, 1, kFinalWeek, nullptr},
    // The close of week 4 names Thursday of the break; its Sim Day moves on to Saturday.
    {stage::kSeason, kBreakWeek, kBreakWeek, kThursday},
    // Monday of week 21 ends the season, and the off-season's steps leave the calendar
    // there until the next season starts.
    {stage::kSeasonOver, kSeasonOverWeek, kSeasonOverWeek, kMonday},
    {stage::kEndSeason, kSeasonOverWeek, kSeasonOverWeek, kMonday},
    {stage::kNBADraft, kSeasonOverWeek, kSeasonOverWeek, kMonday},
    {stage::kBeginOffSeason, kSeasonOverWeek, kSeasonOverWeek, kMonday},
    {stage::kPostTraining, kSeasonOverWeek, kSeasonOverWeek, kMonday},
};

bool HoldsDay(const StagePlace& place, int week, std::string_view name) {
    if (week < place.firstWeek || week > place.lastWeek) return false;
    if (place.day) return name == place.day;
    const auto& days = DaysOfWeek(week);
    return std::any_of(days.begin(), days.end(), [&](const char* d) { return name == d; });
}
}  // namespace

const std::vector<const char*>& DaysOfWeek(int week) {
    return week >= 1 && week < kWeeks ? kWeekDays[week] : kNoDays;
}

std::span<const StagePlace> StagePlaces() {
    return kStagePlaces;
}

bool IsStagePlace(std::string_view stage, int week, std::string_view day) {
    return std::any_of(std::begin(kStagePlaces), std::end(kStagePlaces), [&](const StagePlace& p) {
        return p.stage == stage && HoldsDay(p, week, day);
    });
}

#include "season/RecruitingPeriod.h"

#include "platform/Game.h"

namespace {
// The first week of each run of weeks with the same period.
struct PeriodFrom {
    int week;
    const char* period;
};
constexpr PeriodFrom kCalendar[] = {
    {1, period::kDead},        {2, period::kContact},    {4, period::kQuiet},
    {6, period::kContact},     {7, period::kEvaluation}, {9, period::kContact},
    {10, period::kEvaluation}, {11, period::kQuiet},     {12, period::kContact},
    {13, period::kDead},       {16, period::kSigning},
};
// From this week on a season that is over is in the off-season.
constexpr int kOffSeasonWeek = 20;
}  // namespace

std::string RecruitingPeriodOfWeek(int week) {
    const char* found = period::kContact;
    for (const PeriodFrom& run : kCalendar) {
        if (week < run.week) break;
        found = run.period;
    }
    return found;
}

std::string RecruitingPeriodOf(std::string_view stage, int week) {
    if (stage == stage::kEndSeason || stage == stage::kNBADraft) return period::kEndOfSeason;
    if (stage == stage::kBeginOffSeason || stage == stage::kPostTraining) return period::kOffSeason;
    // Once the last games are played the recruits have signed: the off-season's period.
    if (stage == stage::kSeasonOver && week >= kOffSeasonWeek) return period::kOffSeason;
    return RecruitingPeriodOfWeek(week);
}

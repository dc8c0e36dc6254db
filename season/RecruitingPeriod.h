#pragma once
#include <string>
#include <string_view>

// The recruiting periods of the season's calendar, as the player reads them in the
// main window's caption and as the recruiting rules look them up.
namespace period {
inline constexpr const char* kDead = "Dead";
inline constexpr const char* kContact = "Contact";
inline constexpr const char* kQuiet = "Quiet";
inline constexpr const char* kEvaluation = "Evaluation";
inline constexpr const char* kSigning = "Signing";
inline constexpr const char* kEndOfSeason = "End of Season";
inline constexpr const char* kOffSeason = "OffSeason";
}  // namespace period

// The recruiting calendar: the period a season's week belongs to. The week closes
// move the period along this same table, so a career restored in week W gets the
// period it had when it was saved. Weeks before the first count as Contact.
std::string RecruitingPeriodOfWeek(int week);

// The period of a career at a stage and week: past the season's end the calendar
// no longer runs, and the stage decides ("OffSeason" once the season is over from
// week 20, "End of Season" after End Season until the off-season begins, then
// "OffSeason").
std::string RecruitingPeriodOf(std::string_view stage, int week);

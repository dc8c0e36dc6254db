/*
 * Maps a prestige to one of seven bands, tested from the top, and grades homecourt advantage from
 * prestige and team rating.
 */
#include "league/PrestigeBands.h"

#include <array>
#include <limits>

#include "platform/Numeric.h"

namespace {
// The last band's lower bound is negative infinity, so every number below 29 lands in "Very Low".
constexpr std::array<PrestigeBand, 7> kBands = {{
    {74, "Elite", "We want Championships!", 1},
    {64, "High", "Vie for NCT Championship", 2},
    {59, "Above Average", "Vie for Conf. Championship", 3},
    {49, "Average", "Make the NCT", 4},
    {39, "Below Average", "Keep the games close", 5},
    {29, "Low", "Win a few games", 6},
    {-std::numeric_limits<double>::infinity(), "Very Low", "Avoid embarrassment", 7},
}};
}  // namespace

const PrestigeBand& FindPrestigeBand(double prestige) {
    for (const PrestigeBand& band : kBands)
        if (prestige > band.above) return band;
    return kBands.back();
}

const char* HomecourtLetter(double prestige, int rating) {
    // For example, prestige 70 and rating 470 give 52.5 + 10 = 62.5, which rounds to 62; that is
    // not above 62, so the letter is "C".
    const auto value = RoundHalfEven(prestige * 0.75 + (rating - 430) * 0.25);
    if (value > 72) return "A";
    if (value > 62) return "B";
    if (value > 50) return "C";
    if (value > 39) return "D";
    return "F";
}

const char* HomecourtGrade(double prestige, int teamRating) {
    return HomecourtLetter(prestige, teamRating < 0 ? 430 : teamRating);
}

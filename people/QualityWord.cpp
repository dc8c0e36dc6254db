#include "people/QualityWord.h"

#include <climits>

#include "people/Positions.h"
#include "platform/Game.h"

namespace {

// From the first band whose lowest prestige the school reaches: Q up to `exc` is
// "Exc", up to `good` "Good", up to `average` "Average", above that "Poor".
struct QualityBand {
    int fromPrestige;
    int exc, good, average;
};

constexpr QualityBand kLeagueBands[] = {
    {76, 24, 49, 78}, {66, 15, 42, 70}, {56, 8, 32, 65},    {46, 2, 15, 55}, {36, 0, 8, 45},
    {26, 0, 2, 35},   {1, 0, 0, 20},    {INT_MIN, 0, 0, 0},  // prestige 0 (and below): always
                                                             // "Poor"
};

constexpr QualityBand kBackgroundBands[] = {
    {60, 12, 40, 70}, {50, 3, 15, 55}, {40, 0, 4, 35}, {30, 0, 0, 28}, {INT_MIN, 0, 0, 18},
};

template <std::size_t N>
std::string Draw(Game& game, const QualityBand (&bands)[N], int prestige) {
    const int q = game.Rng.Int(100, 1);
    for (const auto& band : bands) {
        if (prestige < band.fromPrestige) continue;
        if (q <= band.exc) return quality::kExc;
        if (q <= band.good) return quality::kGood;
        if (q <= band.average) return quality::kAverage;
        return quality::kPoor;
    }
    return quality::kPoor;
}

}  // namespace

std::string LeagueQualityWord(Game& game, int prestige) {
    return Draw(game, kLeagueBands, prestige);
}

std::string BackgroundQualityWord(Game& game, int prestige) {
    return Draw(game, kBackgroundBands, prestige);
}

std::int16_t DrawDrive(Game& game, const std::string& quality) {
    int from = 30;
    if (quality == quality::kPoor)
        from = 10;
    else if (quality == quality::kAverage)
        from = 20;
    else if (quality == quality::kGood)
        from = 25;
    return static_cast<std::int16_t>(
        game.Rng.Int(static_cast<float>(100 - from), static_cast<float>(from)));
}

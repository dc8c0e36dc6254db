/*
 * Holds the substitution rule table and maps a period and game clock to a live tired threshold, a
 * time band, and the rules for that band.
 */
#include "engine/EngineTables.h"

namespace {

// Rows by pattern (Normal, More, Less), columns by band.
constexpr SubRule kSubRules[3][5] = {
    // "Normal"
    {{1450, 200, 3, 3, false},
     {1400, 150, 4, 4, false},
     {1150, 150, 5, 4, true},
     {950, 100, 5, 5, true},
     {900, 100, 5, 5, true}},
    // "More"
    {{1500, 200, 3, 3, false},
     {1500, 150, 4, 4, false},
     {1300, 100, 5, 4, true},
     {1100, 100, 5, 5, true},
     {1100, 100, 5, 5, true}},
    // "Less"
    {{1350, 150, 3, 3, false},
     {1250, 150, 4, 4, false},
     {1000, 100, 5, 4, true},
     {900, 100, 5, 5, true},
     {900, 100, 5, 5, true}},
};

}  // namespace

// Period 1 always gives 1300. In period 2, a clock of 450 passes 300 but not 600, which gives
// 1000. Any later period gives 900.
int LiveTiredThreshold(int period, int gameClock) {
    if (period == 1) return 1300;
    if (period == 2) {
        if (gameClock > 600) return 1300;
        if (gameClock > 300) return 1000;
        return 900;
    }
    return 900;
}

SubBand SubBandAt(int period, int gameClock) {
    if (period == 1) return SubBand::FirstHalf;
    if (period > 2) return SubBand::Overtime;
    // A clock of exactly 600 falls into the middle band, and exactly 300 into the late one.
    if (gameClock > 600) return SubBand::SecondHalfEarly;
    if (gameClock > 300) return SubBand::SecondHalfMiddle;
    return SubBand::SecondHalfLate;
}

SubRules SubRulesAt(SubBand band) {
    static_assert(static_cast<int>(SubRate::Other) == 3, "the rules follow SubRate");
    // The band's enum value is the column index, so the order of SubBand must follow the table's
    // columns.
    const int b = static_cast<int>(band);
    // The result is indexed by SubRate value: 0 gets the Less row, 1 Normal, 2 More, and Other (3)
    // no rule.
    return {&kSubRules[2][b], &kSubRules[0][b], &kSubRules[1][b], nullptr};
}

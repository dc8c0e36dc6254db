/*
 * Tests the per-position rating templates: position names, height text, and the ranges each
 * template draws for a position, height and quality word. Observe runs SetPositionRatings 4000
 * times on one game and keeps the lowest and highest value of one rating, optionally over only the
 * records a filter accepts. Tests then require those extremes to equal exact bounds, so the 4000
 * draws must reach both ends of each range. Each template call also adds one to the game's
 * PosCount for its position, which one test checks directly.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <utility>

#include "people/PositionTemplates.h"
#include "people/Positions.h"
#include "support/TestGame.h"

namespace {

using Rating = std::int16_t PlayerRecord::*;

// Codes 1 to 4 are PG, SG, SF and PF; 0, 5 and 6 all give "C". Heights in inches become feet and
// inches, so 85 is "7-1".
TEST(Positions, NamesAndHeights) {
    const std::pair<int, const char*> names[] = {{0, "C"},  {1, "PG"}, {2, "SG"}, {3, "SF"},
                                                 {4, "PF"}, {5, "C"},  {6, "C"}};
    for (const auto& [code, name] : names) EXPECT_EQ(PositionName(code), name) << code;
    const std::pair<int, const char*> heights[] = {
        {68, "5-8"}, {72, "6-0"}, {77, "6-5"}, {84, "7-0"}, {85, "7-1"}};
    for (const auto& [inches, text] : heights) EXPECT_EQ(FormatHeight(inches), text) << inches;
}

// Runs a template many times and gives the lowest and highest value of a rating.
struct Observed {
    // Starts at opposite extremes so the first Add sets both bounds.
    int lo = 1 << 30, hi = -(1 << 30);
    void Add(int v) {
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
};

// With no filter every drawn record counts.
Observed Observe(Game& game, int position, int height, const char* quality, Rating field,
                 const std::function<bool(const PlayerRecord&)>& when = {}) {
    Observed seen;
    for (int i = 0; i < 4000; ++i) {
        PlayerRecord r;
        SetPositionRatings(game, position, height, r, quality);
        if (!when || when(r)) seen.Add(r.*field);
    }
    return seen;
}

// Each pair sits on one side of a height threshold: a point guard rebounds 30 to 44 at 72 inches
// but 40 to 64 at 73, a shooting guard's line falls between 73 and 74, and a power forward's or
// center's handling drops from 40 to 59 to 25 to 44 at 84.
TEST(PositionTemplates, HeightDecidesRebounding) {
    TestGame t;
    struct Case {
        int position, height;
        Rating field;
        int lo, hi;
    };
    const Case cases[] = {
        {1, 72, &PlayerRecord::DefReb, 30, 44},   {1, 73, &PlayerRecord::DefReb, 40, 64},
        {1, 72, &PlayerRecord::OffReb, 30, 44},   {1, 73, &PlayerRecord::OffReb, 40, 64},
        {2, 73, &PlayerRecord::DefReb, 35, 49},   {2, 74, &PlayerRecord::DefReb, 45, 69},
        {4, 83, &PlayerRecord::Handling, 40, 59}, {4, 84, &PlayerRecord::Handling, 25, 44},
        {5, 83, &PlayerRecord::Handling, 40, 59}, {5, 84, &PlayerRecord::Handling, 25, 44},
    };
    for (const auto& c : cases) {
        const Observed seen = Observe(*t.game, c.position, c.height, "Good", c.field);
        EXPECT_EQ(seen.lo, c.lo) << c.position << " at " << c.height;
        EXPECT_EQ(seen.hi, c.hi) << c.position << " at " << c.height;
    }
}

// The filter keeps only records whose key rating lies in keyLo to keyHi, so each case reads the
// free throw or range band tied to one band of the jump shot or three-point rating; for example a
// small forward graded Exc with a jump shot of 71 or more shoots free throws 50 to 84.
TEST(PositionTemplates, FreeThrowsFollowTheJumpShotAndRangeTheThree) {
    TestGame t;
    struct Case {
        int position;
        const char* quality;
        Rating field;
        Rating key;
        int keyLo, keyHi;  // the key's values this case covers
        int lo, hi;
    };
    using P = PlayerRecord;
    const Case cases[] = {
        {3, "Exc", &P::FreeThrow, &P::Jumpshot, 71, 100, 50, 84},
        {3, "Exc", &P::FreeThrow, &P::Jumpshot, 51, 70, 45, 74},
        {3, "Poor", &P::FreeThrow, &P::Jumpshot, 0, 50, 40, 74},
        {1, "Exc", &P::FreeThrow, &P::Jumpshot, 71, 100, 60, 94},
        {1, "Poor", &P::FreeThrow, &P::Jumpshot, 0, 50, 50, 74},
        {5, "Exc", &P::FreeThrow, &P::Jumpshot, 71, 100, 60, 89},
        {5, "Average", &P::FreeThrow, &P::Jumpshot, 51, 70, 55, 79},
        {5, "Poor", &P::FreeThrow, &P::Jumpshot, 0, 50, 50, 69},
        {4, "Good", &P::Range, &P::ThreePoint, 41, 100, 20, 20},
        {4, "Good", &P::Range, &P::ThreePoint, 0, 40, 18, 20},
        {5, "Good", &P::Range, &P::ThreePoint, 41, 100, 20, 20},
        {5, "Good", &P::Range, &P::ThreePoint, 0, 40, 12, 19},
        {3, "Good", &P::Range, &P::ThreePoint, 51, 100, 20, 21},
        {3, "Good", &P::Range, &P::ThreePoint, 0, 50, 19, 21},
        {1, "Good", &P::Range, &P::ThreePoint, 0, 100, 20, 23},
        {2, "Good", &P::Range, &P::ThreePoint, 0, 100, 21, 23},
    };
    for (const auto& c : cases) {
        // Height 80 is above the guards' rebounding thresholds and below the big men's handling
        // one.
        const Observed seen = Observe(
            *t.game, c.position, 80, c.quality, c.field,
            [&](const PlayerRecord& r) { return r.*c.key >= c.keyLo && r.*c.key <= c.keyHi; });
        EXPECT_EQ(seen.lo, c.lo) << c.position << " " << c.quality;
        EXPECT_EQ(seen.hi, c.hi) << c.position << " " << c.quality;
    }
}

// Ranges of single quality-driven columns, such as a center graded Exc drawing potential 75 to 86.
TEST(PositionTemplates, QualityColumnsThatStandOut) {
    TestGame t;
    struct Case {
        int position;
        const char* quality;
        Rating field;
        int lo, hi;
    };
    using P = PlayerRecord;
    const Case cases[] = {
        {5, "Exc", &P::Potential, 75, 86},     {4, "Exc", &P::Potential, 75, 89},
        {4, "Exc", &P::OffAware, 60, 71},      {5, "Good", &P::OffAware, 60, 76},
        {5, "Exc", &P::DefAware, 65, 81},      {1, "Poor", &P::Potential, 30, 49},
        {2, "Average", &P::InScoring, 40, 64},
    };
    for (const auto& c : cases) {
        const Observed seen = Observe(*t.game, c.position, 80, c.quality, c.field);
        EXPECT_EQ(seen.lo, c.lo) << c.position << " " << c.quality;
        EXPECT_EQ(seen.hi, c.hi) << c.position << " " << c.quality;
    }
}

// Two calls per position after clearing must leave that position's counter at exactly 2; at 79
// inches the height text is "6-7", Endurance is drawn from 1800 to 2149, and every listed rating
// from 1 to 100.
TEST(PositionTemplates, EveryTemplateSetsItsFieldsAndCountsItsPosition) {
    TestGame t;
    for (int position = 1; position <= 5; ++position) {
        t.game->PosCount.fill(0);
        PlayerRecord r;
        SetPositionRatings(*t.game, position, 79, r, "Average");
        SetPositionRatings(*t.game, position, 79, r, "Average");
        EXPECT_EQ(t.game->PosCount[static_cast<std::size_t>(position - 1)], 2);
        EXPECT_EQ(r.PlayerPosition, position);
        EXPECT_EQ(r.Height, "6-7");
        EXPECT_EQ(r.Reach, 79);
        EXPECT_GE(r.Endurance, 1800);
        EXPECT_LE(r.Endurance, 2149);
        for (Rating f :
             {&PlayerRecord::Jumpshot, &PlayerRecord::InScoring, &PlayerRecord::ThreePoint,
              &PlayerRecord::FreeThrow, &PlayerRecord::PerrDefense, &PlayerRecord::PostDefense,
              &PlayerRecord::DefReb, &PlayerRecord::OffReb, &PlayerRecord::Handling,
              &PlayerRecord::OffAware, &PlayerRecord::DefAware, &PlayerRecord::Passing,
              &PlayerRecord::Jumping, &PlayerRecord::Quickness, &PlayerRecord::Strength,
              &PlayerRecord::Potential, &PlayerRecord::Range}) {
            EXPECT_GT(r.*f, 0) << position;
            EXPECT_LE(r.*f, 100) << position;
        }
    }
}

// Quality words are matched with case, so "exc" matches none and the three quality ratings keep
// their preset values while the other draws and the position count still happen.
TEST(PositionTemplates, AnUnknownQualityWordLeavesTheQualityRatings) {
    TestGame t;
    PlayerRecord r;
    r.Handling = 11;
    r.Passing = 12;
    r.Potential = 13;
    r.Jumpshot = 80;  // free throws still follow it: 60 to 94
    SetPGRatings(*t.game, 70, r, "exc");
    EXPECT_EQ(r.Handling, 11);
    EXPECT_EQ(r.Passing, 12);
    EXPECT_EQ(r.Potential, 13);
    EXPECT_GE(r.FreeThrow, 60);
    EXPECT_LE(r.FreeThrow, 94);
    EXPECT_GE(r.Strength, 30);  // the same for every word, drawn all the same
    EXPECT_EQ(t.game->PosCount[0], 1);
}

}  // namespace

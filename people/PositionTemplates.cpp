/*
 * Turns a position, a height in inches and a quality word into a new player's base ratings, drawn
 * from five fixed position templates. Each template has two lists. The quality ratings use the
 * span in the quality word's column. The later ratings use a span chosen by the height or by a
 * rating already drawn. Apply counts the position in game.PosCount, sets the position, the height
 * text and Reach, then draws the quality list before the later list, because later tiers read
 * Jumpshot and ThreePoint. Every draw comes from game.Rng, so the order of the entries fixes the
 * random sequence.
 */
#include "people/PositionTemplates.h"

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "people/Positions.h"
#include "platform/Game.h"
#include "platform/Numeric.h"

namespace {

using Rating = std::int16_t PlayerRecord::*;

// A closed range of whole numbers; a range of one number is that value, no draw.
struct Span {
    // This is an inclusive lower bound. Draw with {20, 23} calls Rng.Int(4, 20), which gives the
    // four values 20 through 23.
    int lo;
    int hi;
};

// Ratings drawn by quality word, columns "Exc", "Good", "Average", "Poor".
struct QualityRating {
    Rating field;
    // This is indexed by QualityColumn, so the four spans must stay in the order Exc, Good,
    // Average, Poor.
    Span byQuality[4];
};

// What a later rating depends on.
enum class Key { None, Height, Jumpshot, ThreePoint };

// A rating drawn the same for every quality word: from the first tier whose bound
// the key is above, otherwise from `otherwise`.
struct Tier {
    // The key must be strictly above this bound. With 72, a height of exactly 72 falls through to
    // the next tier or to `otherwise`.
    int above;
    Span span;
};
struct LaterRating {
    Rating field;
    Key key;
    // The tiers are tried in order and the first match wins, so a rating with several tiers must
    // list the highest bound first.
    std::vector<Tier> tiers;
    Span otherwise;
};

struct PositionTemplate {
    int position;
    std::vector<QualityRating> quality;
    std::vector<LaterRating> later;  // Reach is the height, set before these
};

using P = PlayerRecord;

// Endurance uses its own scale, far above the other ratings. AthleticComposite divides it by 21.
constexpr Span kEndurance{1800, 2149};
constexpr Span kStrong[4] = {{70, 76}, {60, 76}, {45, 74}, {35, 64}};
constexpr Span kPotential[4] = {{75, 89}, {60, 79}, {50, 69}, {30, 49}};

// Guards' and forwards' free throws follow the jump shot just drawn.
LaterRating FreeThrow(Span high, Span middle, Span low) {
    // A Jumpshot above 70 draws from `high` and one above 50 from `middle`; anything else draws
    // from `low`. A Jumpshot of exactly 70 therefore uses `middle`.
    return {&P::FreeThrow, Key::Jumpshot, {{70, high}, {50, middle}}, low};
}
LaterRating Fixed(Rating field, Span span) {
    // With no key and no tiers, KeyValue's 0 is never compared and `span` is always drawn.
    return {field, Key::None, {}, span};
}

// Guard rebounds follow height: above 72 inches they draw 40 to 64, otherwise 30 to 44.
const PositionTemplate kPointGuard{
    position::kPG,
    {
        {&P::Handling, {{70, 76}, {60, 76}, {45, 74}, {35, 64}}},
        {&P::Passing, {{70, 76}, {60, 76}, {45, 74}, {35, 64}}},
        {&P::Quickness, {{70, 76}, {60, 76}, {45, 74}, {35, 64}}},
        {&P::PerrDefense, {{70, 76}, {60, 76}, {45, 74}, {35, 64}}},
        {&P::ThreePoint, {{65, 76}, {55, 76}, {40, 74}, {30, 64}}},
        {&P::Jumpshot, {{65, 76}, {55, 76}, {40, 74}, {30, 64}}},
        {&P::OffAware, {{60, 76}, {45, 74}, {30, 69}, {25, 64}}},
        {&P::DefAware, {{50, 76}, {40, 69}, {30, 69}, {25, 64}}},
        {&P::InScoring, {{45, 69}, {40, 64}, {35, 64}, {30, 59}}},
        {&P::Potential, {kPotential[0], kPotential[1], kPotential[2], kPotential[3]}},
    },
    {
        {&P::DefReb, Key::Height, {{72, {40, 64}}}, {30, 44}},
        {&P::OffReb, Key::Height, {{72, {40, 64}}}, {30, 44}},
        Fixed(&P::Jumping, {35, 69}),
        Fixed(&P::Strength, {30, 44}),
        Fixed(&P::PostDefense, {25, 49}),
        Fixed(&P::Endurance, kEndurance),
        Fixed(&P::Range, {20, 23}),
        FreeThrow({60, 94}, {55, 84}, {50, 74}),
    }};

const PositionTemplate kShootingGuard{
    position::kSG,
    {
        {&P::ThreePoint, {{70, 76}, {60, 76}, {45, 74}, {35, 64}}},
        {&P::Jumpshot, {{70, 76}, {60, 76}, {45, 74}, {35, 64}}},
        {&P::Quickness, {{70, 76}, {60, 76}, {45, 74}, {35, 64}}},
        {&P::PerrDefense, {{70, 76}, {60, 76}, {45, 74}, {35, 64}}},
        {&P::Handling, {{65, 76}, {55, 76}, {40, 74}, {30, 64}}},
        {&P::Passing, {{65, 76}, {55, 76}, {40, 74}, {30, 64}}},
        {&P::InScoring, {{50, 69}, {45, 69}, {40, 64}, {35, 59}}},
        {&P::OffAware, {{55, 76}, {45, 74}, {30, 69}, {25, 64}}},
        {&P::DefAware, {{50, 76}, {40, 69}, {30, 69}, {25, 64}}},
        {&P::Potential, {kPotential[0], kPotential[1], kPotential[2], kPotential[3]}},
    },
    {
        {&P::DefReb, Key::Height, {{73, {45, 69}}}, {35, 49}},
        {&P::OffReb, Key::Height, {{73, {45, 69}}}, {35, 49}},
        Fixed(&P::Jumping, {40, 69}),
        Fixed(&P::Strength, {35, 54}),
        Fixed(&P::PostDefense, {30, 54}),
        Fixed(&P::Endurance, kEndurance),
        Fixed(&P::Range, {21, 23}),
        FreeThrow({60, 94}, {55, 84}, {50, 74}),
    }};

// The forwards' rebounds are quality ratings here. Range follows the ThreePoint just drawn: above
// 50 it is 20 or 21, otherwise 19 to 21.
const PositionTemplate kSmallForward{
    position::kSF,
    {
        {&P::Jumpshot, {{60, 76}, {50, 69}, {45, 64}, {35, 64}}},
        {&P::OffReb, {{55, 74}, {50, 69}, {45, 64}, {35, 64}}},
        {&P::PerrDefense, {{60, 76}, {50, 69}, {45, 69}, {35, 64}}},
        {&P::OffAware, {{60, 76}, {50, 76}, {45, 74}, {35, 64}}},
        {&P::DefAware, {{65, 76}, {55, 74}, {40, 74}, {30, 64}}},
        {&P::Jumping, {{65, 76}, {55, 74}, {40, 74}, {30, 64}}},
        {&P::Quickness, {{55, 74}, {45, 69}, {40, 69}, {30, 64}}},
        {&P::InScoring, {{50, 64}, {45, 64}, {35, 59}, {30, 59}}},
        {&P::ThreePoint, {{50, 64}, {45, 64}, {40, 59}, {30, 59}}},
        {&P::DefReb, {{55, 69}, {50, 64}, {40, 59}, {35, 54}}},
        {&P::Passing, {{50, 69}, {50, 64}, {40, 64}, {35, 64}}},
        {&P::PostDefense, {{50, 64}, {45, 64}, {40, 59}, {25, 54}}},
        {&P::Handling, {{50, 64}, {50, 64}, {40, 59}, {30, 59}}},
        {&P::Potential, {kPotential[0], kPotential[1], kPotential[2], kPotential[3]}},
    },
    {
        Fixed(&P::Strength, {35, 54}),
        Fixed(&P::Endurance, kEndurance),
        {&P::Range, Key::ThreePoint, {{50, {20, 21}}}, {19, 21}},
        FreeThrow({50, 84}, {45, 74}, {40, 74}),
    }};

// ThreePoint is drawn in the later list ahead of Range, which reads it. Above 40, Range is exactly
// 20 with no draw. Taller players handle worse: above 83 inches Handling is 25 to 44, otherwise 40
// to 59.
const PositionTemplate kPowerForward{
    position::kPF,
    {
        {&P::InScoring, {kStrong[0], kStrong[1], kStrong[2], kStrong[3]}},
        {&P::OffReb, {kStrong[0], kStrong[1], kStrong[2], kStrong[3]}},
        {&P::DefReb, {kStrong[0], kStrong[1], kStrong[2], kStrong[3]}},
        {&P::PostDefense, {kStrong[0], kStrong[1], kStrong[2], kStrong[3]}},
        {&P::Jumping, {{65, 76}, {55, 76}, {40, 74}, {30, 64}}},
        {&P::Jumpshot, {{65, 76}, {55, 76}, {40, 74}, {30, 64}}},
        {&P::OffAware, {{60, 71}, {60, 76}, {45, 74}, {35, 64}}},
        {&P::DefAware, {{65, 81}, {55, 76}, {40, 74}, {30, 64}}},
        {&P::Passing, {{55, 74}, {50, 74}, {40, 69}, {30, 59}}},
        {&P::PerrDefense, {{55, 69}, {50, 69}, {40, 59}, {30, 54}}},
        {&P::Potential, {kPotential[0], kPotential[1], kPotential[2], kPotential[3]}},
    },
    {
        Fixed(&P::Quickness, {40, 59}),
        Fixed(&P::ThreePoint, {30, 59}),
        {&P::Range, Key::ThreePoint, {{40, {20, 20}}}, {18, 20}},
        {&P::Handling, Key::Height, {{83, {25, 44}}}, {40, 59}},
        Fixed(&P::Strength, {40, 74}),
        Fixed(&P::Endurance, kEndurance),
        FreeThrow({60, 94}, {55, 84}, {50, 74}),
    }};

// The Exc Potential span tops out at 86 instead of the shared 89. ThreePoint above 40 gives Range
// exactly 20; otherwise Range is 12 to 19.
const PositionTemplate kCenter{
    position::kC,
    {
        {&P::InScoring, {kStrong[0], kStrong[1], kStrong[2], kStrong[3]}},
        {&P::OffReb, {kStrong[0], kStrong[1], kStrong[2], kStrong[3]}},
        {&P::DefReb, {kStrong[0], kStrong[1], kStrong[2], kStrong[3]}},
        {&P::PostDefense, {kStrong[0], kStrong[1], kStrong[2], kStrong[3]}},
        {&P::Strength, {{65, 76}, {60, 76}, {45, 74}, {35, 64}}},
        {&P::Jumping, {{65, 76}, {55, 76}, {40, 74}, {30, 64}}},
        {&P::OffAware, {{60, 71}, {60, 76}, {45, 74}, {35, 64}}},
        {&P::DefAware, {{65, 81}, {55, 76}, {40, 74}, {30, 64}}},
        {&P::Passing, {{55, 74}, {50, 74}, {40, 69}, {30, 59}}},
        {&P::Jumpshot, {{55, 74}, {50, 74}, {40, 69}, {30, 59}}},
        {&P::Potential, {{75, 86}, kPotential[1], kPotential[2], kPotential[3]}},
    },
    {
        {&P::Handling, Key::Height, {{83, {25, 44}}}, {40, 59}},
        Fixed(&P::Quickness, {30, 59}),
        Fixed(&P::ThreePoint, {25, 54}),
        {&P::Range, Key::ThreePoint, {{40, {20, 20}}}, {12, 19}},
        Fixed(&P::PerrDefense, {30, 54}),
        Fixed(&P::Endurance, kEndurance),
        FreeThrow({60, 89}, {55, 79}, {50, 69}),
    }};

std::int16_t Draw(Game& game, Span span) {
    // A one-value span returns without touching game.Rng, so it does not advance the random
    // sequence.
    if (span.lo == span.hi) return static_cast<std::int16_t>(span.lo);
    return static_cast<std::int16_t>(
        game.Rng.Int(static_cast<float>(span.hi - span.lo + 1), static_cast<float>(span.lo)));
}

int KeyValue(Key key, int height, const PlayerRecord& r) {
    switch (key) {
        case Key::Height:
            return height;
        case Key::Jumpshot:
            return r.Jumpshot;
        case Key::ThreePoint:
            return r.ThreePoint;
        case Key::None:
            break;
    }
    // Only Key::None reaches this return, and those entries have no tiers to compare it with.
    return 0;
}

void Apply(Game& game, const PositionTemplate& t, int height, PlayerRecord& r,
           std::string_view quality) {
    // The position is counted before any draw, so it is counted even when the quality word is
    // unknown.
    CountPosition(game, t.position);
    r.PlayerPosition = static_cast<std::int16_t>(t.position);
    r.Height = FormatHeight(height);
    // An unknown word skips every quality rating. The later ratings still run and read whatever
    // Jumpshot and ThreePoint the record already held.
    if (const int column = QualityColumn(quality); column >= 0)
        for (const auto& q : t.quality) r.*q.field = Draw(game, q.byQuality[column]);
    // Reach stores the raw height in inches. The later tiers read the `height` argument, not this
    // field.
    r.Reach = static_cast<std::int16_t>(height);
    for (const auto& later : t.later) {
        Span span = later.otherwise;
        // The key is read after the quality draws and after the earlier later entries, so the
        // order within each list affects the result.
        const int key = KeyValue(later.key, height, r);
        for (const auto& tier : later.tiers)
            if (key > tier.above) {
                span = tier.span;
                break;
            }
        r.*later.field = Draw(game, span);
    }
}

}  // namespace

void CountPosition(Game& game, int position) {
    // Codes outside 1 to 5 change nothing here, whereas SetPositionRatings throws for them. Code 1
    // maps to slot 0.
    if (position < 1 || position > 5) return;
    auto& count = game.PosCount[static_cast<std::size_t>(position - 1)];
    count = CInt(static_cast<double>(count) + 1.0);
}

void SetPGRatings(Game& game, int height, PlayerRecord& record, std::string_view quality) {
    Apply(game, kPointGuard, height, record, quality);
}
void SetSGRatings(Game& game, int height, PlayerRecord& record, std::string_view quality) {
    Apply(game, kShootingGuard, height, record, quality);
}
void SetSFRatings(Game& game, int height, PlayerRecord& record, std::string_view quality) {
    Apply(game, kSmallForward, height, record, quality);
}
void SetPFRatings(Game& game, int height, PlayerRecord& record, std::string_view quality) {
    Apply(game, kPowerForward, height, record, quality);
}
void SetCRatings(Game& game, int height, PlayerRecord& record, std::string_view quality) {
    Apply(game, kCenter, height, record, quality);
}

void SetPositionRatings(Game& game, int position, int height, PlayerRecord& record,
                        std::string_view quality) {
    // The index is the code minus 1, so this order must match position::kPG through position::kC.
    static const PositionTemplate* const kTemplates[] = {&kPointGuard, &kShootingGuard,
                                                         &kSmallForward, &kPowerForward, &kCenter};
    if (position < 1 || position > 5) throw std::invalid_argument("No such position");
    Apply(game, *kTemplates[position - 1], height, record, quality);
}

/*
 * Computes a record's derived ratings, its position-weighted Overall and its scouted letter
 * grades. RateAndScoutPlayer sets the derived ratings, reseeds game.Rng and computes Overall. It
 * then builds ten base grade values and, only when a scout is given, perceives each one in
 * kDrawOrder, stores its letter and computes ScoutOverall. Every position-indexed table goes
 * through PositionRow, so any code outside 1 to 4 uses the center row.
 */
#include "people/RatingModel.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "people/Positions.h"
#include "people/ScoutedGrades.h"
#include "platform/Game.h"
#include "platform/Numeric.h"

namespace {

using P = PlayerRecord;
using Rating = std::int16_t PlayerRecord::*;

// Athletic composite weights by position: strength, quickness, jumping, endurance
// (on the skill scale) and their sum.
struct AthleticWeights {
    // In each row the divisor equals the sum of the four weights, so the composite is a weighted
    // mean. For PG, 0.2 + 1.0 + 0.7 + 0.3 = 2.2.
    double strength, quickness, jumping, endurance, divisor;
};
constexpr AthleticWeights kAthletic[5] = {
    {0.2, 1.0, 0.7, 0.3, 2.2},  // PG
    {0.2, 1.0, 0.7, 0.3, 2.2},  // SG
    {0.3, 0.6, 1.0, 0.3, 2.2},  // SF
    {0.7, 0.3, 0.7, 0.3, 2.0},  // PF
    {1.0, 0.1, 0.6, 0.3, 2.0},  // C
};

// Overall: the ratings that matter for a position, weighted, over the sum of weights.
struct OverallWeights {
    std::vector<std::pair<Rating, double>> terms;
    double divisor;
};
const OverallWeights kOverall[5] = {
    {{{&P::Jumpshot, 0.75},
      {&P::ThreePoint, 0.6},
      {&P::PerrDefense, 0.8},
      {&P::Handling, 0.8},
      {&P::Passing, 0.8},
      {&P::Quickness, 0.6}},
     4.35},
    {{{&P::Jumpshot, 0.8},
      {&P::ThreePoint, 0.8},
      {&P::PerrDefense, 0.8},
      {&P::Handling, 0.75},
      {&P::Passing, 0.6},
      {&P::Quickness, 0.6}},
     4.35},
    {{{&P::Jumpshot, 0.8},
      {&P::ThreePoint, 0.5},
      {&P::InScoring, 0.6},
      {&P::PerrDefense, 0.8},
      {&P::OffReb, 0.8},
      {&P::Quickness, 0.5}},
     4.0},
    {{{&P::Jumpshot, 0.6},
      {&P::InScoring, 0.8},
      {&P::PostDefense, 0.8},
      {&P::OffReb, 0.8},
      {&P::DefReb, 0.8},
      {&P::Passing, 0.4}},
     4.2},
    {{{&P::InScoring, 0.8},
      {&P::PostDefense, 0.8},
      {&P::OffReb, 0.8},
      {&P::DefReb, 0.8},
      {&P::Passing, 0.4},
      {&P::Strength, 0.5}},
     4.1},
};

// ScoutOverall of a created player, by grade: Athletic, Score (inside scoring),
// Shooting, OutsideShoot, PerrDefense, PostDefense, Handling, Passing, Rebound,
// Potential (which never counts).
constexpr ScoutOverallWeights kScoutOverall[5] = {
    {{0.3, 0.0, 0.7, 0.6, 0.8, 0.0, 1.0, 1.0, 0.1, 0.0}, 4.5},
    {{0.3, 0.0, 1.0, 1.0, 0.8, 0.0, 0.5, 0.6, 0.3, 0.0}, 4.5},
    {{0.3, 0.4, 0.8, 0.5, 0.5, 0.2, 0.4, 0.6, 0.8, 0.0}, 4.5},
    {{0.3, 1.0, 0.4, 0.1, 0.1, 1.0, 0.1, 0.3, 1.0, 0.0}, 4.3},
    {{0.3, 0.8, 0.2, 0.1, 0.0, 1.0, 0.0, 0.5, 1.0, 0.0}, 3.9},
};

// The order in which a created player's grades are drawn.
constexpr Grade kDrawOrder[kGradeCount] = {
    Grade::Athletic,    Grade::Score,    Grade::Shooting, Grade::OutsideShoot, Grade::PerrDefense,
    Grade::PostDefense, Grade::Handling, Grade::Passing,  Grade::Rebound,      Grade::Potential,
};

// Caps of the record form, in the order they apply.
constexpr Rating kCapped[] = {&P::Strength,    &P::OffAware,  &P::DefAware, &P::Handling,
                              &P::Passing,     &P::DefReb,    &P::OffReb,   &P::PerrDefense,
                              &P::PostDefense, &P::InScoring, &P::Jumpshot, &P::ThreePoint};

struct LetterStep {
    double above;
    const char* letter;
};
// The comparison is strict: 74 gives "B" and 74.5 gives "A". Steps are checked from the highest
// down.
constexpr LetterStep kSkillLetters[] = {{74, "A"}, {62, "B"}, {49, "C"}, {40, "D"}};
constexpr LetterStep kPotentialLetters[] = {{75, "A"}, {60, "B"}, {50, "C"}, {40, "D"}};

template <std::size_t N>
std::string Letter(const LetterStep (&steps)[N], double value) {
    for (const auto& step : steps)
        if (value > step.above) return step.letter;
    return "F";
}

}  // namespace

void SetDerivedRatings(PlayerRecord& r) {
    // Reach in inches above or below 76 is added directly to ShotBlock and the rebounding ratings.
    const double reach = static_cast<double>(r.Reach) - 76.0;
    // For example, Reach 80, PostDefense 60 and Jumping 50 give 45 + 12.5 + 4 = 61.5, which CInt
    // rounds half to even to 62.
    r.ShotBlock = CInt(0.75 * r.PostDefense + 0.25 * r.Jumping + reach);
    r.Steal = CInt(0.75 * r.PerrDefense + 0.25 * r.Quickness);
    r.OffRebounding =
        CInt(0.75 * r.Jumping + r.OffReb + 0.5 * r.Strength + 0.5 * r.Quickness + reach);
    r.DefRebounding =
        CInt(0.75 * r.Jumping + r.DefReb + 0.5 * r.Strength + 0.5 * r.Quickness + reach);
}

void ClampRatings(PlayerRecord& r) {
    for (Rating field : kCapped)
        if (r.*field > 100) r.*field = 100;
}

// The bounds are strict: a skill of 90 gets margin 7 and a skill of 30 gets 25.
int ScoutErrorMargin(int skill) {
    struct Band {
        int above;
        int margin;
    };
    static constexpr Band kBands[] = {{90, 5},  {80, 7},  {70, 10}, {60, 13},
                                      {50, 15}, {40, 18}, {30, 20}};
    for (const auto& band : kBands)
        if (skill > band.above) return band.margin;
    return 25;
}

std::string GradeLetter(double value) {
    return Letter(kSkillLetters, value);
}

std::string PotentialLetter(double value) {
    return Letter(kPotentialLetters, value);
}

double AthleticComposite(int position, int strength, int quickness, int jumping, int endurance) {
    const AthleticWeights& w = kAthletic[PositionRow(position)];
    // Only the weighted endurance is divided by 21, bringing an endurance of 1800 to 2149 down to
    // about 86 to 102.
    return (w.strength * strength + w.quickness * quickness + w.jumping * jumping +
            w.endurance * endurance / 21.0) /
           w.divisor;
}

double OverallRating(const PlayerRecord& r) {
    const OverallWeights& w = kOverall[PositionRow(r.PlayerPosition)];
    double sum = 0.0;
    for (const auto& [field, weight] : w.terms) sum += weight * r.*field;
    return sum / w.divisor;
}

void RateAndScoutPlayer(Game& game, PlayerRecord& r) {
    RateAndScoutPlayer(game, r, ScoutOfPlayer(game, r.Team));
}

void RateAndScoutPlayer(Game& game, PlayerRecord& r, const std::optional<ScoutSkills>& scout) {
    SetDerivedRatings(r);
    // The reseed comes after SetDerivedRatings and before every scouted draw. Overall itself draws
    // nothing.
    game.Rng.Randomize();
    r.Overall = OverallRating(r);

    std::array<double, kGradeCount> base{};
    base[static_cast<int>(Grade::Athletic)] =
        AthleticComposite(r.PlayerPosition, r.Strength, r.Quickness, r.Jumping, r.Endurance);
    base[static_cast<int>(Grade::Score)] = r.InScoring;
    base[static_cast<int>(Grade::Shooting)] = r.Jumpshot;
    base[static_cast<int>(Grade::OutsideShoot)] = r.ThreePoint;
    base[static_cast<int>(Grade::PerrDefense)] = (1.3 * r.PerrDefense + 0.7 * r.Quickness) / 2.0;
    base[static_cast<int>(Grade::PostDefense)] = (0.3 * r.Strength + 1.2 * r.PostDefense) / 1.5;
    base[static_cast<int>(Grade::Handling)] = r.Handling;
    base[static_cast<int>(Grade::Passing)] = r.Passing;
    // The sum of two integers is already whole, so this can still end in .5 after halving.
    base[static_cast<int>(Grade::Rebound)] = CInt(r.OffReb + r.DefReb) / 2.0;
    base[static_cast<int>(Grade::Potential)] = r.Potential;

    // Without a scout, Overall and the derived ratings are set, but the letter grades and
    // ScoutOverall keep their old values.
    if (!scout) return;

    std::array<double, kGradeCount> perceived{};
    for (Grade grade : kDrawOrder) {
        const int g = static_cast<int>(grade);
        perceived[g] = PerceiveGrade(game, grade, base[g], *scout);
        // The perceived value is kept for ScoutOverall. Only its letter is stored in the grade
        // field.
        r.*Info(grade).field = LetterOf(grade, perceived[g]);
    }
    r.ScoutOverall = WeightedScoutOverall(kScoutOverall, r.PlayerPosition, perceived);
}

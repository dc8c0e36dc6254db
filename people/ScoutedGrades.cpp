/*
 * Describes the ten scouted grades and gives the scout's view of them. kGrades ties each Grade to
 * its column, its PlayerRecord letter field, the scout skill behind it and its letter scale.
 * FindScout and ScoutOfPlayer load the grading scout. PerceiveGrade adds a random signed error
 * sized by that scout's skill, and LetterOf turns the result into a letter. WeightedScoutOverall
 * combines the perceived grades with a position's weights.
 */
#include "people/ScoutedGrades.h"

#include <cmath>

#include "people/Positions.h"
#include "people/RatingModel.h"
#include "platform/Game.h"

namespace {
using P = PlayerRecord;
using S = ScoutSkills;
// Info indexes this table by the enum value, so the rows must stay in Grade's order.
const GradeInfo kGrades[kGradeCount] = {
    {"AthleticGrade", &P::AthleticGrade, &S::Potential, false},
    {"ScoreGrade", &P::ScoreGrade, &S::Scoring, false},
    {"ShootingGrade", &P::ShootingGrade, &S::Scoring, false},
    {"OutsideShootGrade", &P::OutsideShootGrade, &S::Scoring, false},
    {"PerrDefenseGrade", &P::PerrDefenseGrade, &S::Defending, false},
    {"PostDefenseGrade", &P::PostDefenseGrade, &S::Defending, false},
    {"HandlingGrade", &P::HandlingGrade, &S::Handling, false},
    {"PassingGrade", &P::PassingGrade, &S::Handling, false},
    {"ReboundGrade", &P::ReboundGrade, &S::Rebounding, false},
    {"PotentialGrade", &P::PotentialGrade, &S::Potential, true},
};
}  // namespace

const GradeInfo& Info(Grade grade) {
    return kGrades[static_cast<int>(grade)];
}

std::optional<ScoutSkills> FindScout(Game& game, std::string_view school) {
    std::optional<ScoutSkills> scout;
    // Only the team's first Scout row by rowid is used. A team with no row leaves the optional
    // empty.
    game.Db().ForEach(
        "SELECT Potential, Scoring, Defending, Handling, Rebounding FROM Scout WHERE Team = ? "
        "ORDER BY rowid LIMIT 1",
        {std::string(school)}, [&](const RowView& r) {
            scout = ScoutSkills{r[0].AsInt32(), r[1].AsInt32(), r[2].AsInt32(), r[3].AsInt32(),
                                r[4].AsInt32()};
        });
    return scout;
}

std::optional<ScoutSkills> ScoutOfPlayer(Game& game, const std::string& team) {
    // For a recruit, whose Team is a region name, the user's school grades him.
    return FindScout(game, IsRegionName(team) ? game.UserSchool : team);
}

double PerceiveGrade(Game& game, Grade grade, double base, const ScoutSkills& scout) {
    const GradeInfo& info = Info(grade);
    const float margin = static_cast<float>(ScoutErrorMargin(scout.*info.skill));
    const float offset = info.potentialScale ? 7.0f : 5.0f;
    const float u1 = game.Rng.Rnd();
    const float u2 = game.Rng.Rnd();
    const float u3 = game.Rng.Rnd();
    const float plus = std::floor(margin * u2 + offset);
    const float minus = -std::floor(margin * u3 + offset);
    // The draw floor(10*u1+1) gives 1 to 10, and 6 to 10 pick the plus side, so each sign is taken
    // half the time. With margin 4, u2 of 0.5 and offset 5, the error is floor(7), which is +7.
    const float error = std::floor(10.0f * u1 + 1.0f) > 5.0f ? plus : minus;
    return base + static_cast<double>(error);
}

std::string LetterOf(Grade grade, double perceived) {
    return Info(grade).potentialScale ? PotentialLetter(perceived) : GradeLetter(perceived);
}

double WeightedScoutOverall(const ScoutOverallWeights (&table)[5], int position,
                            const std::array<double, kGradeCount>& perceived) {
    const ScoutOverallWeights& row = table[PositionRow(position)];
    double sum = 0.0;
    for (int g = 0; g < kGradeCount; ++g)
        if (row.weight[g] != 0.0) sum += row.weight[g] * perceived[g];
    return sum / row.divisor;
}

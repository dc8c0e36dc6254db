/*
 * Applies the rating model to a Player row that the caller has positioned and put in Edit.
 * ReadRatings copies the model's columns into a PlayerRecord, and every procedure here works on
 * that record. The procedures then write their results back as columns. GradePlayer runs
 * CalcCompositeRatings first and reads the row again before it computes Overall and draws the
 * letters. RegradeAllPlayers walks the whole table inside one transaction and commits only after
 * the last row.
 */
#include "people/StoredGrading.h"

#include <array>
#include <cstdint>

#include "people/PlayerRecord.h"
#include "people/Positions.h"
#include "people/RatingModel.h"
#include "people/ScoutedGrades.h"
#include "platform/Game.h"
#include "platform/Numeric.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Progress.h"

namespace {

using P = PlayerRecord;
using Rating = std::int16_t PlayerRecord::*;

// Pairs a column name with a pointer to the matching PlayerRecord field, so one loop can read
// every model column.
struct RatingColumn {
    const char* name;
    Rating field;
};
// The columns the model reads from a row.
constexpr RatingColumn kModelColumns[] = {
    {"PlayerPosition", &P::PlayerPosition},
    {"Potential", &P::Potential},
    {"Jumpshot", &P::Jumpshot},
    {"InScoring", &P::InScoring},
    {"ThreePoint", &P::ThreePoint},
    {"PerrDefense", &P::PerrDefense},
    {"PostDefense", &P::PostDefense},
    {"DefReb", &P::DefReb},
    {"OffReb", &P::OffReb},
    {"Handling", &P::Handling},
    {"Passing", &P::Passing},
    {"Jumping", &P::Jumping},
    {"Quickness", &P::Quickness},
    {"Endurance", &P::Endurance},
    {"Strength", &P::Strength},
    {"Reach", &P::Reach},
};

// Each value is read as a double and rounded by CInt, half to even, which throws outside the
// 16-bit range. Only these columns and Team are filled; every other field keeps its default.
PlayerRecord ReadRatings(const Recordset& rows) {
    PlayerRecord r;
    for (const auto& c : kModelColumns) r.*c.field = CInt(rows[c.name].AsDouble());
    r.Team = rows["Team"].AsText();
    return r;
}

// Caps of a stored row, in the order they apply.
struct Cap {
    const char* column;
    int cap;
};
// Endurance is capped at 2150 and every other column at 100.
constexpr Cap kRowCaps[] = {
    {"Strength", 100},     {"Endurance", 2150}, {"Quickness", 100}, {"Jumping", 100},
    {"Intelligence", 100}, {"OffAware", 100},   {"DefAware", 100},  {"Handling", 100},
    {"Passing", 100},      {"DefReb", 100},     {"OffReb", 100},    {"PerrDefense", 100},
    {"PostDefense", 100},  {"InScoring", 100},  {"Jumpshot", 100},  {"ThreePoint", 100},
};

// ScoutOverall of a stored row, by grade; the athletic value, the jump shot and the
// potential do not count here.
constexpr ScoutOverallWeights kRowScoutOverall[5] = {
    {{0.0, 0.7, 0.0, 0.6, 0.8, 0.0, 1.0, 1.0, 0.1, 0.0}, 4.2},
    {{0.0, 1.0, 0.0, 1.0, 0.8, 0.0, 0.5, 0.6, 0.3, 0.0}, 4.2},
    {{0.0, 1.0, 0.0, 0.5, 0.6, 0.2, 0.4, 0.7, 0.8, 0.0}, 4.2},
    {{0.0, 1.0, 0.0, 0.1, 0.1, 1.0, 0.1, 0.3, 1.0, 0.0}, 3.6},
    {{0.0, 0.8, 0.0, 0.1, 0.0, 1.0, 0.0, 0.5, 1.0, 0.0}, 3.4},
};

// The order in which a stored row's grades are drawn.
constexpr Grade kRowDrawOrder[kGradeCount] = {
    Grade::Athletic,    Grade::Score,    Grade::OutsideShoot, Grade::Shooting, Grade::PerrDefense,
    Grade::PostDefense, Grade::Handling, Grade::Passing,      Grade::Rebound,  Grade::Potential,
};

// The scoring composite a stored row's ScoreGrade is based on.
double ScoringComposite(const PlayerRecord& r) {
    // Guards average the two jump shots and wings add half of inside scoring. For an SF with
    // Jumpshot 60, ThreePoint 70 and InScoring 80 this gives (60 + 70 + 40) / 2.5 = 68. The
    // default branch covers C and any other position value.
    switch (r.PlayerPosition) {
        case position::kPG:
        case position::kSG:
            return (r.Jumpshot + r.ThreePoint) / 2.0;
        case position::kSF:
            return (r.Jumpshot + r.ThreePoint + 0.5 * r.InScoring) / 2.5;
        case position::kPF:
            return (0.75 * r.Jumpshot + r.InScoring) / 1.75;
        default:
            return (0.5 * r.Jumpshot + r.InScoring) / 1.5;
    }
}

// The athletic base for a row, taken from the position and its four physical ratings.
double Athletic(const PlayerRecord& r) {
    return AthleticComposite(r.PlayerPosition, r.Strength, r.Quickness, r.Jumping, r.Endurance);
}

}  // namespace

// Only these four derived columns are written back; anything else SetDerivedRatings fills in the
// local record is dropped.
void CalcCompositeRatings(Recordset& rows) {
    PlayerRecord r = ReadRatings(rows);
    SetDerivedRatings(r);
    rows.Set("ShotBlock", r.ShotBlock);
    rows.Set("Steal", r.Steal);
    rows.Set("OffRebounding", r.OffRebounding);
    rows.Set("DefRebounding", r.DefRebounding);
}

// Values are compared as doubles and assigned only when above the cap: an Endurance of 2200
// becomes 2150, while 2150 is left as it is.
void CapRatings(Recordset& rows) {
    for (const auto& c : kRowCaps)
        if (rows[c.column].AsDouble() > c.cap) rows.Set(c.column, c.cap);
}

void GradePlayer(Game& game, Recordset& rows) {
    CalcCompositeRatings(rows);
    // The generator is reseeded before any grade is drawn.
    game.Rng.Randomize();
    // The row is read again here, after the composite columns have been written.
    const PlayerRecord r = ReadRatings(rows);
    rows.Set("Overall", OverallRating(r));

    // One base value per Grade, indexed by the enum's value.
    std::array<double, kGradeCount> base{};
    base[static_cast<int>(Grade::Athletic)] = Athletic(r);
    base[static_cast<int>(Grade::Score)] = ScoringComposite(r);
    base[static_cast<int>(Grade::Shooting)] = r.Jumpshot;
    base[static_cast<int>(Grade::OutsideShoot)] = r.ThreePoint;
    base[static_cast<int>(Grade::PerrDefense)] = (r.PerrDefense + r.Quickness) / 2.0;
    base[static_cast<int>(Grade::PostDefense)] = (0.5 * r.Strength + r.PostDefense) / 1.5;
    base[static_cast<int>(Grade::Handling)] = r.Handling;
    base[static_cast<int>(Grade::Passing)] = r.Passing;
    // The sum of two whole ratings is already whole, so CInt only checks its range and a half
    // survives: 61 + 70 gives 65.5.
    base[static_cast<int>(Grade::Rebound)] = CInt(r.OffReb + r.DefReb) / 2.0;
    base[static_cast<int>(Grade::Potential)] = r.Potential;

    // A background player's row has no letters: there is nothing more to grade.
    if (!rows.HasField("ScoutOverall")) return;
    // A junior-college recruit's Team is a region: his letters come from the scout who
    // graded him, the user's, as at his creation.
    const auto scout = ScoutOfPlayer(game, r.Team);
    // Without a scout, the row keeps Overall but none of its letters change.
    if (!scout) return;

    // Grades are drawn in kRowDrawOrder, so the random draws are used up in that order; reordering
    // would change the letters drawn from the same seed.
    std::array<double, kGradeCount> perceived{};
    for (Grade grade : kRowDrawOrder) {
        const int g = static_cast<int>(grade);
        perceived[g] = PerceiveGrade(game, grade, base[g], *scout);
        rows.Set(Info(grade).column, LetterOf(grade, perceived[g]));
    }
    // Weighted by position from the perceived values, not from the bases.
    rows.Set("ScoutOverall", WeightedScoutOverall(kRowScoutOverall, r.PlayerPosition, perceived));
}

void RegradeAllPlayers(Game& game) {
    Database& db = game.Db();
    Transaction tx(db);
    game.Rng.Randomize();
    Recordset rows = db.OpenTable("Player");
    while (!rows.Eof()) {
        // Unlike GradePlayer, the Score base here is plain InScoring, not the scoring composite.
        const PlayerRecord r = ReadRatings(rows);
        // These three letters are drawn from the bases of a new player's grading.
        const std::pair<Grade, double> grades[] = {
            {Grade::Athletic, Athletic(r)},
            {Grade::Score, static_cast<double>(r.InScoring)},
            {Grade::Shooting, static_cast<double>(r.Jumpshot)},
        };
        const auto scout = ScoutOfPlayer(game, r.Team);
        // Every row is edited and updated, even one with no scout, whose letters stay unchanged.
        rows.Edit();
        if (scout)
            for (const auto& [grade, base] : grades)
                rows.Set(Info(grade).column,
                         LetterOf(grade, PerceiveGrade(game, grade, base, *scout)));
        StepProgress(game);
        rows.Update();
        rows.MoveNext();
    }
    tx.Commit();
}

/*
 * Applies a player's yearly growth and records what changed. DevelopPlayer reads a league player's
 * TrainPlayer plan and grows each trained rating through RatingGrowth, one draw per rating in
 * table order. It then adds Intelligence from summer school and one last draw, caps and regrades
 * the ratings, and moves him up a class. His report is either added to the caller's vector or
 * written at once through StoreDevelopmentNotes.
 */
#include "team/Development.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "people/StoredGrading.h"
#include "platform/Game.h"
#include "platform/Numeric.h"
#include "platform/db/Recordset.h"

namespace {

// The trained ratings in the order they grow (one draw each), with the training
// column that trains each and the room K its points are taken from.
struct TrainedRating {
    const char* rating;
    // The TrainPlayer column holding its training points: Rebounding feeds both rebound ratings,
    // and SummerSchool feeds both awareness ratings.
    const char* column;
    // K in P / (K - T): the closer the training points come to it, the faster the rating grows.
    int k;
    CoachingTerm term;
};
constexpr std::array<TrainedRating, 15> kTrainedRatings = {{
    {"Handling", "Handling", 25, CoachingTerm::Skill},
    {"Passing", "Passing", 25, CoachingTerm::Skill},
    {"PerrDefense", "PerDefense", 25, CoachingTerm::Skill},
    {"PostDefense", "PostDefense", 25, CoachingTerm::Skill},
    {"ThreePoint", "Threes", 25, CoachingTerm::Skill},
    {"Jumpshot", "Shooting", 25, CoachingTerm::Skill},
    {"InScoring", "InsideScoring", 25, CoachingTerm::Skill},
    {"OffReb", "Rebounding", 25, CoachingTerm::Skill},
    {"DefReb", "Rebounding", 25, CoachingTerm::Skill},
    {"Strength", "Strength", 25, CoachingTerm::Skill},
    {"Quickness", "Quickness", 25, CoachingTerm::Skill},
    {"Jumping", "Jumping", 25, CoachingTerm::Skill},
    {"Endurance", "Endurance", 25, CoachingTerm::Conditioning},
    {"OffAware", "SummerSchool", 40, CoachingTerm::Conditioning},
    {"DefAware", "SummerSchool", 40, CoachingTerm::Conditioning},
}};

// The letters the development report keeps from before the growth.
constexpr std::array<const char*, 9> kReportedLetters = {
    "ShootingGrade",    "AthleticGrade",    "ScoreGrade",   "OutsideShootGrade", "ReboundGrade",
    "PerrDefenseGrade", "PostDefenseGrade", "PassingGrade", "HandlingGrade"};

// A class moves up once a year; a new senior leaves for the draft after the season.
struct ClassStep {
    const char* from;
    const char* to;
    bool toDraft;
};
// Seniors have no step and keep their year; only a junior who turns senior is flagged for the
// draft.
constexpr std::array<ClassStep, 3> kClassSteps = {{
    {"Freshman", "Sophomore", false},
    {"Sophomore", "Junior", false},
    {"Junior", "Senior", true},
}};

int Floor(float v) {
    return static_cast<int>(std::floor(v));
}

}  // namespace

double RatingGrowth(int potential, int k, int trainingPoints, int factor, float r,
                    CoachingTerm term) {
    // Potential 50, K 25 and 5 training points give 50 / 20 = 2.5.
    const double base = static_cast<double>(potential) / (k - trainingPoints);
    const float f = static_cast<float>(factor);
    if (term == CoachingTerm::Skill) {
        // The divisor is floor((30 - factor) * r + 5), never below 5 while factor is at most 30.
        // Factor 20 with r 0.5 gives 20 / 10 = 2 more points.
        const float spread = static_cast<float>(30 - factor) * r + 5.0f;
        const float coaching = f / static_cast<float>(Floor(spread));
        return base + coaching;
    }
    // The divisor runs from 15 (r 0) to 43.5 (r near 1), so factor 20 with r 0.5 adds 20 / 30,
    // about 0.67.
    const double coaching = factor / (Floor(r * 20.0f + 10.0f) * 1.5);
    return base + coaching;
}

void DevelopPlayer(Game& game, Recordset& row, int factor, bool background,
                   std::vector<DevelopmentNote>* notes) {
    Database& db = game.Db();
    const int id = row["Id"].AsInt32();
    // The row is handed back in Edit, changed or not: the caller stores it.
    row.Edit();

    // Training points default to zero, so a background player grows with T 0.
    Params plan(kTrainedRatings.size(), Value(0));
    int summerSchool = 0;
    if (!background) {
        const Recordset training =
            db.Query("SELECT * FROM TrainPlayer WHERE PlayerId = ? LIMIT 1", {id});
        // Without a plan the player is left as he is.
        if (training.Eof()) return;
        for (std::size_t i = 0; i < kTrainedRatings.size(); ++i)
            plan[i] = training[kTrainedRatings[i].column];
        summerSchool = training["SummerSchool"].AsInt32();
    }

    Params before;
    for (const char* letter : kReportedLetters)
        if (!background) before.push_back(row[letter]);
    const int oldIntelligence = row["Intelligence"].AsInt32();

    const int potential = row["Potential"].AsInt32();
    for (std::size_t i = 0; i < kTrainedRatings.size(); ++i) {
        const TrainedRating& t = kTrainedRatings[i];
        const float r = game.Rng.Rnd();
        const double grown = row[t.rating].AsDouble() +
                             RatingGrowth(potential, t.k, plan[i].AsInt32(), factor, r, t.term);
        row.Set(t.rating, RoundHalfEven(grown));
    }
    const float r = game.Rng.Rnd();
    // Summer school 2 and r 0.7 give floor(2 + 3.5) = 5, so the gain is the summer school points
    // plus 0 to 4.
    row.Set("Intelligence", oldIntelligence + Floor(static_cast<float>(summerSchool) + r * 5.0f));

    CapRatings(row);
    GradePlayer(game, row);

    if (row["Redshirt"].AsInt32() != 1) {
        const std::string year = row["PlayerYear"].AsText();
        for (const ClassStep& step : kClassSteps) {
            if (!EqualsNoCase(year, step.from)) continue;
            row.Set("PlayerYear", step.to);
            if (step.toDraft && !background) row.Set("NBAFlag", 1);
            break;
        }
    }

    if (background) return;
    // The Intelligence gain is read after CapRatings and GradePlayer have run, from the row as it
    // will be stored.
    DevelopmentNote note{id, row["Intelligence"].AsInt32() - oldIntelligence, std::move(before)};
    if (notes) {
        notes->push_back(std::move(note));
    } else {
        // Without a vector, this single note is stored at once and replaces the player's earlier
        // report.
        StoreDevelopmentNotes(game, {note});
    }
}

void StoreDevelopmentNotes(Game& game, const std::vector<DevelopmentNote>& notes) {
    Database& db = game.Db();
    // Each player's last report goes, in slices of ids small enough for one statement.
    constexpr std::size_t kSlice = 500;
    for (std::size_t first = 0; first < notes.size(); first += kSlice) {
        const std::size_t end = std::min(notes.size(), first + kSlice);
        std::string marks;
        Params ids;
        for (std::size_t i = first; i < end; ++i) {
            marks += marks.empty() ? "?" : ", ?";
            ids.emplace_back(notes[i].id);
        }
        db.Execute("DELETE FROM Development WHERE PlayerId IN (" + marks + ")", ids);
    }
    // Every delete runs before any insert, so a player listed twice would keep two rows; that is
    // why each player appears only once.
    for (const DevelopmentNote& n : notes) {
        const Params& b = n.before;
        db.Execute(
            "INSERT INTO Development (PlayerId, StudyInc, PreShootingGrade, PreAthleticGrade, "
            "PreScoreGrade, PreOutsideShootGrade, PreReboundGrade, PrePerrDefenseGrade, "
            "PrePostDefenseGrade, PrePassingGrade, PreHandlingGrade) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {n.id, n.studyInc, b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7], b[8]});
    }
    // The numbered ?1 binds the one id in both places; a PlayerStats row that already exists is
    // kept as it is.
    for (const DevelopmentNote& n : notes)
        db.Execute(
            "INSERT INTO PlayerStats (Id) SELECT ?1 WHERE NOT EXISTS "
            "(SELECT 1 FROM PlayerStats WHERE Id = ?1)",
            {n.id});
}

/*
 * Generates the coaches, scouts and trainers of every league school. Generate walks the Team rows
 * in rowid order and numbers people from `start` to the kind's lastNumber at each school. For each
 * person it draws a name and a quality word, and sets the Team to the school itself or to the
 * candidate-prefixed name. Ids continue from the table's current maximum, in one transaction. The
 * kind's lambda fills ratings through Set*Ratings and stores the row through Save*. StaffLetter
 * turns a rating into a letter.
 */
#include "people/StaffGeneration.h"

#include <vector>

#include "people/NamePool.h"
#include "people/Positions.h"
#include "people/QualityWord.h"
#include "platform/Game.h"
#include "platform/ui/Progress.h"

namespace {

// A whole number from lo to hi.
struct Span {
    int lo, hi;
};
// The result is lo plus a draw over hi - lo + 1 values. {50, 69}, for example, spans 20 values.
std::int16_t Draw(Game& game, Span s) {
    return static_cast<std::int16_t>(s.lo + game.Rng.Int(static_cast<float>(s.hi - s.lo + 1)));
}

// Rating ranges by quality word, columns "Exc", "Good", "Average", "Poor".
constexpr Span kCoachRecruit[4] = {{70, 99}, {60, 99}, {50, 84}, {50, 69}};
constexpr Span kCoachDevelop[4] = {{65, 99}, {55, 99}, {50, 84}, {50, 74}};
constexpr Span kCoachGame[4] = {{60, 99}, {50, 99}, {50, 84}, {45, 69}};
constexpr Span kScoutPotential[4] = {{75, 104}, {60, 89}, {45, 74}, {30, 49}};
constexpr Span kScoutSkill[4] = {{70, 104}, {55, 89}, {40, 69}, {25, 49}};
constexpr Span kScoutEspionage[4] = {{70, 104}, {55, 89}, {40, 74}, {25, 49}};
constexpr Span kTrainerAbility[4] = {{75, 104}, {60, 89}, {45, 74}, {30, 49}};
constexpr Span kSalary[4] = {{25, 34}, {20, 29}, {15, 24}, {10, 19}};

// How each kind is drawn: K by the school's prestige (above 75, 65, 50, else), and
// the quality word from q = 1..K (q up to `exc` "Exc", up to `good` "Good", up to
// `average` "Average", above "Poor").
struct StaffKind {
    const char* table;
    int lastNumber;  // people numbered start..lastNumber per school
    int staffBelow;  // numbers below this are on staff, the rest candidates
    int k[4];
    int exc, good, average;
};
// Coaches with start 1 are numbered 1 to 4: numbers 1 and 2 go on staff and numbers 3 and 4 become
// candidates.
constexpr StaffKind kCoaches{"Coach", 4, 3, {30, 40, 50, 100}, 19, 37, 65};
// Scout and trainer numbers from 1 up are never below staffBelow 1, so with start 1 both become
// candidates. Only a number 0 lands on staff.
constexpr StaffKind kScouts{"Scout", 2, 1, {30, 40, 60, 100}, 17, 37, 65};
constexpr StaffKind kTrainers{"Trainer", 2, 1, {40, 50, 60, 100}, 15, 35, 65};

std::string StaffQuality(Game& game, const StaffKind& kind, double prestige) {
    // A coach at prestige 70 gets k 40, so q runs 1 to 40. q up to 19 is "Exc", up to 37 "Good"
    // and 38 to 40 "Average", so such a coach is never "Poor".
    const int k = prestige > 75   ? kind.k[0]
                  : prestige > 65 ? kind.k[1]
                  : prestige > 50 ? kind.k[2]
                                  : kind.k[3];
    const int q = game.Rng.Int(static_cast<float>(k), 1);
    if (q <= kind.exc) return quality::kExc;
    if (q <= kind.good) return quality::kGood;
    if (q <= kind.average) return quality::kAverage;
    return quality::kPoor;
}

std::int16_t NextStaffId(Game& game, const StaffKind& kind) {
    const Value max = game.Db().Scalar(std::string("SELECT max(Id) FROM ") + kind.table);
    // An empty table makes the maximum null, so numbering starts at 1.
    return static_cast<std::int16_t>(max.IsNull() ? 1 : max.AsInt() + 1);
}

struct School {
    std::string name;
    double prestige;
};
std::vector<School> Schools(Game& game) {
    std::vector<School> schools;
    game.Db().ForEach("SELECT SchoolName, Prestige FROM Team ORDER BY rowid", {},
                      [&](const RowView& r) {
                          schools.push_back({r[0].AsText(), r[1].AsDouble()});
                      });
    return schools;
}

// The generator all three kinds share: `make` fills and stores one person.
template <typename Make>
void Generate(Game& game, const StaffKind& kind, int start, Make make) {
    Transaction tx(game.Db());
    std::int16_t id = NextStaffId(game, kind);
    NamePool names(game);
    // Every school of the league draws several names.
    names.ReadWhole();
    game.Rng.Randomize();
    for (const School& school : Schools(game)) {
        for (int i = start; i <= kind.lastNumber; ++i) {
            const std::string name = names.Draw().Full();
            const std::string quality = StaffQuality(game, kind, school.prestige);
            // Numbers at or above staffBelow get kCandidatePrefix in front of the school name,
            // which keeps them off that school's staff.
            const std::string team =
                i < kind.staffBelow ? school.name : kCandidatePrefix + school.name;
            make(name, quality, team, id);
            // The id keeps rising across schools, so every person in one run gets a distinct id.
            id = static_cast<std::int16_t>(id + 1);
        }
    }
    tx.Commit();
}

}  // namespace

void SetCoachRatings(Game& game, const std::string& quality, CoachRecord& c) {
    // An unknown quality leaves every rating as it was, but a recruiting region is still drawn.
    if (const int q = QualityColumn(quality); q >= 0) {
        c.RecruitAbility = Draw(game, kCoachRecruit[q]);
        c.PGDev = Draw(game, kCoachDevelop[q]);
        c.SGDev = Draw(game, kCoachDevelop[q]);
        c.SFDev = Draw(game, kCoachDevelop[q]);
        c.PFDev = Draw(game, kCoachDevelop[q]);
        c.CDev = Draw(game, kCoachDevelop[q]);
        c.OffCoach = Draw(game, kCoachGame[q]);
        c.DefCoach = Draw(game, kCoachGame[q]);
        c.Salary = Draw(game, kSalary[q]);
    }
    // A quarter each: 1..25 South, 26..50 Midwest, 51..75 East, 76..100 West.
    const int r = game.Rng.Int(100, 1);
    // Each region covers a quarter of 1 to 100, checked from the top down.
    c.RecruitRegion = r > 75 ? "West" : r > 50 ? "East" : r > 25 ? "Midwest" : "South";
}

void SetScoutRatings(Game& game, const std::string& quality, ScoutRecord& s) {
    const int q = QualityColumn(quality);
    // An unknown quality returns with the scout's ratings untouched.
    if (q < 0) return;
    s.Potential = Draw(game, kScoutPotential[q]);
    s.Defending = Draw(game, kScoutSkill[q]);
    s.Handling = Draw(game, kScoutSkill[q]);
    s.Rebounding = Draw(game, kScoutSkill[q]);
    s.Scoring = Draw(game, kScoutSkill[q]);
    s.Espionage = Draw(game, kScoutEspionage[q]);
    s.Salary = Draw(game, kSalary[q]);
}

void SetTrainerRatings(Game& game, const std::string& quality, TrainerRecord& t) {
    const int q = QualityColumn(quality);
    if (q < 0) return;
    t.Ability = Draw(game, kTrainerAbility[q]);
    t.Salary = Draw(game, kSalary[q]);
}

void SaveCoach(Game& game, const CoachRecord& c) {
    game.Db().Execute(
        "INSERT INTO Coach (Id, Name, Ambition, RecruitRegion, PGDev, SGDev, SFDev, "
        "RecruitAbility, PFDev, CDev, OffCoach, DefCoach, Salary, Team) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {c.Id, c.Name, c.Ambition, c.RecruitRegion, c.PGDev, c.SGDev, c.SFDev, c.RecruitAbility,
         c.PFDev, c.CDev, c.OffCoach, c.DefCoach, c.Salary, c.Team});
}

void SaveScout(Game& game, const ScoutRecord& s) {
    game.Db().Execute(
        "INSERT INTO Scout (Id, Name, Potential, Defending, Handling, Rebounding, Espionage, "
        "Salary, Scoring, Team) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {s.Id, s.Name, s.Potential, s.Defending, s.Handling, s.Rebounding, s.Espionage, s.Salary,
         s.Scoring, s.Team});
}

void SaveTrainer(Game& game, const TrainerRecord& t) {
    game.Db().Execute(
        "INSERT INTO Trainer (Id, Name, Ability, Salary, Team) VALUES (?, ?, ?, ?, ?)",
        {t.Id, t.Name, t.Ability, t.Salary, t.Team});
}

void CreateCoaches(Game& game, int start) {
    Generate(game, kCoaches, start,
             [&](const std::string& name, const std::string& quality, const std::string& team,
                 std::int16_t id) {
                 CoachRecord c;
                 c.Name = name;
                 // Ambition is drawn before the ratings, so that draw comes first in the random
                 // sequence.
                 c.Ambition = DrawDrive(game, quality);
                 c.Team = team;
                 SetCoachRatings(game, quality, c);
                 c.Id = id;
                 // Progress advances once per person, just before that person is stored.
                 StepProgress(game);
                 SaveCoach(game, c);
             });
}

void CreateScouts(Game& game, int start) {
    Generate(game, kScouts, start,
             [&](const std::string& name, const std::string& quality, const std::string& team,
                 std::int16_t id) {
                 ScoutRecord s;
                 s.Name = name;
                 s.Team = team;
                 SetScoutRatings(game, quality, s);
                 s.Id = id;
                 StepProgress(game);
                 SaveScout(game, s);
             });
}

void CreateTrainers(Game& game, int start) {
    Generate(game, kTrainers, start,
             [&](const std::string& name, const std::string& quality, const std::string& team,
                 std::int16_t id) {
                 TrainerRecord t;
                 t.Name = name;
                 t.Team = team;
                 SetTrainerRatings(game, quality, t);
                 t.Id = id;
                 StepProgress(game);
                 SaveTrainer(game, t);
             });
}

std::string StaffLetter(int value) {
    struct Step {
        int above;
        const char* letter;
    };
    static constexpr Step kSteps[] = {{80, "A"}, {70, "B"}, {55, "C"}, {40, "D"}};
    for (const auto& step : kSteps)
        if (value > step.above) return step.letter;
    return "F";
}

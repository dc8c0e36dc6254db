/*
 * Exercises staff generation: filling every school with coaches, scouts and trainers plus
 * candidates, drawing each person's quality word from the school's prestige, and setting ratings
 * and salary inside that word's ranges. Called with 0 at a new career, the create functions give
 * each school its staff and two candidates. The off-season calls with 1 or 3 add only the two
 * candidates. A candidate is a row whose Team is 'Looking at ' followed by a school name.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "PeopleTestUtil.h"
#include "people/StaffGeneration.h"
#include "platform/db/Recordset.h"
#include "support/TestGame.h"

namespace {

TEST(Staff, ANewCareerGivesEverySchoolItsStaffAndTwoCandidatesOfEachKind) {
    PeopleWorld w;
    CreateScouts(*w.game, 0);
    CreateCoaches(*w.game, 0);
    CreateTrainers(*w.game, 0);
    const auto schools = w.Count("SELECT count(*) FROM Team");
    // Five coaches per school are 3 staff and 2 candidates; scouts and trainers are 1 staff and 2
    // candidates each.
    EXPECT_EQ(w.Count("SELECT count(*) FROM Coach"), 5 * schools);
    EXPECT_EQ(w.Count("SELECT count(*) FROM Scout"), 3 * schools);
    EXPECT_EQ(w.Count("SELECT count(*) FROM Trainer"), 3 * schools);
    struct Kind {
        const char* table;
        int staff;
    };
    for (const Kind& k : {Kind{"Coach", 3}, Kind{"Scout", 1}, Kind{"Trainer", 1}}) {
        const std::string t = k.table;
        EXPECT_EQ(w.Count("SELECT min(Id) FROM " + t), 1);
        // A minimum of 1 and a maximum equal to the count means Ids run from 1 to n with no gap or
        // repeat.
        EXPECT_EQ(w.Count("SELECT max(Id) FROM " + t), w.Count("SELECT count(*) FROM " + t));
        // Counts the schools with exactly k.staff staff and exactly two candidates; that must be
        // every school.
        EXPECT_EQ(w.Count("SELECT count(*) FROM Team s WHERE (SELECT count(*) FROM " + t +
                              " WHERE Team = s.SchoolName) = ? AND (SELECT count(*) FROM " + t +
                              " WHERE Team = 'Looking at ' || s.SchoolName) = 2",
                          {k.staff}),
                  schools)
            << t;
        // The staff windows look candidates up as "Looking At ": text ignores case.
        EXPECT_EQ(w.Count("SELECT count(*) FROM " + t + " WHERE Team = 'Looking At ' || ?",
                          {"Kettlegate State"}),
                  2);
    }
    // Ids run in Team order: the first school's coaches are 1 to 5.
    const std::string first = w.db().Scalar("SELECT SchoolName FROM Team ORDER BY rowid").AsText();
    // Both the staff and the candidates of the first school fall within Ids 1 to 5, so a school's
    // people are numbered together before the next school's.
    EXPECT_EQ(w.Count("SELECT count(*) FROM Coach WHERE Id <= 5 AND Team IN (?, 'Looking at ' "
                      "|| ?)",
                      {first, first}),
              5);
    // These bounds hold for every word: a salary from Poor's 10 to Exc's 34, one of four regions,
    // a name containing a space, and no offensive points yet.
    EXPECT_EQ(w.Count("SELECT count(*) FROM Coach WHERE Salary NOT BETWEEN 10 AND 34 OR "
                      "RecruitRegion NOT IN ('West', 'Midwest', 'East', 'South') OR Name NOT "
                      "LIKE '% %' OR OffPoints <> 0"),
              0);
}

TEST(Staff, PrestigiousSchoolsDrawBetterPeople) {
    PeopleWorld w;
    // Prestige 80 is above every coach and scout bound, so only the two best words can be drawn.
    w.db().Execute("UPDATE Team SET Prestige = 80");
    CreateCoaches(*w.game, 0);
    CreateScouts(*w.game, 0);
    // Only "Exc" (q 1 to 19) and "Good" (q 20 to 30): no coach below the "Good" ranges.
    EXPECT_EQ(w.Count("SELECT count(*) FROM Coach WHERE RecruitAbility < 60 OR Salary < 20 OR "
                      "OffCoach < 50 OR PGDev < 55 OR Ambition < 25"),
              0);
    EXPECT_GT(w.Count("SELECT count(*) FROM Coach WHERE Salary >= 25"), 0);
    EXPECT_EQ(w.Count("SELECT count(*) FROM Scout WHERE Potential < 60 OR Salary < 20"), 0);
    // Only Exc reaches past 100 (75 to 104), so this proves at least one Exc scout was drawn.
    EXPECT_GT(w.Count("SELECT count(*) FROM Scout WHERE Potential > 100"), 0)
        << "an excellent scout may be rated above 100";

    // At a new career every school still has the default prestige, 0: the last band.
    PeopleWorld low;
    CreateTrainers(*low.game, 0);
    // A salary under 15 is Poor only, and 25 or more is Exc or Good, so prestige 0 still draws
    // both the bottom and the top words.
    EXPECT_GT(low.Count("SELECT count(*) FROM Trainer WHERE Salary < 15"), 0);
    EXPECT_GT(low.Count("SELECT count(*) FROM Trainer WHERE Salary >= 25"), 0);
}

// The worst quality word a school's people can be drawn with, told by salary: "Exc"
// and "Good" earn 20 or more, "Average" 15 to 24, "Poor" 10 to 19.
enum class Worst { Good, Average, Poor };

TEST(Staff, TheQualityBandTurnsAtItsPrestigeBounds) {
    struct Case {
        const char* kind;
        int prestige;
        Worst worst;
    };
    const Case cases[] = {
        // Coaches: K 30 above 75, 40 above 65, 50 above 50, else 100.
        {"Coach", 76, Worst::Good},
        {"Coach", 75, Worst::Average},
        {"Coach", 51, Worst::Average},
        {"Coach", 50, Worst::Poor},
        // Scouts: K 30, 40, 60, 100.
        {"Scout", 76, Worst::Good},
        {"Scout", 75, Worst::Average},
        {"Scout", 51, Worst::Average},
        {"Scout", 50, Worst::Poor},
        // Trainers: K 40, 50, 60, 100, and an "Average" trainer from q 36 on.
        {"Trainer", 76, Worst::Average},
        {"Trainer", 51, Worst::Average},
        {"Trainer", 50, Worst::Poor},
    };
    // One world serves every case. Each case clears its own table and resets every school's
    // prestige before creating, so earlier cases leave nothing behind.
    PeopleWorld w;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.prestige));
        const std::string table = c.kind;
        w.db().Execute("DELETE FROM " + table);
        w.db().Execute("UPDATE Team SET Prestige = ?", {c.prestige});
        if (table == "Coach") CreateCoaches(*w.game, 0);
        if (table == "Scout") CreateScouts(*w.game, 0);
        if (table == "Trainer") CreateTrainers(*w.game, 0);
        const auto below = [&](int salary) {
            return w.Count("SELECT count(*) FROM " + table + " WHERE Salary < ?", {salary});
        };
        // A salary under 20 shows a word below Good, and one under 15 shows Poor. For example,
        // Coach at 75 must have some salaries under 20 but none under 15.
        EXPECT_EQ(below(20) > 0, c.worst != Worst::Good);
        EXPECT_EQ(below(15) > 0, c.worst == Worst::Poor);
    }
}

TEST(Staff, RatingsAndSalaryStayInTheRangesOfTheirWord) {
    struct Range {
        int lo, hi;
    };
    struct Case {
        const char* word;
        Range recruit, develop, game, scoutPotential, scoutSkill, espionage, trainer, salary;
    };
    const Case cases[] = {
        {"Exc", {70, 99}, {65, 99}, {60, 99}, {75, 104}, {70, 104}, {70, 104}, {75, 104}, {25, 34}},
        {"Good", {60, 99}, {55, 99}, {50, 99}, {60, 89}, {55, 89}, {55, 89}, {60, 89}, {20, 29}},
        {"Average", {50, 84}, {50, 84}, {50, 84}, {45, 74}, {40, 69}, {40, 74}, {45, 74}, {15, 24}},
        {"Poor", {50, 69}, {50, 74}, {45, 69}, {30, 49}, {25, 49}, {25, 49}, {30, 49}, {10, 19}},
    };
    TestGame t;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        // Every value seen, by the range it must fill exactly.
        std::map<const Range*, std::pair<int, int>> seen;
        // try_emplace seeds a range with its first value, and later values only widen it. The key
        // is the range's address, so a range shared by several ratings collects into one entry.
        // Examples are game for OffCoach and DefCoach, or salary for all three kinds.
        const auto see = [&](const Range& range, int value) {
            auto [it, fresh] = seen.try_emplace(&range, value, value);
            it->second.first = std::min(it->second.first, value);
            it->second.second = std::max(it->second.second, value);
        };
        // Each range must be filled to its exact bounds over 3000 draws. Any value outside it
        // fails, and so does a bound that is never drawn.
        for (int i = 0; i < 3000; ++i) {
            CoachRecord coach;
            SetCoachRatings(*t.game, c.word, coach);
            see(c.recruit, coach.RecruitAbility);
            for (int dev : {coach.PGDev, coach.SGDev, coach.SFDev, coach.PFDev, coach.CDev})
                see(c.develop, dev);
            see(c.game, coach.OffCoach);
            see(c.game, coach.DefCoach);
            see(c.salary, coach.Salary);
            ScoutRecord scout;
            SetScoutRatings(*t.game, c.word, scout);
            see(c.scoutPotential, scout.Potential);
            for (int skill : {scout.Scoring, scout.Defending, scout.Handling, scout.Rebounding})
                see(c.scoutSkill, skill);
            see(c.espionage, scout.Espionage);
            see(c.salary, scout.Salary);
            TrainerRecord trainer;
            SetTrainerRatings(*t.game, c.word, trainer);
            see(c.trainer, trainer.Ability);
            see(c.salary, trainer.Salary);
        }
        for (const auto& [range, minMax] : seen) {
            EXPECT_EQ(minMax.first, range->lo);
            EXPECT_EQ(minMax.second, range->hi);
        }
    }
}

TEST(Staff, TheOffSeasonRefreshGivesTwoNewCandidatesAboveTheHighestId) {
    PeopleWorld w;
    CreateCoaches(*w.game, 0);
    CreateScouts(*w.game, 0);
    CreateTrainers(*w.game, 0);
    // One candidate hired, one assistant set free; then every candidate and free agent goes.
    const auto hired = w.Count("SELECT max(Id) FROM Coach WHERE Team LIKE 'Looking%'");
    w.db().Execute("UPDATE Coach SET Team = 'Kettlegate State' WHERE Id = ?", {hired});
    w.db().Execute("UPDATE Coach SET Team = 'Looking At FA' WHERE Id = 1");
    for (const char* table : {"Coach", "Scout", "Trainer"})
        w.db().Execute(std::string("DELETE FROM ") + table + " WHERE Team LIKE 'Looking%'");
    const auto schools = w.Count("SELECT count(*) FROM Team");
    const auto coaches = w.Count("SELECT count(*) FROM Coach");
    const auto highest = w.Count("SELECT max(Id) FROM Coach");

    // Nonzero counts make these calls the refresh: each school gains two candidates and no staff.
    CreateScouts(*w.game, 1);
    CreateCoaches(*w.game, 3);
    CreateTrainers(*w.game, 1);
    EXPECT_EQ(w.Count("SELECT count(*) FROM Coach"), coaches + 2 * schools);
    // New Ids start right after the highest remaining Id.
    EXPECT_EQ(w.Count("SELECT min(Id) FROM Coach WHERE Team LIKE 'Looking%'"), highest + 1);
    EXPECT_EQ(w.Count("SELECT count(*) FROM Coach WHERE Team = 'Kettlegate State'"), 3);
    EXPECT_EQ(w.Count("SELECT count(*) FROM Scout WHERE Team LIKE 'Looking at %'"), 2 * schools);
    // Exactly one trainer per school is staff; all the others are candidates.
    EXPECT_EQ(w.Count("SELECT count(*) FROM Trainer WHERE Team NOT LIKE 'Looking at %'"), schools);
}

TEST(Staff, LetterOfAStaffRating) {
    // Letters turn just above 80, 70, 55 and 40: 81 is A but 80 is B, and 41 is D but 40 is F.
    const std::pair<int, const char*> cases[] = {{104, "A"}, {81, "A"}, {80, "B"}, {71, "B"},
                                                 {70, "C"},  {56, "C"}, {55, "D"}, {41, "D"},
                                                 {40, "F"},  {0, "F"}};
    for (const auto& [value, letter] : cases) EXPECT_EQ(StaffLetter(value), letter) << value;
}

TEST(Staff, AnUnknownWordSetsNoRatings) {
    TestGame t;
    CoachRecord c;
    // "Great" is none of the four words, so the ratings stay at their zero defaults.
    SetCoachRatings(*t.game, "Great", c);
    EXPECT_EQ(c.RecruitAbility, 0);
    EXPECT_EQ(c.Salary, 0);
    EXPECT_FALSE(c.RecruitRegion.empty()) << "a coach still gets his region";
    ScoutRecord s;
    SetScoutRatings(*t.game, "Great", s);
    EXPECT_EQ(s.Potential, 0);
}

}  // namespace

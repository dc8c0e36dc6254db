/*
 * Tests CPU recruiting target selection at three levels. RankPositionNeeds turns five position
 * values into need ranks. FindTargetCandidates picks one school's candidates from recruits already
 * sorted by overall. SelectCPURecruits writes every school's choices into the TeamRecruit and
 * RecruitDecision tables of a RecruitingCareer database. The Search helper builds in-memory inputs
 * for the middle level, while the last three tests run the full selection and check the stored
 * rows with SQL.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/ui/Progress.h"
#include "recruiting/CpuTargets.h"
#include "recruiting/RecruitingWorld.h"

namespace {

// Ranks start at 1 for the largest value. Ties share a rank and the following rank is skipped, so
// {80, 80, 75, 70, 70} gives 1, 1, 3, 4, 4, and four zeros below a 90 all rank 2.
TEST(RankPositionNeeds, EqualValuesShareARankAndSkipTheNext) {
    struct Case {
        std::array<double, 5> values;
        std::array<int, 5> ranks;
    };
    for (const Case& c :
         {Case{{80, 80, 75, 70, 70}, {1, 1, 3, 4, 4}}, Case{{60, 60, 60, 60, 60}, {1, 1, 1, 1, 1}},
          Case{{50, 60, 70, 80, 90}, {5, 4, 3, 2, 1}}, Case{{0, 0, 0, 0, 90}, {2, 2, 2, 2, 1}}})
        EXPECT_EQ(RankPositionNeeds(c.values), c.ranks);
}

// A made-up class for one school: its needs come from `top`.
struct Search {
    // Values 90 down to 50 give positions 1 to 5 needs 1 to 5. The tests below match a recruit's
    // area against "North Bay" and its region against "West".
    TargetSchool school{"Hill State", "North Bay", "West", {90, 80, 70, 60, 50}};
    std::vector<TargetRecruit> recruits;
    int Add(int position, double overall, const char* type, const char* t1, const char* t2 = "",
            const char* t3 = "", const char* area = "Far", const char* region = "East") {
        // Ids start at 1 in insertion order, so a test can name a recruit by the value Add
        // returned even after Run reorders the vector.
        const int id = static_cast<int>(recruits.size()) + 1;
        // The aggregate order is id, position, overall, region, type, area, then the three school
        // choices; note that region comes before type and area here although Add takes area first.
        recruits.push_back({id, position, overall, region, type, area, t1, t2, t3});
        return id;
    }
    std::vector<int> Run() {
        // Candidates are fed in descending overall order. stable_sort keeps equal overalls in
        // insertion order, and because it sorts the stored vector in place, a second Run sees the
        // same order and gives the same list.
        std::stable_sort(
            recruits.begin(), recruits.end(),
            [](const TargetRecruit& a, const TargetRecruit& b) { return a.overall > b.overall; });
        return FindTargetCandidates(school, recruits);
    }
};

TEST(TargetPasses, FirstWishExcellentComesBeforeAnyAverage) {
    Search s;
    // PG is the strongest position (need 1), C the weakest (need 5).
    const int avg = s.Add(5, 80, "Average", "Hill State");
    const int exc = s.Add(1, 60, "Exc", "Hill State");
    const int third = s.Add(5, 99, "Exc", "X", "Y", "hill state");
    const int second = s.Add(5, 70, "Good", "X", "Hill State");
    // The pass decides order before overall does: exc (60) comes ahead of avg (80) as a
    // first-choice excellent recruit, then avg as a first-choice average, then the second-choice
    // good recruit, while third, at 99, is left out.
    EXPECT_EQ(s.Run(), (std::vector<int>{exc, avg, second}))
        << "an excellent recruit naming the school only third is never a target";
    (void)third;
}

TEST(TargetPasses, AllEqualNeedsTakeOnlyThePassesForStrongPositions) {
    Search s;
    // Equal values rank every position 1, so only passes open to rank-1 needs can add anyone.
    s.school.top = {70, 70, 70, 70, 70};
    const int a1 = s.Add(2, 80, "Average", "Hill State");            // pass 6
    const int g3 = s.Add(3, 75, "Good", "X", "Y", "Hill State");     // pass 7
    const int a3 = s.Add(3, 74, "Average", "X", "Y", "Hill State");  // pass 7
    s.Add(4, 90, "Good", "X", "Y", "Z", "North Bay");                // pass 8 needs rank 4
    // Inside the passes the sorted overalls 80, 75, 74 set the order. The 90-overall local recruit
    // is dropped because its pass needs rank 4 and every rank here is 1.
    EXPECT_EQ(s.Run(), (std::vector<int>{a1, g3, a3}));
}

TEST(TargetPasses, OthersFillOnlyWhatTheAdmirersLeave) {
    Search s;
    // Need 4 and 5 at PF and C.
    const int area = s.Add(5, 70, "Good", "X", "Y", "Z", "North Bay", "West");
    const int region = s.Add(4, 80, "Average", "X", "Y", "Z", "Elsewhere", "West");
    s.Add(5, 95, "Exc", "X", "Y", "Z", "North Bay", "West");   // excellent: never
    s.Add(3, 95, "Good", "X", "Y", "Z", "North Bay", "West");  // need 3: no
    s.Add(5, 95, "Good", "X", "Y", "Z", "Far", "East");        // elsewhere
    // area is listed ahead of region despite its lower overall (70 against 80), so a recruit from
    // the school's area is taken in an earlier pass than one who only shares its region.
    EXPECT_EQ(s.Run(), (std::vector<int>{area, region}));

    Search full;
    // Nine first-choice good point guards with overalls 60 down to 52 get ids 1 to 9. The local
    // centre added last has id 10 and the highest overall.
    for (int i = 0; i < 9; ++i) full.Add(1, 60 - i, "Good", "Hill State");
    full.Add(5, 99, "Good", "X", "Y", "Z", "North Bay", "West");
    EXPECT_EQ(full.Run().size(), 9u);
    // Ten eligible recruits yield nine. The local recruit sorts first yet is absent, so the
    // admirers' passes fill every place before a locality pass gets one.
    EXPECT_EQ(full.Run().back(), 9) << "the ninth admirer, not the local player";
}

TEST(SelectCPURecruits, ComputerSchoolsGetFiveTargetsAndTheirBackups) {
    RecruitingCareer t;
    StartProgress(t.g(), ProgressWindow::Message, "CPU Recruiting", 300);
    SelectCPURecruits(t.g());
    const int computer = t.Int("SELECT count(*) FROM Team WHERE Owner = 'Computer'");
    // One TeamRecruit row per non-user team, checked against the number of computer-owned teams.
    EXPECT_EQ(t.Int("SELECT count(*) FROM TeamRecruit WHERE Team <> ?", {t.user()}), computer);
    EXPECT_EQ(t.Int("SELECT count(*) FROM RecruitDecision WHERE Team <> ?", {t.user()}),
              5 * computer);
    // Counts any team whose decisions are not exactly RecruitNo 1 to 5, once each. The user's team
    // has no rows, so it never enters the grouping.
    EXPECT_EQ(t.Int("SELECT count(*) FROM (SELECT Team FROM RecruitDecision GROUP BY Team "
                    "HAVING count(*) <> 5 OR min(RecruitNo) <> 1 OR max(RecruitNo) <> 5 OR "
                    "count(DISTINCT RecruitNo) <> 5)"),
              0);
    EXPECT_EQ(t.Int("SELECT count(*) FROM RecruitDecision WHERE Team = ?", {t.user()}), 0)
        << "the player's list is his own";
    // Slots 1 to 5 of TeamRecruit are the rows.
    EXPECT_EQ(t.Int("SELECT count(*) FROM RecruitDecision d JOIN TeamRecruit r ON r.Team = d.Team "
                    "WHERE d.PlayerID <> CASE d.RecruitNo WHEN 1 THEN r.Recruit1 WHEN 2 THEN "
                    "r.Recruit2 WHEN 3 THEN r.Recruit3 WHEN 4 THEN r.Recruit4 ELSE r.Recruit5 END"),
              0);
    EXPECT_EQ(t.Int("SELECT count(*) FROM RecruitDecision d JOIN Player p ON p.Id = d.PlayerID "
                    "WHERE p.NBAFlag = 1"),
              0);
    // At least one real pick, so the checks above cannot pass on rows that are all PlayerID 0.
    EXPECT_GT(t.Int("SELECT count(*) FROM RecruitDecision WHERE PlayerID > 0"), 0);
}

TEST(SelectCPURecruits, UnderAutoSimThePlayersListIsToppedUpWithRealCandidates) {
    RecruitingCareer t;
    // The user starts with two ranked picks. TeamRecruit is replaced so that Recruit1 and Recruit2
    // hold 7 and 8, values that do not match those picks.
    const std::vector<int> cls = t.ClassByOverall();
    t.db().Execute("INSERT INTO RecruitDecision (Team, PlayerID, RecruitNo) VALUES (?, ?, 1)",
                   {t.user(), cls[0]});
    t.db().Execute("INSERT INTO RecruitDecision (Team, PlayerID, RecruitNo) VALUES (?, ?, 2)",
                   {t.user(), cls[1]});
    t.db().Execute("DELETE FROM TeamRecruit WHERE Team = ?", {t.user()});
    t.db().Execute("INSERT INTO TeamRecruit (Team, Recruit1, Recruit2) VALUES (?, 7, 8)",
                   {t.user()});
    // With AutoSimRunning set, the user's school is handled too, and its list is brought up to
    // five.
    t.g().AutoSimRunning = true;
    SelectCPURecruits(t.g());
    EXPECT_EQ(t.Ints("SELECT RecruitNo FROM RecruitDecision WHERE Team = ? ORDER BY RecruitNo",
                     {t.user()}),
              (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(t.Int("SELECT count(DISTINCT PlayerID) FROM RecruitDecision WHERE Team = ? AND "
                    "PlayerID > 0",
                    {t.user()}),
              5);
    // Existing Recruit1 and Recruit2 are kept even though they disagree with decisions 1 and 2,
    // while Recruit3 takes the newly chosen third player.
    EXPECT_EQ(t.Int("SELECT Recruit1 FROM TeamRecruit WHERE Team = ?", {t.user()}), 7);
    EXPECT_EQ(t.Int("SELECT Recruit2 FROM TeamRecruit WHERE Team = ?", {t.user()}), 8);
    EXPECT_EQ(
        t.Int("SELECT Recruit3 FROM TeamRecruit WHERE Team = ?", {t.user()}),
        t.Int("SELECT PlayerID FROM RecruitDecision WHERE Team = ? AND RecruitNo = 3", {t.user()}));
    // Topping up updates the existing row instead of adding a second one.
    EXPECT_EQ(t.Int("SELECT count(*) FROM TeamRecruit WHERE Team = ?", {t.user()}), 1);
}

TEST(SelectCPURecruits, APlayerSchoolWithoutCandidatesGetsNoEmptyRows) {
    RecruitingCareer t;
    // Nobody left to court: every recruit is off to the NBA.
    t.db().Execute("UPDATE Player SET NBAFlag = 1 WHERE Id IN (SELECT Id FROM Recruit)");
    t.g().AutoSimRunning = true;
    SelectCPURecruits(t.g());
    EXPECT_EQ(t.Int("SELECT count(*) FROM RecruitDecision WHERE Team = ?", {t.user()}), 0);
    // A computer school still gets its five decision rows, all with PlayerID 0, and its Recruit1
    // and Recruit8 sum to 0. The user's school gets no rows at all.
    EXPECT_EQ(
        t.Int("SELECT count(*) FROM RecruitDecision WHERE Team = ? AND PlayerID <> 0", {t.Rival()}),
        0);
    EXPECT_EQ(t.Int("SELECT count(*) FROM RecruitDecision WHERE Team = ?", {t.Rival()}), 5)
        << "a computer school keeps its five rows, empty";
    EXPECT_EQ(t.Int("SELECT Recruit1 + Recruit8 FROM TeamRecruit WHERE Team = ?", {t.Rival()}), 0);
}

}  // namespace

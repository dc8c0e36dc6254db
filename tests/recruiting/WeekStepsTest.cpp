/*
 * Drives the recruiting week steps on a RecruitingCareer fixture and reads every outcome back from
 * its database with t.Int or t.Ints. The random helpers are probed at the edges of their bands or
 * run many times. The stateful steps run after the test has set the game's recruiting period and
 * week. Progress windows that a step opens are recorded in t.ui, which shows whether the step did
 * any work.
 */
#include <gtest/gtest.h>

#include "people/RecruitClass.h"
#include "platform/ui/Progress.h"
#include "recruiting/CpuRecruitingWeek.h"
#include "recruiting/RecruitingRecords.h"
#include "recruiting/RecruitingWorld.h"
#include "team/EarlyEntries.h"

namespace {

// 95 and 91 give an error of 5, 90 and 81 give 10, 80 gives 20, 61 gives 30, 51 gives 40, 41 gives
// 50, and 40 or 0 give 70.
TEST(TopBidEstimate, ErrorByEspionage) {
    struct Case {
        int espionage, error;
    };
    for (const Case& c : {Case{95, 5}, Case{91, 5}, Case{90, 10}, Case{81, 10}, Case{80, 20},
                          Case{61, 30}, Case{51, 40}, Case{41, 50}, Case{40, 70}, Case{0, 70}})
        EXPECT_EQ(TopBidError(c.espionage), c.error) << c.espionage;
}

TEST(TopBidEstimate, CeilingsAndFloors) {
    RecruitingCareer t;
    // Two hundred runs make it very likely that every random branch is reached; each check accepts
    // all of the outcomes a branch can give.
    for (int i = 0; i < 200; ++i) {
        // A raw 145 at the close of week 6 becomes 131 to 140.
        const int capped = EstimateTopBid(t.g(), 140, 0, 5, 6);
        EXPECT_TRUE(capped == 135 || (capped >= 131 && capped <= 140)) << capped;
        // Nobody bid: +k or a draw of 1 to 20 in place of a negative figure.
        const int fresh = EstimateTopBid(t.g(), 0, 0, 30, 8);
        EXPECT_TRUE(fresh == 30 || (fresh >= 1 && fresh <= 20)) << fresh;
        // Never below the last report: it is nudged by 10 instead.
        const int nudged = EstimateTopBid(t.g(), 120, 140, 10, 7);
        EXPECT_TRUE(nudged == 130 || nudged == 150) << nudged;
    }
}

TEST(WeekSteps, NewWeekPointsAndTheCloseOfWeekThirteen) {
    RecruitingCareer t;
    Game& g = t.g();
    if (t.Int("SELECT count(*) FROM TeamRecruit WHERE Team = ?", {t.user()}) == 0)
        t.db().Execute("INSERT INTO TeamRecruit (Team) VALUES (?)", {t.user()});
    t.SetStaff(t.user(), 200, 0, 0);
    g.RecruitingPeriod = period::kEvaluation;
    g.CurrentWeek = 7;
    // The bonus is read before the step so both use the same figure: a bonus of 45 gives max(10,
    // 170 - 200 + 45) = 15, and any bonus below 40 gives the floor of 10.
    const int bonus = GetRecruitingBonus(g, t.user());
    StartRecruitingWeekStep(g, 7);
    EXPECT_EQ(t.Int("SELECT PointsAvail FROM TeamRecruit WHERE Team = ?", {t.user()}),
              std::max(10, 170 - 200 + bonus));
    t.SetStaff(t.user(), 0, 0, 0);
    g.RecruitingPeriod = period::kDead;
    // In the dead period at week 13 the user gets 10 points, although with a zero staff cost the
    // formula above would give 170 plus the bonus.
    StartRecruitingWeekStep(g, 13);
    EXPECT_EQ(t.Int("SELECT PointsAvail FROM TeamRecruit WHERE Team = ?", {t.user()}), 10);
    g.RecruitingPeriod = period::kContact;
    StartRecruitingWeekStep(g, 14);
    EXPECT_EQ(t.Int("SELECT PointsAvail FROM TeamRecruit WHERE Team = ?", {t.user()}), 10)
        << "from week 14 the points stay";

    t.db().Execute(
        "INSERT INTO RecruitDecision (Team, PlayerID, WeekBid, WeekDecision) VALUES "
        "(?, 1, 5, 'Call')",
        {t.user()});
    // The week-13 CPU step keeps the user's WeekBid of 5 and opens no progress window.
    CpuRecruitingWeekStep(g, 13);
    EXPECT_EQ(t.Int("SELECT WeekBid FROM RecruitDecision WHERE Team = ?", {t.user()}), 5);
    EXPECT_TRUE(t.ui.captions.empty());
}

TEST(WeekSteps, TheCloseOfWeekOneChoosesTargetsUnderItsOwnBar) {
    RecruitingCareer t;
    // Week 1 opens a 300-step "CPU Recruiting" window and adds TeamRecruit rows for teams beyond
    // the user, with no top bid set yet.
    CpuRecruitingWeekStep(t.g(), 1);
    ASSERT_FALSE(t.ui.captions.empty());
    EXPECT_EQ(t.ui.captions.front(), "CPU Recruiting");
    EXPECT_EQ(t.ui.maxima.front(), 300);
    EXPECT_GT(t.Int("SELECT count(*) FROM TeamRecruit"), 1);
    EXPECT_EQ(t.Int("SELECT count(*) FROM RecruitDecision WHERE TopBid <> 0"), 0);
}

TEST(WeekSteps, ScholarshipsFromTheRoster) {
    RecruitingCareer t;
    const std::string s = t.Rival();
    // Refills the rival's roster with `players` rows, flags the first `leaving` of them for the
    // NBA, and returns what StoreScholarships stores.
    const auto roster = [&](int players, int leaving) {
        t.db().Execute("DELETE FROM Player WHERE Team = ?", {s});
        for (int i = 0; i < players; ++i)
            t.db().Execute(
                "INSERT INTO Player (Id, Team, NBAFlag) VALUES ((SELECT max(Id) + 1 "
                "FROM Player), ?, ?)",
                {s, i < leaving ? 1 : 0});
        StoreScholarships(t.g());
        return t.Int("SELECT Scholarships FROM Team WHERE SchoolName = ?", {s});
    };
    // The cases fit 13 minus the players who stay, capped at 5: 13 - 11 = 2, 13 - 10 = 3, 13 - 7 =
    // 6 capped to 5, and 13 - 15 = -2.
    EXPECT_EQ(roster(13, 2), 2);
    EXPECT_EQ(roster(10, 0), 3);
    EXPECT_EQ(roster(7, 0), 5);
    EXPECT_EQ(roster(15, 0), -2);
}

TEST(FlagRecruitsToNBA, TheChancesOfAnExcellentRecruit) {
    struct Case {
        double gpa, overall;
        int r;
        bool goes;
    };
    // Below GPA 2.0, Overall 68 goes on a draw of 69 but not on 70, and Overall 67 never goes; at
    // GPA 2.0 it takes Overall 72 and a draw under 40.
    for (const Case& c :
         {Case{1.9, 68, 69, true}, Case{1.9, 68, 70, false}, Case{1.9, 67, 1, false},
          Case{2.0, 72, 39, true}, Case{2.0, 72, 40, false}, Case{2.0, 71, 1, false}})
        EXPECT_EQ(RecruitGoesToNBA(c.gpa, c.overall, c.r), c.goes)
            << c.gpa << " " << c.overall << " " << c.r;
}

TEST(FlagRecruitsToNBA, OnlyExcellentRecruitsGoAndTheyLeaveTheRecruiting) {
    RecruitingCareer t;
    // After this only the thirty recruits chosen below are excellent, so the counts depend on them
    // alone.
    t.db().Execute("UPDATE Recruit SET RecruitType = 'Good' WHERE RecruitType = 'Exc'");
    // Thirty poor students of Overall 90, each going on seven draws in ten.
    t.db().Execute(
        "UPDATE Recruit SET RecruitType = 'Exc', GPA = 1.0 WHERE Id IN (SELECT Id FROM "
        "Recruit ORDER BY Id LIMIT 30)");
    t.db().Execute(
        "UPDATE Player SET Overall = 90 WHERE Id IN (SELECT Id FROM Recruit ORDER BY Id "
        "LIMIT 30)");
    StartProgress(t.g(), ProgressWindow::Message, "Players Declaring for NBA draft", 300);
    FlagRecruitsToNBA(t.g());
    // Thirty draws at seven in ten almost never give all or none, so a count from 1 to 29 shows
    // the draw is used.
    const int gone = t.Int("SELECT count(*) FROM Recruit WHERE TeamChoice = 'NBA'");
    EXPECT_GT(gone, 0);
    EXPECT_LT(gone, 30);
    EXPECT_EQ(t.Int("SELECT count(*) FROM Recruit JOIN Player ON Player.Id = Recruit.Id WHERE "
                    "TeamChoice = 'NBA' AND (InEligible <> 1 OR NBAFlag <> 1 OR RecruitType <> "
                    "'Exc')"),
              0);
    EXPECT_EQ(t.g().ProgressCount, gone);
    // None left to flag: nothing happens.
    t.db().Execute("UPDATE Recruit SET InEligible = 1");
    // With every recruit now ineligible, none is a candidate, so the NBA count stays the same.
    FlagRecruitsToNBA(t.g());
    EXPECT_EQ(t.Int("SELECT count(*) FROM Recruit WHERE TeamChoice = 'NBA'"), gone);
}

TEST(FlagRecruitsToNBA, JuniorCollegeRecruitsOfThisClassMayGoToo) {
    RecruitingCareer t;
    const int year = RecruitSigningYear(t.g());
    t.db().Execute("UPDATE Recruit SET RecruitType = 'Good'");
    // Sixty poor students of Overall 90, each going on seven draws in ten: thirty of
    // this season's class, thirty who come back with the next one.
    const std::vector<int> ids = t.Ints("SELECT Id FROM Recruit ORDER BY Id LIMIT 60");
    // The first thirty ids are this year's class and the rest are next year's; because the ids are
    // sorted, ids[29] is the split used below.
    ASSERT_EQ(ids.size(), 60u);
    for (std::size_t i = 0; i < ids.size(); ++i) {
        t.db().Execute(
            "UPDATE Recruit SET RecruitType = 'Exc', GPA = 1.0, InEligible = ? WHERE Id = ?",
            {i < 30 ? year : year + 1, ids[i]});
        t.db().Execute("UPDATE Player SET Overall = 90, PlayerYear = 'JCRecruit' WHERE Id = ?",
                       {ids[i]});
    }
    StartProgress(t.g(), ProgressWindow::Message, "Players Declaring for NBA draft", 300);
    FlagRecruitsToNBA(t.g());
    EXPECT_GT(t.Int("SELECT count(*) FROM Recruit WHERE TeamChoice = 'NBA' AND Id <= ?", {ids[29]}),
              0);
    EXPECT_EQ(t.Int("SELECT count(*) FROM Recruit WHERE TeamChoice = 'NBA' AND Id > ?", {ids[29]}),
              0);
}

}  // namespace

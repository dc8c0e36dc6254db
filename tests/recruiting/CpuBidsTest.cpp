/*
 * Tests the computer's weekly recruiting: CpuPlanOfWeek chooses a week's actions, AllocateCPUBids
 * and SizeCPUBid share points among them, MakeCPURecruitBids and ProcessCPURecruiting write bids
 * into RecruitDecision and TeamRecruit, and ReplaceIneligibleRecruits swaps barred targets for
 * backups. The planning functions are checked with tables; the rest run on a RecruitingCareer
 * database, where the fixture picks a rival school, chooses every computer school's targets,
 * clears that school's staff, suspensions and NBAFlag, and opens a progress bar before each test.
 */
#include <gtest/gtest.h>

#include "platform/ui/Progress.h"
#include "recruiting/CpuBids.h"
#include "recruiting/CpuTargets.h"
#include "recruiting/RecruitingWorld.h"

namespace {

// Each word is followed by a space, the form the expected plan strings are written in.
std::string Words(const CpuPlan& plan) {
    std::string out;
    for (const RecruitingAction* a : plan) out += std::string(a->word) + " ";
    return out;
}

// Week and scholarships choose the plan, points is the budget, and plan and bids are the expected
// words and per-slot points.
struct AllocationCase {
    int week, scholarships, points;
    const char* plan;
    CpuBids bids;
};
class Allocation : public ::testing::TestWithParam<AllocationCase> {};

// Allocation may rewrite the plan's words, so the plan is compared after it as well as the bids.
TEST_P(Allocation, SizesEachSlotInOrder) {
    const AllocationCase c = GetParam();
    CpuPlan plan = CpuPlanOfWeek(c.week, c.scholarships);
    CpuBids bids{};
    AllocateCPUBids(c.points, plan, bids);
    EXPECT_EQ(Words(plan), c.plan);
    EXPECT_EQ(bids, c.bids);
}

// At 200 points each row shows a week's whole plan, and the scholarship count alone can change it
// (week 2 ends with a call at four, a campus visit at five); with smaller budgets, slots the
// points no longer reach become calls of 0, and a negative budget goes whole into the first slot.
INSTANTIATE_TEST_SUITE_P(
    Weeks, Allocation,
    ::testing::Values(
        // An assistant's bid sized as a call keeps its word.
        AllocationCase{
            6, 5, 100, "CampusVisit Visit Assistant Assistant Call ", {40, 30, 20, 10, 0}},
        AllocationCase{2, 5, 25, "Call Assistant Call Call Call ", {10, 15, 0, 0, 0}},
        AllocationCase{2, 3, 0, "Call Call Call Call Call ", {0, 0, 0, 0, 0}},
        AllocationCase{6, 5, -15, "Call Call Call Call Call ", {-15, 0, 0, 0, 0}},
        AllocationCase{2, 4, 200, "Call Assistant Assistant Visit Call ", {10, 20, 20, 30, 10}},
        AllocationCase{
            2, 5, 200, "Call Assistant Assistant Visit CampusVisit ", {10, 20, 20, 30, 40}},
        AllocationCase{9, 1, 200, "Visit Call Call Assistant Assistant ", {30, 10, 10, 20, 20}},
        AllocationCase{12, 3, 200, "Call Assistant CampusVisit Call Call ", {10, 20, 40, 10, 10}},
        AllocationCase{3, 3, 200, "Assistant Call Visit Call Assistant ", {20, 10, 30, 10, 20}},
        AllocationCase{7, 0, 200, "Visit Call Assistant Call Assistant ", {30, 10, 20, 10, 20}},
        AllocationCase{8, 5, 200, "Assistant Assistant Visit Call Call ", {20, 20, 30, 10, 10}},
        AllocationCase{10, 5, 200, "Assistant Visit Call Assistant Call ", {20, 30, 10, 20, 10}},
        AllocationCase{11, 5, 200, "Call Call Call Call Call ", {10, 10, 10, 10, 10}},
        // Thirty points left: a campus visit is sized as a visit.
        AllocationCase{6, 5, 30, "CampusVisit Call Call Call Call ", {30, 0, 0, 0, 0}}));

// SizeCPUBid takes at most the action's cap from r, 10 for a call, 20 for an assistant, 40 for a
// campus visit, or what remains if that is less, leaving the rest in r; a visit took all of 20 and
// of 21, and bid starts at -99 so a write is always seen.
TEST(SizeCPUBid, FloorsAndCaps) {
    struct Case {
        const char* word;
        int remaining, bid, left;
    };
    for (const Case& c :
         {Case{"Call", 5, 5, 0}, Case{"Call", 11, 10, 1}, Case{"Assistant", 10, 10, 0},
          Case{"Assistant", 15, 15, 0}, Case{"Assistant", 25, 20, 5}, Case{"Visit", 20, 20, 0},
          Case{"Visit", 21, 21, 0}, Case{"CampusVisit", 30, 30, 0}, Case{"CampusVisit", 5, 5, 0},
          Case{"CampusVisit", 45, 40, 5}}) {
        int r = c.remaining, bid = -99;
        SizeCPUBid(r, *FindRecruitingAction(c.word), bid);
        EXPECT_EQ(bid, c.bid) << c.word << " " << c.remaining;
        EXPECT_EQ(r, c.left) << c.word << " " << c.remaining;
    }
}

// A computer school with its targets chosen, bidding week by week.
class BidsTest : public ::testing::Test {
protected:
    void SetUp() override {
        school = t.Rival();
        SelectCPURecruits(t.g());
        t.SetStaff(school, 0, 0, 0);
        t.db().Execute("UPDATE Player SET Suspended = 0, NBAFlag = 0 WHERE Team = ?", {school});
        StartProgress(t.g(), ProgressWindow::Message, "CPU Recruiting", 125);
    }
    // column is spliced into the SQL text and may be an expression such as WeekDecision = 'Visit',
    // which SQL reads as 1 or 0; only fixed strings from these tests go there.
    int Row(const char* column, int slot) {
        return t.Int(std::string("SELECT ") + column +
                         " FROM RecruitDecision WHERE Team = ? AND RecruitNo = ?",
                     {school, slot});
    }
    RecruitingCareer t;
    std::string school;
};

// With two scholarships to offer and slot 5 already holding one, week 8 gives scholarships to
// slots 1 and 2 and keeps slot 5's; the five bids spend the school's points up to 90, and that
// same sum lands in RecruitPoints.
TEST_F(BidsTest, WeekEightOffersTheFirstScholarshipsSlots) {
    t.db().Execute("UPDATE Team SET Scholarships = 2 WHERE SchoolName = ?", {school});
    t.db().Execute("UPDATE RecruitDecision SET Scholarship = 1 WHERE Team = ? AND RecruitNo = 5",
                   {school});
    t.g().CurrentWeek = 8;
    t.g().RecruitingPeriod = period::kEvaluation;
    const int points = GetRecruitingPoints(t.g(), school);
    ASSERT_GE(points, 60);
    const std::vector<CpuBid> bids = MakeCPURecruitBids(t.g(), school);
    ASSERT_EQ(bids.size(), 5u);
    EXPECT_EQ(t.Ints("SELECT Scholarship FROM RecruitDecision WHERE Team = ? ORDER BY RecruitNo",
                     {school}),
              (std::vector<int>{1, 1, 0, 0, 1}));
    int sum = 0;
    for (const CpuBid& b : bids) sum += b.points;
    EXPECT_EQ(sum, std::min(points, 90));
    EXPECT_EQ(t.Int("SELECT sum(RecruitPoints) FROM RecruitDecision WHERE Team = ?", {school}),
              sum);
    // The week's plan also records two assistants and puts a visit on slot 3.
    EXPECT_EQ(t.Int("SELECT Assistants FROM TeamRecruit WHERE Team = ?", {school}), 2);
    EXPECT_EQ(Row("WeekDecision = 'Visit'", 3), 1);

    // With no scholarships to offer and none held, a second pass gives none out.
    t.db().Execute("UPDATE Team SET Scholarships = 0 WHERE SchoolName = ?", {school});
    t.db().Execute("UPDATE RecruitDecision SET Scholarship = 0 WHERE Team = ?", {school});
    MakeCPURecruitBids(t.g(), school);
    EXPECT_EQ(t.Int("SELECT sum(Scholarship) FROM RecruitDecision WHERE Team = ?", {school}), 0);
}

// A dead period still records five calls across the five slots and counts them in TeamRecruit, but
// spends no points.
TEST_F(BidsTest, ADeadWeekStillCountsFiveCallsOfNothing) {
    t.g().CurrentWeek = 4;
    t.g().RecruitingPeriod = period::kDead;
    MakeCPURecruitBids(t.g(), school);
    EXPECT_EQ(t.Int("SELECT sum(Call) FROM RecruitDecision WHERE Team = ?", {school}), 5);
    EXPECT_EQ(t.Int("SELECT Calls FROM TeamRecruit WHERE Team = ?", {school}), 5);
    EXPECT_EQ(t.Int("SELECT sum(RecruitPoints) FROM RecruitDecision WHERE Team = ?", {school}), 0);
}

// The week's pass over every computer school bids on each school's first five
// targets by RecruitNo (not by row order), its rows found under any spelling of its
// name, and leaves a sixth alone.
TEST_F(BidsTest, TheWeeksPassBidsOnEachSchoolsFirstFiveByRecruitNo) {
    // Reversing RecruitNo 1 to 5 makes row order disagree with slot order, and a sixth row checks
    // that only slots 1 to 5 are bid on.
    t.db().Execute(
        "UPDATE RecruitDecision SET RecruitNo = 6 - RecruitNo WHERE Team = ? AND RecruitNo "
        "BETWEEN 1 AND 5",
        {school});
    t.db().Execute("INSERT INTO RecruitDecision (Team, PlayerID, RecruitNo) VALUES (?, 0, 6)",
                   {school});
    // Once the name is uppercased, the rows match the school only by a case-blind comparison, as
    // the ASSERT confirms for a binary one.
    t.db().Execute("UPDATE RecruitDecision SET Team = upper(Team) WHERE Team = ?", {school});
    ASSERT_EQ(t.Int("SELECT count(*) FROM RecruitDecision WHERE Team = ? COLLATE BINARY", {school}),
              0);
    t.g().CurrentWeek = 7;
    t.g().RecruitingPeriod = period::kContact;
    ProcessCPURecruiting(t.g());
    // Each of the first five slots gets exactly one action and the sixth none; slot 1's visit and
    // slot 3's assistant follow the week-seven order of the allocation table.
    EXPECT_EQ(t.Ints("SELECT Call + Assistant + Visit + CampusVisit FROM RecruitDecision "
                     "WHERE Team = ? ORDER BY RecruitNo",
                     {school}),
              (std::vector<int>{1, 1, 1, 1, 1, 0}));
    EXPECT_EQ(t.Text("SELECT WeekDecision FROM RecruitDecision WHERE Team = ? AND RecruitNo = 1",
                     {school}),
              "Visit");
    EXPECT_EQ(t.Text("SELECT WeekDecision FROM RecruitDecision WHERE Team = ? AND RecruitNo = 3",
                     {school}),
              "Assistant");
}

TEST_F(BidsTest, WeekFourHandsIneligibleTargetsToTheNextUsableBackup) {
    const std::vector<int> cls = t.ClassByOverall();
    // Slot 2 is barred, and so are backups 6 and 7: slot 2 takes backup 8.
    const int s2 = cls[0], b6 = cls[1], b7 = cls[2], b8 = cls[3];
    t.db().Execute(
        "UPDATE TeamRecruit SET Recruit2 = ?, Recruit6 = ?, Recruit7 = ?, Recruit8 = ? "
        "WHERE Team = ?",
        {s2, b6, b7, b8, school});
    // Slot 2 starts with calls, a scholarship, 33 points and a decision, so the test can show what
    // the swap resets: b8 arrives with no calls, no scholarship and the decision "none" but keeps
    // the points, Recruit2 takes b8 and Recruit8 is emptied, while barred b6 stays in Recruit6.
    t.db().Execute(
        "UPDATE RecruitDecision SET PlayerID = ?, Call = 2, Scholarship = 1, RecruitPoints = 33, "
        "WeekDecision = 'Call' WHERE Team = ? AND RecruitNo = 2",
        {s2, school});
    t.db().Execute("UPDATE Recruit SET InEligible = 1 WHERE Id IN (?, ?, ?)", {s2, b6, b7});
    t.g().CurrentWeek = 4;
    ReplaceIneligibleRecruits(t.g(), school);
    EXPECT_EQ(Row("PlayerID", 2), b8);
    EXPECT_EQ(Row("Call", 2), 0);
    EXPECT_EQ(Row("Scholarship", 2), 0);
    EXPECT_EQ(Row("RecruitPoints", 2), 33);
    EXPECT_EQ(t.Text("SELECT WeekDecision FROM RecruitDecision WHERE Team = ? AND RecruitNo = 2",
                     {school}),
              "none");
    EXPECT_EQ(t.Int("SELECT Recruit2 FROM TeamRecruit WHERE Team = ?", {school}), b8);
    EXPECT_EQ(t.Int("SELECT Recruit8 FROM TeamRecruit WHERE Team = ?", {school}), 0);
    EXPECT_EQ(t.Int("SELECT Recruit6 FROM TeamRecruit WHERE Team = ?", {school}), b6);
}

// The week's pass in week four hands every computer school's ineligible targets over,
// the last school's as well as the first's.
TEST_F(BidsTest, WeekFoursPassHandsEverySchoolsIneligibleTargetsToItsBackups) {
    const std::vector<int> cls = t.ClassByOverall();
    // The first and last computer schools by rowid are chosen, so a pass that stopped before the
    // end would leave the second unchanged.
    const std::vector<std::string> schools = {
        t.Text("SELECT SchoolName FROM Team WHERE Owner = 'Computer' ORDER BY rowid LIMIT 1"),
        t.Text("SELECT SchoolName FROM Team WHERE Owner = 'Computer' ORDER BY rowid DESC LIMIT 1")};
    ASSERT_NE(schools[0], schools[1]);
    t.db().Execute("UPDATE Recruit SET InEligible = 0");
    for (std::size_t i = 0; i < schools.size(); ++i) {
        // School i gets its own barred target cls[2i] in slot 2 and backup cls[2i+1] in Recruit6,
        // after every recruit is made eligible.
        const int barred = cls[2 * i], backup = cls[2 * i + 1];
        t.db().Execute("UPDATE TeamRecruit SET Recruit2 = ?, Recruit6 = ? WHERE Team = ?",
                       {barred, backup, schools[i]});
        t.db().Execute("UPDATE RecruitDecision SET PlayerID = ? WHERE Team = ? AND RecruitNo = 2",
                       {barred, schools[i]});
        t.db().Execute("UPDATE Recruit SET InEligible = 1 WHERE Id = ?", {barred});
    }
    t.g().CurrentWeek = 4;
    t.g().RecruitingPeriod = period::kDead;
    ProcessCPURecruiting(t.g());
    for (std::size_t i = 0; i < schools.size(); ++i)
        EXPECT_EQ(t.Int("SELECT PlayerID FROM RecruitDecision WHERE Team = ? AND RecruitNo = 2",
                        {schools[i]}),
                  cls[2 * i + 1])
            << schools[i];
}

// Slot 4 is empty and no recruit is ineligible, so the first pass leaves it at 0; after the
// recruit with the highest Id is barred, the slot is filled from Recruit6 with cls[5].
TEST_F(BidsTest, EmptySlotsAreRefilledOnlyWhenSomeoneIsIneligible) {
    const std::vector<int> cls = t.ClassByOverall();
    t.db().Execute(
        "UPDATE TeamRecruit SET Recruit1 = ?, Recruit2 = ?, Recruit3 = ?, Recruit4 = 0, "
        "Recruit5 = ?, Recruit6 = ?, Recruit7 = ?, Recruit8 = ? WHERE Team = ?",
        {cls[0], cls[1], cls[2], cls[4], cls[5], cls[6], cls[7], school});
    for (int slot : {1, 2, 3, 5})
        t.db().Execute("UPDATE RecruitDecision SET PlayerID = ? WHERE Team = ? AND RecruitNo = ?",
                       {cls[static_cast<std::size_t>(slot - 1)], school, slot});
    t.db().Execute("UPDATE RecruitDecision SET PlayerID = 0 WHERE Team = ? AND RecruitNo = 4",
                   {school});
    t.db().Execute("UPDATE Recruit SET InEligible = 0 WHERE InEligible = 1");
    ReplaceIneligibleRecruits(t.g(), school);
    EXPECT_EQ(Row("PlayerID", 4), 0);
    const int barred = t.Int("SELECT Id FROM Recruit ORDER BY Id DESC LIMIT 1");
    t.db().Execute("UPDATE Recruit SET InEligible = 1 WHERE Id = ?", {barred});
    ReplaceIneligibleRecruits(t.g(), school);
    EXPECT_EQ(Row("PlayerID", 4), cls[5]);
}

// The user's row has a nonzero WeekBid, and under AutoSim that yields no computer bids for the
// user's school; once WeekBid is cleared the single row gets one bid.
TEST_F(BidsTest, UnderAutoSimThePlayersOwnBidsKeepTheComputerAway) {
    RecruitingCareer& c = t;
    const std::vector<int> cls = c.ClassByOverall();
    c.db().Execute(
        "INSERT INTO RecruitDecision (Team, PlayerID, RecruitNo, WeekBid) VALUES "
        "(?, ?, 1, 5)",
        {c.user(), cls[0]});
    c.g().AutoSimRunning = true;
    c.g().CurrentWeek = 3;
    c.g().RecruitingPeriod = period::kContact;
    EXPECT_TRUE(MakeCPURecruitBids(c.g(), c.user()).empty());
    c.db().Execute("UPDATE RecruitDecision SET WeekBid = 0");
    EXPECT_EQ(MakeCPURecruitBids(c.g(), c.user()).size(), 1u)
        << "a list shorter than five bids with what it has";
}

// Under AutoSim in week four, the user's rows 1 and 2 keep their players and their three calls
// each, a sum of 6, although Recruit1 and Recruit2 are empty, backups wait in Recruit6 and
// Recruit7, and cls[20], in neither row, is made ineligible.
TEST_F(BidsTest, UnderAutoSimWeekFourKeepsThePlayersOwnPicks) {
    const std::vector<int> cls = t.ClassByOverall();
    const std::string me = t.user();
    // His two picks sit in rows 1 and 2; Recruit1 and Recruit2 were never written.
    t.db().Execute(
        "INSERT INTO RecruitDecision (Team, PlayerID, RecruitNo, Call) VALUES "
        "(?, ?, 1, 3), (?, ?, 2, 3)",
        {me, cls[10], me, cls[11]});
    t.db().Execute("DELETE FROM TeamRecruit WHERE Team = ?", {me});
    t.db().Execute("INSERT INTO TeamRecruit (Team, Recruit6, Recruit7) VALUES (?, ?, ?)",
                   {me, cls[12], cls[13]});
    t.db().Execute("UPDATE Recruit SET InEligible = 1 WHERE Id = ?", {cls[20]});
    t.g().AutoSimRunning = true;
    t.g().CurrentWeek = 4;
    ReplaceIneligibleRecruits(t.g(), me);
    EXPECT_EQ(
        t.Ints("SELECT PlayerID FROM RecruitDecision WHERE Team = ? ORDER BY RecruitNo", {me}),
        (std::vector<int>{cls[10], cls[11]}));
    EXPECT_EQ(t.Int("SELECT sum(Call) FROM RecruitDecision WHERE Team = ?", {me}), 6);
}

}  // namespace

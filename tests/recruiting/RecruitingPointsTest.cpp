/*
 * Tests recruiting points. GetRecruitingPoints is a per-period base less staff salaries.
 * RecruitingPointsBook reads staff cost and last week's bonus for every school in one pass and
 * must agree with a per-school read. The bonus tests insert last week's games and award rows by
 * hand, with early NBA entries and suspensions also counted. Further tests cover the actions each
 * period allows, the year in which recruits sign, and recruit eligibility by year.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <functional>

#include "people/RecruitClass.h"
#include "recruiting/RecruitingRecords.h"
#include "recruiting/RecruitingWorld.h"

namespace {

// Staff salaries of 120 (a coach 60, the head scout 40, the trainer 20) and no bonus.
struct PeriodCase {
    const char* period;
    int points;
};
class PointsByPeriod : public ::testing::TestWithParam<PeriodCase> {};

// With salaries of 120, the expected points imply bases of 210 for Contact, 170 for Evaluation and
// 140 for Quiet. Dead, Signing and OffSeason give 0 rather than -120.
TEST_P(PointsByPeriod, BaseLessSalaries) {
    RecruitingCareer t;
    t.SetStaff(t.user(), 60, 40, 20);
    // A candidate the school is only looking at is not on its staff.
    t.db().Execute("INSERT INTO Coach (Team, Salary) VALUES (?, 500)", {"Looking at " + t.user()});
    // With no suspensions, no suspension term enters the bonus.
    t.db().Execute("UPDATE Player SET Suspended = 0");
    t.g().RecruitingPeriod = GetParam().period;
    EXPECT_EQ(GetRecruitingPoints(t.g(), t.user()), GetParam().points);
}

INSTANTIATE_TEST_SUITE_P(Periods, PointsByPeriod,
                         ::testing::Values(PeriodCase{"Contact", 90}, PeriodCase{"Evaluation", 50},
                                           PeriodCase{"Quiet", 20}, PeriodCase{"Dead", 0},
                                           PeriodCase{"Signing", 0}, PeriodCase{"OffSeason", 0}));

TEST(RecruitingPoints, StaffDearerThanTheBaseGivesNegativePoints) {
    RecruitingCareer t;
    t.SetStaff(t.user(), 150, 0, 0);
    t.db().Execute("UPDATE Player SET Suspended = 0");
    t.g().RecruitingPeriod = period::kQuiet;
    // The Quiet base of 140 less 150 in salary gives -10, so the result is not floored at zero.
    EXPECT_EQ(GetRecruitingPoints(t.g(), t.user()), -10);
}

// One reading serves every school, each matched as the database compares names: a
// staff row under another spelling of the school counts, a second scout or trainer
// does not.
TEST(RecruitingPoints, OneBookReadsEverySchoolsStaff) {
    RecruitingCareer t;
    const std::string rival = t.Rival();
    std::string shouted = t.user();
    // An upper-cased copy of the user's school; the assert makes sure it really differs.
    for (char& c : shouted) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    ASSERT_NE(shouted, t.user());
    t.SetStaff(t.user(), 60, 40, 20);
    t.SetStaff(rival, 10, 0, 30);
    t.db().Execute("INSERT INTO Coach (Team, Salary) VALUES (?, 5)", {shouted});
    t.db().Execute("INSERT INTO Scout (Team, Salary) VALUES (?, 100)", {t.user()});
    t.db().Execute("INSERT INTO Trainer (Team, Salary) VALUES (?, 100)", {shouted});
    const RecruitingPointsBook book(t.g());
    // 125 is coach 60 + the upper-cased coach row 5 + scout 40 + trainer 20. The extra scout and
    // trainer at 100 each add nothing. The rival's 40 is 10 + 0 + 30.
    EXPECT_EQ(book.StaffCost(t.user()), 125);
    EXPECT_EQ(book.StaffCost(shouted), 125);
    EXPECT_EQ(book.StaffCost(rival), 40);
    EXPECT_EQ(book.StaffCost("No such school"), 0);
    // A book of one school reads the same.
    EXPECT_EQ(RecruitingStaffCost(t.g(), shouted), 125);
    EXPECT_EQ(RecruitingStaffCost(t.g(), rival), 40);
}

TEST(RecruitingPoints, ActionsOfEachPeriod) {
    auto words = [](const char* p) {
        std::string out;
        for (const RecruitingAction& a : ActionsOfPeriod(p)) out += std::string(a.word) + " ";
        return out;
    };
    EXPECT_EQ(words("Quiet"), "Call ");
    EXPECT_EQ(words("Evaluation"), "Call Assistant Visit ");
    EXPECT_EQ(words("Contact"), "Call Assistant Visit CampusVisit ");
    EXPECT_EQ(words("Dead"), "");
    EXPECT_EQ(words("Signing"), "");
    // The lookup matches "campusvisit" against CampusVisit regardless of case, but the plural
    // "Visits" finds nothing.
    ASSERT_NE(FindRecruitingAction("campusvisit"), nullptr);
    EXPECT_STREQ(FindRecruitingAction("campusvisit")->seasonTotal, "CampusVisits");
    EXPECT_EQ(FindRecruitingAction("Visits"), nullptr);
}

// The bonus of last week, one school, with the week's games put in by hand in a week
// no schedule uses.
class BonusTest : public ::testing::Test {
protected:
    void SetUp() override {
        t.db().Execute("UPDATE Player SET Suspended = 0, NBAFlag = 0");
        // The bonus covers the week before CurrentWeek, so this points it at kWeek.
        t.g().CurrentWeek = kWeek + 1;
    }
    // Inserts one finished game for kWeek into the given schedule table.
    void Game(const std::string& table, const std::string& home, const std::string& away,
              int homeScore, int awayScore) {
        t.db().Execute(
            "INSERT INTO " + table +
                " (Week, HomeTeam, AwayTeam, HomeScore, AwayScore) VALUES (?, ?, ?, ?, ?)",
            {kWeek, home, away, homeScore, awayScore});
    }
    std::string League() { return t.g().UserScheduleTable; }
    static constexpr int kWeek = 40;
    RecruitingCareer t;
};

TEST_F(BonusTest, LeagueHomeWinAndNonConferenceHomeLossGiveTen) {
    const std::string rival = t.Rival();
    Game(League(), t.user(), rival, 80, 70);
    Game("NonConfSchedule", t.user(), "Anyone", 60, 70);
    // Per the test, the league home win and the non-conference home loss together come to 10 for
    // the user.
    EXPECT_EQ(GetRecruitingBonus(t.g(), t.user()), 10);
    // The rival lost that league game away; nothing else.
    EXPECT_EQ(GetRecruitingBonus(t.g(), rival), -10);
    // One reading of the week answers for both.
    const RecruitingPointsBook book(t.g());
    EXPECT_EQ(book.Bonus(t.user()), 10);
    EXPECT_EQ(book.Bonus(rival), -10);
}

TEST_F(BonusTest, EachSideLooksAtTheNonConferenceTableOnItsOwn) {
    const std::string rival = t.Rival();
    Game(League(), t.user(), rival, 80, 70);              // home, league: +10
    Game("NonConfSchedule", "Anyone", t.user(), 60, 70);  // away, non-conference: +10
    // Home league win +10, away non-conference win +10 and the away tie -10 sum to 10.
    Game("NonConfSchedule", "Other", t.user(), 70, 70);   // a tie counts as a loss: -10
    EXPECT_EQ(GetRecruitingBonus(t.g(), t.user()), 10);
}

TEST_F(BonusTest, AnotherLeaguesSchoolCountsOnlyItsNonConferenceGames) {
    const std::string outsider =
        t.Text("SELECT SchoolName FROM Team WHERE Conference <> ? ORDER BY rowid LIMIT 1",
               {t.g().UserConference});
    Game("NonConfSchedule", outsider, "Anyone", 90, 70);
    // The outsider's only game is a non-conference home win, worth 10.
    EXPECT_EQ(GetRecruitingBonus(t.g(), outsider), 10);
}

TEST_F(BonusTest, OnlyTheFirstAwardRowCounts) {
    const int mine = t.Int("SELECT Id FROM Player WHERE Team = ? LIMIT 1", {t.user()});
    const int theirs = t.Int("SELECT Id FROM Player WHERE Team = ? LIMIT 1", {t.Rival()});
    // The rival's award row is inserted first, so it earns the rival 15 and the user's later row
    // earns nothing.
    t.db().Execute("INSERT INTO AwardWinners (Type, PlayerId, WeekNo) VALUES ('Week', ?, ?)",
                   {theirs, kWeek});
    t.db().Execute("INSERT INTO AwardWinners (Type, PlayerId, WeekNo) VALUES ('Week', ?, ?)",
                   {mine, kWeek});
    EXPECT_EQ(GetRecruitingBonus(t.g(), t.user()), 0);
    EXPECT_EQ(GetRecruitingBonus(t.g(), t.Rival()), 15);
}

TEST_F(BonusTest, EarlyEntriesFromWeekThreeAndSuspensionsAlways) {
    const std::vector<int> ids = t.Ints(
        "SELECT Id FROM Player WHERE Team = ? AND PlayerYear <> 'Senior' LIMIT 3", {t.user()});
    ASSERT_EQ(ids.size(), 3u);
    t.db().Execute("UPDATE Player SET NBAFlag = 1 WHERE Id IN (?, ?)", {ids[0], ids[1]});
    t.db().Execute("UPDATE Player SET Suspended = 1 WHERE Id = ?", {ids[2]});
    // No games in the weeks looked at.
    t.db().Execute("DELETE FROM " + League() + " WHERE Week < 3");
    t.db().Execute("DELETE FROM NonConfSchedule WHERE Week < 3");
    t.g().CurrentWeek = 2;
    // At week 2 only the suspension counts (-5). From week 3 the two early entries add 10, giving
    // 5.
    EXPECT_EQ(GetRecruitingBonus(t.g(), t.user()), -5);
    t.g().CurrentWeek = 3;
    EXPECT_EQ(GetRecruitingBonus(t.g(), t.user()), 5);
}

// The week's book of every school keeps who leaves early or is suspended between weeks;
// whatever is written to the players in between, it counts as one school's own
// reading does.
TEST_F(BonusTest, EveryWeeksBookCountsTheLeaversAndSuspendedOfThatWeek) {
    // The changes are applied one after another and pile up. After each one, a book of every
    // school is compared with a book built for a single school.
    t.g().CurrentWeek = 3;
    const std::string rival = t.Rival();
    const std::vector<int> mine = t.Ints(
        "SELECT Id FROM Player WHERE Team = ? AND PlayerYear <> 'Senior' LIMIT 3", {t.user()});
    const int senior =
        t.Int("SELECT Id FROM Player WHERE Team = ? AND PlayerYear = 'Senior' LIMIT 1", {rival});
    ASSERT_EQ(mine.size(), 3u);
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"nothing yet", [] {}},
        {"two leave early, one is suspended",
         [&] {
             t.db().Execute("UPDATE Player SET NBAFlag = 1 WHERE Id IN (?, ?)", {mine[0], mine[1]});
             t.db().Execute("UPDATE Player SET Suspended = 1 WHERE Id = ?", {mine[2]});
         }},
        {"a senior with the flag does not leave early",
         [&] { t.db().Execute("UPDATE Player SET NBAFlag = 1 WHERE Id = ?", {senior}); }},
        {"one stays after all, and the suspended one moves to the rival",
         [&] {
             t.db().Execute("UPDATE Player SET NBAFlag = 0 WHERE Id = ?", {mine[0]});
             t.db().Execute("UPDATE Player SET Team = ? WHERE Id = ?", {rival, mine[2]});
         }},
        {"a suspension inside a week that is undone",
         [&] {
             Transaction undone(t.db());
             t.db().Execute("UPDATE Player SET Suspended = 0 WHERE Id = ?", {mine[2]});
             RecruitingPointsBook seen(t.g());
         }},
        {"every player written at once, one more suspended",
         [&] {
             // Rewrites every player without changing a value, and suspends one more.
             t.db().Execute("UPDATE Player SET GPA = GPA");
             t.db().Execute("UPDATE Player SET Suspended = 1 WHERE Id = ?", {mine[0]});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        const RecruitingPointsBook every(t.g());
        // Whichever change came before, both books must give each school the same bonus.
        for (const std::string& school : {t.user(), rival})
            EXPECT_EQ(every.Bonus(school), RecruitingPointsBook(t.g(), school).Bonus(school))
                << school;
    }
}

TEST(RecruitSigningYear, TurnsWithTheYearAtTheCloseOfWeekSix) {
    RecruitingCareer t;
    const int year = t.g().CurrentYear;
    struct Case {
        const char* stage;
        int week, expected;
    };
    // During the Season, weeks 1 to 6 sign for next year and week 7 onward for this year.
    // SeasonOver and EndSeason at week 21 stay in this year, while PostTraining moves to the next.
    for (const Case& c : {Case{stage::kSeason, 1, year + 1}, Case{stage::kSeason, 6, year + 1},
                          Case{stage::kSeason, 7, year}, Case{stage::kSeason, 20, year},
                          Case{stage::kSeasonOver, 21, year}, Case{stage::kEndSeason, 21, year},
                          Case{stage::kPostTraining, 0, year + 1}}) {
        t.g().CurrentStage = c.stage;
        t.g().CurrentWeek = c.week;
        EXPECT_EQ(RecruitSigningYear(t.g()), c.expected) << c.stage << " " << c.week;
    }
    // A year of 0 is eligible for any year; any other year must match exactly.
    EXPECT_TRUE(IsEligibleRecruit(0, 2004));
    EXPECT_TRUE(IsEligibleRecruit(2004, 2004));
    EXPECT_FALSE(IsEligibleRecruit(1, 2004));
    EXPECT_FALSE(IsEligibleRecruit(2005, 2004));
}

}  // namespace

/*
 * Tests grade draws, the in-season academic check and its inbox update, and recruits' entrance
 * tests. AcademicCheck cuts the career down to one league school whose players start as good
 * students; single players are then made failing, injured or suspended. CheckAcademics and
 * GPACheck are run on a pinned random seed. EntranceTest prepares a class of recruits and calls
 * RecruitChooseEligibility in two modes: 1 draws test scores and marks failures, and 0 only builds
 * a list of stored scores. The progress counter and the UI list capture show the side effects.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "people/PlayerCreation.h"
#include "platform/Game.h"
#include "platform/Random.h"
#include "platform/ui/Progress.h"
#include "season/Academics.h"
#include "support/CareerFixture.h"

namespace {

// A seed whose first `draws` draws are all low enough for a failing grade (a draw
// under 0.32 gives a GPA under 1.99 in the random band).
std::uint64_t SeedOfLowDraws(int draws) {
    // Tries seeds 1, 2, 3 and so on, with no upper bound, until one gives `draws` draws in a row
    // below 0.3. That leaves a margin under the 0.32 bound.
    for (std::uint64_t seed = 1;; ++seed) {
        Random probe;
        probe.Pin(seed);
        bool low = true;
        // Stops probing this seed at its first high draw.
        for (int i = 0; i < draws && low; ++i) low = probe.Rnd() < 0.3f;
        if (low) return seed;
    }
}

// Two hundred seeds cover the random bands. Intelligence 60 lands in [1.75, 2.5) and 79 in [3.2,
// 4.0). Intelligence 61 and 78 give fixed values whatever the draw.
TEST(GPADraw, BandsFollowIntelligence) {
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        Random rng;
        rng.Pin(seed);
        const double at60 = DrawGPA(60, rng);
        EXPECT_GE(at60, 1.75);
        EXPECT_LT(at60, 2.5);
        EXPECT_DOUBLE_EQ(DrawGPA(61, rng), 21 / 9.5);
        EXPECT_EQ(DrawGPA(78, rng), 4.0) << "exactly 4.0 is kept";
        const double at79 = DrawGPA(79, rng);
        EXPECT_GE(at79, 3.2);
        EXPECT_LT(at79, 4.0);
    }
}

// The career reduced to one league school, whose players are all good students
// unless a test says otherwise.
class AcademicCheck : public ::testing::Test {
protected:
    // The first school by rowid that the user does not run.
    std::string ComputerSchool() {
        return db()
            .Scalar("SELECT SchoolName FROM Team WHERE SchoolName <> ? ORDER BY rowid LIMIT 1",
                    {game().UserSchool})
            .AsText();
    }
    // Deletes every other Team row but keeps their players, who then belong to no league school.
    // The first eight ids, in Id order, are the players the tests refer to by index.
    void OnlySchool(const std::string& name) {
        school = name;
        db().Execute("DELETE FROM Team WHERE SchoolName <> ?", {school});
        db().ForEach("SELECT Id FROM Player WHERE Team = ? ORDER BY Id", {school},
                     [&](const RowView& r) { ids.push_back(r[0].AsInt32()); });
        ASSERT_GE(ids.size(), 8u);
        GoodStudents();
    }
    void GoodStudents() {
        // 99 marks the depth chart, so a reset to 0 shows that the chart was cleared.
        db().Execute("UPDATE Team SET PG1 = 99");
        db().Execute(
            "UPDATE Player SET Intelligence = 70, GPA = 3.0, Health = 'Good', Suspended = 0 "
            "WHERE Team = ?",
            {school});
    }
    // A student who failed the last check and will fail this one on a low draw.
    void FailingStudent(int index) {
        // Intelligence 40 and GPA 1.5; one of the seed's low draws then gives a GPA below 1.99.
        db().Execute("UPDATE Player SET Intelligence = 40, GPA = 1.5 WHERE Id = ?", {ids[index]});
    }
    void Injure(int index) {
        db().Execute("UPDATE Player SET Health = 'Sprained Ankle' WHERE Id = ?", {ids[index]});
    }
    void Suspend(int index) {
        db().Execute("UPDATE Player SET Suspended = 1 WHERE Id = ?", {ids[index]});
    }
    int Suspended(int index) {
        return db().Scalar("SELECT Suspended FROM Player WHERE Id = ?", {ids[index]}).AsInt32();
    }
    double GPA(int index) {
        return db().Scalar("SELECT GPA FROM Player WHERE Id = ?", {ids[index]}).AsDouble();
    }
    std::string Name(int index) {
        return db().Scalar("SELECT Name FROM Player WHERE Id = ?", {ids[index]}).AsText();
    }
    int PG1() { return db().Scalar("SELECT PG1 FROM Team").AsInt32(); }
    Database& db() { return t.db(); }
    Game& game() { return *t.game; }

    CareerGame t;
    std::string school;
    std::vector<int> ids;
};

TEST_F(AcademicCheck, CapsSuspensionsAndLetsTheRestScrapeThrough) {
    struct Case {
        int injured;
        std::vector<int> suspended;  // the three failing students, in stored order
    };
    // With no injured player or one, the first two failing students are suspended and the third
    // scrapes through. With two injured, only the first is suspended.
    const Case cases[] = {{0, {1, 1, 0}}, {1, {1, 1, 0}}, {2, {1, 0, 0}}};
    OnlySchool(ComputerSchool());
    for (const Case& c : cases) {
        SCOPED_TRACE("injured " + std::to_string(c.injured));
        GoodStudents();
        // The failing students are ids[0] to ids[2]. Injuries count down from ids[7], so they
        // never land on a failing student.
        for (int i = 0; i < 3; ++i) FailingStudent(i);
        for (int i = 0; i < c.injured; ++i) Injure(7 - i);
        game().Rng.Pin(SeedOfLowDraws(5));
        // Progress is started first, because the check counts one step per school.
        StartProgress(game(), ProgressWindow::Message, "Checking Academic eligibility", 300);

        CheckAcademics(game());

        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(Suspended(i), c.suspended[i]) << "student " << i;
            if (c.suspended[i]) {
                // A suspended student is left with a GPA under 1.99; one who escapes is placed in
                // [2.0, 2.1).
                EXPECT_LT(GPA(i), 1.99);
            } else {
                EXPECT_GE(GPA(i), 2.0) << "escaped";
                EXPECT_LT(GPA(i), 2.1) << "escaped";
            }
        }
        // Players outside the three are regraded from intelligence 70 to exactly 30 / 9.5 and stay
        // eligible.
        for (std::size_t i = 3; i < ids.size(); ++i) {
            EXPECT_EQ(Suspended(static_cast<int>(i)), 0);
            EXPECT_DOUBLE_EQ(GPA(static_cast<int>(i)), 30 / 9.5);
        }
        EXPECT_EQ(PG1(), 0) << "a computer school's chart is stale after a suspension";
        EXPECT_EQ(game().ProgressCount, 1) << "one step for the one school";
    }
}

TEST_F(AcademicCheck, ClearsEveryFlagAndLeavesTheUsersChartAlone) {
    OnlySchool(game().UserSchool);
    // A player of a school that is no longer a league school.
    const int outsider =
        db().Scalar("SELECT Id FROM Player WHERE Team <> ? LIMIT 1", {school}).AsInt32();
    // This player's team was deleted, so he is outside the graded league players; he starts
    // failing and suspended.
    db().Execute("UPDATE Player SET GPA = 1.0, Suspended = 1 WHERE Id = ?", {outsider});
    for (int i = 0; i < 3; ++i) FailingStudent(i);
    Suspend(5);
    game().Rng.Pin(SeedOfLowDraws(5));

    CheckAcademics(game());

    // Both ids[0] and ids[1] must be suspended.
    EXPECT_EQ(Suspended(0) + Suspended(1), 2);
    EXPECT_EQ(Suspended(5), 0) << "a good student is cleared";
    EXPECT_EQ(PG1(), 99) << "the player sets his own depth chart";
    // The flag is cleared for every player, even though this one's GPA is not regraded.
    EXPECT_EQ(db().Scalar("SELECT Suspended FROM Player WHERE Id = ?", {outsider}).AsInt(), 0);
    EXPECT_EQ(db().Scalar("SELECT GPA FROM Player WHERE Id = ?", {outsider}).AsDouble(), 1.0)
        << "only league players are graded";
}

TEST_F(AcademicCheck, ComputerChartKeptWithoutSuspensions) {
    OnlySchool(ComputerSchool());
    // No failing students, so nobody is suspended and the computer school's chart stays set.
    CheckAcademics(game());
    EXPECT_EQ(PG1(), 99);
}

// Every Academic Update message begins with this text.
constexpr const char* kOpening =
    "We have released a list of players suspended in the conference for the next four weeks. "
    "Click News and then Player Suspensions from the main menu to get the full list.";

// The text is the opening, then CRLF CRLF and the list of returning players, then CRLF CRLF and
// the list of newly suspended players. Names are joined by CRLF. ids[1] was suspended and fails
// again, so he appears only in the suspended list.
TEST_F(AcademicCheck, UpdateNamesWhoReturnsAndWhoIsSuspended) {
    OnlySchool(game().UserSchool);
    Suspend(0);  // returns
    Suspend(1);  // fails again: only "now suspended"
    FailingStudent(1);
    FailingStudent(2);
    game().Rng.Pin(SeedOfLowDraws(5));
    const std::size_t before = game().Inbox.size();

    GPACheck(game());

    ASSERT_EQ(game().Inbox.size(), before + 1);
    const InboxMessage& m = game().Inbox.back();
    EXPECT_EQ(m.From, "Compliance Dir");
    EXPECT_EQ(m.Subject, "Academic Update");
    EXPECT_EQ(m.Text, std::string(kOpening) + "\r\n\r\nThe following " + school +
                          " players are now eligible to return:\r\n" + Name(0) +
                          "\r\n\r\nThe following " + school + " players are now suspended:\r\n" +
                          Name(1) + "\r\n" + Name(2));
}

TEST_F(AcademicCheck, UpdateWithoutListsHoldsTheOpeningOnly) {
    OnlySchool(game().UserSchool);
    GPACheck(game());
    // With both lists empty, nothing is appended, not even a line break.
    EXPECT_EQ(game().Inbox.back().Text, kOpening);
}

TEST_F(AcademicCheck, NamesakesAreToldApart) {
    OnlySchool(game().UserSchool);
    // Both lists name "Sam Reed". Each list must be built from the player rows, so that the
    // returner and the new suspension are not merged or dropped.
    db().Execute("UPDATE Player SET Name = 'Sam Reed' WHERE Id IN (?, ?)", {ids[0], ids[1]});
    Suspend(0);  // returns
    FailingStudent(1);
    game().Rng.Pin(SeedOfLowDraws(5));
    GPACheck(game());
    EXPECT_EQ(game().Inbox.back().Text,
              std::string(kOpening) + "\r\n\r\nThe following " + school +
                  " players are now eligible to return:\r\nSam Reed\r\n\r\nThe following " +
                  school + " players are now suspended:\r\nSam Reed");
}

TEST_F(AcademicCheck, EveryReturningPlayerIsNamed) {
    OnlySchool(game().UserSchool);
    std::string expected = std::string(kOpening) + "\r\n\r\nThe following " + school +
                           " players are now eligible to return:";
    // Seven previously suspended good students all return, named in stored order.
    for (int i = 0; i < 7; ++i) {
        Suspend(i);
        expected += "\r\n" + Name(i);
    }
    GPACheck(game());
    EXPECT_EQ(game().Inbox.back().Text, expected);
}

// A high-school class of twenty, none of them due a test but the ones a test names.
class EntranceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Resets position counts before CreatePlayer builds a class of twenty recruits at "West".
        game().PosCount = {};
        CreatePlayer(game(), "West", "West", 60, 20, 0, 20);
        // Every recruit starts with GPA 3.0, no score and no ineligibility, so none is due a test
        // until LowGPA makes it so.
        db().Execute("UPDATE Recruit SET GPA = 3.0, TestScore = 0, InEligible = 0");
        db().ForEach(
            "SELECT Recruit.Id FROM Recruit JOIN Player ON Player.Id = Recruit.Id "
            "WHERE NBAFlag = 0 ORDER BY Recruit.Id",
            {}, [&](const RowView& r) { ids.push_back(r[0].AsInt32()); });
        // Recruits bound for the NBA are left out of ids.
        ASSERT_GE(ids.size(), 12u);
    }
    // A 1.5 GPA makes the recruit due a test. The report text is set so that the sentence added on
    // failure can be checked.
    void LowGPA(int index, int intelligence) {
        db().Execute("UPDATE Player SET Intelligence = ? WHERE Id = ?", {intelligence, ids[index]});
        db().Execute(
            "UPDATE Recruit SET GPA = 1.5, TestScore = 0, InEligible = 0, "
            "ScoutingReport = 'Fine shooter.' WHERE Id = ?",
            {ids[index]});
    }
    Value Field(const char* field, int index) {
        return db().Scalar(std::string("SELECT ") + field + " FROM Recruit WHERE Id = ?",
                           {ids[index]});
    }
    // Every Recruit field the test draws touch, for comparing before and after.
    std::string Snapshot() {
        // Joins each recruit's Id, TestScore, InEligible and report in Id order, so any write by
        // the list mode changes the string.
        return db()
            .Scalar(
                "SELECT group_concat(Id || '|' || TestScore || '|' || InEligible || '|' || "
                "IFNULL(ScoutingReport, ''), ';') FROM (SELECT * FROM Recruit ORDER BY Id)")
            .AsText();
    }
    Database& db() { return t.db(); }
    Game& game() { return *t.game; }

    CareerGame t;
    std::vector<int> ids;
};

TEST_F(EntranceTest, ScoresAreIntelligencePlusOrMinusFifteen) {
    struct Case {
        int intelligence;
        int low, high;  // the two possible scores
    };
    // Up to intelligence 15 the score equals intelligence; above it the score is intelligence ±
    // 15. A pass needs 50. So 34 always fails (19 or 49), 35 fails or passes (20 or 50), and 65
    // always passes (50 or 80).
    const Case cases[] = {{10, 10, 10}, {15, 15, 15}, {16, 1, 31},  {34, 19, 49},
                          {35, 20, 50}, {65, 50, 80}, {90, 75, 105}};
    const int tested = static_cast<int>(std::size(cases));
    const std::string failed =
        "Fine shooter. He failed to qualify academically for Division I schools.";
    bool fiftySeen = false;
    for (std::uint64_t seed = 1; seed <= 16; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        for (int i = 0; i < tested; ++i) LowGPA(i, cases[i].intelligence);
        // Not tested: bound for the NBA, out of recruiting, or a GPA of 2.
        LowGPA(tested, 90);
        db().Execute("UPDATE Player SET NBAFlag = 1 WHERE Id = ?", {ids[tested]});
        LowGPA(tested + 1, 90);
        db().Execute("UPDATE Recruit SET InEligible = 1 WHERE Id = ?", {ids[tested + 1]});
        LowGPA(tested + 2, 90);
        db().Execute("UPDATE Recruit SET GPA = 2.0 WHERE Id = ?", {ids[tested + 2]});
        game().Rng.Pin(seed);
        StartProgress(game(), ProgressWindow::Message, "Checking High School Test scores", 300);

        RecruitChooseEligibility(game(), 1);

        for (int i = 0; i < tested; ++i) {
            SCOPED_TRACE("intelligence " + std::to_string(cases[i].intelligence));
            const int score = Field("TestScore", i).AsInt32();
            EXPECT_TRUE(score == cases[i].low || score == cases[i].high) << score;
            fiftySeen = fiftySeen || score == 50;
            if (score < 50) {
                // A failure makes the recruit ineligible until two years on and adds one sentence
                // to the report.
                EXPECT_EQ(Field("InEligible", i).AsInt(), game().CurrentYear + 2);
                EXPECT_EQ(Field("ScoutingReport", i).AsText(), failed);
            } else {
                EXPECT_EQ(Field("InEligible", i).AsInt(), 0);
                EXPECT_EQ(Field("ScoutingReport", i).AsText(), "Fine shooter.");
            }
        }
        for (int i = tested; i < tested + 3; ++i) EXPECT_EQ(Field("TestScore", i).AsInt(), 0);
        // One progress step for each of the seven tested recruits.
        EXPECT_EQ(game().ProgressCount, tested);
        EXPECT_TRUE(t.ui.lists.empty()) << "the draw shows no list";
    }
    // Over the 16 seeds, intelligence 35 or 65 must hit exactly 50 at least once, which shows that
    // 50 passes.
    EXPECT_TRUE(fiftySeen) << "a score of exactly 50 passes";
}

TEST_F(EntranceTest, ListShowsStoredScoresHighestFirstAndWritesNothing) {
    const int scores[] = {70, 50, 49, 90, 70};
    for (int i = 0; i < 5; ++i)
        db().Execute("UPDATE Recruit SET TestScore = ? WHERE Id = ?", {scores[i], ids[i]});
    auto name = [&](int i) {
        return db().Scalar("SELECT Name FROM Player WHERE Id = ?", {ids[i]}).AsText();
    };
    auto row = [&](int i, const char* verdict) {
        return std::vector<std::string>{std::to_string(ids[i]), name(i), std::to_string(scores[i]),
                                        verdict};
    };
    // Mode 0 must leave every Recruit field untouched.
    const std::string before = Snapshot();

    RecruitChooseEligibility(game(), 0);

    EXPECT_EQ(Snapshot(), before);
    ASSERT_EQ(t.ui.lists.size(), 1u);
    const SharedList& list = t.ui.lists[0];
    EXPECT_EQ(list.Kind, SharedListKind::TestScores);
    EXPECT_EQ(list.Caption, "College Testing Scores for Non-GPA qualifiers");
    EXPECT_EQ(list.Headers, (std::vector<std::string>{"", "Name", "Score", "Pass/Fail"}));
    EXPECT_EQ(list.Widths, (std::vector<int>{0, 2400, 1100, 1900}));
    // Sorted by score, highest first. The two 70s keep ids[0] ahead of ids[4], 50 is a pass and 49
    // a fail.
    const std::vector<std::vector<std::string>> expected = {
        row(3, "Pass"), row(0, "Pass"), row(4, "Pass"), row(1, "Pass"), row(2, "Fail")};
    EXPECT_EQ(list.Rows, expected);
}

TEST_F(EntranceTest, ListHoldsEveryScoredRecruit) {
    // More recruits than the old grid's 399 rows.
    db().Execute(
        "WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 450) "
        "INSERT INTO Player (Id, Name, Team, PlayerYear) "
        "SELECT 30000 + k, 'Extra ' || k, 'West', 'Recruit' FROM n");
    // 450 extra recruits, all scored 60, added to the class.
    db().Execute("INSERT INTO Recruit (Id, TestScore) SELECT Id, 60 FROM Player WHERE Id > 30000");
    RecruitChooseEligibility(game(), 0);
    ASSERT_EQ(t.ui.lists.size(), 1u);
    EXPECT_EQ(t.ui.lists[0].Rows.size(), 450u);
}

TEST_F(EntranceTest, EmptyListStillShows) {
    // No recruit has a stored score, yet the list is still shown, with no rows.
    RecruitChooseEligibility(game(), 0);
    ASSERT_EQ(t.ui.lists.size(), 1u);
    EXPECT_TRUE(t.ui.lists[0].Rows.empty());
}

}  // namespace

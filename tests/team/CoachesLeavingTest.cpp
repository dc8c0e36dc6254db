// The player's assistants taking head-coaching offers at background schools.

#include <gtest/gtest.h>

#include <string>

#include "platform/db/Recordset.h"
#include "support/CareerFixture.h"
#include "team/CoachesLeaving.h"

// Both ratings above 80 with ambition above 85 means he leaves outright, and exactly 80 or 85
// falls to a roll. A single rating of 75 is enough for a roll, but 74 and 74 stay even at ambition
// 99.
TEST(CoachesLeaving, WhoLeavesAndWhoRolls) {
    struct Case {
        int off, def, ambition;
        LeaveTest test;
    };
    const Case cases[] = {{81, 81, 86, LeaveTest::Leaves}, {80, 81, 86, LeaveTest::ByRoll},
                          {81, 81, 85, LeaveTest::ByRoll}, {74, 74, 99, LeaveTest::Stays},
                          {75, 0, 0, LeaveTest::ByRoll},   {0, 75, 0, LeaveTest::ByRoll}};
    for (const Case& c : cases)
        EXPECT_EQ(AssistantLeaveTest(c.off, c.def, c.ambition), c.test)
            << c.off << "/" << c.def << "/" << c.ambition;

    struct Roll {
        int roll, ambition;
        bool leaves;
    };
    // A roll of 10 leaves at any ambition, 9 needs ambition above 40, 8 above 60 and 6 above 74. 5
    // and 1 stay even at 100.
    const Roll rolls[] = {{10, 0, true},  {9, 100, true}, {5, 100, false}, {6, 75, true},
                          {6, 74, false}, {8, 61, true},  {8, 60, false},  {9, 41, true},
                          {9, 40, false}, {7, 100, true}, {1, 100, false}};
    for (const Roll& r : rolls)
        EXPECT_EQ(LeavesOnRoll(r.roll, r.ambition), r.leaves) << r.roll << " " << r.ambition;

    // From the top, k moves on: with 40 schools and k = 45 the 6th school hires him.
    EXPECT_EQ(HiringSchoolIndex(45, 40), 5);
    // The three results match k modulo the school count: 45 over 40 schools wraps to 5, while 1
    // and 60 over 100 stay 1 and 60.
    EXPECT_EQ(HiringSchoolIndex(1, 100), 1);
    EXPECT_EQ(HiringSchoolIndex(60, 100), 60);
}

namespace {

// Takes the player's three assistants in Id order and sets them to 50/50 with ambition 99. Both
// ratings are below 75, so by the table above no one leaves unless a test raises him.
struct Leaving : ::testing::Test {
    CareerGame c;
    Game& game = *c.game;
    Database& db = c.db();
    std::vector<int> ids;

    void SetUp() override {
        const Recordset rs =
            db.Query("SELECT Id FROM Coach WHERE Team = ? ORDER BY Id", {game.UserSchool});
        for (const auto& row : rs.Rows()) ids.push_back(row[0].AsInt32());
        ASSERT_EQ(ids.size(), 3u);
        db.Execute("UPDATE Coach SET OffCoach = 50, DefCoach = 50, Ambition = 99 WHERE Team = ?",
                   {game.UserSchool});
    }
};

}  // namespace

TEST_F(Leaving, NobodyGoodEnoughLeaves) {
    EXPECT_FALSE(CheckCoachesLeaving(game));
    EXPECT_TRUE(game.Inbox.empty());
    EXPECT_EQ(db.Scalar("SELECT count(*) FROM Coach WHERE Team = ?", {game.UserSchool}).AsInt(), 3);
}

TEST_F(Leaving, TheBestOffensiveCoachIsAskedFirstAndOnlyOneLeaves) {
    // Both raised assistants now pass the outright test (above 80 on both, ambition 90). The
    // second has the higher OffCoach, 88 against 82.
    db.Execute("UPDATE Coach SET OffCoach = 82, DefCoach = 90, Ambition = 90 WHERE Id = ?",
               {ids[0]});
    db.Execute("UPDATE Coach SET OffCoach = 88, DefCoach = 90, Ambition = 90 WHERE Id = ?",
               {ids[1]});
    // He is asked first and leaves; the first one, though also eligible, stays, because only one
    // goes per check.
    EXPECT_TRUE(CheckCoachesLeaving(game));
    EXPECT_EQ(db.Scalar("SELECT Team FROM Coach WHERE Id = ?", {ids[1]}).AsText(),
              "Looking For FA");
    EXPECT_EQ(db.Scalar("SELECT Team FROM Coach WHERE Id = ?", {ids[0]}).AsText(), game.UserSchool);
    const std::string name = db.Scalar("SELECT Name FROM Coach WHERE Id = ?", {ids[1]}).AsText();
    ASSERT_EQ(game.Inbox.size(), 1u);
    EXPECT_EQ(game.Inbox[0].From, "Athletic Director");
    EXPECT_EQ(game.Inbox[0].Subject, name + " Left");
    const std::string& text = game.Inbox[0].Text;
    const std::string head = "Coach " + name + " has accepted an offer from ";
    const std::string tail =
        " to become their head coach. He will no longer be a member of your staff. Please "
        "replace him before proceeding.";
    // The hiring school is cut from between the fixed opening and closing of the mail. The size
    // check keeps substr from reading past either part.
    ASSERT_EQ(text.compare(0, head.size(), head), 0) << text;
    ASSERT_GT(text.size(), head.size() + tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
    const std::string school = text.substr(head.size(), text.size() - head.size() - tail.size());
    // Never the best background school.
    EXPECT_EQ(db.Scalar("SELECT count(*) FROM ScrubTeam WHERE SchoolName = ?", {school}).AsInt(),
              1);
    EXPECT_NE(school, db.Scalar("SELECT SchoolName FROM ScrubTeam ORDER BY TeamRating DESC, "
                                "rowid LIMIT 1")
                          .AsText());
}

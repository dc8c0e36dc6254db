// Hiring the player's assistant coaches.

#include <gtest/gtest.h>

#include "platform/db/Recordset.h"
#include "support/CareerFixture.h"
#include "team/Staff.h"

namespace {
struct Hiring : ::testing::Test {
    CareerGame c;
    Game& game = *c.game;
    Database& db = c.db();
    int candidate = 0;

    void SetUp() override {
        candidate = db.Scalar("SELECT Id FROM Coach WHERE Team = 'Looking at ' || ? LIMIT 1",
                              {game.UserSchool})
                        .AsInt32();
        ASSERT_GT(candidate, 0);
    }
    long long Staff() {
        return db.Scalar("SELECT count(*) FROM Coach WHERE Team = ?", {game.UserSchool}).AsInt();
    }
};
}  // namespace

TEST_F(Hiring, ACandidateJoinsOnlyWhenASeatIsFree) {
    ASSERT_EQ(Staff(), 3);
    c.ui.answers = {true};
    EXPECT_EQ(HireCoach(game, candidate), HireResult::StaffFull);
    EXPECT_EQ(c.ui.LastMessage(),
              "You already have three coaches. You need to fire one before hiring another.");
    EXPECT_EQ(Staff(), 3);

    db.Execute(
        "UPDATE Coach SET Team = 'Looking At FA' WHERE Id = (SELECT Id FROM Coach WHERE "
        "Team = ? LIMIT 1)",
        {game.UserSchool});
    c.ui.answers = {false};
    EXPECT_EQ(HireCoach(game, candidate), HireResult::Declined);
    EXPECT_EQ(Staff(), 2);
    c.ui.answers = {true};
    EXPECT_EQ(HireCoach(game, candidate), HireResult::Hired);
    EXPECT_EQ(Staff(), 3);
    EXPECT_EQ(db.Scalar("SELECT RecPoints FROM Coach WHERE Id = ?", {candidate}).AsInt(), 2);
    EXPECT_EQ(c.ui.questions.back().text,
              "Do you wish to hire coach " +
                  db.Scalar("SELECT Name FROM Coach WHERE Id = ?", {candidate}).AsText() + "?");
    // Somebody else's candidate, or a member of staff, is not his to hire.
    EXPECT_EQ(HireCoach(game, candidate), HireResult::NotListed);
}

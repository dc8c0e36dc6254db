// The board's yearly review of the player's coach: rating, strikes and firing.

#include <gtest/gtest.h>

#include <string>

#include "platform/db/Recordset.h"
#include "support/CareerFixture.h"
#include "team/CoachReview.h"

// The rating is capped at 100 from above but not floored: the "negative stays" record keeps -15. A
// zero win-loss total and zero NCT appearances each drop their term instead of dividing. The
// worked example's 10/3 term is not exact in binary, hence EXPECT_NEAR.
TEST(CoachRating, TheBoardsFormula) {
    struct Case {
        const char* name;
        CoachRecord record;
        double rating;
    };
    const Case cases[] = {
        // 30 + 6 + 0 + 4 + 10 + 7.5 + 5 x 2 / 3.
        {"worked example", {5, 100, 50, 1, 3, 2, 0, 2, 1.5}, 57.5 + 10.0 / 3},
        // 168.125 is stored as 100.
        {"capped", {8, 200, 40, 6, 8, 20, 3, 10, 6}, 100},
        {"just above", {1, 1, 0, 0, 0, 0, 0, 11, 0.1}, 100},
        {"exactly 100", {1, 1, 0, 0, 0, 0, 0, 11, 0}, 100},
        {"negative stays", {1, 0, 10, 0, 0, 0, 0, 0, -3}, -15},
        {"no NCT appearance, no division", {2, 10, 10, 0, 0, 0, 0, 0, 0}, 22.5},
        {"no games: win share 0", {1, 0, 0, 1, 0, 0, 0, 0, 0}, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(CoachRating(c.record), c.rating, 1e-9);
    }
}

// A negative trend adds a strike (1 at -0.01 becomes 2). A trend from 0 up to exactly 2 keeps the
// count. Above 2 the count is cleared to 0, and 0 stays 0.
TEST(CoachStrikes, PrestigeTrendAndLimits) {
    struct Case {
        int strikes;
        double trend;
        int after;
    };
    const Case cases[] = {{1, -0.01, 2}, {1, 0, 1}, {1, 2, 1}, {1, 2.01, 0}, {0, 2.01, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(StrikesAfterReview(c.strikes, c.trend), c.after) << c.trend;
    // Indexed by expectations code, with slot 0 unused: code 1 allows 2 strikes, code 2 allows 3,
    // and codes 3 to 7 allow 4. Code 0 only has to exceed 1000.
    const int limits[] = {0, 2, 3, 4, 4, 4, 4, 4};
    for (int code = 1; code <= 7; ++code) EXPECT_EQ(StrikeLimit(code), limits[code]) << code;
    EXPECT_GT(StrikeLimit(0), 1000);
}

namespace {

// School is copied in SetUp, before any review can rename UserSchool to "Fired-" plus the school.
struct Review : ::testing::Test {
    CareerGame c;
    Game& game = *c.game;
    Database& db = c.db();
    std::string school;

    void SetUp() override { school = game.UserSchool; }
    // Updates the player's own head coach row. Wins and losses are fixed at 20-10, so only
    // seasons, strikes, expectations and trend vary between tests.
    void Coach(int seasons, int strikes, int expectations, double trend) {
        db.Execute(
            "UPDATE HeadCoach SET Seasons = ?, Wins = 20, Losses = 10, Strikes = ?, "
            "Expectations = ?, PrestigeChange = ? WHERE Team = ?",
            {seasons, strikes, expectations, trend, school});
    }
};

}  // namespace

// Expectations 1 allow 2 strikes. Starting at 2, the negative trend adds a third, and the coach is
// fired in the same call. The school goes to the computer, the coach row and UserSchool take the
// "Fired-" name, and the rating is recomputed to 27.5. The mail text is compared verbatim.
TEST_F(Review, TheStrikeBeyondTheLimitFiresInTheSameReview) {
    Coach(3, 2, 1, -0.5);
    EXPECT_TRUE(ReviewHeadCoach(game));
    EXPECT_EQ(game.UserSchool, "Fired-" + school);
    EXPECT_EQ(db.Scalar("SELECT Owner FROM Team WHERE SchoolName = ?", {school}).AsText(),
              "Computer");
    const Recordset coach = db.Query("SELECT * FROM HeadCoach WHERE Team = ?", {"Fired-" + school});
    ASSERT_FALSE(coach.Eof());
    EXPECT_EQ(coach["Strikes"].AsInt(), 3);
    EXPECT_DOUBLE_EQ(coach["Rating"].AsDouble(), 30 + 0 - 2.5);
    ASSERT_FALSE(game.Inbox.empty());
    EXPECT_EQ(game.Inbox.back().From, "Athletic Director");
    EXPECT_EQ(game.Inbox.back().Subject, "You've Been Fired!");
    EXPECT_EQ(game.Inbox.back().Text,
              " I have some bad news. The Atheltic Director of " + school +
                  " has decided to remove you from the head coaching position. He didn't feel "
                  "that the program was going in the right direction under your leadership. You "
                  "must now pick a new school to lead and try to prove him wrong.");
    EXPECT_EQ(c.ui.Menu("mnuProgressJobs"), true);
}

// One strike plus a negative trend makes 2, equal to the limit of 2, so the call returns false and
// nothing is renamed.
TEST_F(Review, AtTheLimitTheCoachStays) {
    Coach(3, 1, 1, -0.5);
    EXPECT_FALSE(ReviewHeadCoach(game));
    EXPECT_EQ(game.UserSchool, school);
    EXPECT_EQ(db.Scalar("SELECT Strikes FROM HeadCoach WHERE Team = ?", {school}).AsInt(), 2);
    EXPECT_EQ(c.ui.Menu("mnuProgressJobs"), true);
}

// With zero seasons neither the rating (12.5 stays) nor the strike count (5 stays) changes,
// despite the -4 trend. Yet 5 strikes exceed the limit of 4 for expectations 3, so he is still
// fired.
TEST_F(Review, WithoutASeasonNothingIsRatedButTheLimitStillHolds) {
    Coach(0, 5, 3, -4);
    db.Execute("UPDATE HeadCoach SET Rating = 12.5 WHERE Team = ?", {school});
    EXPECT_TRUE(ReviewHeadCoach(game));
    const Recordset coach = db.Query("SELECT * FROM HeadCoach WHERE Team = ?", {"Fired-" + school});
    EXPECT_EQ(coach["Strikes"].AsInt(), 5);
    EXPECT_DOUBLE_EQ(coach["Rating"].AsDouble(), 12.5);
}

// What the head coach review window shows.

#include "team/CoachReviewSheet.h"

#include <gtest/gtest.h>

#include "support/TestGame.h"

// Each letter's lower bound is exclusive: 75.01 is an A but 75 is a B, 60.5 is a B but 60 is a C,
// 35.1 is a C, 10.01 is a D, and 10 or anything below, negatives included, is an F. The rating is
// streamed on failure so the failing pair is named.
TEST(CoachReviewSheet, RatingLetters) {
    const std::pair<double, const char*> cases[] = {
        {100, "A"}, {75.01, "A"}, {75, "B"}, {60.5, "B"}, {60, "C"}, {35.1, "C"},
        {35, "D"},  {10.01, "D"}, {10, "F"}, {0, "F"},    {-4, "F"}};
    for (const auto& [rating, letter] : cases) EXPECT_EQ(RatingLetter(rating), letter) << rating;
}

TEST(CoachReviewSheet, RecordTexts) {
    // Win share to three decimals, then the record: 100 wins and 50 losses give 100/150 = 0.6667,
    // shown as 0.667.
    EXPECT_EQ(RecordText(100, 50), "0.667 (100-50)");
    EXPECT_EQ(RecordText(3, 0), "1.000 (3-0)");
    EXPECT_EQ(RecordText(0, 4), "0.000 (0-4)");
    EXPECT_EQ(RecordText(1, 7), "0.125 (1-7)");
    // With no games the text is empty instead of a share computed from a zero total.
    EXPECT_EQ(RecordText(0, 0), "");
}

// The inputs are expectations, strikes and prestige trend. In these cases a trend of exactly zero
// gives an empty opinion wherever there are strikes. With no strikes and expectations from 1 the
// board is satisfied whatever the trend, while expectations 0 gives nothing.
TEST(CoachReviewSheet, TheBoardsOpinion) {
    struct Case {
        int expectations, strikes;
        double trend;
        const char* opinion;
    };
    const Case cases[] = {
        {1, 2, -1, "Two Strikes, one more and you are out!"},
        {1, 2, 0.5, "You need to keep winning, or its the door."},
        {1, 2, 0, ""},
        {1, 1, -0.1, "The Board is losing patience"},
        {1, 1, 3, "Like the direction of the team, but need results"},
        {1, 1, 0, ""},
        {1, 0, -5, "Satisfied with your performance"},
        {2, 3, -1, "Two Strikes, one more and you are out!"},
        {2, 3, 1, "Happy, but losing patience"},
        {2, 3, 0, ""},
        {2, 0, -1, "Satisfied with your performance"},
        {2, 1, -1, "Like the direction of the team, but need results"},
        {2, 2, 4, "Like the direction of the team, but need results"},
        {5, 4, -1, "Two Strikes, one more and you are out!"},
        {7, 5, 2, "Happy, but losing patience"},
        {3, 4, 0, ""},
        {6, 0, 0, "Satisfied with your performance"},
        {3, 1, -2, "The board is patient, for now"},
        {4, 3, 2, "The board is patient, for now"},
        {0, 0, 1, ""},
    };
    // All three inputs are streamed so a failure shows which row broke.
    for (const Case& c : cases)
        EXPECT_EQ(BoardOpinion(c.expectations, c.strikes, c.trend), c.opinion)
            << c.expectations << " " << c.strikes << " " << c.trend;
}

// A single HeadCoach row is stored under the "Fired-" team name. The doubled quote in the SQL
// literal stores one apostrophe, which the Name line must show unchanged.
TEST(CoachReviewSheet, SixteenLinesFromTheCoachsRow) {
    TestGame t;
    t.db().Execute(
        "INSERT INTO HeadCoach (Name, Team, Expectations, Seasons, Wins, Losses, ConfChamps, "
        "NCTApps, NCTWins, NCTLosses, NCTFinalFour, NCTChamps, ACTApps, ACTWins, ACTLosses, "
        "ACTFinalFour, ACTChamps, FirstRound, PrestigeChange, Rating, Strikes) VALUES "
        "('Pat O''Reilly', 'Fired-Ridgecrest', 2, 5, 100, 50, 1, 3, 2, 3, 1, 0, 0, 0, 0, 0, 0, 2, "
        "-1.5, 75, 3)");
    const CoachReviewSheet sheet = BuildCoachReview(*t.game, "Fired-Ridgecrest");
    EXPECT_EQ(sheet.caption, "Fired-Ridgecrest Head Coach Review");
    // Worked values: the NCT record 2-3 gives 2/5 = 0.400. The ACT record 0-0 is empty. Rating 75
    // is a B, not an A. Expectations 2, strikes 3 and trend -1.5 give the same opinion as the {2,
    // 3, -1} row above.
    const char* expected[kCoachReviewLines][2] = {
        {"Name:", "Pat O'Reilly"},
        {"Team:", "Fired-Ridgecrest"},
        {"Seasons:", "5"},
        {"Overall Record:", "0.667 (100-50)"},
        {"Conf. Championships:", "1"},
        {"NCT Apps:", "3"},
        {"NCT Record:", "0.400 (2-3)"},
        {"NCT Final Fours:", "1"},
        {"NCT Championships:", "0"},
        {"ACT Apps:", "0"},
        {"ACT Record:", ""},
        {"ACT Final Fours:", "0"},
        {"ACT Championships:", "0"},
        {"First Round Picks:", "2"},
        {"Coach Rating:", "B"},
        {"Job Performance:", "Two Strikes, one more and you are out!"},
    };
    for (int i = 0; i < kCoachReviewLines; ++i) {
        EXPECT_STREQ(sheet.lines[i].label, expected[i][0]);
        EXPECT_EQ(sheet.lines[i].value, expected[i][1]) << i;
        // Only the Name line (0) and the Coach Rating line (14) are bold.
        EXPECT_EQ(sheet.lines[i].bold, i == 0 || i == 14) << i;
    }

    // No row for the school: the labels alone.
    const CoachReviewSheet none = BuildCoachReview(*t.game, "Ridgecrest");
    // The lookup matches the team exactly, so "Ridgecrest" does not find the "Fired-Ridgecrest"
    // row. The sheet still has all sixteen labels, with every value empty.
    EXPECT_STREQ(none.lines[15].label, "Job Performance:");
    for (const CoachReviewLine& line : none.lines) EXPECT_EQ(line.value, "");
}

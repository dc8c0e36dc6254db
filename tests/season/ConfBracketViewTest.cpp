/*
 * Checks how MakeConfBracketView lays out a conference bracket. Which first-round boxes are shown
 * and how many games are played depend on the school count. Fixed boxes are always shown. Box 27
 * holds the champion in bold. Scores, bold winners and advanced names are copied from the
 * ConfBracket. It also pins the game-to-box mapping for two games.
 */
#include <gtest/gtest.h>

#include "season/ConfBracketView.h"

namespace {

TEST(ConfBracketView, FirstRoundBoxesAndByesBySchoolCount) {
    struct Case {
        int n;
        int firstShown, lastShown;  // shown first-round boxes, 0 for none
        int games;                  // first-round games played: i = 8 .. 7 + games
    };
    // Shown boxes run from 17 − n to n and games played number n − 8. For example, n = 10 shows
    // boxes 7 to 10 and plays games 8 and 9. With n = 8 nothing is shown or played.
    const Case cases[] = {{8, 0, 0, 0},   {9, 8, 9, 1},   {10, 7, 10, 2}, {11, 6, 11, 3},
                          {12, 5, 12, 4}, {13, 4, 13, 5}, {14, 3, 14, 6}};
    ConfBracket empty;
    empty.conference = "Big Ten";
    for (const Case& c : cases) {
        const ConfBracketView view = MakeConfBracketView(empty, c.n);
        EXPECT_EQ(view.Caption, "Big Ten Conference Tournament");
        // A firstShown of 0 makes the whole expression false, so every box from 3 to 14 is hidden
        // for n = 8.
        for (int k = 3; k <= 14; ++k)
            EXPECT_EQ(view.Boxes[k].Shown, c.firstShown && k >= c.firstShown && k <= c.lastShown)
                << "n " << c.n << " box " << k;
        // Boxes 1, 2, 15, 20, 21, 26 and 27 are shown at every size.
        for (int k : {1, 2, 15, 20, 21, 26, 27}) EXPECT_TRUE(view.Boxes[k].Shown) << k;
        for (int i = kFirstConfGame; i <= kLastConfGame; ++i)
            EXPECT_EQ(view.GamePlayed[i], i < kFirstConfGame + c.games)
                << "n " << c.n << " game " << i;
        // The champion's box is bold even while it is empty.
        EXPECT_TRUE(view.Boxes[27].Bold);
        EXPECT_EQ(view.Boxes[27].Name, "");
    }
    // Each game joins its two boxes and leads to its winner's box.
    EXPECT_EQ(ConfGameHigh(8), 8);
    EXPECT_EQ(ConfGameLow(8), 9);
    EXPECT_EQ(ConfGameWinnerBox(8), 15);
    EXPECT_EQ(ConfGameHigh(13), 3);
    EXPECT_EQ(ConfGameLow(13), 14);
    EXPECT_EQ(ConfGameWinnerBox(13), 20);
}

TEST(ConfBracketView, ScoresWinnersAndTheChampion) {
    // A 12-school league after Thursday: 8 v 9, 7 v 10, 6 v 11, 5 v 12, the higher seed
    // winning each, into boxes 15 to 18.
    ConfBracket b;
    b.conference = "SEC";
    // Schools S1 to S12 stand in boxes 1 to 12, so box k holds seed k.
    for (int k = 1; k <= 12; ++k) b.boxes[k].school = "S" + std::to_string(k);
    // Games 8 to 11 join boxes 8/9, 7/10, 6/11 and 5/12. The high box scores 70 and is bold, and
    // its school advances.
    for (int i = 8; i <= 11; ++i) {
        ConfBox& high = b.boxes[ConfGameHigh(i)];
        ConfBox& low = b.boxes[ConfGameLow(i)];
        high.points = 70;
        high.bold = true;
        low.points = 60;
        b.boxes[ConfGameWinnerBox(i)].school = high.school;
    }
    const ConfBracketView view = MakeConfBracketView(b, 12);
    for (int k = 5; k <= 12; ++k) {
        // Boxes 5 to 8 won 70 and are bold; boxes 9 to 12 lost with 60.
        EXPECT_EQ(view.Boxes[k].Score, k <= 8 ? "70" : "60") << k;
        EXPECT_EQ(view.Boxes[k].Bold, k <= 8) << k;
    }
    // Box 1's seed has not played, so its score text is empty rather than 0.
    EXPECT_EQ(view.Boxes[1].Score, "");  // not yet played
    EXPECT_EQ(view.Boxes[15].Name, "S8");
    EXPECT_EQ(view.Boxes[18].Name, "S5");
    // The winner's new box is not bold, although the same school is bold in its game box.
    EXPECT_FALSE(view.Boxes[15].Bold);

    b.boxes[27].school = "S1";
    // A champion set in box 27 is shown by name and stays bold.
    EXPECT_EQ(MakeConfBracketView(b, 12).Boxes[27].Name, "S1");
    EXPECT_TRUE(MakeConfBracketView(b, 12).Boxes[27].Bold);
}

}  // namespace

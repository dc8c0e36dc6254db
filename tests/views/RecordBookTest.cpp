// The record book's rows in both views, and each kind's lists and layout.

#include <gtest/gtest.h>

#include "platform/db/Database.h"
#include "support/CareerFixture.h"
#include "views/RecordBook.h"

namespace {

struct Records : ::testing::Test {
    CareerGame c;
    Game& game = *c.game;
    Database& db = c.db();
    void SetUp() override {
        // Every case reads the single National row set here, which replaces any the career held,
        // so the values below are known.
        db.Execute("DELETE FROM Records WHERE Type = 'National'");
        db.Execute(
            "INSERT INTO Records (Type, PPGSeason, PPGSeasonPlayer, PPGSeasonTeam, PPGSeasonYear, "
            "APGSeason, RPGSeason, SPGSeason, BPGSeason, ThreePercentSeason, PointsSeason, "
            "AssistsSeason, StealsSeason, ReboundsSeason, ShotBlocksSeason, ThreesMadeSeason, "
            "FGMadeSeason, FGPercentSeason, FTPercentSeason, PointsCareer, PointsCareerPlayer, "
            "PointsCareerTeam, PointsCareerYear, FGPercentCareer, AssistsCareer, "
            "ThreePercentCareer) VALUES ('National', 25, 'Ray Ortiz', 'Ridgecrest', '2004', "
            "8.25, 12.35, 3, 4, 0.5234, 890, 250, 100, 400, 120, 110, 330, 0.61, 0.9, 2401.5, "
            "'Al Bee', 'Oak Hill', '2006', 0.5, 800, 0.4)");
    }
};

TEST_F(Records, TheSeasonViewInCategoryOrder) {
    const auto rows = BuildRecordBook(game, "National", RecordView::Season);
    ASSERT_EQ(rows.size(), 15u);
    // A row holds the caption, the value, the holder, the year padded by four spaces on each side,
    // and the team. The last cell is "1" in the season view and "2" in the career view.
    const RecordRow ppg = {"PPG", "25", "Ray Ortiz", "    2004    ", "Ridgecrest", "1"};
    EXPECT_EQ(rows[0], ppg);
    const char* captions[] = {"PPG",
                              "Points",
                              "APG",
                              "Assists",
                              "RPG",
                              "Rebounds",
                              "SPG",
                              "Steals",
                              "BPG",
                              "ShotBlocks",
                              "Threes Made",
                              "Three Percent",
                              "Field Goals Made",
                              "Field Goal Percent",
                              "Free Throw Percent"};
    for (int r = 0; r < 15; ++r) EXPECT_EQ(rows[r][0], captions[r]);
    EXPECT_EQ(rows[1][1], "890");
    EXPECT_EQ(rows[2][1], "8.2");  // a half to the even digit
    // 12.35 gives "12.4".
    EXPECT_EQ(rows[4][1], "12.4");
    // Percent records are stored as ratios: 0.5234 shows "52.3%", while 0.61 and 0.9 show whole
    // percents, "61%" and "90%".
    EXPECT_EQ(rows[11][1], "52.3%");
    EXPECT_EQ(rows[13][1], "61%");
    EXPECT_EQ(rows[14][1], "90%");
    // An empty book (the empty text) is the nation's.
    EXPECT_EQ(BuildRecordBook(game, "", RecordView::Season), rows);
}

// The career view has ten categories in its own order, starting with Points, and pads the table to
// fifteen rows.
TEST_F(Records, TheCareerViewHasTenRowsThenEmptyOnes) {
    const auto rows = BuildRecordBook(game, "National", RecordView::Career);
    const char* captions[] = {"Points",
                              "Assists",
                              "Rebounds",
                              "Steals",
                              "ShotBlocks",
                              "Threes Made",
                              "Three Percent",
                              "Field Goals Made",
                              "Field Goal Percent",
                              "Free Throw Percent"};
    for (int r = 0; r < 10; ++r) EXPECT_EQ(rows[r][0], captions[r]);
    const RecordRow points = {"Points", "2401.5", "Al Bee", "    2006    ", "Oak Hill", "2"};
    EXPECT_EQ(rows[0], points);  // a career value as stored
    EXPECT_EQ(rows[8][1], "50%");
    EXPECT_EQ(rows[6][1], "40%");
    // Each of the five padding rows has an empty caption and "zz" in its last cell.
    for (int r = 10; r < 15; ++r) {
        EXPECT_EQ(rows[r][0], "");
        EXPECT_EQ(rows[r][5], "zz");
    }
}

// A name with no Records row, and the user's school, which holds no records in this career, both
// give rows whose caption, value and holder are empty.
TEST_F(Records, BooksWithoutRecordsAreEmpty) {
    for (const char* book : {"No Such Book", game.UserSchool.c_str()}) {
        const auto rows = BuildRecordBook(game, book, RecordView::Season);
        for (const RecordRow& row : rows) EXPECT_EQ(row[0] + row[1] + row[2], "") << book;
    }
}

// RecordBookFor maps each kind to its list and layout, and the widths and positions are checked as
// they stand. Team gets a list labelled "Team" with sorted items and the user's school as its
// book. Conference gets a list labelled "League" with the user's conference selected. National has
// no list and the book "National".
TEST_F(Records, EachKindsListsAndLayout) {
    const RecordBookLayout team = RecordBookFor(game, "Team");
    EXPECT_TRUE(team.ListVisible);
    EXPECT_EQ(team.ListLabel, "Team");
    EXPECT_EQ(team.Book, game.UserSchool);
    EXPECT_EQ(team.Widths[4], 0);
    EXPECT_EQ(team.WindowWidth, 5455);
    EXPECT_TRUE(std::is_sorted(team.ListItems.begin(), team.ListItems.end()));
    const RecordBookLayout conference = RecordBookFor(game, "Conference");
    EXPECT_EQ(conference.ListLabel, "League");
    EXPECT_EQ(conference.Selected, game.UserConference);
    EXPECT_EQ(conference.Widths[4], 1200);
    EXPECT_EQ(conference.GridWidth, 6500);
    const RecordBookLayout national = RecordBookFor(game, "National");
    EXPECT_FALSE(national.ListVisible);
    EXPECT_EQ(national.Book, "National");
    EXPECT_EQ(national.CloseLeft, 5380);
}

}  // namespace

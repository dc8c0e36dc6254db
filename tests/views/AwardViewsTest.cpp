// The award windows' rows: the teams by position, the players of the year, the
// captions, the card's grades flag and the player of the week's weeks and texts.

#include <gtest/gtest.h>

#include "platform/db/Database.h"
#include "support/CareerFixture.h"
#include "support/PlayerRowBuilder.h"
#include "views/AwardViews.h"
#include "views/PlayerCard.h"

namespace {

// Each current week goes through PlayerWeekWeeks. The choice lists the weeks before the current
// one, skips week five and never goes past fifteen. Shown is the last listed week, or 0 when none
// is listed. For current 7 the list is 1 to 4 and 6, so 6 is shown. From 16 on the list stays at 1
// to 15 without 5, and 15 is shown.
TEST(PlayerWeekWeeks, TheFinishedWeeksWithoutWeekFive) {
    struct Case {
        int current;
        std::vector<int> weeks;
        int shown;
    };
    const Case cases[] = {
        {1, {}, 0},
        {2, {1}, 1},
        {5, {1, 2, 3, 4}, 4},
        {6, {1, 2, 3, 4}, 4},
        {7, {1, 2, 3, 4, 6}, 6},
        {16, {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, 15},
        {17, {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, 15},
        {21, {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, 15},
    };
    // The current week is streamed into each failure message, so a failing row of the table names
    // its own case.
    for (const Case& c : cases) {
        const PlayerWeekChoice choice = PlayerWeekWeeks(c.current);
        EXPECT_EQ(choice.Weeks, c.weeks) << c.current;
        EXPECT_EQ(choice.Shown, c.shown) << c.current;
    }
}

struct AwardWindows : ::testing::Test {
    CareerGame c;
    Game& game = *c.game;
    Database& db = c.db();
    // AwardWinners is emptied before each test, so the views read only the winners that the test
    // inserts.
    void SetUp() override { db.Execute("DELETE FROM AwardWinners"); }
    // Every player made here is a 6-8 sophomore at position 4, which the week view shows as PF.
    // The AbbrName value is what the team rows show as the name.
    int Player(const std::string& team, const char* name, const char* abbr) {
        return PlayerRow(team)
            .Name(name)
            .Set("AbbrName", abbr)
            .Set("Height", "6-8")
            .Year("Sophomore")
            .Position(4)
            .Insert(db);
    }
    // Only the type, player, week and points vary. The other averages are fixed: 2.35 assists, 10
    // rebounds, 0.05 steals, 3.25 turnovers and 1 block. The tests expect them shown as 2.4, 10.0,
    // 0.0, 3.2 and 1.0.
    void Award(const std::string& type, int id, int weekNo, double ppg) {
        db.Execute(
            "INSERT INTO AwardWinners (Type, PlayerId, WeekNo, PPG, APG, RPG, SPG, TOPG, BPG) "
            "VALUES (?, ?, ?, ?, 2.35, 10, 0.05, 3.25, 1)",
            {type, id, weekNo, ppg});
    }
};

// Both players have position 4, yet the rows read PG and C. The team rows take the position from
// the winner's WeekNo: 1 gives PG and 5 gives C. The week-1 row comes first even though it was
// inserted second. Only FirstAA rows are read, so the guard's SecondAA entry adds no third row.
TEST_F(AwardWindows, ATeamByPositionWithItsAverages) {
    const std::string other = db.Scalar(
                                    "SELECT SchoolName FROM Team WHERE SchoolName <> ? "
                                    "ORDER BY SchoolName LIMIT 1",
                                    {game.UserSchool})
                                  .AsText();
    const int c5 = Player(other, "Cal Center", "C. Center");
    const int pg = Player(game.UserSchool, "Pat Guard", "P. Guard");
    Award("FirstAA", c5, 5, 20.25);
    Award("FirstAA", pg, 1, 18);
    Award("SecondAA", pg, 2, 1);
    const auto rows = AwardTeamRows(game, "FirstAA");
    ASSERT_EQ(rows.size(), 2u);
    const AwardRow first = {std::to_string(pg),
                            "P. Guard",
                            "PG",
                            game.UserSchool,
                            "18.0",
                            "2.4",  // 2.35: a half, to the even digit
                            "10.0",
                            "0.0",
                            "1.0",
                            "3.2"};
    EXPECT_EQ(rows[0], first);
    EXPECT_EQ(rows[1][2], "C");
    EXPECT_EQ(rows[1][3], other);
    EXPECT_EQ(rows[1][4], "20.2");
    // A type with no winners gives an empty list rather than an error.
    EXPECT_TRUE(AwardTeamRows(game, "ThirdAA").empty());
    // CardGrades gives 1 for the user's school and 0 for any other school.
    EXPECT_EQ(CardGrades(game, rows[0][3]), 1);
    EXPECT_EQ(CardGrades(game, rows[1][3]), 0);
}

TEST_F(AwardWindows, PlayersOfTheYearAndCaptions) {
    // Before any winner is inserted, the lookup reports not found instead of failing.
    EXPECT_FALSE(FindPlayerOfYear(game, kNationalPOY).Found);
    const int id = Player(game.UserSchool, "Pat Guard", "P. Guard");
    Award(kNationalPOY, id, 1, 22);
    // The conference award's type is the conference name followed by kConferencePOY.
    Award(game.UserConference + kConferencePOY, id, 1, 22);
    const AwardPlayerOfYear poy = FindPlayerOfYear(game, kNationalPOY);
    EXPECT_TRUE(poy.Found);
    EXPECT_EQ(poy.Name, "Pat Guard");
    EXPECT_EQ(poy.Team, game.UserSchool);
    // The lookup spells the suffix as the literal POY and still finds the row stored with
    // kConferencePOY.
    EXPECT_TRUE(FindPlayerOfYear(game, game.UserConference + "POY").Found);
    EXPECT_EQ(AllAmericaCaption(2007), "2007 All America Team");
    EXPECT_EQ(ConferenceAwardsCaption(2007, "Big Ten"), "2007 Big Ten Awards");
}

TEST_F(AwardWindows, ThePlayerOfAWeek) {
    // Without a week winner the view is not found, so the caller can skip showing it.
    EXPECT_FALSE(BuildPlayerWeek(game, 3).Found);
    const int id = Player(game.UserSchool, "Pat Guard", "P. Guard");
    Award("week", id, 3, 31.25);
    Award("FirstAA", id, 3, 1);  // another award of the same number is not the week's
    // Only the row of type "week" for week 3 feeds the view. Its averages come from that row and
    // the bio fields come from the Player row; 31.25 points are shown as 31.2.
    const PlayerWeekView view = BuildPlayerWeek(game, 3);
    ASSERT_TRUE(view.Found);
    EXPECT_EQ(view.Caption, "Week 3 Award");
    EXPECT_EQ(view.Stats, "Stats for Week 3");
    EXPECT_EQ(view.Name, "Pat Guard");
    EXPECT_EQ(view.Team, game.UserSchool);
    EXPECT_EQ(view.Position, "PF");
    EXPECT_EQ(view.Height, "6-8");
    EXPECT_EQ(view.Year, "Sophomore");
    EXPECT_EQ(view.PPG, "31.2");
    EXPECT_EQ(view.APG, "2.4");
    EXPECT_EQ(view.RPG, "10.0");
    EXPECT_EQ(view.SPG, "0.0");
    EXPECT_EQ(view.TOPG, "3.2");
    EXPECT_EQ(view.BPG, "1.0");
}

}  // namespace

// A post-season row names the player's school behind its seed ("3. Kettlegate State"):
// the Today's Games list still knows it as his game and marks his side blue.

#include <gtest/gtest.h>

#include "season/DayBrowser.h"
#include "season/DayGames.h"
#include "support/SeasonFixture.h"

namespace {

TEST(DayGames, ASeededNameIsThePlayersSchool) {
    SeasonGame s;
    Game& game = *s.game;
    const std::string rival =
        s.db()
            .Scalar("SELECT SchoolName FROM Team WHERE SchoolName <> ? LIMIT 1", {game.UserSchool})
            .AsText();
    s.db().Execute("INSERT INTO " + game.UserScheduleTable +
                       " (GameNo, Week, GameDay, HomeTeam, AwayTeam, GameType, HomeScore, "
                       "AwayScore) VALUES (99001, 17, 'Thursday', ?, ?, 'NCT', 0, 0)",
                   {"14. " + rival, "3. " + game.UserSchool});
    const DayGameList list = ListDayGames(game, 17, "Thursday", true);
    ASSERT_EQ(list.Games.size(), 1u);
    EXPECT_TRUE(list.Games[0].UserGame);
    EXPECT_EQ(list.Games[0].Away.Name, game.UserSchool);
    EXPECT_EQ(list.Games[0].Away.Seed, 3);

    game.CurrentWeek = 17;
    game.CurrentDayName = "Thursday";
    const DayPage page = BrowseDayPage(game, {17, "Wednesday"}, true, false, false);
    ASSERT_EQ(page.Shown, (ShownDay{17, "Thursday"}));
    ASSERT_EQ(page.Rows.size(), 1u);
    EXPECT_TRUE(page.Rows[0].UserGame);
    EXPECT_EQ(page.Rows[0].Colour[2], CellColour::Blue);
    EXPECT_EQ(page.Rows[0].Colour[1], CellColour::Black);
}

}  // namespace

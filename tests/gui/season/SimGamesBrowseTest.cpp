// Today's Games browsed back and forth over the break week, the calendar untouched.

#include <gtest/gtest.h>

#include <QPushButton>

#include "ShellFixture.h"
#include "career/GameState.h"
#include "gui/season/frmSimGames.h"
#include "gui/widgets/FlexGrid.h"
#include "league/Config.h"
#include "season/DayBrowser.h"
#include "support/SeasonFixture.h"

namespace {

TEST(SimGamesBrowsing, PreviousAndNextAcrossWeeksFourToSix) {
    WindowGame w;
    std::filesystem::copy_file(SharedSeasonFile(), w.folder.path() / "hoopvale.dat",
                               std::filesystem::copy_options::overwrite_existing);
    w.mdi->Start();
    RefreshGameState(*w.game);
    w.game->OptPlayByPlay = 0;  // the player's own games run unattended here
    Game& game = *w.game;
    // Putting the calendar on Saturday of week 6 and saving it makes Sim Games open there, so
    // browsing back from it crosses weeks 6, 5 and 4 before the loop ends.
    game.CurrentWeek = 6;
    game.CurrentDayName = "Saturday";
    SaveCalendar(game);
    w.mdi->Choose("mnuSeasonSimGames");
    frmSimGames* sim = w.mdi->Loaded<frmSimGames>();
    ASSERT_NE(sim, nullptr);
    ASSERT_EQ(sim->Shown(), (ShownDay{6, "Saturday"}));

    bool sawBreak = false;
    // Each hop is checked against PreviousShownDay on the day shown before the click, so the
    // window and the day logic must agree step by step until the shown week falls to 3.
    while (sim->Shown().Week > 3) {
        ASSERT_TRUE(sim->cmdPrev->isEnabled()) << sim->Shown().Week << " " << sim->Shown().Day;
        const ShownDay expected = PreviousShownDay(sim->Shown());
        sim->cmdPrev->click();
        ASSERT_EQ(sim->Shown(), expected);
        // Week 5 is the break week: its page holds only the no-games text, and Sim Day stays off
        // on any day that is not the calendar's; sawBreak proves the loop reached it.
        if (expected.Week == 5) {
            sawBreak = true;
            EXPECT_EQ(sim->MSFlexSchedule->TextMatrix(1, 1), kNoGamesToday);
            EXPECT_FALSE(sim->cmdSim->isEnabled()) << "only the calendar's day is played";
        }
    }
    EXPECT_TRUE(sawBreak);
    while (sim->Shown() != ShownDay{6, "Saturday"}) {
        ASSERT_TRUE(sim->cmdNext->isEnabled()) << sim->Shown().Week << " " << sim->Shown().Day;
        // The way forward mirrors the way back: NextShownDay predicts each hop until Saturday of
        // week 6 is shown again.
        const ShownDay expected = NextShownDay(sim->Shown(), false);
        sim->cmdNext->click();
        ASSERT_EQ(sim->Shown(), expected);
    }
    EXPECT_TRUE(sim->cmdSim->isEnabled());
    EXPECT_FALSE(sim->cmdNext->isEnabled()) << "never past the calendar's day";
    // Browsing only moves the shown day; the saved calendar day must not move.
    EXPECT_EQ(game.CurrentWeek, 6);
    EXPECT_EQ(game.CurrentDayName, "Saturday");
}

}  // namespace

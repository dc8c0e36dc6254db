// Start and Stop AutoSim from the menus: Stop reaches a run that is playing its days,
// while every other command waits for the run.

#include <gtest/gtest.h>

#include <QTimer>
#include <algorithm>

#include "ShellFixture.h"
#include "career/GameState.h"
#include "career/SeasonCommands.h"
#include "gui/season/frmSimGames.h"
#include "support/SeasonFixture.h"

namespace {

TEST(AutoSimMenus, StopAutoSimEndsARunAfterItsDay) {
    WindowGame w;
    std::filesystem::copy_file(SharedSeasonFile(), w.folder.path() / "hoopvale.dat",
                               std::filesystem::copy_options::overwrite_existing);
    w.mdi->Start();
    RefreshGameState(*w.game);
    w.game->OptPlayByPlay = 0;  // the player's own games run unattended here
    Game& game = *w.game;
    game.OptSimSpeed = 0;
    ASSERT_TRUE(w.mdi->MenuEnabled("mnuStartAutoSim"));

    bool stopped = false;
    bool otherCommandRan = true;
    // Chosen while the run yields between its games.
    QTimer::singleShot(0, w.mdi.get(), [&] {
        w.mdi->Choose("mnuSeasonSimGames");
        otherCommandRan = w.mdi->Loaded<frmSimGames>() != nullptr;
        w.mdi->Choose("mnuStopAutoSim");
        stopped = !game.AutoSimRunning;
    });
    w.ui.answers = {true, true};
    w.mdi->Choose("mnuStartAutoSim");

    EXPECT_TRUE(stopped) << "Stop AutoSim ran inside the run";
    EXPECT_FALSE(otherCommandRan) << "Sim Games waits for the day";
    EXPECT_FALSE(game.AutoSimRunning);
    ASSERT_EQ(w.ui.questions.size(), 2u);
    EXPECT_EQ(w.ui.questions[0].text, AutoSimQuestion(1));
    EXPECT_EQ(w.ui.questions[1].text, kStopAutoSimQuestion);
    EXPECT_TRUE(std::any_of(w.ui.messages.begin(), w.ui.messages.end(),
                            [](const auto& m) { return m.text == kAutoSimStopsMessage; }));
    // The day being played was finished, and no other.
    EXPECT_EQ(game.CurrentWeek, 1);
    EXPECT_EQ(game.CurrentDayName, "Friday");
}

}  // namespace

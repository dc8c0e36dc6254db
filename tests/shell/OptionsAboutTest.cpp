/*
 * Checks the options and about screens through the game's own functions, with a scripted UI
 * standing in for the windows. An accepted speed reaches both the Game mirrors and Config row 0. A
 * refused one leaves the mirrors, the row and the other choices unchanged and shows
 * SimSpeedRefusal's text. The rest pins the version line, the system information message and the
 * pixel rule that picks a background picture.
 */
#include <gtest/gtest.h>

#include "gui/widgets/Screen.h"
#include "platform/Game.h"
#include "platform/db/Recordset.h"
#include "shell/About.h"
#include "shell/Options.h"
#include "support/TestGame.h"

TEST(Options, UpdateWritesTheMirrorsAndTheConfigRow) {
    TestGame t;
    Game& game = *t.game;
    game.OptSimSpeed = 7;
    EXPECT_EQ(CurrentOptions(game).simSpeed, 7);

    // The three flags come out as play-by-play on and autosave and box scores off in the checks
    // below.
    ASSERT_TRUE(UpdateOptions(game, true, false, false, "10"));
    EXPECT_EQ(t.ui.LastMessage(), "Your Settings have been updated!");
    EXPECT_EQ(game.OptPlayByPlay, 1);
    EXPECT_EQ(game.OptAutosave, 0);
    EXPECT_EQ(game.OptSaveBoxScores, 0);
    EXPECT_EQ(game.OptSimSpeed, 10);
    auto rs = t.db().Query(
        "SELECT PlayByPlay, Autosave, NumPlayers, SimSpeed FROM Config WHERE IdConfig = 0");
    EXPECT_EQ(rs["PlayByPlay"].AsInt(), 1);
    EXPECT_EQ(rs["Autosave"].AsInt(), 0);
    EXPECT_EQ(rs["NumPlayers"].AsInt(), 0);
    EXPECT_EQ(rs["SimSpeed"].AsInt(), 10);
}

TEST(Options, ASpeedOutsideOneToTenChangesNothing) {
    TestGame t;
    Game& game = *t.game;
    game.OptSimSpeed = 5;
    // Refused are zero, eleven, an empty entry, a word, a fraction, a negative and a number with
    // trailing characters.
    for (const char* bad : {"0", "11", "", "fast", "5.5", "-1", "3x"}) {
        EXPECT_FALSE(UpdateOptions(game, true, true, true, bad)) << bad;
        EXPECT_EQ(game.OptSimSpeed, 5);
        // Play-by-play stays off although true was passed, so a refused speed stops the whole
        // update.
        EXPECT_EQ(game.OptPlayByPlay, 0);
        // The player is told what was refused, never that his settings were updated.
        EXPECT_EQ(t.ui.LastMessage(), SimSpeedRefusal(bad)) << bad;
    }
    // Surrounding spaces are trimmed before the value is quoted back.
    EXPECT_EQ(SimSpeedRefusal(" 0 "),
              "The score ticker speed must be from 1 to 10, not 0. Your settings have not "
              "been changed.");
    EXPECT_EQ(SimSpeedRefusal(""),
              "Please choose a score ticker speed from 1 to 10. Your settings have not been "
              "changed.");
    EXPECT_EQ(t.db().Scalar("SELECT SimSpeed FROM Config").AsInt(), 5);
    EXPECT_EQ(ParseSimSpeed(" 1 "), 1);
    EXPECT_EQ(ParseSimSpeed("10"), 10);
}

TEST(About, VersionDropsLeadingZeros) {
    EXPECT_EQ(VersionLine("3.05.4"), "Version 3.5.4");
    EXPECT_EQ(VersionLine("1.0.0"), "Version 1.0.0");
    EXPECT_EQ(VersionLine(), VersionLine(KORVANE_VERSION));
}

TEST(About, SystemInfoIsUnavailableUnderTheProgramsOwnName) {
    TestGame t;
    StartSysInfo(*t.game);
    ASSERT_EQ(t.ui.messages.size(), 1u);
    EXPECT_EQ(t.ui.messages[0].text, "System Information Is Unavailable At This Time");
    EXPECT_EQ(t.ui.messages[0].title, "hoopvale");
}

TEST(Screen, ASmallScreenIsAtMostNineThousandTwipsHigh) {
    EXPECT_STREQ(BackgroundPicture(600), "chalkboard800.jpg");  // exactly 9000 twips
    EXPECT_STREQ(BackgroundPicture(601), "chalkboard1024.jpg");
    // With 600 pixels making 9000 twips, a pixel is 15 twips; 2000 divided by 15 is 133.3,
    // returned as 133.
    EXPECT_EQ(Twips(2000), 133);
}

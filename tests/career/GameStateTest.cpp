/*
 * Checks RefreshGameState, which reads Config and the career rows of the working database into the
 * Game's mirror fields and sets the menus, window caption and inbox to match. Each case writes a
 * career with WriteCareer, alters rows, refreshes, then compares the returned RefreshResult with
 * the mirrors and with the recording UI. The NoCareer, Open, NoSchedule and StartError outcomes
 * are all reached.
 */
#include <gtest/gtest.h>

#include "career/GameState.h"
#include "platform/Game.h"
#include "platform/Inbox.h"
#include "support/ShellCareer.h"
#include "support/TestGame.h"

namespace {
// game refers into t, so t must be declared first to be built first.
struct Refresh : ::testing::Test {
    TestGame t;
    Game& game = *t.game;
};
}  // namespace

TEST_F(Refresh, WithoutACareerOnlyFileAndHelpOpen) {
    // The stale week 9 shows the calendar is read even with no career, giving week 1, Thursday.
    game.CurrentWeek = 9;
    EXPECT_EQ(RefreshGameState(game), RefreshResult::NoCareer);
    EXPECT_EQ(t.ui.Menu("mnuFile"), true);
    EXPECT_EQ(t.ui.Menu("mnuHelp"), true);
    EXPECT_EQ(t.ui.Menu("mnuNational"), false);
    EXPECT_EQ(t.ui.Menu("mnuFileSave"), false);
    EXPECT_EQ(game.CurrentWeek, 1);  // the calendar is read all the same
    EXPECT_EQ(game.CurrentDayName, "Thursday");
    EXPECT_TRUE(t.ui.messages.empty());
    EXPECT_EQ(t.ui.inboxShown, 0);
}

TEST_F(Refresh, ACareerSetsTheMirrorsCaptionMenusAndInbox) {
    WriteCareer(t.db(), "Ridgecrest", "Ridgecrest", "Big Ten", 2, stage::kSeason, 13);
    // NumPlayers 1 mirrors into OptSaveBoxScores as 1, while the other three options map one to
    // one.
    t.db().Execute(
        "UPDATE Config SET NumPlayers = 1, PlayByPlay = 0, Autosave = 1, SimSpeed = 7 "
        "WHERE IdConfig = 0");
    // A message loaded before the refresh stands for an earlier career, and the refresh must empty
    // the inbox.
    LoadAssistantMessage(game, "Assistant", "Old news", "From the last career");

    EXPECT_EQ(RefreshGameState(game), RefreshResult::Open);
    EXPECT_EQ(game.UserSchool, "Ridgecrest");
    EXPECT_EQ(game.UserConference, "Big Ten");
    EXPECT_EQ(game.UserScheduleTable, "League2Schedule");
    EXPECT_EQ(game.CurrentStage, stage::kSeason);
    EXPECT_EQ(game.CurrentWeek, 13);
    EXPECT_EQ(game.CurrentDayName, "Saturday");
    EXPECT_EQ(game.CurrentYear, 2003);
    EXPECT_EQ(game.OptSaveBoxScores, 1);
    EXPECT_EQ(game.OptPlayByPlay, 0);
    EXPECT_EQ(game.OptAutosave, 1);
    EXPECT_EQ(game.OptSimSpeed, 7);
    // Week 13 falls in the Dead recruiting period, which the caption then shows.
    EXPECT_EQ(game.RecruitingPeriod, "Dead");
    EXPECT_EQ(t.ui.windowCaption, "Korvane (Dead Period)");
    EXPECT_EQ(game.SeasonOver, 0);
    EXPECT_EQ(t.ui.Menu("mnuSeason"), true);
    EXPECT_EQ(t.ui.Menu("mnuNewsTestScores"), true);
    EXPECT_EQ(t.ui.Menu("mnuProgress"), false);
    EXPECT_TRUE(game.Inbox.empty());
    EXPECT_EQ(t.ui.inboxCaption, "Ridgecrest Email Inbox");
    EXPECT_EQ(t.ui.inboxShown, 1);
    EXPECT_FALSE(t.ui.Progress(ProgressWindow::Message).visible);
}

TEST_F(Refresh, TheStageDecidesTheCaptionPastTheSeason) {
    struct Case {
        const char* stage;
        int week;
        const char* caption;
        int seasonOver;
    };
    // Weeks 1 and 16 of the season differ only in recruiting period. Every later stage sets
    // SeasonOver to 1, and the draft shares the End of Season caption with kEndSeason.
    const Case cases[] = {
        {stage::kSeason, 1, "Korvane (Dead Period)", 0},
        {stage::kSeason, 16, "Korvane (Signing Period)", 0},
        {stage::kSeasonOver, 21, "Korvane (OffSeason Period)", 1},
        {stage::kEndSeason, 21, "Korvane (End of Season)", 1},
        {stage::kNBADraft, 21, "Korvane (End of Season)", 1},
        {stage::kBeginOffSeason, 21, "Korvane (OffSeason Period)", 1},
        {stage::kPostTraining, 1, "Korvane (OffSeason Period)", 1},
    };
    WriteCareer(t.db(), "Ridgecrest", "Ridgecrest", "Big Ten", 2, stage::kSeason, 1);
    // One career is reused, and each case rewrites only Stage and CurrWeek, so every refresh must
    // take both from Config anew.
    for (const Case& c : cases) {
        t.db().Execute("UPDATE Config SET Stage = ?, CurrWeek = ? WHERE IdConfig = 0",
                       {c.stage, c.week});
        ASSERT_EQ(RefreshGameState(game), RefreshResult::Open);
        EXPECT_EQ(t.ui.windowCaption, c.caption) << c.stage;
        EXPECT_EQ(game.SeasonOver, c.seasonOver) << c.stage;
    }
}

TEST_F(Refresh, AFiredCoachKeepsHisOldLeaguesMenus) {
    // A fired coach's school keeps its prefixed name in UserSchool and the inbox caption, yet the
    // conference is still found.
    WriteCareer(t.db(), "Fired-Ridgecrest", "Ridgecrest", "Big Ten", 2, stage::kNBADraft, 21);
    EXPECT_EQ(RefreshGameState(game), RefreshResult::Open);
    EXPECT_EQ(game.UserSchool, "Fired-Ridgecrest");
    EXPECT_EQ(game.UserConference, "Big Ten");
    EXPECT_EQ(t.ui.inboxCaption, "Fired-Ridgecrest Email Inbox");
}

TEST_F(Refresh, ASchoolWithAQuoteInItsNameIsFound) {
    // The apostrophe must not break the school lookup, and league 7 yields League7Schedule.
    WriteCareer(t.db(), "St. Mary's", "St. Mary's", "West Coast", 7, stage::kSeason, 4);
    EXPECT_EQ(RefreshGameState(game), RefreshResult::Open);
    EXPECT_EQ(game.UserScheduleTable, "League7Schedule");
}

TEST(RefreshSchedule, ALeaguelessOrMisnumberedConferenceCannotLoadItsSchedule) {
    // No league row, or a league number that names no schedule table: the table name
    // is never built from it.
    const char* cases[] = {"DELETE FROM League WHERE Id = 2", "UPDATE League SET Id = 10",
                           "UPDATE League SET Id = 0",
                           // 2 + 2^32: league 2 once cut to 32 bits.
                           "UPDATE League SET Id = 4294967298 WHERE Id = 2"};
    // Each change leaves the conference without a usable league number. The refresh returns
    // NoSchedule, shows the schedule error, keeps National on and Season off, and shows no inbox.
    for (const char* breakLeague : cases) {
        SCOPED_TRACE(breakLeague);
        TestGame t;
        WriteCareer(t.db(), "Ridgecrest", "Ridgecrest", "Big Ten", 2, stage::kSeason, 4);
        t.db().Execute(breakLeague);
        EXPECT_EQ(RefreshGameState(*t.game), RefreshResult::NoSchedule);
        EXPECT_EQ(t.ui.LastMessage(), "Error, cannot Load schedule.");
        EXPECT_EQ(t.ui.Menu("mnuNational"), true);
        EXPECT_EQ(t.ui.Menu("mnuSeason"), false);
        EXPECT_EQ(t.ui.inboxShown, 0);
    }
}

TEST_F(Refresh, AMissingCalendarEndsTheProgram) {
    WriteCareer(t.db(), "Ridgecrest", "Ridgecrest", "Big Ten", 2, stage::kSeason, 4);
    // Without a Config row the refresh reports Start Error and ends the program through the UI.
    t.db().Execute("DELETE FROM Config");
    EXPECT_EQ(RefreshGameState(game), RefreshResult::StartError);
    EXPECT_EQ(t.ui.LastMessage(), "Start Error");
    EXPECT_TRUE(t.ui.ended);
}

TEST_F(Refresh, ABoxScoreOptionAboveOneReadsAsOff) {
    WriteCareer(t.db(), "Ridgecrest", "Ridgecrest", "Big Ten", 2, stage::kSeason, 4);
    // A value of 13 is above one and reads as box scores off.
    t.db().Execute("UPDATE Config SET NumPlayers = 13 WHERE IdConfig = 0");
    RefreshGameState(game);
    EXPECT_EQ(game.OptSaveBoxScores, 0);
}

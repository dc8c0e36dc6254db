/*
 * Tests the File menu commands on a test game. It covers the one-time database backup in
 * StartGame, the confirmation and table clearing in NewCareer, and the quit path of ConfirmQuit
 * followed by CloseForQuit. Each question is answered from the answers queued on the test UI
 * before the call. The tests then read back the table counts, menu states, questions and progress
 * captions the UI recorded.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "ShellCareer.h"
#include "platform/Game.h"
#include "platform/Paths.h"
#include "shell/FileCommands.h"
#include "shell/GameState.h"
#include "shell/Startup.h"
#include "support/TestGame.h"

namespace {
// Returns the row count of a table, narrowed to int for the comparisons.
int Count(Database& db, const char* table) {
    return static_cast<int>(db.Scalar(std::string("SELECT COUNT(*) FROM ") + table).AsInt());
}
}  // namespace

TEST(StartGame, MakesTheBackupOnceAndOpensTheWorkingFile) {
    // The second argument false leaves the database closed, so StartGame must open it
    // (DatabaseOpen becomes 1) and write the backup at the template's size.
    TestGame t(1, false);
    Game& game = *t.game;
    const auto backup = game.File(paths::kDatabaseBackup);
    StartGame(game);
    EXPECT_EQ(game.DatabaseOpen, 1);
    ASSERT_TRUE(std::filesystem::exists(backup));
    EXPECT_EQ(std::filesystem::file_size(backup), std::filesystem::file_size(TemplateFile()));

    // A later start keeps the backup as it is, even when the working file changed.
    std::filesystem::resize_file(backup, 10);
    // The working file is closed first so the second StartGame goes through the opening path
    // again.
    CloseWorkingDatabase(game);
    StartGame(game);
    EXPECT_EQ(std::filesystem::file_size(backup), 10u);
}

// A one-team career is written. Answering no returns false and leaves the tables, forms and menus
// untouched.
TEST(NewCareer, AnsweredNoChangesNothing) {
    TestGame t;
    WriteCareer(t.db(), "Ridgecrest", "Ridgecrest", "Big Ten", 2, stage::kSeason, 5);
    t.ui.answers.push_back(false);
    EXPECT_FALSE(NewCareer(*t.game));
    EXPECT_EQ(Count(t.db(), "Team"), 1);
    EXPECT_EQ(t.ui.gameFormsUnloaded, 0);
    EXPECT_TRUE(t.ui.menus.empty());
}

// Answering yes unloads the game forms once and sets the File menus for a fresh start. It also
// shows 'Clearing Old Season' and empties the career tables. The stage goes back to post-training
// while TeamSetup keeps its template rows.
TEST(NewCareer, AnsweredYesClosesTheCareerAndEmptiesTheTables) {
    TestGame t;
    WriteCareer(t.db(), "Ridgecrest", "Ridgecrest", "Big Ten", 2, stage::kSeason, 5);
    t.ui.answers.push_back(true);
    EXPECT_TRUE(NewCareer(*t.game));
    EXPECT_EQ(t.ui.questions[0].text,
              "Are you sure you want to start a new season? (all data will be erased)");
    EXPECT_EQ(t.ui.gameFormsUnloaded, 1);
    EXPECT_EQ(t.ui.Menu("mnuSeason"), false);
    EXPECT_EQ(t.ui.Menu("mnuFileSave"), false);
    EXPECT_EQ(t.ui.Menu("mnuFileNew"), true);
    EXPECT_EQ(t.ui.captions.back(), "Clearing Old Season");
    EXPECT_FALSE(t.ui.Progress(ProgressWindow::Message).visible);
    EXPECT_EQ(Count(t.db(), "Team"), 0);
    EXPECT_EQ(Count(t.db(), "HeadCoach"), 0);
    EXPECT_EQ(t.db().Scalar("SELECT Stage FROM Config").AsText(), stage::kPostTraining);
    EXPECT_GT(Count(t.db(), "TeamSetup"), 0);  // the template stays
}

TEST(NewCareer, OpensAClosedDatabaseFirst) {
    // With the database closed, NewCareer is expected to open it and still return true.
    TestGame t(1, false);
    t.ui.answers.push_back(true);
    EXPECT_TRUE(NewCareer(*t.game));
    EXPECT_EQ(t.game->DatabaseOpen, 1);
}

TEST(Quit, AnsweredNoChangesNothing) {
    TestGame t;
    WriteCareer(t.db(), "Ridgecrest", "Ridgecrest", "Big Ten", 2, stage::kSeason, 5);
    t.ui.answers.push_back(false);
    // Answering no returns false and leaves Quitting unset and the career tables intact.
    EXPECT_FALSE(ConfirmQuit(*t.game));
    EXPECT_FALSE(t.game->Quitting);
    EXPECT_EQ(t.ui.questions[0].text, "Are you sure you want to quit?");
    EXPECT_EQ(t.ui.questions[0].title, "Korvane");
    EXPECT_EQ(Count(t.db(), "Team"), 1);
}

TEST(Quit, AnsweredYesEmptiesTheTablesAndLeavesThePlainFile) {
    TestGame t;
    WriteCareer(t.db(), "Ridgecrest", "Ridgecrest", "Big Ten", 2, stage::kSeason, 5);
    t.ui.answers.push_back(true);
    // ConfirmQuit only sets Quitting. CloseForQuit then closes the database and clears
    // SaveDatabase.
    ASSERT_TRUE(ConfirmQuit(*t.game));
    EXPECT_TRUE(t.game->Quitting);
    CloseForQuit(*t.game);
    EXPECT_EQ(t.game->DatabaseOpen, 0);
    EXPECT_FALSE(t.game->SaveDatabase);

    // The file left on disk opens as it is (not enciphered) and holds no career.
    t.Open();
    EXPECT_EQ(Count(t.db(), "Team"), 0);
    EXPECT_EQ(Count(t.db(), "HeadCoach"), 0);
    EXPECT_EQ(Count(t.db(), "League"), 0);
}

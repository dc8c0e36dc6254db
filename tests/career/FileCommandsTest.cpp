/*
 * Exercises the career file commands against a TestGame whose UI double records messages,
 * questions, menus, captions and progress windows, and hands out scripted answers and file choices
 * in order. StartGame is checked for making the backup, restoring a missing working file,
 * reporting when neither file exists and clearing leftover temporary files. NewCareer and
 * ConfirmQuit with CloseForQuit are checked for their confirmation, reset and failure paths.
 * SaveCareer and LoadCareer are checked for round trips, refusals, extensions and full disks. Each
 * queued answer or file must be pushed before the call that reads it, because the double hands
 * them out in order.
 */
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>

#include "career/FileCommands.h"
#include "career/GameState.h"
#include "career/Startup.h"
#include "league/SaveStore.h"
#include "platform/Game.h"
#include "platform/Inbox.h"
#include "platform/Paths.h"
#include "shell/Options.h"
#include "support/CareerFixture.h"
#include "support/FileSizeLimit.h"
#include "support/ShellCareer.h"
#include "support/TestGame.h"

namespace {
// Counts the rows of the named table and narrows the scalar to int so it compares directly against
// int literals.
int Count(Database& db, const char* table) {
    return static_cast<int>(db.Scalar(std::string("SELECT COUNT(*) FROM ") + table).AsInt());
}
}  // namespace

// The first start must copy the template byte for byte, since the backup's size is compared with
// the template's.
TEST(StartGame, MakesTheBackupOnceAndOpensTheWorkingFile) {
    TestGame t(1, false);
    Game& game = *t.game;
    // The backup path is fetched before StartGame, so the existence check does not rely on the
    // start to supply the path.
    const auto backup = game.File(paths::kDatabaseBackup);
    StartGame(game);
    EXPECT_EQ(game.DatabaseOpen, 1);
    ASSERT_TRUE(std::filesystem::exists(backup));
    EXPECT_EQ(std::filesystem::file_size(backup), std::filesystem::file_size(TemplateFile()));

    // A later start keeps the backup as it is, even when the working file changed.
    std::filesystem::resize_file(backup, 10);
    // The backup was shrunk to 10 bytes, so any re-copy on the second start would show up as its
    // size going back to the template's. Closing first lets StartGame reopen the working file.
    CloseSaveGame(game, 0);
    StartGame(game);
    EXPECT_EQ(std::filesystem::file_size(backup), 10u);
}

// Before any career the start screen offers the options: they are the working file's.
TEST(StartGame, ReadsTheOptionsOfTheWorkingFile) {
    // The expected 5, true, true and false are the working file's Config values. UpdateOptions
    // takes the speed as text, so it is passed back through to_string.
    TestGame t(1, false);
    Game& game = *t.game;
    StartGame(game);
    const OptionValues shown = CurrentOptions(game);
    EXPECT_EQ(shown.simSpeed, 5);
    EXPECT_TRUE(shown.playByPlay);
    EXPECT_TRUE(shown.autosave);
    EXPECT_FALSE(shown.saveBoxScores);
    // Update with nothing changed stores the same values.
    EXPECT_TRUE(UpdateOptions(game, shown.playByPlay, shown.autosave, shown.saveBoxScores,
                              std::to_string(shown.simSpeed)));
    EXPECT_EQ(t.ui.LastMessage(), "Your Settings have been updated!");
    // Reading SimSpeed straight from Config confirms the stored value, not only the values in
    // OptionValues.
    EXPECT_EQ(game.Db().Scalar("SELECT SimSpeed FROM Config").AsInt(), 5);
}

// Removing the working file before any start leaves neither it nor a backup. The start must not
// throw, must give exactly one message naming both files, and must leave the database closed.
TEST(StartGame, NeitherWorkingFileNorBackupIsToldPlainlyAndTheGameGoesOn) {
    TestGame t(1, false);
    Game& game = *t.game;
    std::filesystem::remove(game.WorkingDatabase());
    EXPECT_NO_THROW(StartGame(game));
    ASSERT_EQ(t.ui.messages.size(), 1u);
    EXPECT_EQ(t.ui.messages[0].text,
              "The game file hoopvale.dat could not be found. It could not be restored from "
              "hoopvale.bak, which is missing.");
    EXPECT_EQ(game.DatabaseOpen, 0);
}

// A run ended in the middle of a save or a load left its temporary files; the next start
// removes them, and nothing else.
TEST(StartGame, RemovesTheLeftoversOfAnInterruptedRun) {
    TestGame t(1, false);
    Game& game = *t.game;
    const auto saves = game.File(paths::kSaveGameFolder);
    std::filesystem::create_directories(saves);
    const std::string dead = std::to_string(INT32_MAX);  // above any process number
    // Leftovers are named base.kind-pid-n.tmp, optionally with -journal, for the working file and
    // the save folder, plus the compaction temp file. Using INT32_MAX as the pid makes each look
    // like the file of a process that is gone.
    const std::vector<std::filesystem::path> leftovers = {
        game.File("hoopvale.dat.load-" + dead + "-0.tmp"),
        game.File("hoopvale.dat.check-" + dead + "-4.tmp-journal"),
        game.File(paths::kCompactTempFile),
        saves / ("AutoSave.ZQV.saving-" + dead + "-2.tmp"),
    };
    // The player's own files, some named much like the game's.
    const std::vector<std::filesystem::path> kept = {
        game.File("readme.tmp"), saves / "career.ZQV",
        game.File("notes.txt.load-" + dead + "-0.tmp"),
        saves / ("notes.txt.saving-" + dead + "-1.tmp"),
        saves / ("career.ZQV.check-" + dead + "-0.tmp")};
    for (const auto& file : leftovers) std::ofstream(file) << "half";
    // The kept names differ from the leftovers only in base name (readme, notes.txt) or in kind
    // (check inside the save folder). The cleanup must therefore match the game's own base names
    // and each folder's own kinds, not just the suffix pattern.
    for (const auto& file : kept) std::ofstream(file) << "mine";
    StartGame(game);
    // Streaming the path into each expectation names the file that failed.
    for (const auto& file : leftovers) EXPECT_FALSE(std::filesystem::exists(file)) << file;
    for (const auto& file : kept) EXPECT_TRUE(std::filesystem::exists(file)) << file;
    // The cleanup must not disturb the start itself: the working file still opens.
    EXPECT_EQ(game.DatabaseOpen, 1);
}

// A log left at the working file's name belongs to the career that stood there. When
// that file is missing, the backup takes its place without the log, whole, and the log
// is kept aside with the damaged files rather than played into it.
TEST(StartGame, AnOrphanLogIsNotPlayedIntoTheRestoredBackup) {
    TestGame t(1, false);
    Game& game = *t.game;
    StartGame(game);
    CloseSaveGame(game, 0);
    // The orphan log takes the working file's name plus -wal, the name that file's own log would
    // carry.
    const std::filesystem::path orphan = game.WorkingDatabase().string() + "-wal";
    {
        // A second career makes an update, so its log is non-empty and belongs to a different
        // database. The inner scope ends that game after its log is copied.
        CareerGame other;
        other.db().Execute("UPDATE Player SET Team = Team");
        std::filesystem::copy_file(other.game->WorkingDatabase().string() + "-wal", orphan);
    }
    ASSERT_GT(std::filesystem::file_size(orphan), 0u);
    // With the working file gone, the start must restore from the backup. The integrity check and
    // the non-empty TeamSetup table show the restored file is whole, and the log must reappear as
    // hoopvaleDamaged.dat-wal.
    std::filesystem::remove(game.WorkingDatabase());
    // Clearing the messages makes LastMessage the report of this start alone.
    t.ui.messages.clear();

    StartGame(game);
    ASSERT_EQ(game.DatabaseOpen, 1);
    EXPECT_EQ(t.ui.LastMessage(),
              "The game file hoopvale.dat could not be found. The game has been restored from "
              "hoopvale.bak.");
    EXPECT_EQ(game.Db().IntegrityCheck(), "ok");
    EXPECT_GT(Count(game.Db(), "TeamSetup"), 0);
    EXPECT_TRUE(std::filesystem::exists(game.File("hoopvaleDamaged.dat-wal")));
}

// Each restore keeps the orphan log it finds apart, under a damaged name of its own: a
// later one neither replaces an earlier log nor stands beside it as if one career's.
TEST(StartGame, EachRestoreKeepsItsOrphanLogUnderANameOfItsOwn) {
    // The log each of two restores finds.
    for (const auto& logs : {std::array{"-wal", "-wal"}, std::array{"-wal", "-journal"}}) {
        // There are two rounds. In the first, both restores find a -wal log; in the second, the
        // first finds -wal and the second finds -journal. In either round the second log must not
        // land on the first one's name.
        TestGame t(1, false);
        Game& game = *t.game;
        StartGame(game);
        for (int restore = 0; restore < 2; ++restore) {
            CloseSaveGame(game, 0);
            // Each restore writes a log whose text names it, then removes the working file, so
            // StartGame restores from the backup and sets that log aside.
            std::ofstream(game.WorkingDatabase().string() + logs[restore])
                << "restore " << restore << " found this log";
            std::filesystem::remove(game.WorkingDatabase());
            StartGame(game);
            ASSERT_EQ(game.DatabaseOpen, 1);
        }
        // The first restore uses hoopvaleDamaged.dat and the second hoopvaleDamaged2.dat, each
        // followed by the suffix it found. Reading the text back proves neither log replaced the
        // other.
        const char* const kept[] = {"hoopvaleDamaged.dat", "hoopvaleDamaged2.dat"};
        for (int restore = 0; restore < 2; ++restore) {
            std::ifstream in(game.File(std::string(kept[restore]) + logs[restore]));
            // The streamed suffix pair shows which round failed.
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}),
                      "restore " + std::to_string(restore) + " found this log")
                << logs[0] << " then " << logs[1];
        }
    }
}

// A declined confirmation must return false before anything runs: the one team row stays, no forms
// unload and no menu is set.
TEST(NewCareer, AnsweredNoChangesNothing) {
    TestGame t;
    WriteCareer(t.db(), "Ridgecrest", "Ridgecrest", "Big Ten", 2, stage::kSeason, 5);
    // The answer is queued before the call because the next question consumes it.
    t.ui.answers.push_back(false);
    EXPECT_FALSE(NewCareer(*t.game));
    EXPECT_EQ(Count(t.db(), "Team"), 1);
    EXPECT_EQ(t.ui.gameFormsUnloaded, 0);
    EXPECT_TRUE(t.ui.menus.empty());
}

TEST(NewCareer, AnsweredYesClosesTheCareerAndEmptiesTheTables) {
    TestGame t;
    WriteCareer(t.db(), "Ridgecrest", "Ridgecrest", "Big Ten", 2, stage::kSeason, 5);
    t.ui.answers.push_back(true);
    // Accepting unloads the game forms once, disables Season and Save while keeping New, shows the
    // clearing caption, and hides the progress window again afterwards.
    EXPECT_TRUE(NewCareer(*t.game));
    EXPECT_EQ(t.ui.questions[0].text,
              "Are you sure you want to start a new season? (all data will be erased)");
    EXPECT_EQ(t.ui.gameFormsUnloaded, 1);
    EXPECT_EQ(t.ui.Menu("mnuSeason"), false);
    EXPECT_EQ(t.ui.Menu("mnuFileSave"), false);
    EXPECT_EQ(t.ui.Menu("mnuFileNew"), true);
    EXPECT_EQ(t.ui.captions.back(), "Clearing Old Season");
    EXPECT_FALSE(t.ui.Progress(ProgressWindow::Message).visible);
    // The erased career leaves no head coach and no Ridgecrest team, and Config's stage becomes
    // the post-training stage.
    EXPECT_EQ(Count(t.db(), "HeadCoach"), 0);
    EXPECT_EQ(t.db().Scalar("SELECT COUNT(*) FROM Team WHERE SchoolName = 'Ridgecrest'").AsInt(),
              0);
    EXPECT_EQ(t.db().Scalar("SELECT Stage FROM Config").AsText(), stage::kPostTraining);
    // The new career starts from the fixed leagues of the template.
    EXPECT_EQ(Count(t.db(), "League"), 6);
    // Team rows come back from the template, so the count is above zero. JobRunning is cleared
    // once the reset ends.
    EXPECT_GT(Count(t.db(), "Team"), 0);
    EXPECT_FALSE(t.game->JobRunning);
}

// The wizard may be cancelled: nothing of the erased career may stay on screen.
TEST(NewCareer, ForgetsTheOldCareersCaptionInboxAndSchool) {
    TestGame t;
    WriteCareer(t.db(), "Ridgecrest", "Ridgecrest", "Big Ten", 2, stage::kSeason, 5);
    // The refresh puts the school, conference, caption and inbox on screen, and the assistant
    // message fills the inbox. Each check below can therefore pass only if NewCareer clears that
    // item.
    ASSERT_EQ(RefreshGameState(*t.game), RefreshResult::Open);
    LoadAssistantMessage(*t.game, "Assistant", "Welcome", "A word from your staff.");
    ASSERT_NE(t.ui.windowCaption, "Korvane");
    ASSERT_FALSE(t.game->UserConference.empty());

    t.ui.answers.push_back(true);
    ASSERT_TRUE(NewCareer(*t.game));
    // After the reset the caption is the bare title. The inbox caption has an empty school,
    // leaving only " Email Inbox" with its leading space.
    EXPECT_EQ(t.ui.windowCaption, "Korvane");
    EXPECT_TRUE(t.game->Inbox.empty());
    EXPECT_EQ(t.game->UserSchool, "");
    EXPECT_EQ(t.game->UserConference, "");
    EXPECT_EQ(t.game->UserScheduleTable, "");
    EXPECT_EQ(InboxCaption(*t.game), " Email Inbox");
}

TEST(NewCareer, OpensAClosedDatabaseFirst) {
    TestGame t(1, false);
    // The answer is queued so the confirmation accepts. NewCareer must then open the closed
    // database itself.
    t.ui.answers.push_back(true);
    EXPECT_TRUE(NewCareer(*t.game));
    EXPECT_EQ(t.game->DatabaseOpen, 1);
}

// A full disk: nothing is erased, the old career stays on screen, and the player reads
// that the disk may be full, never the engine's words.
TEST(NewCareer, OnAFullDiskTheCareerStaysAndTheDiskIsNamed) {
    TestGame t;
    WriteCareer(t.db(), "Ridgecrest", "Ridgecrest", "Big Ten", 2, stage::kSeason, 5);
    ASSERT_EQ(RefreshGameState(*t.game), RefreshResult::Open);
    t.ui.answers.push_back(true);
    bool started = true;
    {
        // The limit holds only inside the block, so the checks below run with normal limits. Under
        // it, NewCareer must fail without erasing anything.
        FileSizeLimit full(1);
        started = NewCareer(*t.game);
    }
    EXPECT_FALSE(started);
    // Exactly one message, with the disk-full text, shows the engine's own error never reaches the
    // player.
    ASSERT_EQ(t.ui.messages.size(), 1u);
    EXPECT_EQ(t.ui.messages[0].text,
              "The game could not write to its file. The disk may be full: please make room "
              "and try again.");
    // The Team and HeadCoach counts, UserSchool and the Season menu show the old career survived
    // both in the file and on screen. JobRunning and the progress window must be reset on the
    // failure path too.
    EXPECT_EQ(Count(t.db(), "Team"), 1);
    EXPECT_EQ(Count(t.db(), "HeadCoach"), 1);
    EXPECT_EQ(t.game->UserSchool, "Ridgecrest");
    EXPECT_EQ(t.ui.Menu("mnuSeason"), true);
    EXPECT_FALSE(t.ui.Progress(ProgressWindow::Message).visible);
    EXPECT_FALSE(t.game->JobRunning);
}

TEST(Quit, AnsweredNoChangesNothing) {
    TestGame t;
    WriteCareer(t.db(), "Ridgecrest", "Ridgecrest", "Big Ten", 2, stage::kSeason, 5);
    t.ui.answers.push_back(false);
    EXPECT_FALSE(ConfirmQuit(*t.game));
    EXPECT_FALSE(t.game->Quitting);
    // The question asks once, and declining leaves Quitting false and the team row untouched.
    EXPECT_EQ(t.ui.questions[0].text, "Are you sure you want to quit?");
    EXPECT_EQ(t.ui.questions[0].title, "Korvane");
    EXPECT_EQ(Count(t.db(), "Team"), 1);
}

TEST(Quit, AnsweredYesEmptiesTheTablesAndLeavesThePlainFile) {
    TestGame t;
    WriteCareer(t.db(), "Ridgecrest", "Ridgecrest", "Big Ten", 2, stage::kSeason, 5);
    t.ui.answers.push_back(true);
    ASSERT_TRUE(ConfirmQuit(*t.game));
    EXPECT_TRUE(t.game->Quitting);
    // ConfirmQuit only records the choice. CloseForQuit performs the reset, closes the database
    // and clears SaveDatabase.
    CloseForQuit(*t.game);
    EXPECT_EQ(t.game->DatabaseOpen, 0);
    EXPECT_FALSE(t.game->SaveDatabase);

    // The file left on disk opens as it is (not enciphered) and holds no career.
    t.Open();
    // After reopening, Team, HeadCoach and League are all empty. Unlike NewCareer, the quit reset
    // does not refill the template leagues.
    EXPECT_EQ(Count(t.db(), "Team"), 0);
    EXPECT_EQ(Count(t.db(), "HeadCoach"), 0);
    EXPECT_EQ(Count(t.db(), "League"), 0);
}

TEST(Quit, AResetThatFailsHalfWayLeavesTheCareerWhole) {
    TestGame t;
    WriteCareer(t.db(), "Ridgecrest", "Ridgecrest", "Big Ten", 2, stage::kSeason, 5);
    // A coach row gives the trigger a delete to abort.
    t.db().Execute("INSERT INTO Coach (Id, Name, Team) VALUES (7, 'Abe Lyle', 'Ridgecrest')");
    // The staff go late in the reset, after the schools and the leagues.
    t.db().Execute(
        "CREATE TEMP TRIGGER StopReset BEFORE DELETE ON Coach "
        "BEGIN SELECT RAISE(ABORT, 'disk trouble'); END");
    t.ui.answers.push_back(true);
    ASSERT_TRUE(ConfirmQuit(*t.game));
    // The temporary trigger aborts the Coach delete late in the reset. CloseForQuit must throw,
    // and every earlier delete must be undone, so all four tables and the stage are as they were.
    EXPECT_ANY_THROW(CloseForQuit(*t.game));
    EXPECT_EQ(Count(t.db(), "Team"), 1);
    EXPECT_EQ(Count(t.db(), "HeadCoach"), 1);
    EXPECT_EQ(Count(t.db(), "League"), 1);
    EXPECT_EQ(Count(t.db(), "Coach"), 1);
    EXPECT_EQ(t.db().Scalar("SELECT Stage FROM Config").AsText(), stage::kSeason);
}

namespace {
// A career of the frame's rows, refreshed as a load or a new career would leave it.
struct CareerFiles : ::testing::Test {
    // Writes a season career at week 8 and refreshes, so the game's mirrors of school, week, stage
    // and schedule table match the rows before any save or load.
    CareerFiles() {
        WriteCareer(t.db(), "Ridgecrest", "Ridgecrest", "Big Ten", 2, stage::kSeason, 8);
        RefreshGameState(*t.game);
    }
    // The save folder inside the game's directory. The first save test expects it not to exist
    // yet, so SaveCareer must create it.
    std::filesystem::path SaveFolder() const { return t.game->File(paths::kSaveGameFolder); }
    TestGame t;
};
}  // namespace

TEST_F(CareerFiles, SaveThenLoadRestoresTheCareer) {
    ASSERT_FALSE(std::filesystem::exists(SaveFolder()));
    // The chosen name has no extension, and SaveCareer appends .ZQV, giving "Ridgecrest 2003.ZQV".
    t.ui.files.push_back(SaveFolder() / "Ridgecrest 2003");
    ASSERT_TRUE(SaveCareer(*t.game));
    const auto saved = SaveFolder() / "Ridgecrest 2003.ZQV";
    EXPECT_TRUE(std::filesystem::exists(saved));
    EXPECT_EQ(t.ui.LastMessage(), "Your game has been saved to " + saved.string());
    EXPECT_EQ(t.ui.captions.back(), "Saving Game");
    EXPECT_EQ(t.ui.gameFormsUnloaded, 1);
    ASSERT_EQ(t.game->DatabaseOpen, 1);  // the working file is open (and plain) again

    // Another career takes the working file; loading the save brings the first back.
    t.db().Execute("UPDATE Config SET CurrWeek = 2, Stage = ? WHERE IdConfig = 0",
                   {stage::kPostTraining});
    // Changing week and stage and deleting every team makes the working file a different career,
    // so the load's effect can be measured.
    t.db().Execute("DELETE FROM Team");
    t.ui.files.push_back(saved);
    // The load brings back one team, week 8 and the season stage. The caption shows week 8's
    // recruiting period, Evaluation.
    EXPECT_EQ(LoadCareer(*t.game), LoadOutcome::Loaded);
    EXPECT_EQ(Count(t.db(), "Team"), 1);
    EXPECT_EQ(t.game->CurrentWeek, 8);
    EXPECT_EQ(t.game->CurrentStage, stage::kSeason);
    EXPECT_EQ(t.ui.windowCaption, "Korvane (Evaluation Period)");
    EXPECT_EQ(t.ui.captions.back(), "Loading Game");
    EXPECT_FALSE(t.ui.Progress(ProgressWindow::Message).visible);
}

TEST_F(CareerFiles, ABadFileIsRefusedAndTheCareerStays) {
    std::filesystem::create_directories(SaveFolder());
    const auto bad = SaveFolder() / "bad.ZQV";
    {
        std::ofstream out(bad, std::ios::binary);
        // Five thousand repeated bytes make a file that is not a save game.
        out << std::string(5000, 'k');
    }
    t.ui.files.push_back(bad);
    EXPECT_EQ(LoadCareer(*t.game), LoadOutcome::Refused);
    EXPECT_EQ(t.ui.LastMessage(), "This is not a valid SaveGame File");
    EXPECT_EQ(t.game->DatabaseOpen, 1);
    EXPECT_EQ(Count(t.db(), "Team"), 1);
    EXPECT_EQ(t.game->UserSchool, "Ridgecrest");
    // The refused file keeps its 5000 bytes, and the open career, school and team row are
    // unchanged.
    EXPECT_EQ(std::filesystem::file_size(bad), 5000u);
    EXPECT_FALSE(t.ui.Progress(ProgressWindow::Message).visible);
}

// A save the check lets through but the game cannot run (the player's league is gone):
// refused after the refresh, and the career on screen and in its file stays.
TEST_F(CareerFiles, ASaveWithoutTheSchoolsScheduleIsUndoneAndTheCareerStays) {
    // Deleting League before saving produces a save with no league for the player's conference.
    t.db().Execute("DELETE FROM League");
    t.ui.files.push_back(SaveFolder() / "no league");
    ASSERT_TRUE(SaveCareer(*t.game));
    // The working career then gets league 2 back and moves to week 9. An undone load is therefore
    // seen as week 9 with League2Schedule still set.
    t.db().Execute("INSERT INTO League (Id, Conference, SchedType) VALUES (2, 'Big Ten', '9')");
    t.db().Execute("UPDATE Config SET CurrWeek = 9 WHERE IdConfig = 0");
    ASSERT_EQ(RefreshGameState(*t.game), RefreshResult::Open);
    // The messages are cleared, so the non-empty check below sees only the load's own report.
    t.ui.messages.clear();

    t.ui.files.push_back(SaveFolder() / "no league.ZQV");
    EXPECT_EQ(LoadCareer(*t.game), LoadOutcome::Refused);
    ASSERT_FALSE(t.ui.messages.empty());
    EXPECT_EQ(t.ui.LastMessage(), "This is not a valid SaveGame File");
    EXPECT_EQ(t.game->DatabaseOpen, 1);
    EXPECT_EQ(Count(t.db(), "League"), 1);
    EXPECT_EQ(t.game->CurrentWeek, 9);
    EXPECT_EQ(t.game->UserScheduleTable, "League2Schedule");
    EXPECT_EQ(t.ui.Menu("mnuSeason"), true);
}

TEST_F(CareerFiles, ANameNotEndingInZqvOrACancelDoesNothing) {
    std::filesystem::create_directories(SaveFolder());
    const auto plain = SaveFolder() / "career.dat";
    // A copy of the working file under a .dat name is a real database but not a save name.
    // LoadCareer returns NotTried for it and for a cancel (nullopt), with no message and no forms
    // unloaded.
    std::filesystem::copy_file(t.game->WorkingDatabase(), plain);
    t.ui.files.push_back(plain);
    t.ui.files.push_back(std::nullopt);
    EXPECT_EQ(LoadCareer(*t.game), LoadOutcome::NotTried);
    EXPECT_EQ(LoadCareer(*t.game), LoadOutcome::NotTried);
    EXPECT_TRUE(t.ui.messages.empty());
    EXPECT_EQ(t.ui.gameFormsUnloaded, 0);

    t.ui.files.push_back(std::nullopt);
    // A cancelled save dialog makes SaveCareer return false without a message.
    EXPECT_FALSE(SaveCareer(*t.game));
    EXPECT_TRUE(t.ui.messages.empty());
}

TEST_F(CareerFiles, ALowerCaseExtensionIsKeptAndLoads) {
    // Extensions match without regard to case: mine.zqv is saved under that name, gets no second
    // .ZQV, and loads back.
    t.ui.files.push_back(SaveFolder() / "mine.zqv");
    ASSERT_TRUE(SaveCareer(*t.game));
    EXPECT_TRUE(std::filesystem::exists(SaveFolder() / "mine.zqv"));
    EXPECT_FALSE(std::filesystem::exists(SaveFolder() / "mine.zqv.ZQV"));
    t.ui.files.push_back(SaveFolder() / "mine.zqv");
    EXPECT_EQ(LoadCareer(*t.game), LoadOutcome::Loaded);
}

TEST_F(CareerFiles, SaveReplacesAFileOfThatName) {
    std::filesystem::create_directories(SaveFolder());
    const auto target = SaveFolder() / "old.ZQV";
    {
        std::ofstream out(target);
        out << "an older save";
    }
    t.ui.files.push_back(target);
    ASSERT_TRUE(SaveCareer(*t.game));
    // The older file is overwritten without a question. A size over 1000 bytes shows the new save
    // replaced the short text.
    EXPECT_GT(std::filesystem::file_size(target), 1000u);
    EXPECT_EQ(t.ui.questions.size(), 0u);  // no question before replacing
}

// A full disk: the player reads that it is full, never the engine's words.
TEST_F(CareerFiles, ALoadOnAFullDiskShowsNoRawError) {
    t.ui.files.push_back(SaveFolder() / "career");
    // The save is made before the limit, so only the load runs under it.
    ASSERT_TRUE(SaveCareer(*t.game));
    t.ui.messages.clear();

    t.ui.files.push_back(SaveFolder() / "career.ZQV");
    LoadOutcome outcome = LoadOutcome::NotTried;
    {
        FileSizeLimit full(1);  // not even a journal can be written
        outcome = LoadCareer(*t.game);
    }

    // Two messages arrive in order: first the load's disk-full report, then the general
    // write-failure text. The working career stays open with its school.
    EXPECT_EQ(outcome, LoadOutcome::Refused);
    ASSERT_EQ(t.ui.messages.size(), 2u);
    EXPECT_EQ(t.ui.messages[0].text, "The saved game could not be loaded: the disk is full.");
    EXPECT_EQ(t.ui.messages[1].text,
              "The game could not write to its file. The disk may be full: please make room "
              "and try again.");
    EXPECT_EQ(t.game->DatabaseOpen, 1);
    EXPECT_EQ(t.game->UserSchool, "Ridgecrest");
    EXPECT_FALSE(t.ui.Progress(ProgressWindow::Message).visible);
}

TEST(SaveCareer, OnAFullDiskTheStatisticsWriteIsToldPlainly) {
    TestGame t;
    WriteCareer(t.db(), "Ridgecrest", "Ridgecrest", "Big Ten", 2, stage::kSeason, 8);
    t.db().Execute(
        "INSERT INTO Player (Id, Name, Team, PlayerPosition) VALUES (1, 'Ty Moss', "
        "'Ridgecrest', 1)");
    t.db().Execute("INSERT INTO PlayerStats (Id, Points, Games) VALUES (1, 10, 1)");
    ASSERT_EQ(RefreshGameState(*t.game), RefreshResult::Open);
    // Raising the mirrored points to 30 leaves a statistics write that SaveCareer must attempt
    // under the limit. The failure gives the disk text and leaves no save file.
    t.game->SeasonPlayerStats.FindSchool("Ridgecrest")->FindPlayer(1)->Points = 30;
    const auto target = t.game->File(paths::kSaveGameFolder) / "stats.ZQV";
    t.ui.files.push_back(target);
    bool saved = true;
    {
        FileSizeLimit full(1);
        saved = SaveCareer(*t.game);
    }
    EXPECT_FALSE(saved);
    ASSERT_EQ(t.ui.messages.size(), 1u);
    EXPECT_EQ(t.ui.messages[0].text,
              "The game could not write to its file. The disk may be full: please make room "
              "and try again.");
    EXPECT_FALSE(std::filesystem::exists(target));
    EXPECT_EQ(t.game->DatabaseOpen, 1);
}

TEST(SaveFileName, AddsTheExtensionOnlyWhenMissing) {
    // Only a .ZQV in any letter case counts as the extension. A name ending in .2003 keeps it as
    // part of the name and gains .ZQV after it.
    EXPECT_EQ(SaveFileName("a/career"), "a/career.ZQV");
    EXPECT_EQ(SaveFileName("a/career.ZQV"), "a/career.ZQV");
    EXPECT_EQ(SaveFileName("a/career.Zqv"), "a/career.Zqv");
    EXPECT_EQ(SaveFileName("a/career.2003"), "a/career.2003.ZQV");
}

TEST(SaveCareer, WritesTheSeasonStatisticsFirstOnlyWhileTheSeasonRuns) {
    struct Case {
        const char* stage;
        int savedPoints;
    };
    // The 30 points reach the file in the Season and SeasonOver stages. In PostTraining and
    // EndSeason the mirror is not written before the save, so the stored 10 remains.
    for (const Case c : {Case{stage::kSeason, 30}, Case{stage::kSeasonOver, 30},
                         Case{stage::kPostTraining, 10}, Case{stage::kEndSeason, 10}}) {
        TestGame t;
        WriteCareer(t.db(), "Ridgecrest", "Ridgecrest", "Big Ten", 2, c.stage, 21);
        t.db().Execute(
            "INSERT INTO Player (Id, Name, Team, PlayerPosition) VALUES (1, 'Ty Moss', "
            "'Ridgecrest', 1)");
        t.db().Execute("INSERT INTO PlayerStats (Id, Points, Games) VALUES (1, 10, 1)");
        ASSERT_EQ(RefreshGameState(*t.game), RefreshResult::Open);
        SeasonTeamStats* team = t.game->SeasonPlayerStats.FindSchool("Ridgecrest");
        ASSERT_NE(team, nullptr);
        ASSERT_NE(team->FindPlayer(1), nullptr);
        team->FindPlayer(1)->Points = 30;  // a game played since the last save

        // The name has no extension, so the save goes to stats.ZQV.
        t.ui.files.push_back(t.game->File(paths::kSaveGameFolder) / "stats");
        ASSERT_TRUE(SaveCareer(*t.game));
        EXPECT_EQ(t.db().Scalar("SELECT Points FROM PlayerStats WHERE Id = 1").AsInt(),
                  c.savedPoints)
            << c.stage;
    }
}

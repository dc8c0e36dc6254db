// The off-season's steps in their order, each only at its stage and each whole or
// not at all.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "career/FileCommands.h"
#include "career/Offseason.h"
#include "league/Config.h"
#include "league/SeasonCalendar.h"
#include "platform/Paths.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Progress.h"
#include "support/CareerFixture.h"
#include "support/WriteFault.h"
#include "team/JobChange.h"

namespace {

// The shared career put at the end of a season: its seniors flagged for the draft.
struct Offseason : ::testing::Test {
    // The fixture's career; it is declared before `game` because members are built in declaration
    // order and `game`'s initializer dereferences `c.game`.
    CareerGame c;
    Game& game = *c.game;
    // The new season compacts and reopens the working file: always ask for the open one.
    Database& db() { return c.db(); }

    void SetUp() override {
        // Each test starts with both the stored stage and the in-memory stage at the season's end,
        // which is the only stage where RunDraft is accepted.
        SaveStage(game, stage::kEndSeason);
        // Flagging every senior gives the draft candidates, so `flagged` in the first test is
        // above zero.
        db().Execute("UPDATE Player SET NBAFlag = 1 WHERE PlayerYear = 'Senior'");
        c.ui.answers.assign(8, true);  // a pre-season invitation, if there is one
    }
    // Narrows the scalar to int, which is enough for row counts.
    int Count(const std::string& sql, const Params& params = {}) {
        return static_cast<int>(db().Scalar(sql, params).AsInt());
    }
    // The off-season's calendar place, as a save must hold it to be loaded again.
    void AtTheSeasonsEnd() {
        // Writes the week and day into memory first; SaveCalendar then copies them into the stored
        // calendar so a later save and load sees the same place.
        game.CurrentWeek = kSeasonOverWeek;
        game.CurrentDayName = "Monday";
        SaveCalendar(game);
    }
    // Reads the stage from Config row 0 rather than `game.CurrentStage`, so the tests check what
    // was written, not only what is held in memory.
    std::string ConfigStage() {
        return db().Scalar("SELECT Stage FROM Config WHERE IdConfig = 0").AsText();
    }
};

}  // namespace

TEST_F(Offseason, TheStepsRunInTheirOrderAndOnlyThere) {
    // At the season's end, each later step is refused before it changes anything.
    EXPECT_EQ(BeginOffseason(game), StepResult::WrongStage);
    EXPECT_EQ(TrainPlayers(game), StepResult::WrongStage);
    EXPECT_EQ(StartNextSeason(game), StepResult::WrongStage);

    // Counted before the draft because BeginOffseason later clears every flag.
    const int flagged = Count("SELECT count(*) FROM Player WHERE NBAFlag = 1");
    ASSERT_GT(flagged, 0);
    EXPECT_EQ(RunDraft(game), StepResult::Done);
    EXPECT_EQ(ConfigStage(), stage::kNBADraft);
    // The draft keeps at most 58 picks: with 40 flagged seniors it writes 40 rows, with 70 it
    // writes 58.
    EXPECT_EQ(Count("SELECT count(*) FROM NBADraft"), std::min(58, flagged));
    ASSERT_EQ(c.ui.lists.size(), 1u);
    const SharedList& results = c.ui.lists[0];
    EXPECT_EQ(results.Kind, SharedListKind::NBADraft);
    EXPECT_EQ(results.Caption, std::to_string(game.CurrentYear) + " NBA Draft");
    ASSERT_EQ(results.Rows.size(), static_cast<std::size_t>(std::min(58, flagged)));
    // Row 0 is pick 1; its display column reads "1(1)", and column 3 must hold the name stored for
    // pick 1.
    EXPECT_EQ(results.Rows[0][1], "1(1)");
    EXPECT_EQ(results.Rows[0][3], db().Scalar("SELECT Name FROM NBADraft WHERE Pick = 1").AsText());
    EXPECT_EQ(c.ui.Menu("mnuProgressBeginOffseason"), true);
    ASSERT_FALSE(game.Inbox.empty());
    EXPECT_EQ(game.Inbox.back().Subject, "Check School Interest");
    // The draft moved the stage to NBADraft, so a second draft is refused rather than run twice.
    EXPECT_EQ(RunDraft(game), StepResult::WrongStage);

    EXPECT_EQ(BeginOffseason(game), StepResult::Done);
    EXPECT_EQ(ConfigStage(), stage::kBeginOffSeason);
    // BeginOffseason clears the draft flags that SetUp and the draft relied on.
    EXPECT_EQ(Count("SELECT count(*) FROM Player WHERE NBAFlag = 1"), 0);
    EXPECT_EQ(c.ui.windowCaption, "Korvane (OffSeason Period)");
    EXPECT_TRUE(game.Inbox.empty());

    // Taken before training to show that the step adds exactly one CoachHistory row.
    const int history = Count("SELECT count(*) FROM CoachHistory");
    EXPECT_EQ(TrainPlayers(game), StepResult::Done);
    EXPECT_EQ(ConfigStage(), stage::kPostTraining);
    EXPECT_EQ(Count("SELECT count(*) FROM CoachHistory"), history + 1);
    EXPECT_EQ(Count("SELECT count(*) FROM Player WHERE PlayerYear = 'Recruit'"), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM Player WHERE Redshirt = 1"), 0);
    // After training, each team has one TeamStats row and a filled PG1 slot, and no coach is left
    // marked as looking at free agents.
    EXPECT_EQ(Count("SELECT count(*) FROM TeamStats"), Count("SELECT count(*) FROM Team"));
    EXPECT_EQ(Count("SELECT count(*) FROM Team WHERE PG1 = 0"), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM Coach WHERE Team LIKE 'Looking At FA'"), 0);
    // Every background school has at least 13 background players.
    EXPECT_EQ(Count("SELECT count(*) FROM ScrubTeam s WHERE (SELECT count(*) FROM ScrubPlayer p "
                    "WHERE p.Team = s.SchoolName) < 13"),
              0);
    ASSERT_FALSE(game.Inbox.empty());
    EXPECT_EQ(game.Inbox.back().Subject, "Final Offseason Tasks");

    std::filesystem::create_directories(game.File(paths::kLogFolder));
    // A leftover game log that StartNextSeason must remove when it clears the log folder.
    std::ofstream(game.File(paths::kLogFolder) / "GameLog1-1.txt") << "x";
    // Snapshot of the counter, so the check below needs only an increase and not an exact number.
    const int unloaded = c.ui.gameFormsUnloaded;
    EXPECT_EQ(StartNextSeason(game), StepResult::Done);
    // No window of the old season (a non-conference schedule being picked) stays open
    // to write into the new one.
    EXPECT_GT(c.ui.gameFormsUnloaded, unloaded);
    EXPECT_EQ(ConfigStage(), stage::kSeason);
    EXPECT_EQ(game.CurrentWeek, 1);
    EXPECT_EQ(game.CurrentDayName, "Thursday");
    // The new week is checked in Config as well as in memory.
    EXPECT_EQ(Count("SELECT CurrWeek FROM Config"), 1);
    EXPECT_FALSE(std::filesystem::exists(game.File(paths::kLogFolder) / "GameLog1-1.txt"));
    EXPECT_EQ(Count("SELECT count(*) FROM Player WHERE TimeInjured > 0"), 0);
}

TEST_F(Offseason, AFailedStepChangesNothing) {
    // The draft's rows cannot be written: the step fails as a whole.
    db().Execute(
        "CREATE TEMP TRIGGER NoDraft BEFORE INSERT ON NBADraft BEGIN "
        "SELECT RAISE(ABORT, 'no draft'); END");
    // A failed step must add no inbox message, so the size is compared after the step.
    const auto inbox = game.Inbox.size();
    EXPECT_EQ(RunDraft(game), StepResult::Failed);
    EXPECT_EQ(ConfigStage(), stage::kEndSeason);
    // The stage must stay at the season's end both in the database and in memory.
    EXPECT_EQ(game.CurrentStage, stage::kEndSeason);
    EXPECT_EQ(game.Inbox.size(), inbox);
    EXPECT_EQ(c.ui.LastMessage(),
              "The NBA draft could not be run, and nothing has been changed. The season stays at "
              "its end; please try the draft again.");
    db().Execute("DROP TRIGGER NoDraft");
    // Once the trigger is gone the same step succeeds, so the failure left nothing behind that
    // blocks a retry.
    EXPECT_EQ(RunDraft(game), StepResult::Done);
}

TEST_F(Offseason, TrainingFailsWholeWhenAComputerSchoolCannotBeReadied) {
    // The assistants' roles must be handed out again, and cannot be written.
    SaveStage(game, stage::kBeginOffSeason);
    // With zero points, training must hand out the assistants' roles again; the trigger then
    // aborts the write of DefPoints.
    db().Execute("UPDATE Coach SET OffPoints = 0, DefPoints = 0");
    db().Execute(
        "CREATE TEMP TRIGGER NoRoles BEFORE UPDATE OF DefPoints ON Coach BEGIN "
        "SELECT RAISE(ABORT, 'no roles'); END");
    const int histories = Count("SELECT count(*) FROM CoachHistory");
    const int developed = Count("SELECT count(*) FROM Development");
    EXPECT_EQ(TrainPlayers(game), StepResult::Failed);
    EXPECT_EQ(ConfigStage(), stage::kBeginOffSeason);
    EXPECT_EQ(Count("SELECT count(*) FROM CoachHistory"), histories);
    EXPECT_EQ(Count("SELECT count(*) FROM Development"), developed);
    // No coach holds the value 1 in OffPoints, so a role written before the abort was taken back
    // with the rest of the step.
    EXPECT_EQ(Count("SELECT count(*) FROM Coach WHERE OffPoints = 1"), 0);
    db().Execute("DROP TRIGGER NoRoles");
    EXPECT_EQ(TrainPlayers(game), StepResult::Done);
    EXPECT_EQ(ConfigStage(), stage::kPostTraining);
}

TEST_F(Offseason, AStepThatFailsLateTakesBackWhatItToldAndChangedInMemory) {
    // The review fires the coach (a message, a new school name); then the stage
    // cannot be written.
    db().Execute(
        "UPDATE HeadCoach SET Seasons = 1, Wins = 1, Losses = 20, Strikes = 9, "
        "Expectations = 1 WHERE Team = ?",
        {game.UserSchool});
    // The trigger blocks only the write of Stage, which comes after the review has fired the
    // coach, so the step fails after its in-memory changes.
    db().Execute(
        "CREATE TEMP TRIGGER NoStage BEFORE UPDATE OF Stage ON Config BEGIN "
        "SELECT RAISE(ABORT, 'no stage'); END");
    const std::string school = game.UserSchool;
    const auto inbox = game.Inbox.size();
    EXPECT_EQ(RunDraft(game), StepResult::Failed);
    // The renamed school, the added message and the moved HeadCoach row must all be undone.
    EXPECT_EQ(game.UserSchool, school);
    EXPECT_EQ(game.Inbox.size(), inbox);
    EXPECT_EQ(Count("SELECT count(*) FROM HeadCoach WHERE Team = ?", {school}), 1);
}

TEST_F(Offseason, AFiredCoachMustFindAJobBeforeTheOffseasonBegins) {
    // Same poor record as the test above, so the review fires the user's coach.
    db().Execute(
        "UPDATE HeadCoach SET Seasons = 1, Wins = 1, Losses = 20, Strikes = 9, "
        "Expectations = 1 WHERE Team = ?",
        {game.UserSchool});
    EXPECT_EQ(RunDraft(game), StepResult::Done);
    // rfind at position 0 tests that the school name starts with "Fired-".
    EXPECT_EQ(game.UserSchool.rfind("Fired-", 0), 0u);
    EXPECT_NE(game.Inbox.back().Subject, "Check School Interest");
    // A fired coach without a job cannot begin the off-season; the stage stays at NBADraft and the
    // player is told why.
    EXPECT_EQ(BeginOffseason(game), StepResult::WrongStage);
    EXPECT_EQ(c.ui.LastMessage(), "Please choose a job from the list of teams before proceeding");
    EXPECT_EQ(ConfigStage(), stage::kNBADraft);
}

// After a job change the career is saved and loaded: the refresh must not open Check
// Job Openings again, nor may Send Resume move the coach a second time. Begin
// Offseason closes the job window.
TEST_F(Offseason, OneJobChangeSurvivesSaveAndLoad) {
    ASSERT_EQ(RunDraft(game), StepResult::Done);
    AtTheSeasonsEnd();
    EXPECT_EQ(c.ui.Menu("mnuProgressJobs"), true);
    // A rating of 99 and a coach rank of zero make at least two offers available.
    db().Execute("UPDATE HeadCoach SET Rating = 99 WHERE Team = ?", {game.UserSchool});
    db().Execute("UPDATE Ranking SET CoachRank = 0");
    std::vector<CoachOffer> offers = LoadCoachOptions(game);
    ASSERT_GE(offers.size(), 2u);
    ASSERT_EQ(SendResume(game, offers[0].School), JobChangeResult::Changed);
    const std::string school = game.UserSchool;
    // A completed job change turns the Jobs menu off.
    EXPECT_EQ(c.ui.Menu("mnuProgressJobs"), false);

    const auto saved = game.File(paths::kSaveGameFolder) / "changed.ZQV";
    // One path is queued before the save and another before the load, one for each file prompt.
    c.ui.files.push_back(saved);
    ASSERT_TRUE(SaveCareer(game));
    c.ui.files.push_back(saved);
    ASSERT_EQ(LoadCareer(game), LoadOutcome::Loaded) << c.ui.LastMessage();
    // The save holds the draft stage, so loading puts the career back at NBADraft.
    EXPECT_EQ(game.CurrentStage, stage::kNBADraft);
    EXPECT_EQ(game.UserSchool, school);
    EXPECT_EQ(c.ui.Menu("mnuProgressJobs"), false);
    offers = LoadCoachOptions(game);
    ASSERT_FALSE(offers.empty());
    // The mark survives the save, so a second resume is answered Closed and the coach stays put.
    EXPECT_EQ(SendResume(game, offers[0].School), JobChangeResult::Closed);
    EXPECT_EQ(game.UserSchool, school);

    EXPECT_EQ(BeginOffseason(game), StepResult::Done);
    // BeginOffseason closes the job window exactly once.
    EXPECT_EQ(c.ui.jobFormsUnloaded, 1);
    EXPECT_EQ(c.ui.Menu("mnuProgressJobs"), false);
}

// A career saved before the job-change mark existed loads, refreshed, and gets the mark.
TEST_F(Offseason, ACareerSavedBeforeTheJobChangeMarkLoads) {
    ASSERT_EQ(RunDraft(game), StepResult::Done);
    AtTheSeasonsEnd();
    // Dropping the column makes the save look like one written before the mark existed.
    db().DropColumn("HeadCoach", "JobChanged");
    const auto saved = game.File(paths::kSaveGameFolder) / "older.ZQV";
    c.ui.files.push_back(saved);
    ASSERT_TRUE(SaveCareer(game));
    c.ui.files.push_back(saved);
    ASSERT_EQ(LoadCareer(game), LoadOutcome::Loaded);
    // With no mark, loading treats the job change as still open and adds the column back.
    EXPECT_EQ(c.ui.Menu("mnuProgressJobs"), true);
    EXPECT_TRUE(db().HasColumn("HeadCoach", "JobChanged"));
    EXPECT_TRUE(JobChangeOpen(game));
}

namespace {

// What a step may change in memory, and what the player was shown of it.
struct Mirrors {
    // Snapshots the in-memory calendar, counters, inbox size and window caption that a failed step
    // must leave as they were.
    explicit Mirrors(const CareerGame& c)
        : stage(c.game->CurrentStage),
          day(c.game->CurrentDayName),
          period(c.game->RecruitingPeriod),
          caption(c.ui.windowCaption),
          week(c.game->CurrentWeek),
          year(c.game->CurrentYear),
          games(c.game->GameCounter),
          nextId(c.game->NextPlayerId),
          recruits(c.game->RecruitCounter),
          inbox(c.game->Inbox.size()),
          open(c.game->DatabaseOpen) {}
    // The defaulted comparison checks every field, so adding a field extends the check.
    bool operator==(const Mirrors&) const = default;
    std::string stage, day, period, caption;
    int week, year, games, nextId, recruits;
    std::size_t inbox;
    int open;
};

// A new career at "Post Training", its first season not yet started.
struct SeasonStart : ::testing::Test {
    CareerGame c;
    Game& game = *c.game;
    long long Count(const std::string& sql, const Params& params = {}) {
        return c.db().Scalar(sql, params).AsInt();
    }
};

}  // namespace

TEST_F(SeasonStart, AFailureAtTheLastWriteChangesNothingAndTheStepRunsAgain) {
    // The same career and seed, run once to find the step's last row write.
    std::vector<RowWrite> writes;
    {
        // A separate career, so the probe run does not touch the career under test.
        CareerGame probe;
        // Every row write made by a successful StartNextSeason is recorded; the last one becomes
        // the fault target, so the step fails only after all its other writes.
        writes = RecordRowWrites(
            probe.db(), [&] { ASSERT_EQ(StartNextSeason(*probe.game), StepResult::Done); });
    }
    ASSERT_FALSE(writes.empty());

    ShowStageState(game);  // the caption and menus as the refresh left them
    const std::string before = DatabaseDigest(c.db());
    const Mirrors mirrors(c);
    {
        // The fault is scoped to this block, so it is gone before the retry below.
        WriteFault fault(c.db(), writes.back());
        EXPECT_EQ(StartNextSeason(game), StepResult::Failed);
    }
    EXPECT_EQ(c.ui.LastMessage(),
              "The new season could not be started, and nothing has been changed.");
    // A digest of the whole database must match, so no partial write survives the failure.
    EXPECT_TRUE(DatabaseDigest(c.db()) == before) << "the failed step left rows behind";
    const Mirrors after(c);
    // These checks come before the combined comparison because EXPECT_EQ prints both values when
    // they differ, while EXPECT_TRUE does not.
    EXPECT_EQ(after.stage, mirrors.stage);
    EXPECT_EQ(after.caption, mirrors.caption);
    EXPECT_TRUE(after == mirrors);
    EXPECT_EQ(game.CurrentStage, stage::kPostTraining);
    // The progress window and assistant messages shown during the step must also be cleared.
    EXPECT_FALSE(c.ui.Progress(ProgressWindow::Message).visible);
    EXPECT_TRUE(c.ui.assistantMessages.empty());

    // The retry must succeed on the same career, with one assistant message and a full recruit
    // class.
    ASSERT_EQ(StartNextSeason(game), StepResult::Done) << c.ui.LastMessage();
    EXPECT_EQ(game.CurrentStage, stage::kSeason);
    EXPECT_EQ(Count("SELECT count(*) FROM Config WHERE Stage = 'Season' AND CurrWeek = 1"), 1);
    EXPECT_GT(Count("SELECT count(*) FROM Player WHERE PlayerYear = 'Recruit'"), 300);
    EXPECT_EQ(Count("SELECT count(*) FROM TeamRecruit WHERE Team = ?", {game.UserSchool}), 1);
    EXPECT_EQ(Count("SELECT count(*) FROM Team WHERE Owner = 'Computer' AND PG1 = 0"), 0);
    EXPECT_EQ(c.ui.assistantMessages.size(), 1u);
}

TEST_F(SeasonStart, ACompactionThatCannotBeDoneLeavesTheWorkingFileOpen) {
    // The compaction's file cannot be made, as on a full disk.
    const std::filesystem::path blocked = game.File(paths::kCompactTempFile);
    // A folder with a child at the temporary file's path keeps the compaction from creating that
    // file.
    std::filesystem::create_directories(blocked / "held");
    ASSERT_EQ(StartNextSeason(game), StepResult::Done) << c.ui.LastMessage();
    // The season still starts, and the original working file remains open and usable.
    ASSERT_EQ(game.DatabaseOpen, 1);
    EXPECT_EQ(Count("SELECT count(*) FROM Config WHERE Stage = 'Season'"), 1);
    EXPECT_EQ(Count("SELECT count(*) FROM TeamRecruit WHERE Team = ?", {game.UserSchool}), 1);
    EXPECT_EQ(c.ui.assistantMessages.size(), 1u);
    // The new season's recruiting period shows in the caption even without compaction.
    EXPECT_EQ(c.ui.windowCaption, "Korvane (Dead Period)");
}

TEST_F(SeasonStart, ABoxScoreArchiveThatCannotBeMadeLeavesTheFilesAndTheSeasonStarts) {
    // Box-score archiving is switched on, so StartNextSeason tries to build the school-and-year
    // folder.
    game.OptSaveBoxScores = 1;
    const std::filesystem::path log = game.File(paths::kLogFolder);
    std::filesystem::create_directories(log);
    std::ofstream(log / "Box7-1.txt") << "box";
    // A file where the school-and-year folder would go.
    std::ofstream(game.File(SafeFileName(game.UserSchool + std::to_string(game.CurrentYear))))
        << "x";
    ASSERT_EQ(StartNextSeason(game), StepResult::Done) << c.ui.LastMessage();
    EXPECT_EQ(game.CurrentStage, stage::kSeason);
    // The failed archive leaves the box score in the log folder instead of deleting it.
    EXPECT_TRUE(std::filesystem::exists(log / "Box7-1.txt"));
    EXPECT_EQ(c.ui.assistantMessages.size(), 1u);
}

/*
 * Runs three of the off-season's stage transitions. Each one hands RunStageStep the stage it
 * starts from, the message shown on failure and a lambda with the step's work. The effects that
 * follow the step (the draft list, closing job forms, OpenNewSeason) run only when the step
 * returns Done. StartNextSeason carries the CpuRosterReport that BuildNewSeason fills inside the
 * lambda out to OpenNewSeason.
 */
#include "career/Offseason.h"

#include <exception>

#include "career/NewSeason.h"
#include "league/Config.h"
#include "platform/Game.h"
#include "platform/Inbox.h"
#include "platform/ui/Progress.h"
#include "team/CoachReview.h"
#include "team/NbaDraft.h"
#include "team/SeasonClearing.h"

namespace {

constexpr const char* kSchoolInterestText =
    "Some schools may have contacted you in regards to switching jobs. You can see if anyone "
    "has interest in your employment by selecting the Check Job Openings option under "
    "Progress.";

}  // namespace

StepResult RunDraft(Game& game) {
    const StepResult result = RunStageStep(
        game, stage::kEndSeason,
        "The NBA draft could not be run, and nothing has been changed. The season stays at its "
        "end; please try the draft again.",
        [&] {
            StartProgress(game, ProgressWindow::Message, "Ranking NBA Prospects", 370);
            const std::vector<ProspectRecord> prospects = RankProspects(game);
            FinishProgress(game, ProgressWindow::Message);
            HideProgress(game, ProgressWindow::Message);
            // The generator is reseeded after the prospects are ranked and before DraftOrder draws
            // the clubs' order for the picks.
            game.Rng.Randomize();

            StartProgress(game, ProgressWindow::Message, "Running NBA Draft", 220);
            MakePicks(game, prospects, DraftOrder(game));
            FinishProgress(game, ProgressWindow::Message);
            HideProgress(game, ProgressWindow::Message);

            // The review comes before the stage is saved, and IsFired is asked after it: a coach
            // fired by this review gets no message about school interest.
            ReviewHeadCoach(game);
            SaveStage(game, stage::kNBADraft);
            if (!IsFired(game.UserSchool))
                LoadAssistantMessage(game, "Assistant", "Check School Interest",
                                     kSchoolInterestText);
        });
    // The draft results are shown only when the step completed.
    if (result == StepResult::Done) game.Notices.ShowList(DraftResultsList(game));
    return result;
}

StepResult BeginOffseason(Game& game) {
    // Checked only at stage NBA Draft: a coach without a school, or one who was fired, is refused
    // before any work starts.
    if (game.CurrentStage == stage::kNBADraft &&
        (game.UserSchool.empty() || IsFired(game.UserSchool))) {
        game.Ui.ShowMessage("Please choose a job from the list of teams before proceeding");
        return StepResult::WrongStage;
    }
    const StepResult result = RunStageStep(
        game, stage::kNBADraft, "The off-season could not begin, and nothing has been changed.",
        [&] {
            StartProgress(game, ProgressWindow::Message, "Removing Ineligible Players", 2000);
            ClearFinishedSeason(game);
            SaveStage(game, stage::kBeginOffSeason);
            FinishProgress(game, ProgressWindow::Message);
            HideProgress(game, ProgressWindow::Message);
            ResetInbox(game);
        });
    // The job market is closed: a job window left open must not offer Send Resume.
    if (result == StepResult::Done) game.Notices.UnloadJobForms();
    return result;
}

StepResult StartNextSeason(Game& game) {
    // Declared outside the lambda so the report filled inside the step outlives it and reaches
    // OpenNewSeason.
    CpuRosterReport rosters;
    const StepResult result =
        RunStageStep(game, stage::kPostTraining,
                     "The new season could not be started, and nothing has been changed.", [&] {
                         // The old season's windows close: one left open (the non-conference picks)
                         // would write into the new season's games.
                         game.Notices.UnloadGameForms();
                         StartProgress(game, ProgressWindow::Message, "Clearing Old Season", 100);
                         ResetSeasonTables(game);
                         // Week, day and stage are saved before BuildNewSeason, which expects
                         // stage Season, week 1, Thursday; all of it lies within the one step.
                         game.CurrentWeek = 1;
                         game.CurrentDayName = "Thursday";
                         SaveCalendar(game);
                         SaveStage(game, stage::kSeason);
                         rosters = BuildNewSeason(game);
                     });
    // On failure nothing after the step runs: no log files are deleted and OpenNewSeason is
    // skipped.
    if (result != StepResult::Done) return result;
    // The season is stored. The old game files go now: a folder that cannot take the
    // box scores leaves them where they are, and the season plays on.
    try {
        // Any std::exception from the deletion is swallowed; the stored season is not affected.
        DeleteLogFiles(game);
    } catch (const std::exception&) {
    }
    OpenNewSeason(game, rosters);
    return StepResult::Done;
}

#include "career/EndSeason.h"

#include <string>

#include "engine/SeasonStatsStore.h"
#include "history/Records.h"
#include "history/SeasonHistory.h"
#include "league/Config.h"
#include "league/SaveStore.h"
#include "league/TeamRatings.h"
#include "platform/Game.h"
#include "platform/Inbox.h"
#include "platform/ui/Progress.h"
#include "recruiting/Signing.h"

namespace {

// The phases before the signings, each under its own progress caption and range.
struct Phase {
    const char* caption;
    int maximum;
    void (*work)(Game&);
};
const Phase kPhases[] = {
    {"Saving Individual Player Stats", 3000, SavePlayerStats},
    {"Saving Career Player Stats", 3000, ArchiveCareerStats},
    {"Saving Team Stats", 500,
     [](Game& game) {
         UpdateTeamRatings(game);
         UpdateSeasonHistory(game);
     }},
    {"Updating Records", 120, UpdateRecords},
};

constexpr const char* kTopCoachesText =
    "The newspapers have released the Top 10 Coaches of the season. The top coaches listed "
    "have demonstrated an ability to bring their program to a higher level. You can see the "
    "top 10 list by selecting the Top 10 Coaches option under Headlines.";

// A junior-college player whose wait ends next year joins the recruits then; this
// season's signings are already made.
void PromoteJuniorCollegePlayers(Game& game) {
    game.Db().Execute(
        "UPDATE Player SET PlayerYear = 'JCRecruit' WHERE PlayerYear = 'JC' AND Id IN "
        "(SELECT Id FROM Recruit WHERE InEligible = ?)",
        {game.CurrentYear + 1});
}

}  // namespace

StepResult EndSeason(Game& game) {
    game.AutoSimRunning = false;
    const StepResult result = RunStageStep(
        game, stage::kSeasonOver,
        "The season could not be ended, and nothing has been changed. The season is still "
        "over and can be ended again.",
        [&] {
            for (const Phase& phase : kPhases) {
                StartProgress(game, ProgressWindow::Message, phase.caption, phase.maximum);
                phase.work(game);
                FinishProgress(game, ProgressWindow::Message);
                HideProgress(game, ProgressWindow::Message);
            }
            RunSigningDecisions(game);
            PromoteJuniorCollegePlayers(game);
            SaveStage(game, stage::kEndSeason);
        });
    if (result != StepResult::Done) return result;
    // The signings are done: their progress window goes before anything is said.
    HideProgress(game, ProgressWindow::Message);

    // The autosave holds the closed season, so it follows the commit.
    if (game.OptAutosave == 1 && AutoSaveGame(game) == SaveOutcome::Saved)
        game.Ui.ShowMessage("Your game has been autosaved to " + AutoSavePath(game).string());
    LoadAssistantMessage(game, "Dazurov Gazette", "Top 10 Coaches", kTopCoachesText);
    ShowRecruitSignings(game);
    return StepResult::Done;
}

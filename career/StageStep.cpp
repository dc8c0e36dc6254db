/*
 * Wraps each season step in its guards and refreshes the caption and menus afterwards.
 * RunStageStep runs the work inside one transaction and, on any std::exception, restores a
 * snapshot taken before it. ApplyStageState derives the recruiting period from the stage and week
 * before showing them.
 */
#include "career/StageStep.h"

#include <exception>

#include "career/GameSnapshot.h"
#include "career/GameState.h"
#include "platform/Game.h"
#include "platform/LongJob.h"
#include "season/RecruitingPeriod.h"

void ApplyStageState(Game& game) {
    game.RecruitingPeriod = RecruitingPeriodOf(game.CurrentStage, game.CurrentWeek);
    ShowStageState(game);
}

void ShowStageState(Game& game) {
    game.Notices.SetCaption(MainCaption(game.RecruitingPeriod));
    ApplyMenuState(game, OpenCareerMenus(game));
}

StepResult RunStageStep(Game& game, std::string_view stage, std::string_view failure,
                        const std::function<void()>& work) {
    if (game.CurrentStage != stage) return StepResult::WrongStage;
    if (game.JobRunning) return StepResult::Busy;
    LongJob job(game);
    // The snapshot is taken before the transaction opens, so a restore returns the game's mirrors
    // to their state before the step.
    const GameSnapshot before(game);
    try {
        Transaction tx(game.Db());
        work();
        tx.Commit();
    } catch (const std::exception&) {
        before.Restore(game);
        game.Ui.ShowMessage(failure);
        return StepResult::Failed;
    }
    // This runs only after a commit, so the menus follow whatever stage the work saved.
    ApplyStageState(game);
    return StepResult::Done;
}

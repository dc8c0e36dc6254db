#pragma once
#include <functional>
#include <string_view>

class Game;

enum class StepResult {
    Done,        // the step ran and the career is at its new stage
    WrongStage,  // the step belongs to another stage: nothing happened
    Busy,        // another long job is running: nothing happened
    Failed,      // nothing was changed; the player was told
};

// The menus and caption of the career's stage and week, as a refresh would set them,
// without emptying the inbox: a career looks the same after a step as after a load.
void ApplyStageState(Game& game);
// The caption of the game's recruiting period and the menus of its stage and week, as
// they stand (ApplyStageState first sets the period from the stage and week).
void ShowStageState(Game& game);

// Runs one step of the season's cycle: only at `stage`, never beside another long job,
// as one transaction. A failure rolls everything back, the game's mirrors and inbox
// included, hides the progress window and shows `failure`. Afterwards the menus and
// caption follow the stage the work left.
StepResult RunStageStep(Game& game, std::string_view stage, std::string_view failure,
                        const std::function<void()>& work);

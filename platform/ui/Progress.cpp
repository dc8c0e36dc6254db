/*
 * Drives the two progress windows through UiServices. Each window's maximum is kept in
 * Game.ProgressMax, but both share a single ProgressCount, which StartProgress resets.
 */
#include "platform/ui/Progress.h"

#include "platform/Game.h"

namespace {
void Step(Game& game, ProgressWindow window) {
    const float m = static_cast<float>(game.ProgressMax[static_cast<int>(window)]) - 1.0f;
    // With a maximum of 10, m is 9: the count climbs to 9 and stays there.
    if (m > static_cast<float>(game.ProgressCount)) {
        ++game.ProgressCount;
        game.Ui.SetProgressValue(window, game.ProgressCount);
        game.Ui.Yield();
    }
}
}  // namespace

void StartProgress(Game& game, ProgressWindow window, std::string_view caption, int maximum) {
    game.ProgressMax[static_cast<int>(window)] = maximum;
    game.ProgressCount = 0;
    game.Ui.ShowProgress(window, caption, maximum);
    game.Ui.Yield();
}

void StepProgress(Game& game) {
    Step(game, ProgressWindow::Message);
}
void StepGamesProgress(Game& game) {
    Step(game, ProgressWindow::Games);
}

void FinishProgress(Game& game, ProgressWindow window) {
    // Only the bar moves; ProgressCount stays where stepping left it.
    game.Ui.SetProgressValue(window, game.ProgressMax[static_cast<int>(window)]);
}

void HideProgress(Game& game, ProgressWindow window) {
    game.Ui.HideProgress(window);
}

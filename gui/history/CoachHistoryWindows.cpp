/*
 * Registers the History menu command that takes the coach-history window, refills it from the game
 * and shows it.
 */
#include "gui/history/HistoryWindows.h"

#include "gui/history/frmCoachHistory.h"
#include "gui/shell/WindowRegistry.h"
#include "gui/shell/frmMDI.h"

void RegisterCoachHistoryWindows(WindowRegistry& registry) {
    registry.Add("mnuHistoryCoach", [](frmMDI& mdi) {
        auto* window = mdi.Form<frmCoachHistory>();
        window->UpdateCoachHistory();
        mdi.ShowForm(window);
    });
}

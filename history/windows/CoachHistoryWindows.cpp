/*
 * Registers the "mnuHistoryCoach" command, which fetches the coach-history form from the MDI
 * frame, refreshes its history and only then shows it.
 */
#include "history/windows/HistoryWindows.h"

#include "history/windows/frmCoachHistory.h"
#include "shell/windows/WindowRegistry.h"
#include "shell/windows/frmMDI.h"

void RegisterCoachHistoryWindows(WindowRegistry& registry) {
    registry.Add("mnuHistoryCoach", [](frmMDI& mdi) {
        auto* window = mdi.Form<frmCoachHistory>();
        window->UpdateCoachHistory();
        mdi.ShowForm(window);
    });
}

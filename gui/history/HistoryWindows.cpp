/*
 * Registers the tournament-history and bubble-watch menu commands, plus the coach-history command.
 * Each tournament command sends its fill method through Choose on the one frmNCTHistory, so a
 * request made during a bubble-watch build waits for that build to end.
 */
#include "gui/history/HistoryWindows.h"

#include "gui/history/frmNCTHistory.h"
#include "gui/shell/WindowRegistry.h"
#include "gui/shell/frmMDI.h"

namespace {
// Every view of the tournament-history window: filled on the one instance, then shown.
void OpenHistoryView(frmMDI& mdi, void (frmNCTHistory::*fill)()) {
    mdi.Form<frmNCTHistory>()->Choose([fill](frmNCTHistory& window) {
        (window.*fill)();
        // Skips showing a window that is being closed.
        if (!window.Closing()) window.mdi.ShowForm(&window);
    });
}
}  // namespace

void RegisterHistoryWindows(WindowRegistry& registry) {
    registry.Add("mnuHistoryNCT",
                 [](frmMDI& mdi) { OpenHistoryView(mdi, &frmNCTHistory::UpdateNCTHistory); });
    registry.Add("mnuHistoryACT",
                 [](frmMDI& mdi) { OpenHistoryView(mdi, &frmNCTHistory::UpdateACTHistory); });
    registry.Add("mnuHeadlineBubble",
                 [](frmMDI& mdi) { OpenHistoryView(mdi, &frmNCTHistory::UpdateNCTBubble); });
    RegisterCoachHistoryWindows(registry);
}

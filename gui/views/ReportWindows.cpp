/*
 * Binds the Output menu's report and export commands to the game they act on. It also opens and
 * closes the print-statistics form that the main window keeps.
 */
#include "gui/views/ReportWindows.h"

#include "gui/shell/WindowRegistry.h"
#include "gui/shell/frmMDI.h"
#include "gui/views/frmPrintStats.h"
#include "views/DraftPoolExport.h"
#include "views/TeamReports.h"

void RegisterReportWindows(WindowRegistry& registry) {
    registry.Add("mnuOutputMochDraft", [](frmMDI& mdi) { ShowMockDraftReport(mdi.game); });
    registry.Add("mnuOutputDraftQLY", [](frmMDI& mdi) { ExportDraftPoolQLY(mdi.game); });
    registry.Add("mnuOutputDraftMRB", [](frmMDI& mdi) { ExportDraftPoolMRB(mdi.game); });
}

void OpenPrintStats(frmMDI& mdi, ReportKind kind, std::function<std::string()> school) {
    auto* form = mdi.Form<frmPrintStats>();
    // Setup runs before ShowForm, so the window first appears already set for this report kind and
    // school.
    form->Setup(kind, std::move(school));
    mdi.ShowForm(form);
}

void ClosePrintStats(frmMDI& mdi) {
    // Only a loaded print window is unloaded; when none is loaded this does nothing.
    if (auto* form = mdi.Loaded<frmPrintStats>()) mdi.Unload(form);
}

/*
 * Registers the menu commands that open the staff windows, the development report and the coach
 * review. Each entry gets its form from the shell, fills it and only then shows it, so the window
 * is current when it appears. The three staff kinds share one template: the view entry fills only
 * list 1, the staff, and the hire entry fills list 1 and then list 2, the candidates.
 */
#include "gui/team/StaffWindows.h"

#include "gui/shell/WindowRegistry.h"
#include "gui/shell/frmMDI.h"
#include "gui/team/frmCoachReview.h"
#include "gui/team/frmDevelopment.h"
#include "gui/team/frmScout.h"
#include "gui/team/frmStaff.h"
#include "gui/team/frmTrainer.h"

namespace {
// A View entry fills the staff list; a Hire/Fire entry the staff, then the candidates.
template <class Form>
void AddStaffEntries(WindowRegistry& registry, const char* view, const char* hire) {
    registry.Add(view, [](frmMDI& mdi) {
        auto* form = mdi.Form<Form>();
        form->ShowList(1);
        mdi.ShowForm(form);
    });
    registry.Add(hire, [](frmMDI& mdi) {
        auto* form = mdi.Form<Form>();
        form->ShowList(1);
        // The staff list is filled before the candidates, and both are filled before the window
        // shows.
        form->ShowList(2);
        mdi.ShowForm(form);
    });
}
}  // namespace

void RegisterStaffWindows(WindowRegistry& registry) {
    AddStaffEntries<frmStaff>(registry, "mnuStaffViewCoaches", "mnuStaffHireCoaches");
    AddStaffEntries<frmScout>(registry, "mnuStaffViewScout", "mnuStaffHireScout");
    AddStaffEntries<frmTrainer>(registry, "mnuStaffViewTrainer", "mnuStaffHireTrainer");
    // The roles window's Submit shows the assistants in the view layout.
    registry.Add(frmStaff::kName, [](frmMDI& mdi) {
        auto* form = mdi.Form<frmStaff>();
        form->ShowCoaches(1);
        mdi.ShowForm(form);
    });
    registry.Add("mnuManagementDev", [](frmMDI& mdi) {
        auto* form = mdi.Form<frmDevelopment>();
        form->UpdatePlayerDev();
        mdi.ShowForm(form);
    });
    registry.Add("mnuManagementPerformance", [](frmMDI& mdi) {
        auto* form = mdi.Form<frmCoachReview>();
        form->LoadCoachInfo();
        mdi.ShowForm(form);
    });
}

/*
 * Registers the staff menu entries, each taking its form from the MDI host, filling it and only
 * then showing it. Coaches, scouts and trainers share one pattern: the view entry fills list 1,
 * the hire entry lists 1 and 2. The roles window's return, player development and coach review
 * each have their own fill call.
 */
#include "team/windows/StaffWindows.h"

#include "shell/windows/WindowRegistry.h"
#include "shell/windows/frmMDI.h"
#include "team/windows/frmCoachReview.h"
#include "team/windows/frmDevelopment.h"
#include "team/windows/frmScout.h"
#include "team/windows/frmStaff.h"
#include "team/windows/frmTrainer.h"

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

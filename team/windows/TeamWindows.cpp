/*
 * Registers the team menu entries, then the staff entries. Both roster windows are filled for the
 * player's school before they are shown; the training and coach roles windows are shown without a
 * fill call.
 */
#include "team/windows/TeamWindows.h"

#include "platform/Game.h"
#include "shell/windows/WindowRegistry.h"
#include "shell/windows/frmMDI.h"
#include "team/windows/StaffWindows.h"
#include "team/windows/frmCoachRoles.h"
#include "team/windows/frmManageRoster.h"
#include "team/windows/frmRoster.h"
#include "team/windows/frmTrainPlayer.h"

void RegisterTeamWindows(WindowRegistry& registry) {
    registry.Add("mnuManagementRoster", [](frmMDI& mdi) {
        auto* roster = mdi.Form<frmRoster>();
        roster->UpdatePlayerList(mdi.game.UserSchool);
        mdi.ShowForm(roster);
    });
    registry.Add("mnuManageRoster", [](frmMDI& mdi) {
        auto* roster = mdi.Form<frmManageRoster>();
        roster->UpdateManagePlayerList(mdi.game.UserSchool);
        mdi.ShowForm(roster);
    });
    registry.Add("mnuOffSeasonTrain",
                 [](frmMDI& mdi) { mdi.ShowForm(mdi.Form<frmTrainPlayer>()); });
    // Opened by the assistant coaches window's Change Roles.
    registry.Add(frmCoachRoles::kName,
                 [](frmMDI& mdi) { mdi.ShowForm(mdi.Form<frmCoachRoles>()); });
    // Staff entries go into the same registry, after the team ones.
    RegisterStaffWindows(registry);
}

/*
 * Registers the roster, manage-roster, off-season training, coach roles and job-offer windows
 * under their command names, then adds the staff windows. Each entry gets the form from the shell,
 * runs its fill step where it has one, and shows it. Both roster fills use the player's school
 * from the game.
 */
#include "gui/team/TeamWindows.h"

#include "gui/shell/WindowRegistry.h"
#include "gui/shell/frmMDI.h"
#include "gui/team/StaffWindows.h"
#include "gui/team/frmCoach.h"
#include "gui/team/frmCoachRoles.h"
#include "gui/team/frmManageRoster.h"
#include "gui/team/frmRoster.h"
#include "gui/team/frmTrainPlayer.h"
#include "platform/Game.h"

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
    // No fill step here: the training form is shown as it stands.
    registry.Add("mnuOffSeasonTrain",
                 [](frmMDI& mdi) { mdi.ShowForm(mdi.Form<frmTrainPlayer>()); });
    // Opened by the assistant coaches window's Change Roles.
    registry.Add(frmCoachRoles::kName,
                 [](frmMDI& mdi) { mdi.ShowForm(mdi.Form<frmCoachRoles>()); });
    registry.Add("mnuProgressJobs", [](frmMDI& mdi) {
        frmCoach* jobs = mdi.Form<frmCoach>();
        jobs->LoadCoachOptions();
        mdi.ShowForm(jobs);
    });
    RegisterStaffWindows(registry);
}

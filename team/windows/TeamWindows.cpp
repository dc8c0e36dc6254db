#include "team/windows/TeamWindows.h"

#include "platform/Game.h"
#include "shell/windows/WindowRegistry.h"
#include "shell/windows/frmMDI.h"
#include "team/windows/frmRoster.h"

void RegisterTeamWindows(WindowRegistry& registry) {
    registry.Add("mnuManagementRoster", [](frmMDI& mdi) {
        auto* roster = mdi.Form<frmRoster>();
        roster->UpdatePlayerList(mdi.game.UserSchool);
        mdi.ShowForm(roster);
    });
}

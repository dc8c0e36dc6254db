#include "engine/windows/EngineWindows.h"

#include "engine/windows/frmBoxScore.h"
#include "engine/windows/frmScoutOpp.h"
#include "engine/windows/frmSub.h"
#include "platform/Game.h"
#include "shell/windows/WindowRegistry.h"
#include "shell/windows/frmMDI.h"

void RegisterEngineWindows(WindowRegistry& registry) {
    // The box score of a played game.
    registry.Add(frmBoxScore::kName, [](frmMDI& mdi) { mdi.ShowForm(mdi.Form<frmBoxScore>()); });
    // Scout Opponents lists the games afresh each time it is chosen.
    registry.Add("mnuSeasonScout", [](frmMDI& mdi) { mdi.Form<frmScoutOpp>()->LoadMatchup(); });
    // The roster window's Sub Rate: the player's school, its rows in the roster's order.
    registry.AddSetup([](frmMDI& mdi) {
        mdi.SetSubRatesOpener([&mdi](const std::vector<SubRateRow>& rows) {
            std::vector<RosterRateEntry> roster;
            for (const SubRateRow& row : rows) roster.push_back({row.Id, row.Name, row.Pos});
            mdi.Form<frmSub>()->LoadSubPlayers(mdi.game.UserSchool, roster);
        });
    });
    // The live console opens with the player's game (the day's games hand it over
    // through a LiveConsole); it has no menu entry of its own.
}

#include "gui/engine/EngineWindows.h"

#include "engine/RunEngine.h"
#include "gui/engine/frmBoxScore.h"
#include "gui/engine/frmPlayByPlay2.h"
#include "gui/engine/frmScoutOpp.h"
#include "gui/engine/frmSub.h"
#include "gui/shell/WindowRegistry.h"
#include "gui/shell/frmMDI.h"
#include "platform/Game.h"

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
    // The box scores other areas' schedules open, and the live console the day hands
    // the player's game to: it opens with the game and has no menu entry of its own.
    registry.AddSetup([](frmMDI& mdi) {
        mdi.SetBoxScoreOpener([&mdi](int gameNo, std::string_view leagueTable) {
            return OpenGameBoxScore(mdi, gameNo, leagueTable);
        });
        mdi.SetLiveConsoleMaker([&mdi]() -> std::unique_ptr<LiveGameDriver> {
            return std::make_unique<LiveConsole>(mdi);
        });
    });
}

#include "league/windows/LeagueWindows.h"

#include <QCoreApplication>
#include <QEvent>

#include "league/windows/frmLeagueSelect.h"
#include "league/windows/frmSchedGames.h"
#include "platform/Game.h"
#include "shell/windows/WindowRegistry.h"
#include "shell/windows/frmMDI.h"

void RegisterLeagueWindows(WindowRegistry& registry) {
    registry.Add(frmLeagueSelect::kName, [](frmMDI& mdi) {
        // A wizard window of the previous New was closed by the reset; it must be gone
        // before the new wizard asks for its window, or the new one would be the old.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        auto* wizard = mdi.Form<frmLeagueSelect>();
        wizard->LoadLeagueSelect();
        mdi.ShowForm(wizard);
    });
    // The non-conference schedule in either mode; a school without a game in weeks 1
    // to 4 gets no window.
    registry.Add("mnuNonConfPre", [](frmMDI& mdi) {
        auto* picks = mdi.Form<frmSchedGames>();
        if (picks->FillFirst8Games(mdi.game.UserSchool))
            mdi.ShowForm(picks);
        else if (!picks->isVisible())
            mdi.Unload(picks);
    });
    registry.Add("mnuNonConfOther", [](frmMDI& mdi) {
        auto* picks = mdi.Form<frmSchedGames>();
        picks->FillNonConfGames(mdi.game.UserSchool);
        mdi.ShowForm(picks);
    });
}

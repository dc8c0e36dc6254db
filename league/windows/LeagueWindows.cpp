#include "league/windows/LeagueWindows.h"

#include <QCoreApplication>
#include <QEvent>

#include "league/windows/frmLeagueSelect.h"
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
}

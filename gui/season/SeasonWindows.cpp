#include "gui/season/SeasonWindows.h"

#include <QCoreApplication>
#include <QEvent>

#include "career/SeasonCommands.h"
#include "gui/season/frmSimGames.h"
#include "gui/shell/WindowRegistry.h"
#include "gui/shell/frmMDI.h"
#include "season/Academics.h"

namespace {
// Every opening of Today's Games starts from a fresh window on the calendar's day.
void OpenSimGames(frmMDI& mdi) {
    if (frmSimGames* old = mdi.Loaded<frmSimGames>()) {
        mdi.Unload(old);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    mdi.ShowForm(mdi.Form<frmSimGames>());
}
}  // namespace

void RegisterSeasonWindows(WindowRegistry& registry) {
    registry.Add("mnuSeasonSimGames", OpenSimGames);
    registry.Add(frmSimGames::kName, OpenSimGames);
    registry.Add("mnuStartAutoSim", [](frmMDI& mdi) { StartAutoSimCommand(mdi.game); });
    // Stop AutoSim must reach a run that yields between its days.
    registry.Add(
        "mnuStopAutoSim", [](frmMDI& mdi) { StopAutoSimCommand(mdi.game); }, true);
    registry.Add("mnuProgressEnd", [](frmMDI& mdi) { EndSeasonCommand(mdi.game); });
    registry.Add("mnuProgressRunDraft", [](frmMDI& mdi) { RunDraftCommand(mdi.game); });
    registry.Add("mnuProgressBeginOffseason", [](frmMDI& mdi) { BeginOffseasonCommand(mdi.game); });
    registry.Add("mnuOffSeasonTrainPlayers", [](frmMDI& mdi) { TrainPlayersCommand(mdi.game); });
    registry.Add("mnuOffSeasonStart", [](frmMDI& mdi) { StartNextSeasonCommand(mdi.game); });
    // Lists the scores the week-10 close drew; 0 draws none.
    registry.Add("mnuNewsTestScores", [](frmMDI& mdi) { RecruitChooseEligibility(mdi.game, 0); });
}

#include "gui/league/LeagueWindows.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>

#include "gui/league/frmGameLog.h"
#include "gui/league/frmLeagueSelect.h"
#include "gui/league/frmSchedGames.h"
#include "gui/league/frmSchedule.h"
#include "gui/shell/WindowRegistry.h"
#include "gui/shell/frmMDI.h"
#include "platform/Game.h"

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

    // A school's season: the conference view on the player's league, the national view
    // on every league, and the game logs.
    registry.Add("mnuConferenceSchedule", [](frmMDI& mdi) {
        auto* schedule = mdi.Form<frmSchedule>();
        schedule->SetupScheduleFields();
        schedule->ScheduleTableName = mdi.game.UserScheduleTable;
        schedule->Label1->hide();
        schedule->cmbNational->hide();
        std::string school = mdi.game.UserSchool;
        schedule->LoadTeamList(mdi.game.UserConference, school);
        schedule->DisplaySchedule(mdi.game.UserSchool);
        mdi.ShowForm(schedule);
    });
    registry.Add("mnuNationalResults", [](frmMDI& mdi) {
        auto* schedule = mdi.Form<frmSchedule>();
        schedule->SetupScheduleFields();
        schedule->Label1->show();
        schedule->cmbNational->show();
        schedule->LoadLeagueList(mdi.game.UserConference);
        mdi.ShowForm(schedule);
    });
    registry.Add("mnuSeasonViewGameLogs", [](frmMDI& mdi) {
        auto* logs = mdi.Form<frmGameLog>();
        logs->InitGameLog();
        logs->LoadLeagueList(mdi.game.UserConference);
        mdi.ShowForm(logs);
    });
}

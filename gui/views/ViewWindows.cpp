#include "gui/views/ViewWindows.h"

#include "gui/shell/WindowRegistry.h"
#include "gui/shell/frmMDI.h"
#include "gui/views/frmAATeam.h"
#include "gui/views/frmACTeam.h"
#include "gui/views/frmLeaderBoard.h"
#include "gui/views/frmLeaders.h"
#include "gui/views/frmPlayerCard.h"
#include "gui/views/frmPlayerWeek.h"
#include "gui/views/frmRecords.h"
#include "gui/views/frmTeamInfo.h"
#include "gui/views/frmTeamStats.h"
#include "platform/Game.h"
#include "team/NbaDraft.h"
#include "views/NewsLists.h"

namespace {
// A record book command: the window's caption and kind of book.
WindowRegistry::Command OpenRecords(const char* caption, const char* kind) {
    return [caption, kind](frmMDI& mdi) {
        auto* window = mdi.Form<frmRecords>();
        window->setWindowTitle(caption);
        window->SetupRecords(kind);
        mdi.ShowForm(window);
    };
}

// A leader board command: the scope is the nation or the player's conference.
void OpenLeaderBoard(frmMDI& mdi, const std::string& scope) {
    auto* window = mdi.Form<frmLeaderBoard>();
    window->SetScope(scope);
    mdi.ShowForm(window);
}

// A list command: the list is computed and handed to the shared list window.
template <class Fill>
WindowRegistry::Command ShowList(Fill fill) {
    return [fill](frmMDI& mdi) { mdi.game.Notices.ShowList(fill(mdi.game)); };
}
}  // namespace

void RegisterViewWindows(WindowRegistry& registry) {
    // Every player list opens its cards through the main window.
    registry.AddSetup(InstallPlayerCard);
    // The shared player lists the logic asks for (injuries, suspensions, the draft ...).
    registry.AddSetup([](frmMDI& mdi) {
        mdi.SetListOpener([&mdi](const SharedList& list) {
            frmLeaders* window = mdi.Form<frmLeaders>();
            window->ShowList(list);
            mdi.ShowForm(window);
        });
    });
    registry.Add(frmLeaders::kName, [](frmMDI& mdi) { mdi.ShowForm(mdi.Form<frmLeaders>()); });

    registry.Add("mnuNationalInjuries",
                 ShowList([](Game& game) { return InjuryList(game, kNationalScopeName); }));
    registry.Add("mnuConferenceInjuries",
                 ShowList([](Game& game) { return InjuryList(game, game.UserConference); }));
    registry.Add("mnuNewsSuspensions", ShowList(SuspensionsList));
    registry.Add("mnuNewsPlayersLeaving", ShowList(PlayersLeavingList));
    registry.Add("mnuNewsNBADraft", ShowList(DraftResultsList));

    // Opening fills it for the player's school; choosing it again only brings it forward.
    registry.Add("mnuManagementInfo", [](frmMDI& mdi) { mdi.ShowForm(mdi.Form<frmTeamInfo>()); });
    registry.Add("mnuManagementTeamStats",
                 [](frmMDI& mdi) { mdi.ShowForm(mdi.Form<frmTeamStats>()); });
    registry.Add("mnuHeadlineConf", [](frmMDI& mdi) { mdi.ShowForm(mdi.Form<frmACTeam>()); });
    registry.Add("mnuHeadlinesAllAmerica", [](frmMDI& mdi) {
        auto* window = mdi.Form<frmAATeam>();
        window->UpdateAllAmericans();
        mdi.ShowForm(window);
    });
    registry.Add("mnuHeadlinePlayer", OpenPlayerWeek);
    registry.Add("mnuNationalLeaders", [](frmMDI& mdi) { OpenLeaderBoard(mdi, "National"); });
    registry.Add("mnuConferenceLeaders",
                 [](frmMDI& mdi) { OpenLeaderBoard(mdi, mdi.game.UserConference); });
    registry.Add("mnuNationalRecords", OpenRecords("National Records", "National"));
    registry.Add("MnuConferenceRecord", OpenRecords("Conference Records", "Conference"));
    registry.Add("mnuManageRecord", OpenRecords("Team Records", "Team"));
}

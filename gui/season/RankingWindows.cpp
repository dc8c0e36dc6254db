/*
 * Maps menu and window names to functions that prepare a ranking or bracket window and then show
 * it. Each opener gets its form from mdi.Form, calls the setup and fill methods that window needs,
 * and only then calls ShowForm. The national brackets choose the large or small form by the height
 * of the main window's screen.
 */
#include "gui/season/RankingWindows.h"

#include "gui/season/ActBracketForm.h"
#include "gui/season/NctBracketForm.h"
#include "gui/season/frmCRI.h"
#include "gui/season/frmConfBracket.h"
#include "gui/season/frmPreBracket.h"
#include "gui/season/frmStandings.h"
#include "gui/season/frmTop25.h"
#include "gui/shell/WindowRegistry.h"
#include "gui/shell/frmMDI.h"
#include "gui/widgets/Screen.h"
#include "platform/Game.h"

#include <QScreen>

namespace {
void OpenConfBracket(frmMDI& mdi) {
    auto* window = mdi.Form<frmConfBracket>();
    window->SetupConfTourney();
    mdi.ShowForm(window);
}

// The player's choice is kept, so the open bracket follows that tournament's days.
void OpenPreBracket(frmMDI& mdi, const std::string& tournament) {
    auto* window = mdi.Form<frmPreBracket>();
    window->ShowPreseasonBracket(tournament);
    mdi.ShowForm(window);
    mdi.game.PreseasonTourneyName = tournament;
}

bool SmallScreen(const frmMDI& mdi) {
    return IsSmallScreen(mdi.screen()->geometry().height());
}

// A national bracket opens in the layout that fits the main window's screen.
template <class Large, class Small, class Form>
void OpenBracket(frmMDI& mdi, void (Form::*show)()) {
    // Form is deduced from the member pointer. The small form is cast to it so both arms of the
    // conditional have one type, which needs both forms to derive from Form.
    Form* window = SmallScreen(mdi) ? static_cast<Form*>(mdi.Form<Small>()) : mdi.Form<Large>();
    (window->*show)();
    mdi.ShowForm(window);
}

void OpenStandings(frmMDI& mdi) {
    auto* window = mdi.Form<frmStandings>();
    // The fields are set up before the leagues are loaded into them.
    window->SetupStandingFields();
    window->LoadLeagues();
    mdi.ShowForm(window);
}
}  // namespace

void RegisterRankingWindows(WindowRegistry& registry) {
    // Both menus open the same window on the player's conference.
    registry.Add("mnuConferenceStandings", OpenStandings);
    registry.Add("mnuNationalStandings", OpenStandings);
    registry.Add("mnuNationalTop25", [](frmMDI& mdi) {
        auto* window = mdi.Form<frmTop25>();
        window->InitTop25();
        window->ShowTop25();
        mdi.ShowForm(window);
    });
    registry.Add("mnuRecruitTopClasses", [](frmMDI& mdi) {
        auto* window = mdi.Form<frmTop25>();
        window->ShowTopClass();
        mdi.ShowForm(window);
    });
    registry.Add("mnuNationalCRI", [](frmMDI& mdi) {
        auto* window = mdi.Form<frmCRI>();
        window->InitCRI();
        window->ShowCRI();
        mdi.ShowForm(window);
    });
    registry.Add("mnuPostseasonConf", OpenConfBracket);
    // Asked for by the post-season days, which then draw the conference they name.
    registry.Add(frmConfBracket::kName, OpenConfBracket);
    registry.Add("mnuPostseasonNCT", [](frmMDI& mdi) {
        // The show method redraws from the current bracket, so the window opens already filled.
        OpenBracket<frmNCTBracket, frmNCTBracket800>(mdi, &NctBracketForm::ShowNCTBracket);
    });
    registry.Add("mnuPostseasonACT", [](frmMDI& mdi) {
        OpenBracket<frmACTBracket, frmACTBracket800>(mdi, &ActBracketForm::ShowACTBracket);
    });
    // The three preseason menus differ only in the tournament name, which is passed to the window
    // and stored in the game.
    registry.Add("mnuSeasonAlaska", [](frmMDI& mdi) { OpenPreBracket(mdi, "Alaska Challenge"); });
    registry.Add("mnuSeasonHawaii", [](frmMDI& mdi) { OpenPreBracket(mdi, "Hawaii Classic"); });
    registry.Add("mnuSeasonPreACT", [](frmMDI& mdi) { OpenPreBracket(mdi, "Preseason ACT"); });
    registry.Add("mnuHeadlinesCoaches", [](frmMDI& mdi) { mdi.Form<frmTop25>()->ShowTopCoach(); });
}

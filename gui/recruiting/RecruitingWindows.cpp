/*
 * Registers the recruiting menu commands and windows, mapping each one to a function that fills
 * the right window and then shows it. The regional entries share one window and each refills it
 * with its own key. The magazine entries share the top-list window and look up their list by name.
 * A setup step installs the opener used for signed recruits' cards.
 */
#include "gui/recruiting/RecruitingWindows.h"

#include "gui/recruiting/frmRank.h"
#include "gui/recruiting/frmRecRegion.h"
#include "gui/recruiting/frmRecruit.h"
#include "gui/recruiting/frmTeamRecruit.h"
#include "gui/recruiting/frmViewRecruit.h"
#include "gui/shell/WindowRegistry.h"
#include "gui/shell/frmMDI.h"
#include "recruiting/RecruitCard.h"
#include "recruiting/RecruitLists.h"
#include "recruiting/Signing.h"

namespace {
// The board is refreshed from the data before it is shown, on every call.
void ShowTeamRecruits(frmMDI& mdi) {
    auto* board = mdi.Form<frmTeamRecruit>();
    board->UpdateTeamRecruitList();
    mdi.ShowForm(board);
}

// Fills the ranking window from the board and shows it; the ranks are read from
// the board's rows, so the board opens first when it is not open.
void ShowRank(frmMDI& mdi) {
    if (!mdi.Loaded<frmTeamRecruit>()) ShowTeamRecruits(mdi);
    auto* rank = mdi.Form<frmRank>();
    rank->InitRank();
    mdi.ShowForm(rank);
}

void ShowRegion(frmMDI& mdi, const char* key) {
    // The fill and the show both run inside mdi.Run. The key is a pointer into the static table
    // below, so it remains valid when the lambda runs.
    mdi.Run([&mdi, key] {
        auto* region = mdi.Form<frmRecRegion>();
        region->UpdateRecruitList(key);
        mdi.ShowForm(region);
    });
}

void ShowTopList(frmMDI& mdi, const char* name) {
    mdi.Run([&mdi, name] {
        const auto choice = TopListByName(name);
        // A name that TopListByName does not know opens nothing.
        if (!choice) return;
        auto* top = mdi.Form<frmViewRecruit>();
        top->UpdateRecruitList(choice->count, choice->name, choice->position);
        mdi.ShowForm(top);
    });
}

// The Recruit menu's lists: each entry and the list it shows.
struct ListEntry {
    const char* entry;
    const char* key;
};
// Region keys are passed unchanged to frmRecRegion::UpdateRecruitList. "Team1" selects the
// recruits who name the player's school.
constexpr ListEntry kRegionEntries[] = {{"mnuRecruitViewRecruitsEast", "East"},
                                        {"mnuRecruitViewRecruitsMidwest", "Midwest"},
                                        {"mnuRecruitViewRecruitsSouth", "South"},
                                        {"mnuRecruitViewRecruitsWest", "West"},
                                        {"mnuRecruitInterested", "Team1"}};
constexpr ListEntry kMagazineEntries[] = {
    {"mnuRecruitMagazine50", "Top 50"},         {"mnuRecruitMagazinePG", "Point Guard"},
    {"mnuRecruitMagazineSG", "Shooting Guard"}, {"mnuRecruitMagazineSF", "Small Forward"},
    {"mnuRecruitMagazinePF", "Power Forward"},  {"mnuRecruitMagazineC", "Center"}};
}  // namespace

void RegisterRecruitingWindows(WindowRegistry& registry) {
    registry.Add("mnuRecruitViewTeam", ShowTeamRecruits);
    // The board opens the same way from its menu entry and from its window name.
    registry.Add(frmTeamRecruit::kName, ShowTeamRecruits);
    registry.Add(frmRank::kName, ShowRank);
    for (const ListEntry& e : kRegionEntries)
        registry.Add(e.entry, [key = e.key](frmMDI& mdi) { ShowRegion(mdi, key); });
    for (const ListEntry& e : kMagazineEntries)
        registry.Add(e.entry, [name = e.key](frmMDI& mdi) { ShowTopList(mdi, name); });
    // A signed recruit's card, opened from the shared lists: it pages through nothing
    // and recruits nobody.
    registry.AddSetup([](frmMDI& mdi) {
        // If SignedRecruitCard gives no card for the id, no window opens.
        mdi.SetRecruitCardOpener([&mdi](int recruitId) {
            const auto card = SignedRecruitCard(mdi.game, recruitId);
            if (!card) return;
            auto* recruit = mdi.Form<frmRecruit>();
            recruit->Fill(*card);
            recruit->ShowOnly();
            mdi.ShowForm(recruit);
        });
    });
    registry.Add("mnuNewsRecruitSignings",
                 [](frmMDI& mdi) { mdi.Run([&mdi] { ShowRecruitSignings(mdi.game); }); });
}

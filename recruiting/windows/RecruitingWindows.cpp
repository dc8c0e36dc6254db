#include "recruiting/windows/RecruitingWindows.h"

#include "recruiting/windows/frmRank.h"
#include "recruiting/windows/frmTeamRecruit.h"
#include "shell/windows/WindowRegistry.h"
#include "shell/windows/frmMDI.h"

namespace {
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
}  // namespace

void RegisterRecruitingWindows(WindowRegistry& registry) {
    registry.Add("mnuRecruitViewTeam", ShowTeamRecruits);
    registry.Add(frmTeamRecruit::kName, ShowTeamRecruits);
    registry.Add(frmRank::kName, ShowRank);
}

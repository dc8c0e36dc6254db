/*
 * Registers every area's windows and commands with one registry by calling each area's Register
 * function in turn, so the registry receives them in the order of these calls.
 */
#include "gui/GameWindows.h"

#include "gui/engine/EngineWindows.h"
#include "gui/history/HistoryWindows.h"
#include "gui/league/LeagueWindows.h"
#include "gui/recruiting/RecruitingWindows.h"
#include "gui/season/RankingWindows.h"
#include "gui/season/SeasonWindows.h"
#include "gui/shell/ShellWindows.h"
#include "gui/shell/WindowRegistry.h"
#include "gui/team/TeamWindows.h"
#include "gui/views/ReportWindows.h"
#include "gui/views/ViewWindows.h"

void RegisterGameWindows(WindowRegistry& registry) {
    RegisterShellWindows(registry);
    RegisterLeagueWindows(registry);
    RegisterRecruitingWindows(registry);
    RegisterTeamWindows(registry);
    RegisterRankingWindows(registry);
    RegisterSeasonWindows(registry);
    RegisterEngineWindows(registry);
    RegisterHistoryWindows(registry);
    RegisterViewWindows(registry);
    RegisterReportWindows(registry);
}

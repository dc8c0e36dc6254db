/*
 * Keeps the named window commands and the setup callbacks that the game's modules register.
 * RegisterGameWindows asks each module in turn to add its commands, and Find returns null for a
 * name no module added. RunSetups later calls every setup on the main window in the order the
 * setups were added.
 */
#include "shell/windows/WindowRegistry.h"

#include <stdexcept>

#include "engine/windows/EngineWindows.h"
#include "history/windows/HistoryWindows.h"
#include "league/windows/LeagueWindows.h"
#include "recruiting/windows/RecruitingWindows.h"
#include "season/windows/RankingWindows.h"
#include "season/windows/SeasonWindows.h"
#include "shell/windows/ShellWindows.h"
#include "team/windows/TeamWindows.h"
#include "views/windows/ReportWindows.h"
#include "views/windows/ViewWindows.h"

void WindowRegistry::Add(std::string_view name, Command run, bool whileBusy) {
    // emplace leaves the entries unchanged when the name is already present and reports this
    // through .second. The throw turns that repeat into an error instead of quietly keeping the
    // first command.
    if (!entries_.emplace(std::string(name), Entry{std::move(run), whileBusy}).second)
        throw std::logic_error("A window command is registered twice: " + std::string(name));
}

const WindowRegistry::Entry* WindowRegistry::Find(std::string_view name) const {
    auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : &it->second;
}

std::vector<std::string> WindowRegistry::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, entry] : entries_) names.push_back(name);
    return names;
}

void WindowRegistry::AddSetup(Command setup) {
    setups_.push_back(std::move(setup));
}

// Setups run in insertion order, which follows the module order in RegisterGameWindows.
void WindowRegistry::RunSetups(frmMDI& mdi) const {
    for (const Command& setup : setups_) setup(mdi);
}

// No two modules may use the same name, since Add throws on a repeat. This order also fixes the
// order in which module setups run.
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

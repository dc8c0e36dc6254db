/*
 * Decides which menu entries are enabled. ComputeMenuState builds the whole map from scratch in
 * layers: tree defaults, then the career case, then the week rules, then the stage's switches and
 * the job-change flag, each layer overriding the earlier ones. ShownMenuState then greys out any
 * enabled menu none of whose visible entries is enabled. The fixed switch sets serve the moment a
 * step is taken, and are pushed one by one through the game's notices rather than recomputed.
 */
#include "shell/MenuGating.h"

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

#include "platform/Game.h"
#include "shell/MenuTree.h"

namespace {
using Switches = std::initializer_list<std::pair<const char*, bool>>;
constexpr bool on = true;
constexpr bool off = false;

// Assigning through operator[] adds a name the map did not hold yet.
void Set(MenuState& m, std::initializer_list<const char*> entries, bool enabled) {
    for (const char* e : entries) m[e] = enabled;
}
void Apply(MenuState& m, Switches switches) {
    for (const auto& [entry, enabled] : switches) m[entry] = enabled;
}

// The top menus that need a career.
constexpr std::initializer_list<const char*> kCareerMenus = {
    "mnuOutput",    "MnuConference", "mnuNational", "mnuManagement", "mnuNews",
    "mnuHeadlines", "mnuRecruit",    "mnuSeason",   "mnuStaff",      "mnuHistory"};

// The menus closed whenever no career is open.
void ResetMenus(MenuState& m) {
    // Turns the career menus off, Save off, Load and New on, and the stage- and week-gated entries
    // off, so later rules only need to open things.
    Set(m, kCareerMenus, off);
    Set(m, {"mnuFileSave"}, off);
    Set(m, {"mnuFileLoad", "mnuFileNew"}, on);
    Set(m, {"mnuOffSeason",           "mnuProgress",       "mnuNationalCRI",
            "mnuHeadlineBubble",      "mnuManageRoster",   "mnuHeadlinePlayer",
            "mnuHeadlinesAllAmerica", "mnuHeadlineConf",   "mnuHeadlinesCoaches",
            "mnuPostseasonConf",      "mnuPostseasonNCT",  "mnuPostseasonACT",
            "mnuStaffHireCoaches",    "mnuStaffHireScout", "mnuStaffHireTrainer",
            "mnuProgressRunDraft",    "mnuProgressJobs",   "mnuProgressBeginOffseason",
            "mnuOffSeasonNonConf",    "mnuOffSeasonStart", "mnuNewsPlayersLeaving",
            "mnuNewsRecruitSignings", "mnuNewsTestScores", "mnuNewsNBADraft",
            "mnuOutputDraft",         "mnuOutputMochDraft"},
        off);
}

// What the week of the season opens.
void ApplyWeekRules(MenuState& m, int w) {
    // Each entry follows the week alone. Example: week 16 opens the conference postseason,
    // All-America and conference headlines and closes auto-sim (open through week 14), while the
    // NCT and ACT wait for week 17.
    m["mnuHeadlinePlayer"] = w >= 2;
    m["mnuNewsPlayersLeaving"] = w >= 3;
    m["mnuNationalCRI"] = w >= 6;
    m["mnuHeadlineBubble"] = w >= 6;
    m["mnuNewsTestScores"] = w >= 11;
    if (w >= 16) Set(m, {"mnuPostseasonConf", "mnuHeadlinesAllAmerica", "mnuHeadlineConf"}, on);
    m["mnuStartAutoSim"] = w <= 14;
    m["mnuStopAutoSim"] = w <= 14;
    m["mnuPostseasonNCT"] = w >= 17;
    m["mnuPostseasonACT"] = w >= 17;
}

// What each stage opens and closes, in order; a later switch wins.
struct StageRule {
    const char* stage;
    Switches switches;
};
// Applied after the week rules, so a stage can close what the week opened: Begin Off-Season shuts
// the All-America headline even past week 16. Each stage is listed once and matched by exact
// equality.
const StageRule kStageRules[] = {
    {stage::kSeasonOver,
     {{"mnuOutputDraft", on},
      {"mnuProgress", on},
      {"mnuProgressEnd", on},
      {"mnuNewsRecruitSignings", off}}},
    {stage::kEndSeason,
     {{"mnuProgressRunDraft", on},
      {"mnuNewsRecruitSignings", on},
      {"mnuManageRoster", off},
      {"mnuProgressEnd", off},
      {"mnuOutputDraft", on},
      {"mnuProgress", on},
      {"mnuHeadlinesCoaches", on}}},
    {stage::kNBADraft,
     {{"mnuProgressBeginOffseason", on},
      {"mnuNewsNBADraft", on},
      {"mnuHeadlinesAllAmerica", on},
      {"mnuHeadlineConf", on},
      {"mnuHeadlinesCoaches", on},
      {"mnuProgressRunDraft", off},
      {"mnuProgressEnd", off},
      {"mnuProgressJobs", on},
      {"mnuProgress", on},
      // The draft changes no player of the pool, which Begin Offseason's question
      // still offers to export: it stays open until the off-season begins.
      {"mnuOutputDraft", on},
      {"mnuOutputMochDraft", on}}},
    {stage::kBeginOffSeason,
     {{"mnuOutputDraft", off},
      {"mnuOutputMochDraft", off},
      {"mnuOutput", off},
      {"mnuProgress", off},
      {"mnuProgressJobs", off},
      {"mnuOffSeason", on},
      {"mnuOffSeasonTrain", on},
      {"mnuOffSeasonTrainPlayers", on},
      {"mnuProgressBeginOffseason", off},
      {"mnuNewsNBADraft", on},
      {"mnuManageRoster", off},
      {"mnuManagementRoster", off},
      {"mnuManagementTeamStats", off},
      {"mnuHeadlinesAllAmerica", off},
      {"mnuHeadlineConf", off},
      {"mnuHeadlinesCoaches", off}}},
    {stage::kPostTraining,
     {{"mnuNewsRecruitSignings", off},
      {"mnuOutputDraft", off},
      {"mnuNewsNBADraft", off},
      {"mnuOffSeasonTrain", off},
      {"mnuOffSeasonTrainPlayers", off},
      {"mnuRecruit", off},
      {"MnuConference", off},
      {"mnuNational", off},
      {"mnuHeadlines", off},
      {"mnuPostseasonConf", off},
      {"mnuPostseasonNCT", off},
      {"mnuPostseasonACT", off},
      {"mnuProgress", off},
      {"mnuManagementTeamStats", off},
      {"mnuOutput", off},
      {"mnuSeason", off},
      {"mnuNews", off},
      {"mnuStaffHireCoaches", on},
      {"mnuStaffHireScout", on},
      {"mnuStaffHireTrainer", on},
      {"mnuManagementRoster", on},
      {"mnuManageRoster", on},
      {"mnuOffSeason", on},
      {"mnuOffSeasonNonConf", on},
      {"mnuOffSeasonStart", on}}},
    {stage::kSeason,
     {{"mnuStaffHireCoaches", off},
      {"mnuStaffHireScout", off},
      {"mnuStaffHireTrainer", off},
      {"mnuOffSeasonStart", off},
      {"mnuOffSeason", off},
      {"mnuOffSeasonNonConf", off}}},
};
}  // namespace

MenuState ComputeMenuState(const GatingInput& input) {
    // Every entry starts as the window creates it, so a refresh never inherits an
    // entry that the previous career or a half-finished command left switched.
    MenuState m;
    // Separators carry no state and get no entry.
    for (const MenuEntry& e : MenuTree())
        if (!IsSeparator(e)) m[std::string(e.name)] = !e.createdOff;

    // On the start screen even File and Help are off, leaving only Load and New.
    if (input.career == CareerFound::Startup) {
        Set(m, kCareerMenus, off);
        Set(m, {"mnuFile", "mnuHelp"}, off);
        Set(m, {"mnuFileLoad", "mnuFileNew"}, on);
        return m;
    }

    Set(m, {"mnuFile", "mnuHelp"}, on);
    // ResetMenus leaves File and Help as just set and closes Save until a career is found.
    ResetMenus(m);
    if (input.career == CareerFound::None) return m;

    Set(m,
        {"MnuConference", "mnuNational", "mnuManagement", "mnuManageRoster", "mnuHistory",
         "mnuNews", "mnuHeadlines", "mnuRecruit", "mnuSeason", "mnuStaff", "mnuFileSave",
         "mnuOutput"},
        on);
    // These two wait for the week rules, which reopen them from week 16.
    Set(m, {"mnuHeadlinesAllAmerica", "mnuHeadlineConf"}, off);
    // A career without a schedule keeps only National, Manage Roster, Save and Output of the
    // career entries, along with File and Help.
    if (input.career == CareerFound::NoSchedule) {
        Set(m,
            {"MnuConference", "mnuManagement", "mnuNews", "mnuHeadlines", "mnuRecruit", "mnuSeason",
             "mnuStaff", "mnuHistory"},
            off);
        return m;
    }

    ApplyWeekRules(m, input.week);
    for (const StageRule& rule : kStageRules)
        if (input.stage == rule.stage) Apply(m, rule.switches);
    // One change per off-season: a Save and Load must not open the job market again.
    if (input.jobChangeTaken) m["mnuProgressJobs"] = off;
    return m;
}

// Menus switched off stay off, and entries without children keep their value; an enabled menu
// stays enabled only if one of its non-hidden entries is enabled. Example: Management switched on
// with all its visible entries off is shown off.
MenuState ShownMenuState(const MenuState& switches) {
    MenuState shown = switches;
    const auto tree = MenuTree();
    std::map<std::string_view, std::vector<const MenuEntry*>> children;
    for (const MenuEntry& e : tree)
        if (!IsSeparator(e) && !e.hidden) children[e.parent].push_back(&e);
    // Each menu comes before its entries in the tree: from the last up, a menu's
    // entries are settled before the menu itself.
    for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
        const auto found = children.find(it->name);
        if (found == children.end()) continue;
        const auto entry = shown.find(it->name);
        // A menu missing from the map or already off is left as it is, and its entries are not
        // looked at.
        if (entry == shown.end() || !entry->second) continue;
        entry->second =
            std::any_of(found->second.begin(), found->second.end(), [&](const MenuEntry* child) {
                const auto c = shown.find(child->name);
                return c != shown.end() && c->second;
            });
    }
    return shown;
}

namespace {
// Each set agrees with the refresh of its stage: a career looks the same whether it
// was just reached by the step or loaded from a save at that point.
constexpr MenuSwitch kPreseasonSwitches[] = {
    {"mnuStaffHireCoaches", on},
    {"mnuStaffHireScout", on},
    {"mnuStaffHireTrainer", on},
    {"mnuManageRoster", on},
    {"mnuManagementRoster", on},
    {"mnuOffSeason", on},
    {"mnuProgress", off},
    {"mnuOffSeasonStart", on},
    {"mnuOffSeasonNonConf", on},
    {"mnuOffSeasonTrain", off},
    {"mnuOffSeasonTrainPlayers", off},
    {"mnuOutput", off},
    {"mnuNewsNBADraft", off},
    {"mnuRecruit", off},
    {"MnuConference", off},
    {"mnuNational", off},
    {"mnuManagementTeamStats", off},
    {"mnuSeason", off},
    {"mnuNews", off},
    {"mnuPostseasonConf", off},
    {"mnuPostseasonNCT", off},
    {"mnuPostseasonACT", off},
    {"mnuHeadlines", off},
    {"mnuHeadlinesCoaches", off},
};

// Opens the season's top menus and closes staff hiring, the postseason entries and Progress.
constexpr MenuSwitch kSeasonStartSwitches[] = {
    {"mnuNational", on},          {"MnuConference", on},
    {"mnuManagement", on},        {"mnuNews", on},
    {"mnuHeadlines", on},         {"mnuStaff", on},
    {"mnuRecruit", on},           {"mnuSeason", on},
    {"mnuStaffHireCoaches", off}, {"mnuStaffHireScout", off},
    {"mnuStaffHireTrainer", off}, {"mnuPostseasonConf", off},
    {"mnuPostseasonNCT", off},    {"mnuPostseasonACT", off},
    {"mnuProgress", off},         {"mnuManagementTeamStats", on},
};

// Both entries open together; the week rules close them again after week 14.
constexpr MenuSwitch kAutoSimSwitches[] = {
    {"mnuStartAutoSim", on},
    {"mnuStopAutoSim", on},
};
}  // namespace

std::span<const MenuSwitch> MenuSetSwitches(MenuSet set) {
    switch (set) {
        case MenuSet::Preseason:
            return kPreseasonSwitches;
        case MenuSet::SeasonStart:
            return kSeasonStartSwitches;
        case MenuSet::AutoSim:
            return kAutoSimSwitches;
    }
    // Reached only for a value outside the enum, and gives no switches.
    return {};
}

// Sends each switch in table order without touching other entries, so the rest of the menus keep
// what they showed.
void ApplyMenuSet(Game& game, MenuSet set) {
    for (const MenuSwitch& s : MenuSetSwitches(set))
        game.Notices.SetMenuEnabled(s.entry, s.enabled);
}

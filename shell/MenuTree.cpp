/*
 * Holds the main window's menu bar as one flat constant table and answers name lookups over it.
 * Each row names its parent, so nesting comes only from those links, and it goes three levels deep
 * in places (Season, Auto Sim, Start AutoSim). FindMenuEntry scans the table by exact name.
 * MenuPath climbs from an entry to its top menu by looking up each parent name in turn. Every
 * parent string must therefore match an entry's name exactly, including case, as with
 * MnuConference and its children. The table is constexpr and never changes, so the span, pointers
 * and views handed out stay valid for the whole run.
 */
#include "shell/MenuTree.h"

namespace {
// Both flags are true. They fill MenuEntry's trailing bools by position, hidden then createdOff,
// and the names only show which one a row means. A row ending in kHidden is created invisible, and
// one ending in false, kOff is visible but created disabled. A row ending in kHidden, kOff, as
// Accomplishments does, is both. A row that stops after its shortcut keeps both defaults of false.
constexpr bool kHidden = true;
// Whole menus can be created disabled, as Progress and OffSeason are. A child such as End Season
// or Set Preconference Schedule carries no kOff of its own, yet it starts under a menu that is
// created disabled.
constexpr bool kOff = true;

// clang-format off
constexpr MenuEntry kMenuTree[] = {
    {"mnuFile", "", "&File", ""},
    {"mnuFileNew", "mnuFile", "&New", "Ctrl+N"},
    {"mnuFileLoad", "mnuFile", "&Load", "Ctrl+L"},
    {"mnuFileSave", "mnuFile", "&Save", "Ctrl+S"},
    {"mnuFileQuit", "mnuFile", "&Quit", "Ctrl+Q"},
    {"mnufileSpace", "mnuFile", "-", ""},
    {"mnuFileCities", "mnuFile", "Reset NCT &Cities", "", kHidden},
    {"mnuFileFix", "mnuFile", "Fix Schools", "", kHidden},
    {"mnuFileSetup", "mnuFile", "Dazurov &Options", ""},
    {"mnuFileChangeSchool", "mnuFile", "Change &School Names", "", kHidden},
    {"mnuFileChangeLeague", "mnuFile", "Change &League Names", "", kHidden},

    {"mnuNational", "", "&National", ""},
    {"mnuNationalTop25", "mnuNational", "&Top 25 poll", ""},
    {"mnuNationalCRI", "mnuNational", "&View CRI", "", false, kOff},
    {"mnuNationalStandings", "mnuNational", "&Standings", ""},
    {"mnuNationalResults", "mnuNational", "Sche&dule", ""},
    {"mnuNationalLeaders", "mnuNational", "&Leaders", ""},
    {"mnuNationalInjuries", "mnuNational", "&Injuries", ""},
    {"mnuNationalRecords", "mnuNational", "&Records", ""},

    {"MnuConference", "", "&Conference", ""},
    {"mnuConferenceStandings", "MnuConference", "&Standings", ""},
    {"mnuConferenceSchedule", "MnuConference", "Sche&dule", ""},
    {"mnuConferenceLeaders", "MnuConference", "&Leaders", ""},
    {"mnuConferenceInjuries", "MnuConference", "&Injuries", ""},
    {"MnuConferenceRecord", "MnuConference", "&Records", ""},

    {"mnuManagement", "", "&Management", ""},
    {"mnuManagementInfo", "mnuManagement", "Team &Info", "Ctrl+I"},
    {"mnuManagementRoster", "mnuManagement", "Team &Roster", "Ctrl+R"},
    {"mnuManagementTeamStats", "mnuManagement", "Team &Stats", "Ctrl+T"},
    {"mnuManageRecord", "mnuManagement", "&Team Records", ""},
    {"breakManagement", "mnuManagement", "-", ""},
    {"mnuManageRoster", "mnuManagement", "Manage Roster", "", false, kOff},
    {"mnuManagementDev", "mnuManagement", "Offseason Development", ""},
    {"mnuManagementPerformance", "mnuManagement", "View Performance", ""},

    {"mnuHeadlines", "", "&Headlines", ""},
    {"mnuHeadlineAccomplish", "mnuHeadlines", "&Accomplishments", "", kHidden, kOff},
    {"mnuHeadlineBubble", "mnuHeadlines", "&NCT Bubble Watch", "", false, kOff},
    {"mnuSep2", "mnuHeadlines", "-", ""},
    {"mnuHeadlinePlayer", "mnuHeadlines", "&Player of the Week", "", false, kOff},
    {"mnuHeadlinesAllAmerica", "mnuHeadlines", "All A&merica Team", "", false, kOff},
    {"mnuHeadlineConf", "mnuHeadlines", "&Conference Awards", "", false, kOff},
    {"mnuHeadlinesCoaches", "mnuHeadlines", "Top 10 &Coaches", "", false, kOff},

    {"mnuSeason", "", "&Season", ""},
    {"mnuSeasonSimGames", "mnuSeason", "&Sim Games", "Ctrl+G"},
    {"mnuSeasonViewGameLogs", "mnuSeason", "&View Game Logs", "Ctrl+V"},
    {"mnuSeasonScout", "mnuSeason", "Scout &Opponents", ""},
    {"mnuSimAll", "mnuSeason", "&Auto Sim", ""},
    {"mnuStartAutoSim", "mnuSimAll", "Star&t AutoSim", ""},
    {"mnuStopAutoSim", "mnuSimAll", "Sto&p AutoSim", ""},
    {"mnuSep3", "mnuSeason", "-", ""},
    {"mnuSeasonPreseason", "mnuSeason", "View &Preseason Tournaments", ""},
    {"mnuSeasonHawaii", "mnuSeasonPreseason", "&Hawaii Classic", ""},
    {"mnuSeasonAlaska", "mnuSeasonPreseason", "&Alaska Challenge", ""},
    {"mnuSeasonPreACT", "mnuSeasonPreseason", "Preseason A&CT", ""},
    {"mnuPostseasonConf", "mnuSeason", "View &Conference Tournament", "", false, kOff},
    {"mnuPostseasonNCT", "mnuSeason", "View &NCT", "", false, kOff},
    {"mnuPostseasonACT", "mnuSeason", "View &ACT", "", false, kOff},

    {"mnuRecruit", "", "&Recruit", ""},
    {"mnuRecruitViewTeam", "mnuRecruit", "&View Team Recruits", ""},
    {"mnuRecruitViewRecruits", "mnuRecruit", "&List Recruits", ""},
    {"mnuRecruitViewRecruitsEast", "mnuRecruitViewRecruits", "&East", ""},
    {"mnuRecruitViewRecruitsMidwest", "mnuRecruitViewRecruits", "&Midwest", ""},
    {"mnuRecruitViewRecruitsSouth", "mnuRecruitViewRecruits", "&South", ""},
    {"mnuRecruitViewRecruitsWest", "mnuRecruitViewRecruits", "&West", ""},
    {"mnuRecruitInterested", "mnuRecruit", "&Show Interested Recruits", ""},
    {"mnuSep", "mnuRecruit", "-", ""},
    {"mnuRecruitMagazine", "mnuRecruit", "&Magazine Rankings", ""},
    {"mnuRecruitMagazine50", "mnuRecruitMagazine", "Top 50 overall", ""},
    {"mnuRecruitMagazinePG", "mnuRecruitMagazine", "Top Point Guards", ""},
    {"mnuRecruitMagazineSG", "mnuRecruitMagazine", "Top Shooting Guards", ""},
    {"mnuRecruitMagazineSF", "mnuRecruitMagazine", "Top Small Forwards", ""},
    {"mnuRecruitMagazinePF", "mnuRecruitMagazine", "Top Power Forwards", ""},
    {"mnuRecruitMagazineC", "mnuRecruitMagazine", "Top Centers", ""},
    {"mnuRecruitTopClasses", "mnuRecruit", "&Top Incoming Recruting Classes", ""},

    {"mnuStaff", "", "S&taff", ""},
    {"mnuStaffViewCoaches", "mnuStaff", "View Coaches", ""},
    {"mnuStaffViewScout", "mnuStaff", "View Head Scout", ""},
    {"mnuStaffViewTrainer", "mnuStaff", "View Head Trainer", ""},
    {"mnuHyphan1", "mnuStaff", "-", ""},
    {"mnuStaffHireCoaches", "mnuStaff", "Hire/Fire Coaches", "", false, kOff},
    {"mnuStaffHireScout", "mnuStaff", "Hire/Fire Head Scout", "", false, kOff},
    {"mnuStaffHireTrainer", "mnuStaff", "Hire/Fire Head Trainer", "", false, kOff},

    {"mnuProgress", "", "Pro&gress", "", false, kOff},
    {"mnuProgressEnd", "mnuProgress", "&End Season", ""},
    {"mnuProgressRunDraft", "mnuProgress", "Run &NBA Draft", "", false, kOff},
    {"mnuProgressJobs", "mnuProgress", "Check &Job Openings", "", false, kOff},
    {"mnuProgressBeginOffseason", "mnuProgress", "Begin &Offseason", "", false, kOff},

    {"mnuOffSeason", "", "&OffSeason", "", false, kOff},
    {"mnuOffSeasonTrain", "mnuOffSeason", "Setup &Training Schedule", "", false, kOff},
    {"mnuOffSeasonTrainPlayers", "mnuOffSeason", "Train &Players", "", false, kOff},
    {"mnuOffSeasonNonConf", "mnuOffSeason", "Set &NonConference Schedule", "", false, kOff},
    {"mnuNonConfPre", "mnuOffSeasonNonConf", "Set &Preconference Schedule", ""},
    {"mnuNonConfOther", "mnuOffSeasonNonConf", "Set Other NonConference Games", ""},
    {"mnuOffSeasonStart", "mnuOffSeason", "&Start Next Season", "", false, kOff},

    {"mnuHistory", "", "&History", ""},
    {"mnuHistoryNCT", "mnuHistory", "&NCT History", ""},
    {"mnuHistoryACT", "mnuHistory", "&ACT History", ""},
    {"mnuHistoryCoach", "mnuHistory", "&Coach History", ""},

    {"mnuNews", "", "Ne&ws", ""},
    {"mnuNewsTeamNotes", "mnuNews", "Team &Notes", "Ctrl+U"},
    {"mnuNewsSuspensions", "mnuNews", "&Player Suspensions", "Ctrl+A"},
    {"mnuNewsPlayersLeaving", "mnuNews", "Players Leaving &Early", "Ctrl+W", false, kOff},
    {"mnuNewsTestScores", "mnuNews", "Recruit &Test Scores", "", false, kOff},
    {"mnuNewsRecruitSignings", "mnuNews", "&Recruit Signings", "Ctrl+E", false, kOff},
    {"mnuNewsNBADraft", "mnuNews", "Check NBA &Draft Results", "", false, kOff},

    {"mnuOutput", "", "Ou&tput", ""},
    {"mnuOutputDraft", "mnuOutput", "&Draft Pool", "", false, kOff},
    {"mnuOutputDraftQLY", "mnuOutputDraft", "To Quorly", ""},
    {"mnuOutputDraftMRB", "mnuOutputDraft", "To Marbeck", ""},
    {"mnuOutputMochDraft", "mnuOutput", "&NBA Draft", "", false, kOff},

    {"mnuHelp", "", "&Help", ""},
    {"mnuHelpContents", "mnuHelp", "&Contents", ""},
    {"mnuHelpAbout", "mnuHelp", "&About", ""},
};
// clang-format on
}  // namespace

// The span views the static array itself, so nothing is copied and it never dangles. A caller
// walking it in order always meets a parent before that parent's children.
std::span<const MenuEntry> MenuTree() {
    return kMenuTree;
}

// Each name, separators included, must be unique. The scan returns the first match, so a later row
// sharing a name with an earlier one could never be found.
const MenuEntry* FindMenuEntry(std::string_view name) {
    // A linear pass with an exact, case-sensitive comparison: mnuConference would not find
    // MnuConference.
    for (const MenuEntry& e : kMenuTree)
        if (e.name == name) return &e;
    // A name that matches no row gives nullptr, and MenuPath relies on this to end its walk.
    return nullptr;
}

// Example: MenuPath("mnuStartAutoSim") gives {"mnuStartAutoSim", "mnuSimAll", "mnuSeason"}. A top
// entry such as "mnuHelp" gives just itself, and an unknown name gives an empty vector.
std::vector<std::string_view> MenuPath(std::string_view name) {
    std::vector<std::string_view> path;
    // Each step looks the parent up again by name. A parent name that matches no row ends the loop
    // there, leaving a path without its top menu. The walk has no step limit, so parent links must
    // never form a loop.
    for (const MenuEntry* e = FindMenuEntry(name); e; e = FindMenuEntry(e->parent)) {
        // The pushed views point into the static table, not into the caller's argument, so the
        // result outlives the call.
        path.push_back(e->name);
        // An empty parent marks a top menu. Stopping here ends the walk without one more lookup.
        if (e->parent.empty()) break;
    }
    return path;
}

/*
 * Checks that the main window's menu bar is built entry for entry as the tree written in
 * kExpectedTree. Describe walks the bar's actions depth first and writes one line per action: its
 * object name, its caption (or "-" for a separator), its shortcut, "hidden" when the action is not
 * visible, and "off" when the window reports the entry disabled. The test builds this text for a
 * fresh game window and compares it with the expected tree as one string, so any change of order,
 * caption, shortcut or state fails it.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <sstream>

#include "ShellFixture.h"

namespace {
// The menu tree as the player sees it: an entry per line, indented under its menu, with
// its caption, shortcut and how it is created ("hidden", "off").
constexpr const char* kExpectedTree = R"(
mnuFile "&File"
  mnuFileNew "&New" Ctrl+N
  mnuFileLoad "&Load" Ctrl+L
  mnuFileSave "&Save" Ctrl+S
  mnuFileQuit "&Quit" Ctrl+Q
  mnufileSpace "-"
  mnuFileCities "Reset NCT &Cities" hidden
  mnuFileFix "Fix Schools" hidden
  mnuFileSetup "Dazurov &Options"
  mnuFileChangeSchool "Change &School Names" hidden
  mnuFileChangeLeague "Change &League Names" hidden
mnuNational "&National"
  mnuNationalTop25 "&Top 25 poll"
  mnuNationalCRI "&View CRI" off
  mnuNationalStandings "&Standings"
  mnuNationalResults "Sche&dule"
  mnuNationalLeaders "&Leaders"
  mnuNationalInjuries "&Injuries"
  mnuNationalRecords "&Records"
MnuConference "&Conference"
  mnuConferenceStandings "&Standings"
  mnuConferenceSchedule "Sche&dule"
  mnuConferenceLeaders "&Leaders"
  mnuConferenceInjuries "&Injuries"
  MnuConferenceRecord "&Records"
mnuManagement "&Management"
  mnuManagementInfo "Team &Info" Ctrl+I
  mnuManagementRoster "Team &Roster" Ctrl+R
  mnuManagementTeamStats "Team &Stats" Ctrl+T
  mnuManageRecord "&Team Records"
  breakManagement "-"
  mnuManageRoster "Manage Roster" off
  mnuManagementDev "Offseason Development"
  mnuManagementPerformance "View Performance"
mnuHeadlines "&Headlines"
  mnuHeadlineAccomplish "&Accomplishments" hidden off
  mnuHeadlineBubble "&NCT Bubble Watch" off
  mnuSep2 "-"
  mnuHeadlinePlayer "&Player of the Week" off
  mnuHeadlinesAllAmerica "All A&merica Team" off
  mnuHeadlineConf "&Conference Awards" off
  mnuHeadlinesCoaches "Top 10 &Coaches" off
mnuSeason "&Season"
  mnuSeasonSimGames "&Sim Games" Ctrl+G
  mnuSeasonViewGameLogs "&View Game Logs" Ctrl+V
  mnuSeasonScout "Scout &Opponents"
  mnuSimAll "&Auto Sim"
    mnuStartAutoSim "Star&t AutoSim"
    mnuStopAutoSim "Sto&p AutoSim"
  mnuSep3 "-"
  mnuSeasonPreseason "View &Preseason Tournaments"
    mnuSeasonHawaii "&Hawaii Classic"
    mnuSeasonAlaska "&Alaska Challenge"
    mnuSeasonPreACT "Preseason A&CT"
  mnuPostseasonConf "View &Conference Tournament" off
  mnuPostseasonNCT "View &NCT" off
  mnuPostseasonACT "View &ACT" off
mnuRecruit "&Recruit"
  mnuRecruitViewTeam "&View Team Recruits"
  mnuRecruitViewRecruits "&List Recruits"
    mnuRecruitViewRecruitsEast "&East"
    mnuRecruitViewRecruitsMidwest "&Midwest"
    mnuRecruitViewRecruitsSouth "&South"
    mnuRecruitViewRecruitsWest "&West"
  mnuRecruitInterested "&Show Interested Recruits"
  mnuSep "-"
  mnuRecruitMagazine "&Magazine Rankings"
    mnuRecruitMagazine50 "Top 50 overall"
    mnuRecruitMagazinePG "Top Point Guards"
    mnuRecruitMagazineSG "Top Shooting Guards"
    mnuRecruitMagazineSF "Top Small Forwards"
    mnuRecruitMagazinePF "Top Power Forwards"
    mnuRecruitMagazineC "Top Centers"
  mnuRecruitTopClasses "&Top Incoming Recruting Classes"
mnuStaff "S&taff"
  mnuStaffViewCoaches "View Coaches"
  mnuStaffViewScout "View Head Scout"
  mnuStaffViewTrainer "View Head Trainer"
  mnuHyphan1 "-"
  mnuStaffHireCoaches "Hire/Fire Coaches" off
  mnuStaffHireScout "Hire/Fire Head Scout" off
  mnuStaffHireTrainer "Hire/Fire Head Trainer" off
mnuProgress "Pro&gress" off
  mnuProgressEnd "&End Season"
  mnuProgressRunDraft "Run &NBA Draft" off
  mnuProgressJobs "Check &Job Openings" off
  mnuProgressBeginOffseason "Begin &Offseason" off
mnuOffSeason "&OffSeason" off
  mnuOffSeasonTrain "Setup &Training Schedule" off
  mnuOffSeasonTrainPlayers "Train &Players" off
  mnuOffSeasonNonConf "Set &NonConference Schedule" off
    mnuNonConfPre "Set &Preconference Schedule"
    mnuNonConfOther "Set Other NonConference Games"
  mnuOffSeasonStart "&Start Next Season" off
mnuHistory "&History"
  mnuHistoryNCT "&NCT History"
  mnuHistoryACT "&ACT History"
  mnuHistoryCoach "&Coach History"
mnuNews "Ne&ws"
  mnuNewsTeamNotes "Team &Notes" Ctrl+U
  mnuNewsSuspensions "&Player Suspensions" Ctrl+A
  mnuNewsPlayersLeaving "Players Leaving &Early" Ctrl+W off
  mnuNewsTestScores "Recruit &Test Scores" off
  mnuNewsRecruitSignings "&Recruit Signings" Ctrl+E off
  mnuNewsNBADraft "Check NBA &Draft Results" off
mnuOutput "Ou&tput"
  mnuOutputDraft "&Draft Pool" off
    mnuOutputDraftQLY "To Quorly"
    mnuOutputDraftMRB "To Marbeck"
  mnuOutputMochDraft "&NBA Draft" off
mnuHelp "&Help"
  mnuHelpContents "&Contents"
  mnuHelpAbout "&About"
)";

// One line per action of the window's menus, in the form of the expected tree.
void Describe(const frmMDI& mdi, const QList<QAction*>& actions, int depth,
              std::ostringstream& out) {
    // Actions are written in menu order, so the expected tree's line order is the order in which
    // the window adds its entries.
    for (QAction* a : actions) {
        // Indentation is two spaces per level: top menus sit at depth 0, their entries at 2
        // spaces, and entries of a submenu such as mnuSimAll's at 4 spaces.
        out << std::string(2 * depth, ' ') << a->objectName().toStdString() << " \""
            << (a->isSeparator() ? std::string("-") : a->text().toStdString()) << "\"";
        // A shortcut is written only when one is set; QKeySequence::toString gives the portable
        // text form, such as "Ctrl+N".
        if (!a->shortcut().isEmpty()) out << " " << a->shortcut().toString().toStdString();
        // The "hidden" tag is checked before "off", which is why an entry that is both reads
        // "hidden off", as mnuHeadlineAccomplish does.
        if (!a->isVisible()) out << " hidden";
        // "off" comes from the window's own MenuEnabled, looked up by object name, not from
        // QAction::isEnabled. Separators are never tagged, because they have no entry of their own
        // to enable.
        if (!a->isSeparator() && !mdi.MenuEnabled(a->objectName().toStdString())) out << " off";
        out << "\n";
        // A submenu's entries are written right after their parent's line, one level deeper, so
        // each child follows the menu that holds it.
        if (a->menu()) Describe(mdi, a->menu()->actions(), depth + 1, out);
    }
}
}  // namespace

// Needs only a fresh WindowGame; no career is started, so the "off" tags show the state the menus
// are in before any game is loaded.
TEST(MenuTreeWindow, TheMenuBarIsCreatedEntryForEntry) {
    WindowGame w;
    std::ostringstream built;
    // The raw string starts with a newline right after R"(, so the built text needs the same
    // leading newline to compare equal.
    built << "\n";
    Describe(*w.mdi, w.mdi->menuBar()->actions(), 0, built);
    // Compared as whole strings: a single missing, extra or reordered entry fails the test, and
    // gtest prints both texts.
    EXPECT_EQ(built.str(), kExpectedTree);
}

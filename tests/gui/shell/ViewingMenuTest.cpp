// Every viewing entry of the main menu, in one table: the window it opens, or the
// list it hands to the shared list window. Entries whose windows are still being
// built elsewhere are listed as pending: while nothing registers them they are
// only checked to exist in the menu tree.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiSubWindow>

#include "ShellFixture.h"
#include "career/GameState.h"
#include "shell/MenuTree.h"
#include "support/PlayerRowBuilder.h"
#include "support/SeasonFixture.h"

namespace {

// How an entry is judged: Window looks for a visible window with the given name, List for one
// SharedList handed to the ui, External for exactly one opened item, and Pending lets an entry
// with no registered command pass.
enum class Opens { Window, List, External, Pending };

// One row of the viewing table; kind is compared only for List entries.
struct ViewingCase {
    const char* entry;
    Opens opens;
    // A caption that starts with a space gets the career's CurrentYear put in front of it, so "
    // NBA Draft" is compared as that year followed by " NBA Draft".
    const char* window = nullptr;  // the window's name, or the list's caption ("*": the
                                   // player's conference followed by the rest)
    SharedListKind kind = SharedListKind::Leaders;
};

// Only viewing entries are listed. Entries that act on the career, such as Sim Games or the File
// commands, are not here.
const ViewingCase kViewing[] = {
    // National
    {"mnuNationalTop25", Opens::Window, "frmTop25"},
    {"mnuNationalCRI", Opens::Window, "frmCRI"},
    {"mnuNationalStandings", Opens::Window, "frmStandings"},
    {"mnuNationalResults", Opens::Window, "frmSchedule"},
    {"mnuNationalLeaders", Opens::Window, "frmLeaderBoard"},
    {"mnuNationalInjuries", Opens::List, "National Injury List", SharedListKind::Injuries},
    {"mnuNationalRecords", Opens::Window, "frmRecords"},
    // Conference
    {"mnuConferenceStandings", Opens::Window, "frmStandings"},
    {"mnuConferenceSchedule", Opens::Window, "frmSchedule"},
    {"mnuConferenceLeaders", Opens::Window, "frmLeaderBoard"},
    {"mnuConferenceInjuries", Opens::List, "* Injury List", SharedListKind::Injuries},
    {"MnuConferenceRecord", Opens::Window, "frmRecords"},
    // Management
    {"mnuManagementInfo", Opens::Window, "frmTeamInfo"},
    {"mnuManagementRoster", Opens::Window, "frmRoster"},
    {"mnuManagementTeamStats", Opens::Window, "frmTeamStats"},
    {"mnuManageRecord", Opens::Window, "frmRecords"},
    {"mnuManageRoster", Opens::Window, "frmManageRoster"},
    {"mnuManagementDev", Opens::Window, "frmDevelopment"},
    {"mnuManagementPerformance", Opens::Window, "frmCoachReview"},
    // Headlines
    {"mnuHeadlineBubble", Opens::Window, "frmNCTHistory"},
    {"mnuHeadlinePlayer", Opens::Window, "frmPlayerWeek"},
    {"mnuHeadlinesAllAmerica", Opens::Window, "frmAATeam"},
    {"mnuHeadlineConf", Opens::Window, "frmACTeam"},
    {"mnuHeadlinesCoaches", Opens::Window, "frmTop25"},
    // Season
    {"mnuSeasonViewGameLogs", Opens::Window, "frmGameLog"},
    {"mnuSeasonScout", Opens::Window, "frmScoutOpp"},
    {"mnuSeasonHawaii", Opens::Window, "frmPreBracket"},
    {"mnuSeasonAlaska", Opens::Window, "frmPreBracket"},
    {"mnuSeasonPreACT", Opens::Window, "frmPreBracket"},
    {"mnuPostseasonConf", Opens::Window, "frmConfBracket"},
    {"mnuPostseasonNCT", Opens::Window, "frmNCTBracket"},
    {"mnuPostseasonACT", Opens::Window, "frmACTBracket"},
    // Recruit
    {"mnuRecruitViewTeam", Opens::Window, "frmTeamRecruit"},
    {"mnuRecruitViewRecruitsEast", Opens::Window, "frmRecRegion"},
    {"mnuRecruitViewRecruitsMidwest", Opens::Window, "frmRecRegion"},
    {"mnuRecruitViewRecruitsSouth", Opens::Window, "frmRecRegion"},
    {"mnuRecruitViewRecruitsWest", Opens::Window, "frmRecRegion"},
    {"mnuRecruitInterested", Opens::Window, "frmRecRegion"},
    {"mnuRecruitMagazine50", Opens::Window, "frmViewRecruit"},
    {"mnuRecruitMagazinePG", Opens::Window, "frmViewRecruit"},
    {"mnuRecruitMagazineSG", Opens::Window, "frmViewRecruit"},
    {"mnuRecruitMagazineSF", Opens::Window, "frmViewRecruit"},
    {"mnuRecruitMagazinePF", Opens::Window, "frmViewRecruit"},
    {"mnuRecruitMagazineC", Opens::Window, "frmViewRecruit"},
    {"mnuRecruitTopClasses", Opens::Window, "frmTop25"},
    // Staff
    {"mnuStaffViewCoaches", Opens::Window, "frmStaff"},
    {"mnuStaffViewScout", Opens::Window, "frmScout"},
    {"mnuStaffViewTrainer", Opens::Window, "frmTrainer"},
    {"mnuStaffHireCoaches", Opens::Window, "frmStaff"},
    {"mnuStaffHireScout", Opens::Window, "frmScout"},
    {"mnuStaffHireTrainer", Opens::Window, "frmTrainer"},
    // History
    {"mnuHistoryNCT", Opens::Window, "frmNCTHistory"},
    {"mnuHistoryACT", Opens::Window, "frmNCTHistory"},
    {"mnuHistoryCoach", Opens::Window, "frmCoachHistory"},
    // News
    {"mnuNewsTeamNotes", Opens::Window, "frmNews"},
    {"mnuNewsSuspensions", Opens::List, "Players Suspended in the * League",
     SharedListKind::Suspensions},
    {"mnuNewsPlayersLeaving", Opens::List, "Message from Marcus: Players Leaving Early",
     SharedListKind::PlayersLeaving},
    {"mnuNewsRecruitSignings", Opens::List, "National recruit signings",
     SharedListKind::RecruitSignings},
    {"mnuNewsNBADraft", Opens::List, " NBA Draft", SharedListKind::NBADraft},
    // Help
    {"mnuHelpContents", Opens::External},
    {"mnuHelpAbout", Opens::Window, "frmAbout"},
};

// A started season in week 8 with one award of week 1, so that every window has
// something to open on.
struct ViewingGame : WindowGame {
    ViewingGame() {
        // The shared season file replaces the career file before Start, so the started game runs
        // on that season. help.html is copied beside it for Help > Contents.
        std::filesystem::copy_file(SharedSeasonFile(), folder.path() / "hoopvale.dat",
                                   std::filesystem::copy_options::overwrite_existing);
        std::filesystem::copy_file(TemplateFile().parent_path() / "help.html",
                                   folder.path() / "help.html");
        mdi->Start();
        UseSmallScreen(*mdi);
        // CurrentWeek is set after the refresh, which reloads the game state from the database.
        RefreshGameState(*game);
        game->CurrentWeek = 8;
        // A player named Pat Guard is added to the user's school and given a 'week' award for week
        // 7, so the player-of-the-week window has a row to show.
        const int id = PlayerRow(game->UserSchool).Name("Pat Guard").Insert(db());
        db().Execute(
            "INSERT INTO AwardWinners (Type, PlayerId, WeekNo, PPG) VALUES "
            "('week', ?, 7, 25)",
            {id});
    }
};

// A window counts as shown in two ways: as a visible child of the main window that it lists as
// loaded, or as any visible top-level widget with that object name, for windows opened outside the
// MDI area.
bool Shows(const frmMDI& mdi, const QString& name) {
    for (const QString& loaded : mdi.LoadedForms())
        if (loaded == name)
            if (auto* w = mdi.findChild<QWidget*>(name); w && w->isVisible()) return true;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == name && top->isVisible()) return true;
    return false;
}

TEST(ViewingMenu, EveryEntryOpensItsView) {
    int pendingUnregistered = 0;
    // Each entry gets a fresh ViewingGame, so a window left open by one entry can never satisfy
    // the next.
    for (const ViewingCase& c : kViewing) {
        SCOPED_TRACE(c.entry);
        // Even a pending entry must exist in the menu tree.
        ASSERT_NE(FindMenuEntry(c.entry), nullptr);
        ViewingGame w;
        const WindowRegistry::Entry* command = w.mdi->Registry().Find(c.entry);
        if (c.opens == Opens::Pending) {
            // Its window comes from another piece of work; once registered it must run.
            if (!command) {
                ++pendingUnregistered;
                continue;
            }
            // Any question a pending command asks is answered No, twice, so it cannot go on to
            // change the career.
            w.ui.answers = {false, false};
            EXPECT_NO_THROW(command->run(*w.mdi));
            continue;
        }
        ASSERT_NE(command, nullptr);
        command->run(*w.mdi);
        // processEvents lets queued shows and layouts run before visibility is checked.
        QCoreApplication::processEvents();
        switch (c.opens) {
            case Opens::Window: {
                EXPECT_TRUE(Shows(*w.mdi, c.window))
                    << w.mdi->LoadedForms().join(",").toStdString();
                // On the small screen of the tests every part of it can be reached.
                const auto* form = w.mdi->findChild<QWidget*>(c.window);
                // Only windows inside an MDI subwindow are checked for reach on the board;
                // top-level windows are skipped.
                if (form && qobject_cast<QMdiSubWindow*>(form->parentWidget())) {
                    EXPECT_TRUE(ReachableOnBoard(*w.mdi, *form));
                }
                break;
            }
            case Opens::List: {
                // Exactly one list per entry, which shows the command hands its data to the shared
                // list window once.
                ASSERT_EQ(w.ui.lists.size(), 1u);
                const SharedList& list = w.ui.lists.back();
                EXPECT_EQ(list.Kind, c.kind);
                std::string caption = c.window;
                // "*" is replaced by the player's conference, so "* Injury List" is expected as
                // that conference's name followed by " Injury List".
                if (caption.find('*') != std::string::npos)
                    caption.replace(caption.find('*'), 1, w.game->UserConference);
                if (caption.front() == ' ') caption = std::to_string(w.game->CurrentYear) + caption;
                EXPECT_EQ(list.Caption, caption);
                // Each header needs a width, and each row a cell for each header.
                EXPECT_EQ(list.Headers.size(), list.Widths.size());
                for (const auto& row : list.Rows) EXPECT_EQ(row.size(), list.Headers.size());
                break;
            }
            case Opens::External:
                // The help entry hands exactly one item to the ui to open outside the game.
                EXPECT_EQ(w.ui.opened.size(), 1u);
                break;
            case Opens::Pending:
                break;
        }
    }
    // What is still to come is reported, not failed.
    RecordProperty("PendingEntries", pendingUnregistered);
}

}  // namespace

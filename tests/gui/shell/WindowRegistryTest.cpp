#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

#include "ShellFixture.h"
#include "career/GameState.h"
#include "gui/shell/WindowRegistry.h"
#include "platform/ui/SharedList.h"
#include "shell/MenuTree.h"
#include "support/ShellCareer.h"

namespace {
// A started game with a career in "Season", week 8.
struct Career : WindowGame {
    Career() {
        mdi->Start();
        WriteCareer(db(), "Ridgecrest", "Ridgecrest", "Big Ten", 2, stage::kSeason, 8);
        // One game before the conference season, for the pre-conference schedule.
        db().Execute(
            "INSERT INTO NonConfSchedule (Week, GameDay, GameNo, HomeTeam, HomeConf, AwayTeam, "
            "AwayConf, GameType) VALUES (2, 'Thursday', 1, 'Ridgecrest', 'Big Ten', 'Pine Hollow', "
            "'Lowland', 'NonConference')");
        RefreshGameState(*game);
        game->OptPlayByPlay = 0;  // the player's own games run unattended here
    }
};

// Opens an entry and every menu above it, so choosing it reaches its command.
std::set<std::string> MenuCommands(const WindowRegistry& registry) {
    std::set<std::string> names;
    for (const std::string& name : registry.Names())
        if (FindMenuEntry(name)) names.insert(name);
    return names;
}

QStringList VisibleWindows(const frmMDI& mdi) {
    QStringList names;
    for (const QString& name : mdi.LoadedForms())
        if (auto* w = mdi.findChild<QWidget*>(name); w && w->isVisible()) names << name;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top != &mdi && top->isVisible() && !top->objectName().isEmpty())
            names << top->objectName();
    return names;
}
}  // namespace

// What each wired menu command shows the player: a window of the game, or else the
// question, message or file dialog that starts it.
struct WiredCase {
    const char* entry;
    const char* window;  // nullptr: the command asks or tells before anything opens
    // Opens nothing without data this career lacks (a week's award); its own test
    // covers it.
    bool quiet = false;
};
const WiredCase kWired[] = {
    {"mnuFileNew", "frmLeagueSelect"},
    {"mnuFileLoad", nullptr},
    {"mnuFileSave", nullptr},
    {"mnuFileQuit", nullptr},
    {"mnuFileCities", nullptr},
    {"mnuFileFix", nullptr},
    {"mnuFileSetup", "frmOptions"},
    {"mnuNewsTeamNotes", "frmNews"},
    {"mnuHelpContents", nullptr},
    {"mnuHelpAbout", "frmAbout"},
    {"mnuSeasonSimGames", "frmSimGames"},
    {"mnuStartAutoSim", nullptr},
    {"mnuStopAutoSim", nullptr},
    {"mnuProgressEnd", nullptr},
    {"mnuProgressRunDraft", nullptr},
    {"mnuProgressJobs", "frmCoach"},
    {"mnuProgressBeginOffseason", nullptr},
    {"mnuOffSeasonTrainPlayers", nullptr},
    {"mnuOffSeasonStart", nullptr},
    {"mnuRecruitViewTeam", "frmTeamRecruit"},
    {"mnuRecruitViewRecruitsEast", "frmRecRegion"},
    {"mnuRecruitViewRecruitsMidwest", "frmRecRegion"},
    {"mnuRecruitViewRecruitsSouth", "frmRecRegion"},
    {"mnuRecruitViewRecruitsWest", "frmRecRegion"},
    {"mnuRecruitInterested", "frmRecRegion"},
    {"mnuRecruitMagazine50", "frmViewRecruit"},
    {"mnuRecruitMagazinePG", "frmViewRecruit"},
    {"mnuRecruitMagazineSG", "frmViewRecruit"},
    {"mnuRecruitMagazineSF", "frmViewRecruit"},
    {"mnuRecruitMagazinePF", "frmViewRecruit"},
    {"mnuRecruitMagazineC", "frmViewRecruit"},
    {"mnuNewsRecruitSignings", "frmLeaders"},
    {"mnuManagementRoster", "frmRoster"},
    {"mnuManageRoster", "frmManageRoster"},
    {"mnuOffSeasonTrain", "frmTrainPlayer"},
    {"mnuStaffViewCoaches", "frmStaff"},
    {"mnuStaffHireCoaches", "frmStaff"},
    {"mnuStaffViewScout", "frmScout"},
    {"mnuStaffHireScout", "frmScout"},
    {"mnuStaffViewTrainer", "frmTrainer"},
    {"mnuStaffHireTrainer", "frmTrainer"},
    {"mnuManagementDev", "frmDevelopment"},
    {"mnuManagementPerformance", "frmCoachReview"},
    {"mnuConferenceStandings", "frmStandings"},
    {"mnuNationalStandings", "frmStandings"},
    {"mnuNationalTop25", "frmTop25"},
    {"mnuRecruitTopClasses", "frmTop25"},
    {"mnuHeadlinesCoaches", "frmTop25"},
    {"mnuNationalCRI", "frmCRI"},
    {"mnuPostseasonConf", "frmConfBracket"},
    {"mnuPostseasonNCT", "frmNCTBracket"},
    {"mnuOutputMochDraft", nullptr},
    {"mnuOutputDraftQLY", nullptr},
    {"mnuOutputDraftMRB", nullptr},
    {"mnuNonConfPre", "frmSchedGames"},
    {"mnuNonConfOther", "frmSchedGames"},
    {"mnuConferenceSchedule", "frmSchedule"},
    {"mnuNationalResults", "frmSchedule"},
    {"mnuSeasonViewGameLogs", "frmGameLog"},
    {"mnuPostseasonACT", "frmACTBracket"},
    {"mnuSeasonAlaska", "frmPreBracket"},
    {"mnuSeasonHawaii", "frmPreBracket"},
    {"mnuSeasonPreACT", "frmPreBracket"},
    {"mnuHistoryNCT", "frmNCTHistory"},
    {"mnuHistoryACT", "frmNCTHistory"},
    {"mnuHeadlineBubble", "frmNCTHistory"},
    {"mnuNationalInjuries", nullptr},
    {"mnuConferenceInjuries", nullptr},
    {"mnuNewsSuspensions", nullptr},
    {"mnuNewsPlayersLeaving", nullptr},
    {"mnuNewsNBADraft", nullptr},
    {"mnuNewsTestScores", nullptr},
    {"mnuManagementInfo", "frmTeamInfo"},
    {"mnuManagementTeamStats", "frmTeamStats"},
    {"mnuHeadlineConf", "frmACTeam"},
    {"mnuHeadlinesAllAmerica", "frmAATeam"},
    {"mnuHeadlinePlayer", nullptr, true},
    {"mnuNationalRecords", "frmRecords"},
    {"MnuConferenceRecord", "frmRecords"},
    {"mnuManageRecord", "frmRecords"},
    {"mnuHistoryCoach", "frmCoachHistory"},
    {"mnuNationalLeaders", "frmLeaderBoard"},
    {"mnuConferenceLeaders", "frmLeaderBoard"},
    // A new career has no lineup yet: the player is asked to set it.
    {"mnuSeasonScout", nullptr},
};

// The entries of the menu tree that open nothing on purpose: hidden entries no stage
// ever shows.
const std::set<std::string> kOpensNothing = {"mnuFileChangeSchool", "mnuFileChangeLeague",
                                             "mnuHeadlineAccomplish"};

// An entry the player can choose (one without entries below it) runs a command,
// unless it is listed as opening nothing.
TEST(WindowRegistry, EveryEntryOfTheMenuTreeHasACommand) {
    WindowGame w;
    const auto tree = MenuTree();
    for (const MenuEntry& e : tree) {
        if (IsSeparator(e)) continue;
        const bool isMenu = std::any_of(tree.begin(), tree.end(),
                                        [&](const MenuEntry& c) { return c.parent == e.name; });
        if (isMenu) continue;
        const std::string name(e.name);
        if (kOpensNothing.contains(name)) {
            EXPECT_EQ(w.mdi->Registry().Find(name), nullptr) << name << " is listed as idle";
            EXPECT_TRUE(e.hidden) << name << " is shown but opens nothing";
        } else {
            EXPECT_NE(w.mdi->Registry().Find(name), nullptr) << name << " opens nothing";
        }
    }
}

TEST(WindowRegistry, TheTableCoversEveryWiredMenuCommand) {
    WindowGame w;
    std::set<std::string> listed;
    for (const WiredCase& c : kWired) listed.insert(c.entry);
    EXPECT_EQ(MenuCommands(w.mdi->Registry()), listed);
}

TEST(WindowRegistry, EveryWiredMenuCommandOpensThroughTheRegistry) {
    for (const WiredCase& c : kWired) {
        SCOPED_TRACE(c.entry);
        Career w;
        // The New question answered Yes; every other question No, every dialog cancelled.
        w.ui.answers = {std::string_view(c.entry) == "mnuFileNew", false, false};
        w.ui.files = {std::nullopt, std::nullopt};
        EnableMenuPath(*w.mdi, c.entry);
        const size_t asked = w.ui.questions.size() + w.ui.messages.size() + w.ui.filters.size() +
                             w.ui.opened.size() + w.ui.lists.size();
        w.mdi->Choose(c.entry);
        QCoreApplication::processEvents();
        if (c.window) {
            EXPECT_TRUE(VisibleWindows(*w.mdi).contains(c.window))
                << VisibleWindows(*w.mdi).join(",").toStdString();
        } else if (!c.quiet) {
            EXPECT_GT(w.ui.questions.size() + w.ui.messages.size() + w.ui.filters.size() +
                          w.ui.opened.size() + w.ui.lists.size(),
                      asked);
        }
    }
}

// News > Recruit Test Scores lists the scores the week-10 close drew and draws none.
TEST(WindowRegistry, RecruitTestScoresListsTheDrawnScores) {
    Career w;
    const auto scores = [&] {
        return w.db().Scalar("SELECT group_concat(TestScore) FROM Recruit").AsText();
    };
    const std::string before = scores();
    EnableMenuPath(*w.mdi, "mnuNewsTestScores");
    w.mdi->Choose("mnuNewsTestScores");
    ASSERT_EQ(w.ui.lists.size(), 1u);
    EXPECT_EQ(w.ui.lists[0].Kind, SharedListKind::TestScores);
    EXPECT_EQ(w.ui.lists[0].Caption, "College Testing Scores for Non-GPA qualifiers");
    EXPECT_EQ(scores(), before);
}

TEST(WindowRegistry, EveryWindowRegisteredByNameOpens) {
    int windows = 0;
    WindowGame probe;
    for (const std::string& name : probe.mdi->Registry().Names()) {
        if (FindMenuEntry(name)) continue;
        SCOPED_TRACE(name);
        ++windows;
        Career w;
        std::filesystem::copy_file(TemplateFile().parent_path() / "help.html",
                                   w.game->File("help.html"));
        ASSERT_TRUE(w.mdi->Open(name));
        QCoreApplication::processEvents();
        EXPECT_TRUE(VisibleWindows(*w.mdi).contains(QString::fromStdString(name)));
    }
    EXPECT_GE(windows, 2);  // the wizard and the help at least
    EXPECT_FALSE(probe.mdi->Open("frmNoSuchWindow"));
}

TEST(WindowRegistry, ANameIsRegisteredOnce) {
    WindowRegistry registry;
    registry.Add("mnuFileNew", [](frmMDI&) {});
    EXPECT_THROW(registry.Add("mnuFileNew", [](frmMDI&) {}), std::logic_error);
}

// The main window knows no area's windows: what one area opens of another's goes
// through the openers their owners install when every area registers.
TEST(WindowRegistry, TheOwningAreasInstallTheOpenersOtherAreasUse) {
    Career bare;
    frmMDI empty(*bare.game, bare.ui, [](WindowRegistry&) {});
    EXPECT_EQ(empty.NewLiveConsole(), nullptr);
    EXPECT_FALSE(empty.OpenGameBoxScore(1, "NonConfSchedule"));

    Career c;
    EXPECT_NE(c.mdi->NewLiveConsole(), nullptr);
    SharedList list;
    list.Caption = "Injuries";
    list.Headers = {"Id", "Player"};
    list.Widths = {0, 2000};
    c.mdi->ShowList(list);
    EXPECT_TRUE(VisibleWindows(*c.mdi).contains("frmLeaders"));
    EXPECT_NE(c.mdi->Registry().Find("mnuProgressJobs"), nullptr);
}

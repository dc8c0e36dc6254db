/*
 * Tests the menu gating. ComputeMenuState turns a career state (how the career was found, its
 * stage and its week) into a map from each menu entry name to enabled. The cases cover the map's
 * keys against MenuTree, the startup and no-career rules, the week thresholds in the Season stage
 * and the per-stage rules. They also check that each step's menu set agrees with a fresh
 * computation, and that ShownMenuState closes a menu whose entries are all closed. At builds the
 * state of an open career, and On reads one entry.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "platform/Game.h"
#include "shell/MenuGating.h"
#include "shell/MenuTree.h"
#include "support/TestGame.h"

namespace {
MenuState At(const char* stage, int week) {
    // Computes the state of an open career at the given stage and week.
    return ComputeMenuState({CareerFound::Open, stage, week});
}

// The entries enabled in a state, so a case can list only what it cares about.
bool On(const MenuState& m, std::string_view entry) {
    // A missing entry records a failure and reads as closed, so a misspelled name cannot pass an
    // EXPECT_FALSE quietly.
    auto it = m.find(entry);
    EXPECT_NE(it, m.end()) << entry;
    return it != m.end() && it->second;
}
}  // namespace

TEST(MenuGating, EveryEntryOfTheTreeIsSetAndNothingElse) {
    std::set<std::string> names;
    // Separators are skipped. Every other entry must be a key of the map for each CareerFound
    // value, and nothing outside the tree may be a key.
    for (const MenuEntry& e : MenuTree())
        if (!IsSeparator(e)) names.insert(std::string(e.name));
    for (CareerFound c :
         {CareerFound::Startup, CareerFound::None, CareerFound::NoSchedule, CareerFound::Open}) {
        const MenuState m = ComputeMenuState({c, stage::kSeason, 5});
        std::set<std::string> keys;
        for (const auto& [k, v] : m) keys.insert(k);
        EXPECT_EQ(keys, names);
    }
}

TEST(MenuGating, StartupLeavesOnlyNewAndLoadUnderAClosedBar) {
    const MenuState m = ComputeMenuState({CareerFound::Startup, "", 0});
    for (const MenuEntry& e : MenuTree()) {
        // Only top-level menus, the entries with an empty parent, are checked here; all of them
        // are closed at startup.
        if (!e.parent.empty()) continue;
        EXPECT_FALSE(On(m, e.name)) << e.name;
    }
    EXPECT_TRUE(On(m, "mnuFileNew"));
    EXPECT_TRUE(On(m, "mnuFileLoad"));
}

TEST(MenuGating, NoCareerOpensFileAndHelpOnly) {
    const MenuState m = ComputeMenuState({CareerFound::None, "", 0});
    for (const MenuEntry& e : MenuTree()) {
        if (!e.parent.empty()) continue;
        // Of the top-level menus only File and Help are on, and Save stays off because there is no
        // career to save.
        const bool open = e.name == "mnuFile" || e.name == "mnuHelp";
        EXPECT_EQ(On(m, e.name), open) << e.name;
    }
    EXPECT_FALSE(On(m, "mnuFileSave"));
    EXPECT_TRUE(On(m, "mnuFileNew"));
    EXPECT_TRUE(On(m, "mnuFileLoad"));
    EXPECT_TRUE(On(m, "mnuFileQuit"));
    EXPECT_TRUE(On(m, "mnuFileSetup"));
}

TEST(MenuGating, NoScheduleKeepsNationalOutputAndSave) {
    const MenuState m = ComputeMenuState({CareerFound::NoSchedule, stage::kSeason, 5});
    // Without a schedule, National, Output and File Save stay on, while the season menus are off
    // even at week 5 of Season.
    for (const char* open : {"mnuFile", "mnuHelp", "mnuNational", "mnuOutput", "mnuFileSave"})
        EXPECT_TRUE(On(m, open)) << open;
    for (const char* closed :
         {"MnuConference", "mnuManagement", "mnuNews", "mnuHeadlines", "mnuRecruit", "mnuSeason",
          "mnuStaff", "mnuHistory", "mnuProgress", "mnuOffSeason"})
        EXPECT_FALSE(On(m, closed)) << closed;
}

// The week rules, read in stage "Season".
struct WeekCase {
    int week;
    // cri covers both the CRI and bubble entries, awards covers the All-America and conference
    // headlines, autoSim covers both auto-sim entries, and nct covers the NCT and ACT postseason
    // entries.
    bool player, leaving, cri, testScores, confTourney, awards, autoSim, nct;
};
class WeekRules : public ::testing::TestWithParam<WeekCase> {};

TEST_P(WeekRules, OpenEntriesByWeek) {
    const WeekCase c = GetParam();
    const MenuState m = At(stage::kSeason, c.week);
    EXPECT_EQ(On(m, "mnuHeadlinePlayer"), c.player);
    EXPECT_EQ(On(m, "mnuNewsPlayersLeaving"), c.leaving);
    EXPECT_EQ(On(m, "mnuNationalCRI"), c.cri);
    EXPECT_EQ(On(m, "mnuHeadlineBubble"), c.cri);
    EXPECT_EQ(On(m, "mnuNewsTestScores"), c.testScores);
    EXPECT_EQ(On(m, "mnuPostseasonConf"), c.confTourney);
    EXPECT_EQ(On(m, "mnuHeadlinesAllAmerica"), c.awards);
    EXPECT_EQ(On(m, "mnuHeadlineConf"), c.awards);
    EXPECT_EQ(On(m, "mnuStartAutoSim"), c.autoSim);
    EXPECT_EQ(On(m, "mnuStopAutoSim"), c.autoSim);
    EXPECT_EQ(On(m, "mnuPostseasonNCT"), c.nct);
    EXPECT_EQ(On(m, "mnuPostseasonACT"), c.nct);
}

// The table's thresholds: the player headline from week 2, players leaving from 3, CRI from 6,
// test scores from 11, auto-sim only through week 14, the conference tourney and awards from 16,
// and NCT from 17.
INSTANTIATE_TEST_SUITE_P(Season, WeekRules,
                         ::testing::Values(
                             //      week player leaving cri  test  conf   awards autoSim nct
                             WeekCase{0, false, false, false, false, false, false, true, false},
                             WeekCase{1, false, false, false, false, false, false, true, false},
                             WeekCase{2, true, false, false, false, false, false, true, false},
                             WeekCase{3, true, true, false, false, false, false, true, false},
                             WeekCase{5, true, true, false, false, false, false, true, false},
                             WeekCase{6, true, true, true, false, false, false, true, false},
                             WeekCase{10, true, true, true, false, false, false, true, false},
                             WeekCase{11, true, true, true, true, false, false, true, false},
                             WeekCase{12, true, true, true, true, false, false, true, false},
                             WeekCase{14, true, true, true, true, false, false, true, false},
                             WeekCase{15, true, true, true, true, false, false, false, false},
                             WeekCase{16, true, true, true, true, true, true, false, false},
                             WeekCase{17, true, true, true, true, true, true, false, true},
                             WeekCase{21, true, true, true, true, true, true, false, true}));

TEST(MenuGating, SeasonOpensTheSeasonMenusAndClosesTheOffSeason) {
    // At week 8 of Season the season menus are on, while hiring, progress and off-season entries
    // are off.
    const MenuState m = At(stage::kSeason, 8);
    for (const char* open :
         {"mnuFile", "mnuFileSave", "mnuNational", "MnuConference", "mnuManagement", "mnuHeadlines",
          "mnuSeason", "mnuRecruit", "mnuStaff", "mnuHistory", "mnuNews", "mnuOutput", "mnuHelp",
          "mnuManageRoster", "mnuManagementRoster", "mnuManagementTeamStats"})
        EXPECT_TRUE(On(m, open)) << open;
    for (const char* closed :
         {"mnuProgress", "mnuOffSeason", "mnuStaffHireCoaches", "mnuStaffHireScout",
          "mnuStaffHireTrainer", "mnuOffSeasonStart", "mnuOffSeasonNonConf", "mnuOutputDraft",
          "mnuNewsRecruitSignings", "mnuHeadlinesCoaches"})
        EXPECT_FALSE(On(m, closed)) << closed;
}

TEST(MenuGating, EachStageOpensItsStepAndClosesTheFinishedOne) {
    struct StageCase {
        const char* stage;
        std::set<std::string> open, closed;
    };
    // Each case lists some open and some closed entries; entries left unlisted are not checked for
    // that stage.
    const StageCase cases[] = {
        {stage::kSeasonOver,
         {"mnuProgress", "mnuProgressEnd", "mnuOutputDraft", "mnuSeason", "mnuNational"},
         {"mnuNewsRecruitSignings", "mnuProgressRunDraft", "mnuOffSeason"}},
        {stage::kEndSeason,
         {"mnuProgress", "mnuProgressRunDraft", "mnuNewsRecruitSignings", "mnuHeadlinesCoaches",
          "mnuOutputDraft"},
         {"mnuProgressEnd", "mnuManageRoster", "mnuProgressJobs", "mnuProgressBeginOffseason"}},
        {stage::kNBADraft,
         {"mnuProgress", "mnuProgressJobs", "mnuProgressBeginOffseason", "mnuNewsNBADraft",
          "mnuOutputMochDraft", "mnuOutputDraft", "mnuHeadlinesAllAmerica", "mnuHeadlineConf",
          "mnuHeadlinesCoaches"},
         {"mnuProgressRunDraft", "mnuProgressEnd"}},
        {stage::kBeginOffSeason,
         {"mnuOffSeason", "mnuOffSeasonTrain", "mnuOffSeasonTrainPlayers", "mnuNewsNBADraft"},
         {"mnuProgress", "mnuProgressJobs", "mnuProgressBeginOffseason", "mnuOutputDraft",
          "mnuOutputMochDraft", "mnuOutput", "mnuManageRoster", "mnuManagementRoster",
          "mnuManagementTeamStats", "mnuHeadlinesAllAmerica", "mnuHeadlineConf",
          "mnuHeadlinesCoaches", "mnuOffSeasonStart"}},
        {stage::kPostTraining,
         {"mnuFile", "mnuManagement", "mnuStaff", "mnuHistory", "mnuHelp", "mnuOffSeason",
          "mnuOffSeasonNonConf", "mnuOffSeasonStart", "mnuStaffHireCoaches", "mnuStaffHireScout",
          "mnuStaffHireTrainer", "mnuManagementRoster", "mnuManageRoster"},
         {"mnuNational", "MnuConference", "mnuHeadlines", "mnuSeason", "mnuRecruit", "mnuNews",
          "mnuProgress", "mnuOffSeasonTrain", "mnuOffSeasonTrainPlayers", "mnuOutputDraft",
          "mnuNewsNBADraft", "mnuOutput", "mnuManagementTeamStats"}},
    };
    for (const StageCase& c : cases) {
        // The stage rules hold whatever week the calendar stands at.
        for (int week : {1, 16, 21}) {
            const MenuState m = At(c.stage, week);
            for (const std::string& e : c.open) EXPECT_TRUE(On(m, e)) << c.stage << " " << e;
            for (const std::string& e : c.closed) EXPECT_FALSE(On(m, e)) << c.stage << " " << e;
        }
    }
}

TEST(MenuGating, ARefreshSetsWhatThePreviousCareerLeftClosed) {
    // A career in "Begin OffSeason" closes Team Roster and Team Stats; the next career,
    // in "Season", gets them back at once.
    EXPECT_FALSE(On(At(stage::kBeginOffSeason, 21), "mnuManagementRoster"));
    // At builds each state from its arguments alone, so the earlier off-season state carries
    // nothing into this one.
    EXPECT_TRUE(On(At(stage::kSeason, 3), "mnuManagementRoster"));
    EXPECT_TRUE(On(At(stage::kSeason, 3), "mnuManagementTeamStats"));
}

TEST(MenuGating, AnUnknownStageRunsNoStageRule) {
    // Only the week rules apply; the season's own switches close nothing that is open.
    EXPECT_EQ(At("Halftime", 8), At(stage::kSeason, 8));
    // The Progress menu stays closed because no stage rule opens it for an unknown stage.
    EXPECT_FALSE(On(At("Halftime", 8), "mnuProgress"));
}

// Each step's own set, applied over the refresh of the stage the step reaches, changes
// nothing: a career just reached by the step looks as it does when loaded from a save.
struct SetCase {
    // The step's menu set, with the stage and week the career stands at once the step is done.
    MenuSet set;
    const char* stage;
    int week;
};
class MenuSets : public ::testing::TestWithParam<SetCase> {};

TEST_P(MenuSets, AgreeWithTheRefreshOfTheirStage) {
    const SetCase c = GetParam();
    const MenuState refreshed = At(c.stage, c.week);
    MenuState applied = refreshed;
    for (const MenuSwitch& s : MenuSetSwitches(c.set)) {
        // Each switch must name a known entry; applying it over the refreshed state must then
        // leave every entry unchanged.
        ASSERT_TRUE(applied.contains(s.entry)) << s.entry;
        applied[std::string(s.entry)] = s.enabled;
    }
    for (const auto& [entry, enabled] : refreshed) EXPECT_EQ(applied.at(entry), enabled) << entry;
}

INSTANTIATE_TEST_SUITE_P(Steps, MenuSets,
                         ::testing::Values(SetCase{MenuSet::Preseason, stage::kPostTraining, 1},
                                           SetCase{MenuSet::SeasonStart, stage::kSeason, 1},
                                           SetCase{MenuSet::AutoSim, stage::kSeason, 1}));

TEST(MenuSets, ThePreseasonOpensItsTasksAndClosesTheSeasonOutputAndStats) {
    TestGame t;
    ApplyMenuSet(*t.game, MenuSet::Preseason);
    for (const char* open : {"mnuOffSeasonStart", "mnuOffSeasonNonConf", "mnuStaffHireCoaches",
                             "mnuStaffHireScout", "mnuStaffHireTrainer", "mnuManageRoster"})
        EXPECT_EQ(t.ui.Menu(open), true) << open;
    for (const char* closed :
         {"mnuSeason", "mnuRecruit", "mnuNational", "MnuConference", "mnuNews", "mnuHeadlines",
          "mnuProgress", "mnuOffSeasonTrainPlayers", "mnuOutput", "mnuManagementTeamStats"})
        EXPECT_EQ(t.ui.Menu(closed), false) << closed;
    // The UI records only the set's own switches, so its menu count equals the size of the set.
    EXPECT_EQ(t.ui.menus.size(), MenuSetSwitches(MenuSet::Preseason).size());
}

TEST(MenuSets, TheSeasonStartOpensTheSeasonAndClosesTheHiring) {
    TestGame t;
    ApplyMenuSet(*t.game, MenuSet::SeasonStart);
    for (const char* open : {"mnuSeason", "mnuRecruit", "mnuNational", "MnuConference", "mnuNews",
                             "mnuHeadlines", "mnuStaff", "mnuManagement"})
        EXPECT_EQ(t.ui.Menu(open), true) << open;
    // Hiring, the NCT postseason and Progress are closed when the season starts.
    for (const char* closed : {"mnuStaffHireCoaches", "mnuPostseasonNCT", "mnuProgress"})
        EXPECT_EQ(t.ui.Menu(closed), false) << closed;
}

// What the menu bar shows: a menu with every entry it shows closed is closed too,
// whatever its own state; its entries keep theirs.
TEST(ShownMenus, AMenuWithNothingOpenIsClosed) {
    struct Case {
        const char* stage;
        int week;
        std::set<std::string> open, closed;
    };
    // Each case checks the shown state, not the entries' own state. In Season week 1, Output and
    // Headlines are shown closed because none of their entries is open. By week 15, Sim All joins
    // the closed ones.
    const Case cases[] = {
        {stage::kSeason, 1, {"mnuNational", "mnuNews", "mnuSimAll"}, {"mnuOutput", "mnuHeadlines"}},
        {stage::kSeason, 8, {"mnuHeadlines", "mnuNews"}, {"mnuOutput"}},
        {stage::kSeason, 15, {"mnuHeadlines", "mnuSeason"}, {"mnuOutput", "mnuSimAll"}},
        {stage::kSeasonOver, 21, {"mnuOutput", "mnuOutputDraft", "mnuProgress"}, {"mnuSimAll"}},
        {stage::kNBADraft, 21, {"mnuOutput", "mnuOutputDraft", "mnuHeadlines", "mnuProgress"}, {}},
        {stage::kBeginOffSeason, 21, {"mnuOffSeason", "mnuManagement"}, {"mnuOutput"}},
        {stage::kPostTraining,
         1,
         {"mnuOffSeason", "mnuOffSeasonNonConf", "mnuStaff"},
         {"mnuOutput", "mnuHeadlines", "mnuNews"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stage) + " week " + std::to_string(c.week));
        const MenuState own = At(c.stage, c.week);
        const MenuState shown = ShownMenuState(own);
        for (const std::string& e : c.open) EXPECT_TRUE(On(shown, e)) << e;
        for (const std::string& e : c.closed) EXPECT_FALSE(On(shown, e)) << e;
        // Only menus change.
        for (const auto& [entry, enabled] : own)
            if (shown.at(entry) != enabled) {
                EXPECT_TRUE(enabled) << entry << " is never opened";
                EXPECT_TRUE(std::any_of(MenuTree().begin(), MenuTree().end(),
                                        [&](const MenuEntry& e) { return e.parent == entry; }))
                    << entry << " is not a menu";
            }
    }
    // The Output menu opens again when one of its entries does.
    MenuState season = At(stage::kSeason, 8);
    // Opening one Output entry by hand makes the Output menu show as open again.
    season["mnuOutputMochDraft"] = true;
    EXPECT_TRUE(On(ShownMenuState(season), "mnuOutput"));
}

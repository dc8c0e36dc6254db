// The recruiting calendar's events at the week closes of a season played by Sim Day:
// their progress captions in order, the messages and the menus they switch.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "league/Config.h"
#include "league/SaveStore.h"
#include "people/RecruitClass.h"
#include "support/SeasonFixture.h"
#include "support/SeasonRunner.h"

TEST(RecruitingCalendar, EveryCloseRunsItsEventsInOrder) {
    SeasonGame s;
    Game& game = *s.game;
    s.ui.defaultAnswer = true;
    const int year = game.CurrentYear;
    // The week each message subject was first seen in the inbox, and how often.
    std::map<std::string, int> firstWeek;
    std::map<std::string, int> times;
    std::size_t seen = 0;
    while (!(game.CurrentWeek == 16 && game.CurrentDayName == "Thursday")) {
        ASSERT_EQ(SimOneDay(game), "");
        if (game.Inbox.size() < seen) seen = 0;  // a new week's inbox
        for (std::size_t i = seen; i < game.Inbox.size(); ++i) {
            firstWeek.emplace(game.Inbox[i].Subject, game.CurrentWeek);
            ++times[game.Inbox[i].Subject];
        }
        seen = game.Inbox.size();
    }

    // Each close's messages arrive with the week it opens.
    const std::vector<std::pair<std::string, int>> messages = {{"NBA Draft List", 3},
                                                               {"Recruit Update", 5},
                                                               {"Recruit Test Scores", 11},
                                                               {"Academic Update", 4},
                                                               {"All-America Voting in!", 16}};
    for (const auto& [subject, week] : messages) EXPECT_EQ(firstWeek[subject], week) << subject;
    EXPECT_EQ(times["Recruit Update"], 2);
    // The academic checks of weeks 3, 7 and 11, and the suspensions lifted at 15.
    EXPECT_EQ(times["Academic Update"], 4);

    // The progress captions of the closes, in the calendar's order.
    const std::vector<std::string> order = {
        "Players Declaring for NBA draft",       "Gathering info on top recruit",
        "Checking Academic eligibility",         "Checking Recruit Interest",
        "Updating High School Scouting Reports", "Gathering info on second recruit",
        "Gathering info on third recruit",       "Scouts looking for a backup recruit",
        "Checking High School Test scores",      "Setting up Postseason"};
    auto at = s.ui.captions.begin();
    for (const std::string& caption : order) {
        at = std::find(at, s.ui.captions.end(), caption);
        EXPECT_NE(at, s.ui.captions.end()) << caption << " missing or out of order";
    }

    for (const char* on : {"mnuNewsPlayersLeaving", "mnuNewsTestScores", "mnuPostseasonConf",
                           "mnuHeadlinesAllAmerica", "mnuHeadlineConf"})
        EXPECT_EQ(s.ui.Menu(on), true) << on;
    for (const char* off : {"mnuStaffHireCoaches", "mnuStaffHireScout", "mnuStaffHireTrainer"})
        EXPECT_EQ(s.ui.Menu(off), false) << off;
    EXPECT_EQ(game.CurrentYear, year + 1);
    EXPECT_EQ(game.RecruitingPeriod, "Signing");
    EXPECT_EQ(s.ui.confBracketsOpened, std::vector<std::string>{game.UserConference});
}

// A career in the last year a saved career can hold (only a hand-edited save gets
// there): January leaves the year as it is, so the season plays on and its save loads.
TEST(RecruitingCalendar, JanuaryStopsAtTheLastYearOfACareer) {
    SeasonGame s;
    Game& game = *s.game;
    s.ui.defaultAnswer = true;
    game.CurrentYear = kLastCareerYear;
    game.CurrentWeek = kYearTurnsAtClose;
    game.CurrentDayName = "Saturday";
    SaveCalendar(game);

    ASSERT_EQ(SimOneDay(game), "");
    EXPECT_EQ(game.CurrentWeek, kYearTurnsAtClose + 1);
    EXPECT_EQ(game.CurrentYear, kLastCareerYear);
    const auto save = s.folder.path() / "top.ZQV";
    ASSERT_EQ(SaveGameTo(game, save), SaveOutcome::Saved);
    EXPECT_EQ(CheckSaveGameFile(game, save), 1) << s.ui.LastMessage();
}

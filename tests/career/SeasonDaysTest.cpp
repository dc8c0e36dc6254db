// Whole seasons played headless: by AutoSim to week 15, by Sim Day through the close of
// week 15 and then through the (still empty) post-season to the season's end.
#include <gtest/gtest.h>

#include "SeasonChecks.h"
#include "career/AutoSim.h"
#include "career/DayDriver.h"
#include "career/GameState.h"
#include "league/Schema.h"
#include "platform/db/Recordset.h"
#include "season/RecruitingPeriod.h"
#include "support/SeasonFixture.h"
#include "team/DepthChart.h"

namespace {
using namespace season_test;

const std::vector<int> kAwardWeeksTo14 = {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14};

TEST(SeasonDays, AutoSimPlaysTheRegularSeasonToThursdayOfWeekFifteen) {
    SeasonGame s;
    Game& game = *s.game;
    const int year = game.CurrentYear;
    game.Notices.SetMenuEnabled("mnuStartAutoSim", false);  // the start command's own step
    AutoSimSeason(game);

    EXPECT_EQ(game.CurrentWeek, 15);
    EXPECT_EQ(game.CurrentDayName, "Thursday");
    EXPECT_FALSE(game.AutoSimRunning);
    EXPECT_EQ(s.ui.Menu("mnuStartAutoSim"), false);
    EXPECT_EQ(s.ui.Menu("mnuRecruitViewTeam"), true);
    EXPECT_TRUE(s.ui.messages.empty()) << s.ui.LastMessage();
    EXPECT_TRUE(s.ui.questions.empty());

    CheckPlayedSeason(game, 14);
    EXPECT_EQ(s.db()
                  .Scalar("SELECT count(*) FROM NonConfSchedule WHERE Week = 15 AND "
                          "HomeScore > 0")
                  .AsInt(),
              0);
    EXPECT_EQ(AwardWeeks(s.db()), kAwardWeeksTo14);
    EXPECT_EQ(game.CurrentYear, year + 1);
    CheckMirrors(game);
    EXPECT_EQ(game.RecruitingPeriod, "Dead");
    EXPECT_EQ(s.ui.windowCaption, "Korvane (Dead Period)");
    EXPECT_GT(s.ui.daysPlayed, 25);
}

TEST(SeasonDays, SimDayPlaysTheSeasonAndWalksThePostseasonToItsEnd) {
    SeasonGame s;
    Game& game = *s.game;
    const int year = game.CurrentYear;
    int days = 0;
    while (!(game.CurrentWeek == 16 && game.CurrentDayName == "Thursday")) {
        SCOPED_TRACE("week " + std::to_string(game.CurrentWeek) + " " + game.CurrentDayName);
        const std::string day = game.CurrentDayName;
        const int week = game.CurrentWeek;
        s.ui.answers = {true, true};
        const std::size_t asked = s.ui.questions.size();
        SetTeamDepthChart(game, game.UserSchool, 0);  // the coach mends his chart each day
        ASSERT_EQ(RunSimDay(game), DayResult::Played) << s.ui.LastMessage();
        ++days;
        // Questions come only on the Saturdays that ask them (the break is played as
        // week 5's Saturday, whichever day it is started on).
        for (std::size_t q = asked; q < s.ui.questions.size(); ++q) {
            EXPECT_TRUE(day == "Saturday" || week == 5) << day;
            const std::string& text = s.ui.questions[q].text;
            if (text.starts_with("You still have some recruiting points left")) {
                EXPECT_LT(week, 13);
            } else {
                EXPECT_EQ(week, 15) << text;
            }
        }
        EXPECT_EQ(game.RecruitingPeriod, RecruitingPeriodOfWeek(game.CurrentWeek));
        // The caption follows the period from the first week close on.
        if (game.CurrentWeek > 1) {
            EXPECT_EQ(s.ui.windowCaption, MainCaption(game.RecruitingPeriod));
        }
        CheckMirrors(game);
        ASSERT_LT(days, 40);
    }
    EXPECT_TRUE(s.ui.messages.empty()) << s.ui.LastMessage();
    CheckPlayedSeason(game, 15);
    std::vector<int> weeks = kAwardWeeksTo14;
    weeks.push_back(15);
    EXPECT_EQ(AwardWeeks(s.db()), weeks);
    EXPECT_EQ(game.CurrentYear, year + 1);
    EXPECT_EQ(game.RecruitingPeriod, "Signing");
    const auto rankings =
        std::count(s.ui.captions.begin(), s.ui.captions.end(), std::string("Updating Rankings"));
    EXPECT_EQ(rankings, 14);

    // The days of weeks 16 to 20 play the tournaments to their end.
    while (game.CurrentWeek < 21) {
        SCOPED_TRACE("week " + std::to_string(game.CurrentWeek) + " " + game.CurrentDayName);
        SetTeamDepthChart(game, game.UserSchool, 0);
        ASSERT_EQ(RunSimDay(game), DayResult::Played) << s.ui.LastMessage();
        CheckMirrors(game);
        ASSERT_LT(++days, 70);
    }
    EXPECT_EQ(game.CurrentDayName, "Monday");
    EXPECT_EQ(game.CurrentStage, "Season Over");
    EXPECT_EQ(game.SeasonOver, 1);
    // The caption reads as a load at this point would: the off-season.
    EXPECT_EQ(game.RecruitingPeriod, "OffSeason");
    EXPECT_EQ(s.ui.windowCaption, "Korvane (OffSeason Period)");
    for (const char* entry : {"mnuOutputDraft", "mnuProgress", "mnuProgressEnd"})
        EXPECT_EQ(s.ui.Menu(entry), true) << entry;
    // The opening of the NCT and ACT takes the season's last poll; the closes of weeks
    // 17 to 19 take none.
    EXPECT_EQ(
        std::count(s.ui.captions.begin(), s.ui.captions.end(), std::string("Updating Rankings")),
        rankings + 1)
        << "no award or ranking at the closes of weeks 17 to 19";
    EXPECT_EQ(AwardWeeks(s.db()), weeks);
    EXPECT_EQ(RunSimDay(game), DayResult::SeasonIsOver);

    // The tournaments were played to their champions, every game of them.
    Database& db = s.db();
    const auto count = [&db](const std::string& sql) { return db.Scalar(sql).AsInt(); };
    EXPECT_EQ(count("SELECT count(*) FROM NCTTourney"), 127);
    EXPECT_EQ(count("SELECT count(*) FROM ACTTourney"), 63);
    EXPECT_EQ(count("SELECT (SELECT count(*) FROM Team WHERE Winner >= 2) + "
                    "(SELECT count(*) FROM ScrubTeam WHERE Winner >= 2)"),
              1);
    EXPECT_EQ(count("SELECT count(*) FROM Team WHERE ACTWinner = 1") +
                  count("SELECT count(*) FROM ScrubTeam WHERE ACTWinner = 1"),
              1);
    EXPECT_EQ(count("SELECT count(*) FROM League l WHERE (SELECT count(*) FROM Team t WHERE "
                    "t.Conference = l.Conference AND t.Winner IN (1, 3)) <> 1"),
              0);
    EXPECT_EQ(count("SELECT count(*) FROM NonConfSchedule WHERE Week >= 16 AND HomeScore = 0 "
                    "AND AwayScore = 0"),
              0);
    const Recordset leagues = db.Query("SELECT Id FROM League");
    for (const auto& league : leagues.Rows())
        EXPECT_EQ(count("SELECT count(*) FROM " + LeagueScheduleTable(league[0].AsInt32()) +
                        " WHERE Week >= 16 AND HomeScore = 0 AND AwayScore = 0"),
                  0);
}

}  // namespace

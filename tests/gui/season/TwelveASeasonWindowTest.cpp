// A regular season played through Today's Games alone (Sim Day, Next Day) for a school
// of a "12A" league, whose league is idle on the Thursday of week 12.

#include <gtest/gtest.h>

#include <QPushButton>

#include "ShellFixture.h"
#include "career/GameState.h"
#include "career/NewLeague.h"
#include "career/NewSeason.h"
#include "career/SeasonChecks.h"
#include "gui/season/frmSimGames.h"
#include "gui/widgets/FlexGrid.h"
#include "league/Config.h"
#include "league/LeagueChoice.h"
#include "platform/Paths.h"
#include "season/DayBrowser.h"
#include "team/CpuRoster.h"
#include "team/DepthChart.h"

namespace {
constexpr const char* kTwelveA = "Golden Coast";

// A started first season whose player coaches a Golden Coast school.
void StartTwelveASeason(const std::filesystem::path& into) {
    TestGame t(20011);
    const std::string school = SelectableLeagueSchools(t.db(), kTwelveA).front();
    t.ui.defaultAnswer = true;
    MakeNewCareer(*t.game, {{"Cascade Athletic", kTwelveA, "Desert Sun"}, school, "Lee", 20011});
    Game& game = *t.game;
    RefreshGameState(game);
    ASSERT_EQ(game.UserConference, kTwelveA);
    SaveStage(game, stage::kSeason);
    StartCalendar(t.db());
    LoadCalendar(game, false);
    StartNewSeasonSetup(game);
    SetTeamDepthChart(game, game.UserSchool, 0);
    SetCPUCoachPoints(game, game.UserSchool);
    t.Close();
    std::filesystem::copy_file(game.WorkingDatabase(), into,
                               std::filesystem::copy_options::overwrite_existing);
}

TEST(TwelveASeason, TodaysGamesPlaysTheRegularSeasonToWeek16) {
    WindowGame w;
    StartTwelveASeason(w.folder.path() / paths::kWorkingDatabase);
    if (HasFatalFailure()) return;
    w.mdi->Start();
    RefreshGameState(*w.game);
    w.game->OptPlayByPlay = 0;  // the player's own games run unattended here
    Game& game = *w.game;
    ASSERT_EQ(game.UserConference, kTwelveA);
    game.OptSimSpeed = 0;
    // Every question of the days (points left unspent and the like) answered Yes.
    w.ui.answers.assign(1000, true);

    // The league has no game of its own on the Thursday of week 12.
    ASSERT_EQ(game.Db()
                  .Scalar("SELECT count(*) FROM " + game.UserScheduleTable +
                          " WHERE Week = 12 AND GameDay = 'Thursday'")
                  .AsInt(),
              0);
    w.mdi->Choose("mnuSeasonSimGames");
    frmSimGames* sim = w.mdi->Loaded<frmSimGames>();
    ASSERT_NE(sim, nullptr);
    int steps = 0;
    bool simOnIdleThursday = false;
    while (!(game.CurrentWeek == 16 && game.CurrentDayName == "Thursday") && steps < 200) {
        ++steps;
        SCOPED_TRACE(std::to_string(sim->Shown().Week) + " " + sim->Shown().Day);
        // The calendar's Thursday of week 12, before it is played.
        if (sim->Shown() == ShownDay{12, "Thursday"} && game.CurrentWeek == 12 &&
            game.CurrentDayName == "Thursday")
            simOnIdleThursday = sim->cmdSim->isEnabled();
        if (sim->cmdSim->isEnabled()) {
            const ShownDay day{game.CurrentWeek, game.CurrentDayName};
            SetTeamDepthChart(game, game.UserSchool, 0);  // the coach mends his chart each day
            sim->cmdSim->click();
            ASSERT_NE((ShownDay{game.CurrentWeek, game.CurrentDayName}), day)
                << "the day is played: " << w.ui.LastMessage();
        } else {
            ASSERT_TRUE(sim->cmdNext->isEnabled());
            sim->cmdNext->click();
        }
        // Next Day never passes the calendar's day.
        ASSERT_FALSE(sim->Shown().Week > game.CurrentWeek);
    }
    EXPECT_EQ(game.CurrentWeek, 16);
    EXPECT_EQ(game.CurrentDayName, "Thursday");
    EXPECT_TRUE(simOnIdleThursday) << "the league's idle Thursday is still played";
    // Every game of weeks 1 to 15, the other leagues' Thursday games of week 12 too.
    EXPECT_EQ(game.Db()
                  .Scalar("SELECT count(*) FROM NonConfSchedule WHERE Week <= 15 AND "
                          "HomeScore = 0")
                  .AsInt(),
              0);
    season_test::CheckPlayedSeason(game, 15);
    season_test::CheckMirrors(game);
}

}  // namespace

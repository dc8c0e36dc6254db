// A regular season played by Sim Day with the player's own games coached live: the
// console is scripted to start at every hold and to leave its games at varied holds.

#include <gtest/gtest.h>

#include "SeasonChecks.h"
#include "career/DayDriver.h"
#include "engine/LiveGame.h"
#include "engine/LiveGameSupport.h"
#include "engine/MatchEngine.h"
#include "support/SeasonFixture.h"
#include "team/DepthChart.h"

namespace {
using engine_test::FakeClock;
using engine_test::ScriptView;
using season_test::CheckMirrors;
using season_test::CheckPlayedSeason;
class ScriptedConsole : public LiveGameDriver {
public:
    int games = 0;
    int leftEarly = 0;

    void Play(Game& game, MatchEngine& engine, const LiveGameFiles& files) override {
        FakeClock clock;
        ScriptView view(clock);
        LiveGame live(game, engine, files, clock, view);
        view.live = &live;
        live.Slider = 0;
        // Game k leaves at its (k mod 5)-th hold; 0 plays on to the end screen.
        const int leaveAt = games++ % 5;
        int holds = 0;
        bool left = false;
        view.onPump = [&](ScriptView& v) {
            if (left) return;
            if (v.endScreen) {
                left = true;
                live.Exit();
                return;
            }
            if (engine.LineupChanged == 1) live.TabSelected(0);
            if (engine.GameRunning != 0) return;
            if (++holds == leaveAt) {
                left = true;
                ++leftEarly;
                live.Exit();
            } else {
                live.StartPause();
            }
        };
        live.Run();
    }
};

TEST(LiveSeason, CoachingTheOwnGamesLiveKeepsTheSeasonWhole) {
    SeasonGame s;
    Game& game = *s.game;
    s.ui.defaultAnswer = true;
    ScriptedConsole console;
    int days = 0;
    while (!(game.CurrentWeek == 16 && game.CurrentDayName == "Thursday")) {
        SCOPED_TRACE("week " + std::to_string(game.CurrentWeek) + " " + game.CurrentDayName);
        SetTeamDepthChart(game, game.UserSchool, 0);  // the coach mends his chart each day
        ASSERT_EQ(RunSimDay(game, {true, &console}), DayResult::Played) << s.ui.LastMessage();
        CheckMirrors(game);
        ASSERT_LT(++days, 40);
    }
    EXPECT_GT(console.games, 20);
    EXPECT_GT(console.leftEarly, 0);
    CheckPlayedSeason(game, 15);
}
}  // namespace

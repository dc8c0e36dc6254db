#include <gtest/gtest.h>

#include "EngineTestSupport.h"

using namespace engine_test;

namespace {

// The away side's share of the rebounds in games of a week, with a home court edge
// so large that the home side takes every rebound on which it counts.
double AwayReboundShare(World& w, int week) {
    GameSetup setup = w.Setup();
    setup.HomeCourtEdge = 3600;
    setup.CurrentWeek = week;
    w.game().Rng.Pin(31);
    int rebounds[2] = {};
    for (int g = 0; g < 20; ++g) {
        MatchEngine e(w.game().Rng, setup);
        e.PlayToEnd();
        for (int side : {kHome, kAway}) {
            const GameStatLine& t = e.Team(side).Stats[kTotalsLine];
            rebounds[side] += t.OffRebounds + t.DefRebounds;
        }
    }
    return static_cast<double>(rebounds[kAway]) / (rebounds[kHome] + rebounds[kAway]);
}

}  // namespace

// The home court edge counts on every rebound through the regular season; in the
// conference tournaments (week 16) only on short ones; after them on none.
TEST(Rebounds, TheCourtEdgeCountsOnShortReboundsOneWeekLonger) {
    World w(8);
    const double regular = AwayReboundShare(w, 15);
    const double tournaments = AwayReboundShare(w, 16);
    const double later = AwayReboundShare(w, 17);
    EXPECT_EQ(regular, 0.0);
    EXPECT_GT(tournaments, 0.1) << "long and medium rebounds go without the edge";
    EXPECT_LT(tournaments, later * 0.7) << "short ones still with it";
    EXPECT_GT(later, 0.35) << "no edge at all";
}

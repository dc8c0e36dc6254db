#include "team/Lineup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "platform/Random.h"

namespace {

constexpr int PG = 1, SG = 2, SF = 3, PF = 4, C = 5;

struct Built {
    DepthBuild b;
    int Starter(int position) const { return b.DepthStarterSlots[position - 1]; }
    int Bench(int position, int string) const {
        return b.DepthBenchSlots[position - 1 + 5 * (string - 2)];
    }
    int Spots(int id) const {
        return static_cast<int>(
            std::count(b.DepthStarterSlots.begin(), b.DepthStarterSlots.end(), id) +
            std::count(b.DepthBenchSlots.begin(), b.DepthBenchSlots.end(), id));
    }
};

// Ids are the list places from 1, so the list reads best first.
std::vector<DepthCandidate> List(std::initializer_list<std::pair<int, double>> players,
                                 std::map<int, int> reach = {}) {
    std::vector<DepthCandidate> out;
    int id = 1;
    for (auto [position, rating] : players) {
        out.push_back({id, position, rating, reach.count(id) ? reach[id] : 60});
        ++id;
    }
    return out;
}

Built Starters(const std::vector<DepthCandidate>& list) {
    Built r;
    FillStartingLineup(list, r.b);
    return r;
}

Built Chart(const std::vector<DepthCandidate>& list) {
    Built r;
    FillStartingLineup(list, r.b);
    FillBenchSlots(list, r.b);
    return r;
}

TEST(Starters, SecondPointGuardStartsAtSmallForwardWhenWingsAreEven) {
    const auto r = Starters(List({{PG, 80}, {PG, 70}, {SG, 60}, {SF, 60}, {PF, 50}, {C, 50}}));
    EXPECT_EQ(r.Starter(PG), 1);
    EXPECT_EQ(r.Starter(SF), 2);
    EXPECT_EQ(r.Starter(SG), 3);
    EXPECT_EQ(r.b.DepthPositionBest, (std::array<int, 5>{80, 60, 60, 50, 50}));
}

TEST(Starters, SecondCentreOnlyLooksAtPowerForward) {
    const auto r = Starters(List({{C, 90}, {PF, 85}, {C, 80}, {PG, 70}, {SG, 65}, {SF, 60}}));
    EXPECT_EQ(r.Starter(C), 1);
    EXPECT_EQ(r.Starter(PF), 2);
    EXPECT_EQ(r.Starter(PG), 4);
    EXPECT_EQ(r.Starter(SG), 5);
    EXPECT_EQ(r.Starter(SF), 6);
    EXPECT_EQ(r.Spots(3), 0);
}

TEST(Starters, PositionStrengthIsRoundedHalfToEven) {
    const auto r = Starters(List({{PG, 72.5}, {SG, 73.5}, {SF, 60.4}, {PF, 60.6}, {C, 10}}));
    EXPECT_EQ(r.b.DepthPositionBest, (std::array<int, 5>{72, 74, 60, 61, 10}));
}

// A spare small forward fills in where the team is weakest; up front he needs a
// reach above 75.
struct ReachCase {
    int reach;
    int weakestRating;  // the centre's rating
    int expectedPosition;
};

class SmallForwardReach : public ::testing::TestWithParam<ReachCase> {};

TEST_P(SmallForwardReach, TakesTheSlotHisReachAllows) {
    const auto& c = GetParam();
    const auto r = Starters(
        List({{SF, 90}, {SF, 80}, {PG, 70}, {SG, 70}, {PF, 60}, {C, double(c.weakestRating)}},
             {{2, c.reach}}));
    EXPECT_EQ(r.Starter(c.expectedPosition), 2);
}

INSTANTIATE_TEST_SUITE_P(Cases, SmallForwardReach,
                         ::testing::Values(ReachCase{75, 40, C},  // not long enough for PF
                                           ReachCase{76, 40, PF},
                                           // weakest at PF: he takes PF without any reach
                                           ReachCase{60, 65, PF}));

TEST(Starters, SmallForwardWithTiedWeakestWaitsForTheFillUp) {
    // No guards at all: both guard strengths are 0, a tie, so the second small
    // forward gets nothing in the main pass and the first open slot in the fill-up.
    const auto list = List({{SF, 90}, {SF, 80}, {PF, 70}, {C, 60}, {SF, 50}, {SF, 45}});
    const auto r = Starters(list);
    EXPECT_EQ(r.Starter(PG), 2);
    EXPECT_EQ(r.Starter(SG), 5);
    EXPECT_EQ(r.b.StartersLeft, 0);
    EXPECT_EQ(r.b.DepthSpotCounts[1], 1) << "a fill-up starter is counted";
}

TEST(Chart, FillUpStarterHoldsAtMostTwoSpots) {
    const auto r =
        Chart(List({{SF, 90}, {SF, 80}, {PF, 70}, {C, 60}, {SF, 50}, {SF, 45}, {PF, 40}, {C, 35}}));
    EXPECT_TRUE(IsChartComplete(r.b));
    for (int id = 1; id <= 8; ++id) EXPECT_LE(r.Spots(id), 2) << "player " << id;
}

TEST(Chart, ThirdStringerTakesHisOwnSlotThenTheNextHeCan) {
    const auto r = Chart(List({{PG, 90},
                               {SG, 89},
                               {SF, 88},
                               {PF, 87},
                               {C, 86},
                               {PG, 60},
                               {SG, 59},
                               {SF, 58},
                               {PF, 57},
                               {C, 56},
                               {PG, 40}}));
    // Starters back each other up on the second string.
    EXPECT_EQ(r.Bench(PG, 2), 2);
    EXPECT_EQ(r.Bench(SG, 2), 1);
    EXPECT_EQ(r.Bench(SF, 2), 5);
    EXPECT_EQ(r.Bench(PF, 2), 3);
    EXPECT_EQ(r.Bench(C, 2), 4);
    // The first player without a spot takes his own third-string slot and then the
    // first other one open to him.
    EXPECT_EQ(r.Bench(PG, 3), 6);
    EXPECT_EQ(r.Bench(SG, 3), 6);
    EXPECT_EQ(r.Bench(SF, 3), 7);
    EXPECT_EQ(r.Bench(PF, 3), 8);
    EXPECT_EQ(r.Bench(C, 3), 8);
    EXPECT_EQ(r.b.BenchSlotsLeft, 0);
}

TEST(Chart, StarterBacksUpOnlyAtAnotherPosition) {
    const auto r = Chart(List({{PG, 90},
                               {SG, 89},
                               {SF, 88},
                               {PF, 87},
                               {C, 86},
                               {PG, 60},
                               {C, 50},
                               {SF, 45},
                               {SG, 44},
                               {PF, 43}}));
    for (int p = PG; p <= C; ++p) {
        EXPECT_NE(r.Starter(p), r.Bench(p, 2));
        EXPECT_NE(r.Starter(p), r.Bench(p, 3));
    }
}

// Any roster where five can play gets a complete chart that the game accepts;
// only a roster too thin for two spots each makes somebody hold more, and no
// more than his share.
TEST(Chart, EveryRosterOfFiveOrMoreGetsASoundChart) {
    Random rng;
    rng.Pin(2024);
    for (int round = 0; round < 2000; ++round) {
        const int n = 5 + round % 11;
        std::vector<DepthCandidate> list;
        for (int i = 0; i < n; ++i)
            list.push_back({i + 1, rng.Int(5, 1), 30 + 60 * rng.Rnd(), rng.Int(40, 50)});
        std::sort(list.begin(), list.end(),
                  [](const auto& a, const auto& b) { return a.Rating > b.Rating; });
        const auto r = Chart(list);
        SCOPED_TRACE("round " + std::to_string(round) + ", " + std::to_string(n) + " players");
        ASSERT_TRUE(IsChartComplete(r.b));
        std::map<int, int> spots;
        for (int p = PG; p <= C; ++p) {
            const int s = r.Starter(p), b2 = r.Bench(p, 2), b3 = r.Bench(p, 3);
            EXPECT_TRUE(s != b2 && s != b3 && b2 != b3) << "position " << p;
            for (int q = p + 1; q <= C; ++q) EXPECT_NE(s, r.Starter(q));
            ++spots[s], ++spots[b2], ++spots[b3];
        }
        // Fifteen slots over n players: at least ceil(15 / n) for somebody, two at most
        // once there are enough players.
        const int fairShare = std::max(2, (15 + n - 1) / n);
        for (const auto& [id, count] : spots) EXPECT_LE(count, fairShare) << "player " << id;
    }
}

TEST(Chart, FivePlayersFillAllFifteenSlots) {
    const auto r = Chart(List({{PG, 90}, {SG, 80}, {SF, 70}, {PF, 60}, {C, 50}}));
    ASSERT_TRUE(IsChartComplete(r.b));
    EXPECT_EQ(r.b.BenchSlotsLeft, 0);
}

}  // namespace

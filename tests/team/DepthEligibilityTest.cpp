#include "team/DepthEligibility.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "support/CareerFixture.h"

namespace {

// A chart of `depth` (and its own inactive player) against a school, and whether it stands.
struct ChartCase {
    const char* name;
    std::vector<int> depth;
    int inactive;
    bool eligible;
};

void ExpectEligibility(const std::vector<DepthPlayerState>& roster,
                       std::initializer_list<ChartCase> cases) {
    for (const ChartCase& k : cases)
        EXPECT_EQ(ChartPlayersEligible(roster, k.depth, k.inactive), k.eligible) << k.name;
}

TEST(DepthEligibility, EachStateKeepsAPlayerOutOfTheChart) {
    const DepthPlayerState able{7};
    EXPECT_TRUE(MayHoldDepthPlace(able));
    for (auto field : {&DepthPlayerState::Suspended, &DepthPlayerState::Redshirting,
                       &DepthPlayerState::Inactive}) {
        DepthPlayerState p = able;
        p.*field = true;
        EXPECT_FALSE(MayHoldDepthPlace(p));
    }
    DepthPlayerState hurt = able;
    hurt.Healthy = false;
    EXPECT_FALSE(MayHoldDepthPlace(hurt));
}

TEST(DepthEligibility, AChartAgainstItsSchool) {
    // Player 3 is flagged inactive in his row; player 4 got hurt in today's game; 5 to 7
    // make the school able to field five without him.
    std::vector<DepthPlayerState> roster = {{1}, {2}, {3}, {4}, {5}, {6}, {7}};
    roster[2].Inactive = true;
    roster[3].Healthy = false;
    ExpectEligibility(
        roster,
        {
            {"players of the school who may play", {1, 2}, 0, true},
            {"an empty place", {1, 0}, 0, false},
            {"a player of another school", {1, 9}, 0, false},
            {"the flagged inactive player", {1, 3}, 0, false},
            {"the hurt player", {4}, 0, false},
            {"the chart names its own inactive player: the flagged one is free", {1, 3}, 2, true},
            {"the chart's own inactive player in a place", {1, 2}, 2, false},
            {"an inactive player of another school", {1, 2}, 9, false},
        });
}

// Fewer than five who may play: the chart may list the others too, but never the
// inactive player nor a player of another school. Players 1 to 4 may play; 5 is hurt,
// 6 suspended, 7 redshirting and 8, hurt, is flagged inactive.
TEST(DepthEligibility, AShortHandedSchoolListsThoseKeptOut) {
    std::vector<DepthPlayerState> roster = {{1}, {2}, {3}, {4}, {5}, {6}, {7}, {8}};
    roster[4].Healthy = false;
    roster[5].Suspended = true;
    roster[6].Redshirting = true;
    roster[7].Healthy = false;
    roster[7].Inactive = true;
    ASSERT_TRUE(IsShortHanded(roster));
    ExpectEligibility(
        roster,
        {
            {"the hurt, the suspended and the redshirting", {1, 5, 6, 7}, 0, true},
            {"the flagged inactive player", {1, 8}, 0, false},
            {"the chart's own inactive player", {1, 5}, 5, false},
            {"the chart names its own inactive player: the flagged one is free", {1, 8}, 5, true},
            {"a player of another school", {1, 9}, 0, false},
            {"an empty place", {1, 0}, 0, false},
        });

    // A fifth who may play, though the coach sits him out as the inactive player, ends it:
    // the others are kept out again.
    roster.push_back({9});
    roster.back().Inactive = true;
    EXPECT_FALSE(IsShortHanded(roster));
    EXPECT_FALSE(ChartPlayersEligible(roster, std::vector<int>{1, 5}, 0));
    EXPECT_TRUE(ChartPlayersEligible(roster, std::vector<int>{1, 2, 3, 4}, 0));
}

TEST(DepthEligibility, StatesAsTheRowsHoldThem) {
    CareerGame c;
    Database& db = c.game->Db();
    const std::string school = c.game->UserSchool;
    const int id =
        db.Scalar("SELECT Id FROM Player WHERE Team = ? ORDER BY rowid LIMIT 1", {school})
            .AsInt32();
    db.Execute(
        "UPDATE Player SET Health = 'Sprained Ankle', Suspended = 1, Redshirt = 1, Inactive = 1 "
        "WHERE Id = ?",
        {id});
    const std::vector<DepthPlayerState> states = LoadDepthStates(*c.game, school);
    ASSERT_FALSE(states.empty());
    EXPECT_EQ(states.size(),
              db.Scalar("SELECT count(*) FROM Player WHERE Team = ?", {school}).AsInt());
    const DepthPlayerState& s = states.front();
    EXPECT_EQ(s.Id, id);
    EXPECT_FALSE(s.Healthy);
    EXPECT_TRUE(s.Suspended && s.Redshirting && s.Inactive);
}

}  // namespace

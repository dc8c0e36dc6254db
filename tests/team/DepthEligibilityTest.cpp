#include "team/DepthEligibility.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/CareerFixture.h"

namespace {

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
    // Player 3 is flagged inactive in his row; player 4 got hurt in today's game.
    std::vector<DepthPlayerState> roster = {{1}, {2}, {3}, {4}};
    roster[2].Inactive = true;
    roster[3].Healthy = false;
    struct Case {
        const char* name;
        std::vector<int> depth;
        int inactive;
        bool eligible;
    };
    const Case cases[] = {
        {"players of the school who may play", {1, 2}, 0, true},
        {"an empty place", {1, 0}, 0, false},
        {"a player of another school", {1, 9}, 0, false},
        {"the flagged inactive player", {1, 3}, 0, false},
        {"the hurt player", {4}, 0, false},
        {"the chart names its own inactive player: the flagged one is free", {1, 3}, 2, true},
        {"the chart's own inactive player in a place", {1, 2}, 2, false},
        {"an inactive player of another school", {1, 2}, 9, false},
    };
    for (const Case& k : cases)
        EXPECT_EQ(ChartPlayersEligible(roster, k.depth, k.inactive), k.eligible) << k.name;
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

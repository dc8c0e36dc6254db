#include <gtest/gtest.h>

#include <vector>

#include "engine/SlotLeader.h"

// The leader is the one a loop finds that takes the lead only with a higher score:
// the first of equal scores, and nobody while no score passes the floor.
TEST(SlotLeader, FindsTheFirstHighestScoreAboveTheFloor) {
    struct Case {
        int floor;
        std::vector<int> scores;  // slots 1 to 5
        int slot, score;
    };
    const Case cases[] = {
        {0, {3, 9, 9, 2, 9}, 2, 9},
        {0, {0, 0, 0, 0, 0}, 0, 0},
        {0, {-4, 0, 1, 0, 1}, 3, 1},
        {0, {-4, -1, -7, -2, -9}, 0, 0},
        {SlotLeader::kNoFloor, {-4, -1, -7, -1, -9}, 2, -1},
        {SlotLeader::kNoFloor, {-130, -130}, 1, -130},
        {SlotLeader::kNoFloor, {}, 0, SlotLeader::kNoFloor},
        {100, {100, 250, 101, 250, 0}, 2, 250},
    };
    for (const Case& c : cases) {
        SlotLeader leader(c.floor);
        for (int slot = 1; slot <= static_cast<int>(c.scores.size()); ++slot)
            leader.Offer(c.scores[slot - 1], slot);
        EXPECT_EQ(leader.Slot(), c.slot) << c.floor << " " << c.scores.size();
        EXPECT_EQ(leader.Score(), c.score) << c.floor << " " << c.scores.size();
    }
}

#pragma once
#include <array>
#include <vector>

// Positions on the floor and in the depth chart.
inline constexpr int kPositionCount = 5;  // 1 PG, 2 SG, 3 SF, 4 PF, 5 C
inline constexpr int kBenchSlotCount = 10;

// One player who can play, as the automatic depth chart sees him. `Rating` is the
// value the school judges him by (its scout's view for the player's own school);
// the list itself always comes best Overall first.
struct DepthCandidate {
    int Id = 0;
    int PlayerPosition = 0;
    double Rating = 0;
    int Reach = 0;
};

// The working state of one automatic depth chart. Slots hold player ids, 0 while
// open. Starter slot k - 1 is position k; bench slot position + 5 * (string - 2),
// counted from 1, is index position - 1 + 5 * (string - 2) here.
struct DepthBuild {
    std::array<int, kPositionCount> DepthStarterSlots{};
    std::array<int, kBenchSlotCount> DepthBenchSlots{};
    // Best rating per position, as a whole number; 0 for a position nobody plays.
    std::array<int, kPositionCount> DepthPositionBest{};
    // Depth spots each candidate holds, by his place in the candidate list.
    std::vector<int> DepthSpotCounts;
    int StartersLeft = kPositionCount;
    int BenchSlotsLeft = kBenchSlotCount;
};

// Picks the five starters: each position's strength, then every candidate at his
// own position or at the open position his skills suit best, then any open slot
// filled by the best player not yet starting.
void FillStartingLineup(const std::vector<DepthCandidate>& candidates, DepthBuild& build);

// Picks the second and third strings by a fixed order of positions, then fills
// whatever is still open. Nobody is listed twice at one position, and nobody holds
// more than two spots unless the school has too few players to avoid it.
void FillBenchSlots(const std::vector<DepthCandidate>& candidates, DepthBuild& build);

// True when all fifteen slots hold a player.
bool IsChartComplete(const DepthBuild& build);

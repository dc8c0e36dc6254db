#include "team/Lineup.h"

#include <algorithm>

#include "platform/Numeric.h"

namespace {

constexpr int PG = 1, SG = 2, SF = 3, PF = 4, C = 5;

// A starter slot another position may take; some want a long reach.
struct SlotChoice {
    int Position = 0;
    bool NeedsReach = false;
};

// A guard or power forward whose own slot is taken looks at two neighbours: the
// first pair when best(Left) >= best(Right), the pair reversed otherwise.
struct PairOrder {
    int Own;
    int Left;
    int Right;
    std::array<int, 2> WhenLeftAtLeastRight;
};
constexpr PairOrder kPairOrders[] = {
    {PG, SG, SF, {SF, SG}},
    {SG, SF, PG, {PG, SF}},
    {PF, C, SF, {SF, C}},
};

// A centre whose slot is taken may only start at power forward.
constexpr int kCentreOther = PF;

// A small forward fills in where the team is strictly weakest.
struct WeakestOrder {
    int Weakest;
    std::array<SlotChoice, 4> Slots;
};
constexpr WeakestOrder kSmallForwardOrders[] = {
    {SG, {{{SG, false}, {PG, false}, {PF, true}, {C, false}}}},
    {PF, {{{PF, false}, {SG, false}, {PG, true}, {C, false}}}},
    {PG, {{{PG, false}, {SG, false}, {PF, true}, {C, false}}}},
    {C, {{{PF, true}, {C, false}, {SG, false}, {PG, true}}}},
};

// A reach above this is long enough to play up front out of position.
constexpr int kLongReach = 75;

// Bench positions a player can take, his own first (0 ends a row).
constexpr int kBenchOrder[kPositionCount + 1][kPositionCount] = {
    {0, 0, 0, 0, 0},      //
    {PG, SG, SF, 0, 0},   // PG
    {SG, PG, SF, 0, 0},   // SG
    {SF, SG, PG, PF, C},  // SF
    {PF, C, SF, 0, 0},    // PF
    {C, PF, SF, 0, 0},    // C
};

constexpr int kMaxSpots = 2;

bool ValidPosition(int p) {
    return p >= PG && p <= C;
}

int Best(const DepthBuild& b, int position) {
    return b.DepthPositionBest[position - 1];
}

bool IsStarter(const DepthBuild& b, int id) {
    return std::find(b.DepthStarterSlots.begin(), b.DepthStarterSlots.end(), id) !=
           b.DepthStarterSlots.end();
}

// The position a bench slot (an index of DepthBenchSlots) is for.
int PositionOfBenchSlot(int slot) {
    return slot % kPositionCount + 1;
}

// True when the player is listed at that position already, at any string.
bool HoldsPosition(const DepthBuild& b, int id, int position) {
    const int q = position - 1;
    return b.DepthStarterSlots[q] == id || b.DepthBenchSlots[q] == id ||
           b.DepthBenchSlots[q + kPositionCount] == id;
}

void PlaceStarter(DepthBuild& b, int row, int id, int position) {
    b.DepthStarterSlots[position - 1] = id;
    b.DepthSpotCounts[row] = 1;
    --b.StartersLeft;
}

void PlaceBench(DepthBuild& b, int row, int id, int slot) {
    b.DepthBenchSlots[slot] = id;
    ++b.DepthSpotCounts[row];
    --b.BenchSlotsLeft;
}

// The other starter slots a player may take, in the order he tries them.
std::vector<SlotChoice> OtherStarterSlots(const DepthBuild& b, int position) {
    std::vector<SlotChoice> out;
    if (position == C) {
        out.push_back({kCentreOther, false});
        return out;
    }
    for (const auto& pair : kPairOrders) {
        if (pair.Own != position) continue;
        auto order = pair.WhenLeftAtLeastRight;
        if (Best(b, pair.Left) < Best(b, pair.Right)) std::swap(order[0], order[1]);
        for (int p : order) out.push_back({p, false});
        return out;
    }
    if (position == SF) {
        const int others[] = {PG, SG, PF, C};
        for (const auto& row : kSmallForwardOrders) {
            const bool strictlyLowest = std::all_of(
                std::begin(others), std::end(others),
                [&](int p) { return p == row.Weakest || Best(b, row.Weakest) < Best(b, p); });
            if (strictlyLowest) return {row.Slots.begin(), row.Slots.end()};
        }
    }
    return out;
}

void StrengthPass(const std::vector<DepthCandidate>& list, DepthBuild& b) {
    for (const auto& c : list) {
        if (!ValidPosition(c.PlayerPosition)) continue;
        int& best = b.DepthPositionBest[c.PlayerPosition - 1];
        if (c.Rating > best) best = static_cast<int>(RoundHalfEven(c.Rating));
    }
}

void StarterPass(const std::vector<DepthCandidate>& list, DepthBuild& b) {
    for (int row = 0; row < static_cast<int>(list.size()) && b.StartersLeft > 0; ++row) {
        const auto& c = list[row];
        if (!ValidPosition(c.PlayerPosition)) continue;
        if (b.DepthStarterSlots[c.PlayerPosition - 1] == 0) {
            PlaceStarter(b, row, c.Id, c.PlayerPosition);
            continue;
        }
        for (const auto& choice : OtherStarterSlots(b, c.PlayerPosition)) {
            if (b.DepthStarterSlots[choice.Position - 1] != 0) continue;
            if (choice.NeedsReach && c.Reach <= kLongReach) continue;
            PlaceStarter(b, row, c.Id, choice.Position);
            break;
        }
    }
}

// A slot still open goes to the best player not starting yet. He is counted like
// any starter, so he cannot also take two bench spots.
void FillUpPass(const std::vector<DepthCandidate>& list, DepthBuild& b) {
    for (int position = PG; position <= C; ++position) {
        if (b.DepthStarterSlots[position - 1] != 0) continue;
        for (int row = 0; row < static_cast<int>(list.size()); ++row) {
            if (IsStarter(b, list[row].Id)) continue;
            PlaceStarter(b, row, list[row].Id, position);
            break;
        }
    }
}

// Places the candidate in the first bench slot of this string he can take; false
// when none fits.
bool TakeBenchSlot(const DepthCandidate& c, int row, int offset, DepthBuild& b) {
    if (!ValidPosition(c.PlayerPosition)) return false;
    for (int p : kBenchOrder[c.PlayerPosition]) {
        if (p == 0) break;
        const int q = p - 1;
        if (b.DepthBenchSlots[q + offset] != 0) continue;
        if (b.DepthStarterSlots[q] == c.Id || b.DepthBenchSlots[q] == c.Id) continue;
        PlaceBench(b, row, c.Id, q + offset);
        return true;
    }
    return false;
}

void BenchPass(const std::vector<DepthCandidate>& list, DepthBuild& b, int offset) {
    const bool thirdString = offset == kPositionCount;
    int row = 0;
    while (row < static_cast<int>(list.size()) && b.BenchSlotsLeft > 0) {
        if (b.DepthSpotCounts[row] >= kMaxSpots) {
            ++row;
            continue;
        }
        const bool placed = TakeBenchSlot(list[row], row, offset, b);
        // On the third string a player keeps taking slots until he holds two spots
        // or nothing fits him.
        if (!thirdString || !placed || b.DepthSpotCounts[row] >= kMaxSpots) ++row;
    }
}

// Hands out the slots still open so that nobody holds more spots than he must: the
// lowest limit of spots per player that lets every open slot go to a player not
// listed at its position yet. Slots and players are matched as a flow from players
// (up to the limit) through one unit per player and position to the open slots.
bool MatchWithinLimit(const std::vector<DepthCandidate>& list, DepthBuild& b,
                      const std::vector<int>& open, int limit) {
    const int n = static_cast<int>(list.size());
    const int source = 0, firstPlayer = 1, firstUnit = firstPlayer + n;
    const int firstSlot = firstUnit + n * kPositionCount;
    const int sink = firstSlot + static_cast<int>(open.size());
    const int nodes = sink + 1;
    std::vector<std::vector<int>> cap(nodes, std::vector<int>(nodes, 0));
    for (int row = 0; row < n; ++row) {
        cap[source][firstPlayer + row] = std::max(0, limit - b.DepthSpotCounts[row]);
        for (int q = 0; q < kPositionCount; ++q) {
            if (HoldsPosition(b, list[row].Id, q + 1)) continue;
            const int unit = firstUnit + row * kPositionCount + q;
            cap[firstPlayer + row][unit] = 1;
            for (std::size_t k = 0; k < open.size(); ++k)
                if (PositionOfBenchSlot(open[k]) == q + 1)
                    cap[unit][firstSlot + static_cast<int>(k)] = 1;
        }
    }
    for (std::size_t k = 0; k < open.size(); ++k) cap[firstSlot + static_cast<int>(k)][sink] = 1;

    int flow = 0;
    for (;;) {
        std::vector<int> from(nodes, -1);
        from[source] = source;
        std::vector<int> queue{source};
        for (std::size_t i = 0; i < queue.size() && from[sink] < 0; ++i)
            for (int v = 0; v < nodes; ++v)
                if (from[v] < 0 && cap[queue[i]][v] > 0) {
                    from[v] = queue[i];
                    queue.push_back(v);
                }
        if (from[sink] < 0) break;
        for (int v = sink; v != source; v = from[v]) {
            --cap[from[v]][v];
            ++cap[v][from[v]];
        }
        ++flow;
    }
    if (flow < static_cast<int>(open.size())) return false;

    // A slot's player is the unit whose edge to it carries flow.
    for (std::size_t k = 0; k < open.size(); ++k) {
        const int slot = firstSlot + static_cast<int>(k);
        for (int row = 0; row < n; ++row)
            for (int q = 0; q < kPositionCount; ++q)
                if (cap[slot][firstUnit + row * kPositionCount + q] > 0)
                    PlaceBench(b, row, list[row].Id, open[k]);
    }
    return true;
}

void ShareOpenSlots(const std::vector<DepthCandidate>& list, DepthBuild& b,
                    const std::vector<int>& slots) {
    std::vector<int> open;
    for (int s : slots)
        if (b.DepthBenchSlots[s] == 0) open.push_back(s);
    for (int limit = kMaxSpots; limit <= kPositionCount + kBenchSlotCount; ++limit)
        if (MatchWithinLimit(list, b, open, limit)) return;
}

void LastFill(const std::vector<DepthCandidate>& list, DepthBuild& b) {
    if (b.BenchSlotsLeft <= 0) return;
    std::vector<int> open;
    for (int s = 0; s < kBenchSlotCount; ++s)
        if (b.DepthBenchSlots[s] == 0) open.push_back(s);

    // Each player with a spot to spare takes the first open slot of a position
    // where he is not listed yet.
    for (int row = 0; row < static_cast<int>(list.size()) && b.BenchSlotsLeft > 0; ++row) {
        if (b.DepthSpotCounts[row] >= kMaxSpots) continue;
        for (int s : open) {
            if (b.DepthBenchSlots[s] != 0 || HoldsPosition(b, list[row].Id, PositionOfBenchSlot(s)))
                continue;
            PlaceBench(b, row, list[row].Id, s);
            break;
        }
    }
    if (b.BenchSlotsLeft > 0) ShareOpenSlots(list, b, open);
}

void SizeSpotCounts(const std::vector<DepthCandidate>& list, DepthBuild& b) {
    if (b.DepthSpotCounts.size() < list.size()) b.DepthSpotCounts.resize(list.size(), 0);
}

}  // namespace

void FillStartingLineup(const std::vector<DepthCandidate>& candidates, DepthBuild& build) {
    SizeSpotCounts(candidates, build);
    StrengthPass(candidates, build);
    StarterPass(candidates, build);
    FillUpPass(candidates, build);
}

void FillBenchSlots(const std::vector<DepthCandidate>& candidates, DepthBuild& build) {
    SizeSpotCounts(candidates, build);
    BenchPass(candidates, build, 0);
    BenchPass(candidates, build, kPositionCount);
    LastFill(candidates, build);
}

bool IsChartComplete(const DepthBuild& build) {
    const auto open = [](int id) { return id == 0; };
    return std::none_of(build.DepthStarterSlots.begin(), build.DepthStarterSlots.end(), open) &&
           std::none_of(build.DepthBenchSlots.begin(), build.DepthBenchSlots.end(), open);
}

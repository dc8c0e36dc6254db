// The changes the live console makes to a running game between two steps: the
// player's lineup, substitution rates, a saved depth chart, tactics and end-game
// orders.
#include "engine/MatchEngine.h"

namespace {
constexpr int kLineupPasses = 4;
}  // namespace

void MatchEngine::ChangeLineup(int side, const std::array<int, 6>& chosen,
                               std::array<int, 6>& shown) {
    SideState& s = sides_[side];
    // The flag of a slot by who leaves it: taking the starter out clears it, any other
    // change sets it.
    auto starterFlag = [&s](int slot, const Place& leaving) {
        return leaving.Id == s.DepthChart[slot] ? 0 : 1;
    };
    // Several passes let a player move from one floor slot to another once a bench
    // player has taken his old one.
    for (int pass = 0; pass < kLineupPasses; ++pass) {
        for (int slot = 1; slot <= 5; ++slot) {
            const int c = chosen[slot];
            if (c == shown[slot]) continue;
            Place* from = nullptr;
            int deepIndex = 0;
            for (int k = 1; k <= 10; ++k)
                if (s.Bench[k].Id == c) from = &s.Bench[k];
            if (!from)
                for (int k = 1; k < s.DeepBenchNext; ++k)
                    if (s.DeepBench[k].Id == c) {
                        from = &s.DeepBench[k];
                        deepIndex = k;
                    }
            if (from && c != 0) {
                s.StarterIn[slot] = starterFlag(slot, s.OnFloor[slot]);
                std::swap(s.OnFloor[slot], *from);
                shown[slot] = s.OnFloor[slot].Id;
                // Who goes to the deep bench may hold a place there already.
                if (deepIndex != 0) s.DropDeepBenchPlace(s.DeepBench[deepIndex].Id, deepIndex);
                continue;
            }
            // Already on the floor at another slot: the two trade places.
            for (int other = 1; other <= 5 && c != 0; ++other) {
                if (other == slot || s.OnFloor[other].Id != c) continue;
                s.StarterIn[slot] = starterFlag(slot, s.OnFloor[slot]);
                s.StarterIn[other] = starterFlag(other, s.OnFloor[other]);
                std::swap(s.OnFloor[slot], s.OnFloor[other]);
                shown[slot] = s.OnFloor[slot].Id;
                shown[other] = s.OnFloor[other].Id;
                break;
            }
        }
    }
}

void MatchEngine::SetPlayerRate(int side, int playerId, const std::string& word) {
    // Every place holds the roster index, so one record serves the floor, the bench
    // and the deep bench alike.
    SideState& s = sides_[side];
    for (int i = 1; i <= s.RosterCount; ++i) {
        if (s.Roster[i].Id != playerId) continue;
        s.Roster[i].SubPattern = word;
        s.Roster[i].Rate = ParseSubRate(word);
    }
}

void MatchEngine::SetRunningChart(int side, const std::array<int, 16>& slots) {
    SideState& s = sides_[side];
    s.DepthChart = slots;
    s.DepthChart[0] = 0;
    auto onFloor = [&s](int rosterIndex) {
        for (int slot = 1; slot <= 5; ++slot)
            if (s.OnFloor[slot].Roster == rosterIndex && s.OnFloor[slot].Id != 0) return true;
        return false;
    };
    std::array<bool, 16> placed{};
    // The bench follows the new chart's second and third strings.
    s.Bench.fill(Place{});
    for (int k = 1; k <= 10; ++k) {
        const int i = s.RosterIndexOf(s.DepthChart[k + 5]);
        if (i == 0 || onFloor(i) || placed[i]) continue;
        s.Bench[k] = Place{i, s.Roster[i].Id};
        placed[i] = true;
    }
    // A starter resting on the bench keeps a bench place, so that the computer can
    // bring him back.
    for (int slot = 1; slot <= 5; ++slot) {
        const int i = s.RosterIndexOf(s.DepthChart[slot]);
        if (i == 0 || onFloor(i) || placed[i]) continue;
        for (int k = 1; k <= 10; ++k) {
            if (s.Bench[k].Id != 0) continue;
            s.Bench[k] = Place{i, s.Roster[i].Id};
            placed[i] = true;
            break;
        }
    }
    // Everyone else not on the floor waits on the deep bench, in roster order.
    s.DeepBench.fill(Place{});
    s.DeepBenchNext = 1;
    for (int i = 1; i <= s.RosterCount; ++i) {
        if (onFloor(i) || placed[i]) continue;
        s.DeepBench[s.DeepBenchNext++] = Place{i, s.Roster[i].Id};
    }
}

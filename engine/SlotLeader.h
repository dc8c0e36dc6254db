#pragma once
#include <algorithm>

// The leader of a contest among the floor slots: the highest score, and of equal
// scores the first slot offered, as a loop that takes the lead only with a higher
// score finds it. Score and slot are packed into one number so that taking the lead
// is a maximum rather than a jump: who leads is a coin toss each time, which no
// processor predicts.
class SlotLeader {
public:
    // Below every score a game makes: with it as the floor, the first slot offered
    // takes the lead whatever its score.
    static constexpr int kNoFloor = -(1 << 27);

    // Nobody leads yet; a slot takes the lead only with a score above `floor`.
    explicit SlotLeader(int floor) : key_(Pack(floor, 0)) {}

    void Offer(int score, int slot) { key_ = std::max(key_, Pack(score, slot)); }

    // The leader's score (the floor while nobody leads) and slot (0 while nobody
    // leads).
    int Score() const { return key_ >> 3; }
    int Slot() const { return 7 - (key_ & 7); }

private:
    // Slots 0 to 7 in the low three bits, the first slot highest.
    static constexpr int Pack(int score, int slot) { return score * 8 + (7 - slot); }
    int key_;
};

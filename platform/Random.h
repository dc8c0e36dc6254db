#pragma once
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <random>

#include "platform/Numeric.h"

// The game's one random generator. Every draw in the game comes from here, so a
// test that pins the seed replays the same careers, seasons and games.
//
// It is the standard's Mersenne Twister (the sequence of std::mt19937 seeded alike),
// kept here rather than taken from <random> for speed: a game draws several
// thousand times, so the state is turned over 624 words at a time and each block
// is tempered and converted to draws in one pass; a draw then only reads the next
// one.
class Random {
public:
    // The standard engine whose sequence this generator gives, declared on 32-bit
    // words: the standard alias uses uint_fast32_t, which is 64 bits here.
    using Engine =
        std::mersenne_twister_engine<std::uint32_t, 32, 624, 397, 31, 0x9908b0dfu, 11, 0xffffffffu,
                                     7, 0x9d2c5680u, 15, 0xefc60000u, 18, 1812433253u>;

    // A single-precision draw in [0, 1), like the classic Rnd. 24 random bits make
    // every float of the form n / 2^24: exactly uniform, never 1. A generator that
    // was never seeded seeds itself from the clock at its first draw.
    float Rnd() {
        if (next_ == kStateSize) [[unlikely]]
            Refill();
        return draws_[next_++];
    }

    // Int(k * Rnd + b): a whole number from b to b + k - 1, computed in single
    // precision as the game's formulas are written. Near the top of the range the
    // single-precision sum can round up to b + k itself (at the top draw
    // Int(2, 1) would give 3); that value is held to the range's last number.
    int Int(float k, float b = 0.0f) {
        const float x = k * Rnd() + b;
        // With k and b not negative (nearly every call, and known when the call is
        // compiled) the sum is not negative either, where the floor is the
        // truncation.
        const int v = k >= 0.0f && b >= 0.0f ? static_cast<int>(x) : FloorToInt(x);
        return k > 0.0f ? std::min(v, CeilToInt(k + b) - 1) : v;
    }

    // Seeds from a high-resolution clock the first time it is called. Many game
    // routines "re-seed" before drawing; restarting the sequence there would hand
    // out identical draws within one clock tick (cloned players), so once the
    // generator is seeded, this keeps the running sequence.
    void Randomize() {
        if (!seeded_) [[unlikely]]
            SeedFromClock();
    }

    // Fixes the sequence (tests, benchmarks). A pinned generator ignores Randomize.
    void Pin(std::uint64_t seed);

private:
    static constexpr int kStateSize = 624;

    void SeedFromClock();
    // The standard's seeding of the engine from a seed sequence.
    void Seed(std::seed_seq& seq);
    // Turns the state over and makes the next block of draws (seeding first if the
    // generator never was).
    void Refill();

    std::array<std::uint32_t, kStateSize> state_{};
    std::array<float, kStateSize> draws_{};
    int next_ = kStateSize;  // the next draw of the block; kStateSize when used up
    bool seeded_ = false;
};

#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>

#include "platform/Numeric.h"

// The game's one random generator. Every draw in the game comes from here, so a
// test that pins the seed replays the same careers, seasons and games.
class Random {
public:
    // The Mersenne Twister of std::mt19937, declared on 32-bit words: the standard
    // alias uses uint_fast32_t, which is 64 bits here and doubles the state for the
    // same sequence. Draws are the hottest call of a game, so they stay inline.
    using Engine =
        std::mersenne_twister_engine<std::uint32_t, 32, 624, 397, 31, 0x9908b0dfu, 11, 0xffffffffu,
                                     7, 0x9d2c5680u, 15, 0xefc60000u, 18, 1812433253u>;

    // A single-precision draw in [0, 1), like the classic Rnd.
    float Rnd() {
        if (!seeded_) [[unlikely]]
            SeedFromClock();
        // 24 random bits make every float of the form n / 2^24: exactly uniform, never 1.
        return static_cast<float>(engine_() >> 8) * (1.0f / 16777216.0f);
    }

    // Int(k * Rnd + b): a whole number from b to b + k - 1, computed in single
    // precision as the game's formulas are written. Near the top of the range the
    // single-precision sum can round up to b + k itself (at the top draw
    // Int(2, 1) would give 3); that value is held to the range's last number.
    int Int(float k, float b = 0.0f) {
        const int v = FloorToInt(k * Rnd() + b);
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
    void SeedFromClock();

    Engine engine_{5489u};
    bool seeded_ = false;
};

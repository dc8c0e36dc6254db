#pragma once
#include <cstdint>
#include <random>

// The game's one random generator. Every draw in the game comes from here, so a
// test that pins the seed replays the same careers, seasons and games.
class Random {
public:
    // A single-precision draw in [0, 1), like the classic Rnd.
    float Rnd();

    // Int(k * Rnd + b): a whole number from b to b + k - 1, computed in single
    // precision as the game's formulas are written.
    int Int(float k, float b = 0.0f);

    // Seeds from a high-resolution clock the first time it is called. Many game
    // routines "re-seed" before drawing; restarting the sequence there would hand
    // out identical draws within one clock tick (cloned players), so once the
    // generator is seeded, this keeps the running sequence.
    void Randomize();

    // Fixes the sequence (tests, benchmarks). A pinned generator ignores Randomize.
    void Pin(std::uint64_t seed);

private:
    std::mt19937 engine_{5489u};
    bool seeded_ = false;
};

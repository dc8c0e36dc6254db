#include "platform/Random.h"

#include <algorithm>
#include <chrono>
#include <cmath>

float Random::Rnd() {
    if (!seeded_) Randomize();
    // 24 random bits make every float of the form n / 2^24: exactly uniform, never 1.
    return static_cast<float>(engine_() >> 8) * (1.0f / 16777216.0f);
}

int Random::Int(float k, float b) {
    const float v = std::floor(k * Rnd() + b);
    return static_cast<int>(k > 0.0f ? std::min(v, std::ceil(k + b) - 1.0f) : v);
}

void Random::Randomize() {
    if (seeded_) return;
    auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    std::seed_seq seq{static_cast<std::uint32_t>(ticks), static_cast<std::uint32_t>(ticks >> 32)};
    engine_.seed(seq);
    seeded_ = true;
}

void Random::Pin(std::uint64_t seed) {
    std::seed_seq seq{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32)};
    engine_.seed(seq);
    seeded_ = true;
}

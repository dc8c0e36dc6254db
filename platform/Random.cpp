#include "platform/Random.h"

#include <chrono>

namespace {
// The 32-bit Mersenne Twister's constants (MT19937).
constexpr int kShift = 397;
constexpr std::uint32_t kUpperBit = 0x80000000u;
constexpr std::uint32_t kLowerBits = 0x7fffffffu;
constexpr std::uint32_t kMatrix = 0x9908b0dfu;

std::uint32_t Twist(std::uint32_t upper, std::uint32_t lower, std::uint32_t far) {
    const std::uint32_t y = (upper & kUpperBit) | (lower & kLowerBits);
    return far ^ (y >> 1) ^ ((0u - (y & 1u)) & kMatrix);
}
}  // namespace

void Random::SeedFromClock() {
    auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    std::seed_seq seq{static_cast<std::uint32_t>(ticks), static_cast<std::uint32_t>(ticks >> 32)};
    Seed(seq);
}

void Random::Pin(std::uint64_t seed) {
    std::seed_seq seq{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32)};
    Seed(seq);
}

void Random::Seed(std::seed_seq& seq) {
    seq.generate(state_.begin(), state_.end());
    // An all-zero state would only ever give zeros: the standard sets its top bit.
    bool zero = (state_[0] & kUpperBit) == 0;
    for (int i = 1; i < kStateSize && zero; ++i) zero = state_[i] == 0;
    if (zero) state_[0] = kUpperBit;
    next_ = kStateSize;
    seeded_ = true;
}

// Twisting and tempering a block are plain loops over 624 words; on processors
// with wider vectors they run eight words at a time (the same integer work, so the
// same draws).
__attribute__((target_clones("avx2", "default"))) void Random::Refill() {
    if (!seeded_) SeedFromClock();
    std::uint32_t* x = state_.data();
    constexpr int n = kStateSize;
    for (int k = 0; k < n - kShift; ++k) x[k] = Twist(x[k], x[k + 1], x[k + kShift]);
    for (int k = n - kShift; k < n - 1; ++k) x[k] = Twist(x[k], x[k + 1], x[k + kShift - n]);
    x[n - 1] = Twist(x[n - 1], x[0], x[kShift - 1]);
    for (int k = 0; k < n; ++k) {
        std::uint32_t z = x[k];
        z ^= z >> 11;
        z ^= (z << 7) & 0x9d2c5680u;
        z ^= (z << 15) & 0xefc60000u;
        z ^= z >> 18;
        // The top 24 bits, below 2^24: exact as a signed int and as a float.
        draws_[k] = static_cast<float>(static_cast<std::int32_t>(z >> 8)) * (1.0f / 16777216.0f);
    }
    next_ = 0;
}

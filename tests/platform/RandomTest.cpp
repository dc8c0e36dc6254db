#include <gtest/gtest.h>

#include "platform/Random.h"

namespace {

// Pinned to 1, the generator's 464,345th draw is its largest value, 1 - 2^-24.
constexpr int kDrawsBeforeTop = 464344;

Random AtTheTopDraw() {
    Random r;
    r.Pin(1);
    for (int i = 0; i < kDrawsBeforeTop; ++i) r.Rnd();
    return r;
}

}  // namespace

TEST(Random, TheTopDrawStaysInsideEveryRange) {
    {
        Random r = AtTheTopDraw();
        ASSERT_EQ(r.Rnd(), 1.0f - 1.0f / 16777216.0f) << "the pinned draw is the top one";
    }
    struct Case {
        float k, b;
        int top;  // b + k - 1
    } cases[] = {
        {2, 1, 2}, {4, 1, 4},     {2, 20, 21}, {64, 1, 64}, {2, 0, 1},
        {6, 1, 6}, {100, 1, 100}, {1, 5, 5},   {28, 7, 34}, {3, 2, 4},
    };
    for (const Case& c : cases) {
        Random r = AtTheTopDraw();
        EXPECT_EQ(r.Int(c.k, c.b), c.top) << "Int(" << c.k << ", " << c.b << ")";
    }
}

// The generator is the standard's Mersenne Twister: the same draws as std::mt19937
// seeded alike, so pinned careers and games replay whatever its word type.
TEST(Random, DrawsTheSequenceOfTheStandardMersenneTwister) {
    Random::Engine fresh;
    for (int i = 1; i < 10000; ++i) fresh();
    EXPECT_EQ(fresh(), 4123659995u) << "the standard's 10000th value";

    // One generator pinned again part-way through a block starts afresh each time.
    Random r;
    for (const std::uint64_t seed : {1ull, 42ull, 0x123456789abcull}) {
        r.Pin(seed);
        std::seed_seq seq{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32)};
        std::mt19937 reference(seq);
        for (int i = 0; i < 5000; ++i)
            ASSERT_EQ(r.Rnd(), static_cast<float>(reference() >> 8) / 16777216.0f)
                << "seed " << seed << " draw " << i;
    }
}

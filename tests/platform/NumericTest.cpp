/*
 * Checks the platform's numeric helpers: half-to-even rounding to whole numbers and to decimals,
 * fast floor and ceiling, the 16-bit CInt range, digit-pattern formatting, the seeded random
 * generator, and CSV reading and quoting. Most tests hold a table of cases, compare each helper
 * result with an expected value or a standard-library reference, and stream the input into the
 * failure message so that the failing row is named.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "platform/Csv.h"
#include "platform/Numeric.h"
#include "platform/Random.h"

#include <sstream>

// Ties go to the even neighbour, so 2.5 gives 2, 3.5 gives 4 and -3.5 gives -4, while 2.4999 and
// 2.5001 round the ordinary way.
TEST(Numeric, RoundsHalfToEven) {
    struct Case {
        double in;
        long long out;
    } cases[] = {{2.5, 2},    {3.5, 4},    {-2.5, -2}, {0.5, 0}, {1.5, 2},
                 {2.4999, 2}, {2.5001, 3}, {-3.5, -4}, {7.0, 7}};
    for (const auto& c : cases) EXPECT_EQ(RoundHalfEven(c.in), c.out) << c.in;
}

// The engine's own floor, ceiling and rounding give what the library's give, at the
// edges as much as in between: whole values, halves, negatives, the last float below
// a whole number, and values past 2^52 (whole already).
TEST(Numeric, FastRoundingMatchesTheLibrary) {
    // The largest entries lie past 2^52, where every double is already whole, so rounding must
    // leave them as they are.
    const double values[] = {0.0,
                             -0.0,
                             0.5,
                             -0.5,
                             1.0,
                             -1.0,
                             2.5,
                             -2.5,
                             3.5,
                             0.999999,
                             -0.999999,
                             1e-300,
                             -1e-300,
                             123456.5,
                             -123456.5,
                             4503599627370497.0,
                             -4503599627370497.0,
                             9007199254740993.0,
                             2147483646.5,
                             -2147483647.5};
    for (double v : values) {
        // std::nearbyint rounds half to even under the default rounding mode, so it is the
        // reference here; floor and ceiling are checked only below 2e9, since casting a larger
        // value to int would overflow.
        EXPECT_EQ(RoundHalfEven(v), static_cast<long long>(std::nearbyint(v))) << v;
        if (std::fabs(v) < 2e9) {
            EXPECT_EQ(FloorToInt(v), static_cast<int>(std::floor(v))) << v;
            EXPECT_EQ(CeilToInt(v), static_cast<int>(std::ceil(v))) << v;
        }
    }
    // Steps of 0.0625 are exact in float, so f never drifts; each point is also tried with its
    // nearest floats on either side, catching results off by one just around a whole number or a
    // half, and ASSERT stops at the first mismatch.
    for (float f = -600.0f; f < 600.0f; f += 0.0625f) {
        for (float g : {f, std::nextafter(f, -1e9f), std::nextafter(f, 1e9f)}) {
            ASSERT_EQ(FloorToInt(g), static_cast<int>(std::floor(g))) << g;
            ASSERT_EQ(CeilToInt(g), static_cast<int>(std::ceil(g))) << g;
            ASSERT_EQ(RoundHalfEven(g), static_cast<long long>(std::nearbyint(g))) << g;
        }
    }
}

TEST(Numeric, RoundsToDecimalsHalfToEven) {
    // 0.125 to two places gives 0.12 because the even neighbour wins the tie.
    EXPECT_DOUBLE_EQ(RoundHalfEven(0.125, 2), 0.12);
    EXPECT_DOUBLE_EQ(RoundHalfEven(0.135, 2), 0.14);
    EXPECT_DOUBLE_EQ(RoundHalfEven(12.25, 1), 12.2);
    EXPECT_DOUBLE_EQ(RoundHalfEven(3.14159, 3), 3.142);
}

TEST(Numeric, CIntOverflowsOutsideSixteenBits) {
    // The range is that of a signed 16-bit integer: 32767.4 rounds back inside it, while 32768.5
    // and -40000 fall outside and throw.
    EXPECT_EQ(CInt(32767.4), 32767);
    EXPECT_EQ(CInt(-32768.0), -32768);
    EXPECT_THROW(CInt(32767.5 + 1), std::overflow_error);
    EXPECT_THROW(CInt(-40000), std::overflow_error);
}

TEST(Numeric, FormatsWithDigitPatterns) {
    struct Case {
        double value;
        const char* pattern;
        const char* text;
    } cases[] = {
        {800, "0,000", "0,800"}, {12500, "0,000", "12,500"}, {1234567, "#,##0", "1,234,567"},
        {0.625, ".000", ".625"}, {0.4567, ".000", ".457"},   {0.6, "0.000", "0.600"},
        {12.34, "0.0", "12.3"},  {3, "0.0", "3.0"},          {0.0312, ".0000", ".0312"},
        {99.5, "0", "100"},      {-1.25, "0.0", "-1.3"},     {0, "0", "0"},
        {2.675, "0.00", "2.68"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatNumber(c.value, c.pattern), c.text) << c.pattern;
}

TEST(Random, PinnedSeedReplaysTheSameDraws) {
    Random a, b;
    a.Pin(99);
    b.Pin(99);
    for (int i = 0; i < 1000; ++i) {
        const float x = a.Rnd();
        ASSERT_EQ(x, b.Rnd());
        ASSERT_GE(x, 0.0f);
        ASSERT_LT(x, 1.0f);
    }
}

TEST(Random, ReseedingNeverRestartsTheSequence) {
    // Routines re-seed before each player they draw; the draws must still differ.
    Random r;
    r.Randomize();
    const float first = r.Rnd();
    r.Randomize();
    const float second = r.Rnd();
    Random pinned;
    pinned.Pin(7);
    const float p1 = pinned.Rnd();
    pinned.Randomize();
    Random again;
    again.Pin(7);
    again.Rnd();
    EXPECT_NE(first, second);
    EXPECT_EQ(pinned.Rnd(), again.Rnd()) << "a pinned generator ignores re-seeding";
    (void)p1;
}

TEST(Random, IntCoversExactlyItsRange) {
    Random r;
    r.Pin(3);
    int seen[6] = {};
    for (int i = 0; i < 6000; ++i) {
        // Over 6000 pinned draws each face should come about 1000 times; requiring more than 800
        // catches a missing or starved face.
        const int v = r.Int(6, 1);  // Int(6 * Rnd + 1): 1..6
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 6);
        ++seen[v - 1];
    }
    for (int n : seen) EXPECT_GT(n, 800);
}

TEST(Csv, ReadsQuotedFields) {
    // Quoted fields keep commas and doubled quotes, a trailing comma yields an empty field, and
    // rows end at CRLF or LF.
    std::istringstream in("a,\"b, c\",\"say \"\"hi\"\"\",\r\nnext,2\n");
    std::vector<std::string> f;
    ASSERT_TRUE(ReadCsvRow(in, f));
    EXPECT_EQ(f, (std::vector<std::string>{"a", "b, c", "say \"hi\"", ""}));
    ASSERT_TRUE(ReadCsvRow(in, f));
    EXPECT_EQ(f, (std::vector<std::string>{"next", "2"}));
    EXPECT_FALSE(ReadCsvRow(in, f));
    EXPECT_EQ(CsvField("a \"b\", c"), "\"a \"\"b\"\", c\"");
}

#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// Rounds to the nearest whole number, an exact half to the even neighbour
// (2.5 -> 2, 3.5 -> 4, -2.5 -> -2): the game's rule whenever a real value is
// stored into a whole-number variable or column. Inline, and without a library
// call: a game rounds several hundred times. Adding and taking away 2^52 leaves
// the nearest whole number, ties to even, as the default rounding mode makes it;
// a value that large is whole already.
inline std::int64_t RoundHalfEven(double value) {
    constexpr double kWhole = 4503599627370496.0;  // 2^52
    if (value >= 0)
        return static_cast<std::int64_t>(value < kWhole ? (value + kWhole) - kWhole : value);
    return static_cast<std::int64_t>(value > -kWhole ? (value - kWhole) + kWhole : value);
}

// The whole number at or below (FloorToInt) or at or above (CeilToInt) a value in
// the range of int, as std::floor and std::ceil give it, without their long
// expansion on processors that lack a rounding instruction: the engine floors
// every draw it makes.
template <typename Real>
inline int FloorToInt(Real value) {
    const int whole = static_cast<int>(value);  // towards zero
    return whole - (static_cast<Real>(whole) > value ? 1 : 0);
}
template <typename Real>
inline int CeilToInt(Real value) {
    const int whole = static_cast<int>(value);
    return whole + (static_cast<Real>(whole) < value ? 1 : 0);
}

// Rounds to a number of decimals, an exact half to the even neighbour.
double RoundHalfEven(double value, int decimals);

// A real value stored into a 16-bit game integer: rounded half to even, and an
// error (std::overflow_error) outside -32768..32767.
std::int16_t CInt(double value);

// Formats a number with a digit pattern such as "0", "0.0", ".000", "0.000",
// "0,000" or "#,##0": '0' forces a digit, '#' shows one only when needed, a ','
// in the whole part turns on thousands separators, and the zeros after the point
// give the number of decimals. 800 with "0,000" gives "0,800"; 0.625 with ".000"
// gives ".625". The last decimal is rounded half away from zero.
std::string FormatNumber(double value, std::string_view pattern);

// Trims spaces at both ends.
std::string Trim(std::string_view text);

// A number rounded half to even to one decimal and always shown with it: 12.25
// gives "12.2", 7 gives "7.0".
std::string OneDecimal(double value);

// A number in general form: up to 15 significant digits, no grouping, no trailing
// zeros, a decimal point only when there is a fraction (52.3, 490, 0).
std::string GeneralNumber(double value);

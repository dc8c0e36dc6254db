/*
 * Rounding and number-to-text helpers used wherever a real value is stored or shown.
 */
#include "platform/Numeric.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

double RoundHalfEven(double value, int decimals) {
    // Scale through the decimal text of the value so that 2.675 (really 2.67499...)
    // and 0.125 round as the digits read, not as their binary neighbours.
    const double scale = std::pow(10.0, decimals);
    const double scaled = value * scale;
    // When the value is not a tie, this gives the nearest whole number in the default rounding
    // mode.
    const double nearest = std::nearbyint(scaled);
    // A tie is a fraction within 1e-9 of one half, and it goes to the even neighbour of floor. For
    // 0.125 at 2 decimals, 12.5 gives 12, which is 0.12. For -2.5, floor is -3, which is odd, so
    // the result is -2.
    if (std::fabs(std::fabs(scaled - std::trunc(scaled)) - 0.5) < 1e-9) {
        const double lower = std::floor(scaled);
        const double even = std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
        return even / scale;
    }
    return nearest / scale;
}

// The range is checked on the 64-bit result before narrowing: 32767.5 rounds to 32768 and throws,
// while 32766.5 gives 32766.
std::int16_t CInt(double value) {
    const std::int64_t rounded = RoundHalfEven(value);
    if (rounded < INT16_MIN || rounded > INT16_MAX) throw std::overflow_error("Overflow");
    return static_cast<std::int16_t>(rounded);
}

std::string FormatNumber(double value, std::string_view pattern) {
    const auto point = pattern.find('.');
    const std::string_view whole = pattern.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view{} : pattern.substr(point + 1);

    // A '#' after the point counts as a decimal just like '0', so that digit is always shown.
    int decimals = 0;
    for (char c : fraction)
        if (c == '0' || c == '#') ++decimals;
    // A '#' in the whole part adds no forced digit.
    int minWholeDigits = 0;
    bool thousands = false;
    for (char c : whole) {
        if (c == '0') ++minWholeDigits;
        if (c == ',') thousands = true;
    }

    const bool negative = value < 0;
    const double scale = std::pow(10.0, decimals);
    // Half away from zero, with a small nudge for binary representation (0.625 is exact,
    // 0.4565 is not), the way a formatted display rounds.
    const double scaled = std::floor(std::fabs(value) * scale + 0.5 + 1e-9);
    const auto units = static_cast<long long>(scaled);
    const long long wholePart = units / static_cast<long long>(scale);
    const long long fractionPart = units % static_cast<long long>(scale);

    // A zero whole part gives no digits unless '0's force them, so 0.625 with ".000" gives ".625".
    // For 800 with "0,000", "800" is padded to "0800" and then grouped to "0,800".
    std::string digits = wholePart == 0 ? std::string{} : std::to_string(wholePart);
    while (static_cast<int>(digits.size()) < minWholeDigits) digits.insert(digits.begin(), '0');
    if (thousands) {
        for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(i, ",");
    }

    // No minus sign is shown when the value rounds to zero: -0.004 with "0.00" gives "0.00".
    std::string out = negative && units != 0 ? "-" : "";
    out += digits;
    if (decimals > 0) {
        std::string frac = std::to_string(fractionPart);
        while (static_cast<int>(frac.size()) < decimals) frac.insert(frac.begin(), '0');
        out += '.';
        out += frac;
    }
    // A pattern with no forced digit, such as "#", formats 0 as an empty string, so it is replaced
    // by "0".
    if (out.empty() || out == "-") out = "0";
    return out;
}

std::string Trim(std::string_view text) {
    // Only spaces are trimmed, not tabs or line breaks.
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

// The value is rounded half to even first, so the half-away rounding in FormatNumber finds nothing
// left to round: 12.25 becomes 122.5, a tie, then 122, shown as "12.2".
std::string OneDecimal(double value) {
    return FormatNumber(RoundHalfEven(value, 1), "0.0");
}

std::string GeneralNumber(double value) {
    // Negative zero also compares equal to 0, so it is returned as "0".
    if (value == 0) return "0";  // and never "-0"
    char text[32];
    std::snprintf(text, sizeof text, "%.15g", value);
    return text;
}

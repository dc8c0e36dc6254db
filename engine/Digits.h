#pragma once
#include <array>
#include <charconv>
#include <cstring>

// Figures written straight into fixed-column text (the game log, the box score),
// without general formatting: the small numbers a game shows from a table of digit
// pairs, any other through the standard conversion.

// "00" to "99", two characters each.
inline constexpr auto kTwoDigits = [] {
    std::array<char, 200> digits{};
    for (int i = 0; i < 100; ++i) {
        digits[2 * i] = static_cast<char>('0' + i / 10);
        digits[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return digits;
}();

// 0 to 99 as two digits at `p`.
inline void PutTwoDigits(char* p, int value) {
    std::memcpy(p, &kTwoDigits[2 * value], 2);
}

// Any number, as few digits as it takes, never past `end`.
[[gnu::noinline]] inline char* PutAnyNumber(char* p, char* end, int value) {
    return std::to_chars(p, end, value).ptr;
}

// A number at `p`, as few digits as it takes, never past `end`; answers its end.
inline char* PutNumber(char* p, char* end, int value) {
    if (value >= 0 && value < 1000 && end - p >= 3) {
        if (value < 10) {
            *p = static_cast<char>('0' + value);
            return p + 1;
        }
        if (value >= 100) {
            *p++ = static_cast<char>('0' + value / 100);
            value %= 100;
        }
        PutTwoDigits(p, value);
        return p + 2;
    }
    return PutAnyNumber(p, end, value);
}

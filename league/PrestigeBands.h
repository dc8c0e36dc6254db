#pragma once
#include <string_view>

// What a school's prestige means to a new coach: a word for the school, what the
// school expects of him, and the expectations code his HeadCoach row keeps (1, the
// highest hopes, to 7).
struct PrestigeBand {
    double above;  // the band holds prestige greater than this
    std::string_view word;
    std::string_view expectations;
    int code;
};

// The band of a prestige, tested from the top.
const PrestigeBand& FindPrestigeBand(double prestige);

// The homecourt advantage's letter: three parts prestige to one part team rating
// above 430, rounded half to even; above 72 "A", above 62 "B", above 50 "C", above
// 39 "D", else "F". Each caller first adjusts the rating by its own rule.
const char* HomecourtLetter(double prestige, int rating);

// The homecourt letter of a school, a negative team rating counting as 430.
const char* HomecourtGrade(double prestige, int teamRating);

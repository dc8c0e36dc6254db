#pragma once
#include <string>

// How long an injured player is out, from his weeks still to heal: whole months
// once he is out four weeks or more, a range where the weeks leave a remainder.
// 0 "one week", 2 "2-3 weeks", 4 and 5 "1 month", 6 "1-2 months", 8 "2 months".
std::string InjuryTimeOut(int timeInjured);

// The injury list's wording: "Out 2-3 weeks".
std::string InjuryListTimeOut(int timeInjured);

// The player card's wording, written right after the injury's name:
// ", out 2-3 weeks".
std::string InjuryCardTimeOut(int timeInjured);

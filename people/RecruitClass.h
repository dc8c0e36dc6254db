#pragma once

class Game;

// The season's year turns at the close of this week.
inline constexpr int kYearTurnsAtClose = 6;

// This season's class of recruits: those with no bar (InEligible 0) and the junior-college
// recruits whose year is the one of this season's signing run. A junior-college year is the
// CurrentYear at End Season when he may sign; since the year turns at the close of week 6,
// that is the current year from then until the season's end, and the next one before it.
int RecruitSigningYear(const Game& game);
inline bool IsEligibleRecruit(int inEligible, int signingYear) {
    return inEligible == 0 || inEligible == signingYear;
}

// The same rule over the Recruit table; bind RecruitSigningYear to its one parameter.
inline constexpr const char* kInThisClass = "(Recruit.InEligible = 0 OR Recruit.InEligible = ?)";

#pragma once
#include <array>
#include <string>

class Game;

// What the head coach review window shows: his career counters, his rating as a
// letter and what his board thinks of his job, one label and one value a line.

inline constexpr int kCoachReviewLines = 16;

struct CoachReviewLine {
    const char* label;
    std::string value;  // empty when there is nothing to show
    bool bold = false;
};

struct CoachReviewSheet {
    std::string caption;
    std::array<CoachReviewLine, kCoachReviewLines> lines;
};

// "A" above 75, "B" above 60, "C" above 35, "D" above 10, else "F" (no rating yet too).
std::string RatingLetter(double rating);

// A win share and the record: 100 and 50 give "0.667 (100-50)"; nothing without games.
std::string RecordText(int wins, int losses);

// The board's opinion by the school's expectations (1 the highest), the coach's
// strikes and the prestige trend; empty when no line fits (a flat trend with strikes,
// or expectations below 1).
std::string BoardOpinion(int expectations, int strikes, double prestigeChange);

// The sheet of the player's coach (`school` as the game names it, "Fired-" included);
// only the labels when he has no row.
CoachReviewSheet BuildCoachReview(Game& game, const std::string& school);

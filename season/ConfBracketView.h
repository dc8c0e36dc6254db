#pragma once
#include <array>
#include <string>
#include <vector>

#include "season/ConfTourney.h"

class Game;

// Where a bracket box stands in the conference bracket window, in twips: its name box
// and the score box beside it (the champion's box has no score).
struct ConfBoxPlace {
    int nameLeft, top, scoreLeft;
};
// Indexed by box 1..27 (0 unused).
extern const std::array<ConfBoxPlace, kConfBoxes + 1> kConfBoxPlaces;

// The first-round games i = 8..13: between boxes 16 - i and i + 1, the winner to box
// 7 + i. A game not played for a school count gives its higher seed a bye to box 7 + i.
inline constexpr int kFirstConfGame = 8;
inline constexpr int kLastConfGame = 13;
inline constexpr int ConfGameHigh(int i) {
    return 16 - i;
}
inline constexpr int ConfGameLow(int i) {
    return i + 1;
}
inline constexpr int ConfGameWinnerBox(int i) {
    return 7 + i;
}

// What one box shows.
struct ConfBoxView {
    std::string Name;
    std::string Score;  // empty: the score box is hidden
    bool Shown = true;
    bool Bold = false;
};

// One drawing of a conference's tournament.
struct ConfBracketView {
    std::string Caption;
    int LeagueSize = 0;
    std::array<ConfBoxView, kConfBoxes + 1> Boxes{};  // 1..27
    // Indexed by first-round game i (8..13): played for this school count (its
    // connector and the two seed numbers shown), or a bye (the bye label shown).
    std::array<bool, kLastConfGame + 1> GamePlayed{};
};

// The bracket of a school count (8 to 14) from the stored rows.
ConfBracketView MakeConfBracketView(const ConfBracket& bracket, int leagueSize);

// The conference's bracket as stored, for its own school count.
ConfBracketView BuildConfBracketView(Game& game, const std::string& conference);

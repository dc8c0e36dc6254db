#pragma once
#include <array>
#include <string>
#include <string_view>

class Game;

// The preseason tournaments' bracket: boxes 1..8 the seeds, 9..12 the quarter-final
// winners, 13 and 14 the semi-final winners, 15 the champion.
inline constexpr int kPreSeedBoxes = 8;
inline constexpr int kPreScoredBoxes = 14;
inline constexpr int kPreChampionBox = 15;

// What one box shows: the school, its score from that box (empty until its game is
// played, the score box then hidden) and bold for the game's winner.
struct PreBoxView {
    std::string Name;
    std::string Score;
    bool Bold = false;
};

struct PreBracketView {
    std::string Caption;
    std::array<PreBoxView, kPreChampionBox + 1> Boxes{};  // 1..15
};

// One tournament drawn from its entrants and its decided games: the seeds by seed,
// then in game order each game's winner into the next box from 9 on (an unplayed game
// leaves its box empty), then every school's score and bold from the game it played
// from its box. Every draw starts from empty boxes, so nothing of another tournament
// stays.
PreBracketView BuildPreBracketView(Game& game, std::string_view tournament);

#pragma once
#include <string_view>

// The phrase sets of the play-by-play.
enum class PlayTextKind {
    HitsFoul,
    Miss,
    Hits,
    ShootFoul,
    Block,
    NonShootFoul,
    Pass,
    Pass2,
    Travel
};

// The phrase for a draw r (1 to 12) of a kind, at a shot distance in feet (read by
// the three shot kinds only). The phrases ending in "By ", "by " or "from " expect
// the other player's name after them; the made-shot phrases end in "(" and expect
// the points and ")". "Pass2" is the passer's sentence (his name goes before it).
// The charge (band D of "Travel") is "knocks over the defender. ", the defender's
// name and " takes the Charge!", and it books a foul on the ball handler.
std::string_view PlayTextFor(PlayTextKind kind, int distance, int r);

// True when the draw r of "Travel" is the charge.
bool IsChargeDraw(int r);

inline constexpr std::string_view kChargeTail = " takes the Charge!";

#pragma once
#include <stdexcept>
#include <string_view>

#include "people/PlayerRecord.h"

class Game;

// Raised when a batch asks for a player while every position already holds its cap:
// there is no position left to give him.
class PositionsFullError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Which table of positions and heights a creator draws from.
enum class Physique { League, Background };

// Draws the player's position and height, never a position whose count in
// game.PosCount has reached `cap` (a full position sends him to the center first,
// then PF, SF, SG and PG), and runs that position's template with the quality word.
void DrawPositionAndRatings(Game& game, Physique physique, int cap, PlayerRecord& record,
                            std::string_view quality);

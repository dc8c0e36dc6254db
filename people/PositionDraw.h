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

// One batch of created players and its position counters: game.PosCount is cleared
// when the batch starts and again when it ends (however it ends), so the next
// creation, such as a single walk-on with a cap of one, never inherits a full count.
class PositionBatch {
public:
    explicit PositionBatch(Game& game);
    ~PositionBatch();
    PositionBatch(const PositionBatch&) = delete;
    PositionBatch& operator=(const PositionBatch&) = delete;

private:
    Game& game_;
};

// Which table of positions and heights a creator draws from.
enum class Physique { League, Background };

// Draws the player's position and height, never a position whose count in
// game.PosCount has reached `cap` (a full position sends him to the center first,
// then PF, SF, SG and PG), and runs that position's template with the quality word.
void DrawPositionAndRatings(Game& game, Physique physique, int cap, PlayerRecord& record,
                            std::string_view quality);

#pragma once
#include <string_view>

#include "people/PlayerRecord.h"

class Game;

// The position templates turn a drawn position, height (inches) and quality word
// into a new player's base ratings: each sets the position, the height text and the
// same nineteen ratings, and adds 1 to its position's counter in game.PosCount.
// A quality word other than "Exc", "Good", "Average" or "Poor" leaves the quality
// ratings as the record holds them.
void SetPGRatings(Game& game, int height, PlayerRecord& record, std::string_view quality);
void SetSGRatings(Game& game, int height, PlayerRecord& record, std::string_view quality);
void SetSFRatings(Game& game, int height, PlayerRecord& record, std::string_view quality);
void SetPFRatings(Game& game, int height, PlayerRecord& record, std::string_view quality);
void SetCRatings(Game& game, int height, PlayerRecord& record, std::string_view quality);

// The template of a position code (1 to 5).
void SetPositionRatings(Game& game, int position, int height, PlayerRecord& record,
                        std::string_view quality);

// Adds 1 to a position's counter of the current batch; an overflow error past 32767.
void CountPosition(Game& game, int position);

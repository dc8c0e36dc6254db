#pragma once

class Game;

// The Config row's id counters and stage, between the row and the game's mirrors.
// Reads NextId, NumRecruits and Stage into NextPlayerId, RecruitCounter and
// CurrentStage; a recruit counter above 20000 starts again at 1.
void LoadConfig(Game& game);

// Writes NextPlayerId and RecruitCounter back into the row (when it exists).
void SaveConfigIds(Game& game);

// Hands out the next player id and advances the counter. After the counter has
// wrapped, an id still held by a player, a background player, a recruit or a
// statistics row is skipped: a new player must never inherit an old one's history.
int TakeNextPlayerId(Game& game);

// The counter wraps back to 1 when it passes this bound at the season roll-over.
inline constexpr int kMaxPlayerId = 25000;
inline constexpr int kMaxRecruitCounter = 20000;
inline constexpr int kMaxGameNo = 20000;

#pragma once

class Game;

// The record books: one Records row per league school, per played league and one
// for the nation. Creating them adds a row (only its Type set) for every book that
// has none yet, so books already present, with their records, stay as they are and
// are never doubled.
void InitRecords(Game& game);

// The Type of the nation's book.
inline constexpr const char* kNationalRecords = "National";

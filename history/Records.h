#pragma once

class Game;

// The record books: one Records row per league school, per played league and one
// for the nation. Creating them adds a row (only its Type set) for every book that
// has none yet, so books already present, with their records, stay as they are and
// are never doubled.
void InitRecords(Game& game);

// The Type of the nation's book.
inline constexpr const char* kNationalRecords = "National";

// The books are cumulative: a record changes only when a figure beats it strictly,
// so an equal figure keeps its holder and a second update of one season changes
// nothing. Among players with the same best figure the lower player id holds it.

// The season's update of every book: the schools' books (one progress step each),
// the leagues' books (one step each), then the nation's book from all of them.
// Runs in the caller's transaction; the season's and the careers' statistics must
// already be saved.
void UpdateRecords(Game& game);

// The books of one kind, each from the players of its school or of its league.
enum class RecordGroup { Schools, Conferences };
void UpdateGroupRecords(Game& game, RecordGroup group);

// The nation's book: the best of every book, each record with its holder, school
// and year as that book has them.
void UpdateNationalRecords(Game& game);

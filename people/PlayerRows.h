#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <variant>

#include "people/PlayerRecord.h"

class Game;
class Recordset;

// A field of the player record: one column of the Player row holds it.
using PlayerField =
    std::variant<std::int16_t PlayerRecord::*, double PlayerRecord::*, std::string PlayerRecord::*>;

// Which rows the writers store a column in. SubPattern is never written by them:
// the coach sets it, and only the readers take it from the row.
enum class StoredIn { PlayerAndScrub, PlayerOnly, Neither };

struct PlayerColumn {
    const char* name;
    PlayerField field;
    StoredIn storedIn;
};

// The columns of the Player row, each with the field of the record it holds, in the
// order the writers store them. The writers store from it and every reader of a
// player's row into a record (or into the engine's roster) names its columns by it.
std::span<const PlayerColumn> PlayerColumns();

// The column that holds a field of the record.
const char* PlayerColumnName(PlayerField field);

// Reads the given fields of the record from the same-named columns of the current
// row; the other fields are left as they are.
void ReadPlayerFields(const Recordset& row, std::span<const PlayerField> fields,
                      PlayerRecord& record);

// The row writers: they store a record as it is, computing nothing on the way.

// A new Player row (52 columns). Redshirt, Suspended, Inactive, InjuryUpdate and
// SubPattern keep the table's defaults. A second row with the same Id is refused
// by the table's key.
void SavePlayer(Game& game, const PlayerRecord& record);

// An empty PlayerStats row for the player's Id, unless he already has one.
void AddPlayerStatsRow(Game& game, const PlayerRecord& record);

// The Recruit row of the recruit's Id, added or rewritten (14 columns). A rewrite
// keeps TeamChoice, InEligible, TestScore, RankPoints, PosRank and Top50Rank.
void SaveRecruit(Game& game, const RecruitRecord& recruit);

// A new ScrubPlayer row (35 columns): a background player keeps no home town, high
// school, NBA flag, preferences, GPA, letters or ScoutOverall.
void SaveScrubPlayer(Game& game, const PlayerRecord& record);

/*
 * Reads and writes the Config row through the game's database and copies its values into Game's
 * mirror fields, and checks a row before a saved career is used. The writes are limited to
 * IdConfig = 0, so they change nothing when that row is absent. Player ids come from a counter
 * that wraps at INT16_MAX. TakeNextPlayerId queries the database for each candidate, while
 * PlayerIdBook loads the used ids once into a bitmap. Both walk through TakeFreeId, which advances
 * game.NextPlayerId; SaveConfigIds then stores that value.
 */
#include "league/Config.h"

#include <cstdint>
#include <stdexcept>
#include <string>

#include "league/SeasonCalendar.h"
#include "platform/Game.h"
#include "platform/Numeric.h"
#include "platform/db/Recordset.h"

void LoadConfig(Game& game) {
    // This query has no IdConfig filter and reads whichever row comes first.
    Recordset rs = game.Db().Query("SELECT NextId, NumRecruits, Stage, CurrYear FROM Config");
    // With no row at all the three mirrors keep their values.
    if (!rs.Eof()) {
        game.NextPlayerId = CInt(rs["NextId"].AsDouble());
        game.RecruitCounter = CInt(rs["NumRecruits"].AsDouble());
        game.CurrentStage = rs["Stage"].AsText();
    }
    // This runs even when no row was read: 20001 becomes 1, and 20000 is kept.
    if (game.RecruitCounter > kMaxRecruitCounter) game.RecruitCounter = 1;
}

bool LoadCalendar(Game& game, bool withOptions) {
    Recordset rs = game.Db().Query(
        "SELECT CurrWeek, CurrDay, CurrYear, NumPlayers, PlayByPlay, Autosave, SimSpeed, Stage "
        "FROM Config WHERE IdConfig = 0");
    // Returns before touching any mirror, so a missing row leaves the calendar as it was.
    if (rs.Eof()) return false;
    game.CurrentWeek = rs["CurrWeek"].AsInt32();
    game.CurrentDayName = rs["CurrDay"].AsText();
    game.CurrentYear = rs["CurrYear"].AsInt32();
    if (withOptions) {
        // NumPlayers holds the box-score option; anything but 0 or 1 reads as off.
        game.OptSaveBoxScores = rs["NumPlayers"].AsInt32();
        if (game.OptSaveBoxScores > 1) game.OptSaveBoxScores = 0;
        game.OptPlayByPlay = rs["PlayByPlay"].AsInt32();
        game.OptAutosave = rs["Autosave"].AsInt32();
        game.OptSimSpeed = rs["SimSpeed"].AsInt32();
        game.CurrentStage = rs["Stage"].AsText();
    }
    return true;
}

bool HasConfigRow(Database& db) {
    return !db.Query("SELECT SimSpeed FROM Config WHERE IdConfig = 0").Eof();
}

bool CheckConfigRow(Database& db) {
    // Exactly one row in the whole table: two rows fail even if one of them is IdConfig 0.
    if (db.Scalar("SELECT count(*) FROM Config").AsInt() != 1) return false;
    Recordset rs = db.Query(
        "SELECT Stage, CurrDay, CurrWeek, CurrYear, NextId, NumRecruits, NumPlayers, MaxGameNo, "
        "SimSpeed, PlayByPlay, Autosave FROM Config WHERE IdConfig = 0");
    if (rs.Eof()) return false;
    // Every field after the two texts holds a whole number.
    for (int field = 2; field < rs.FieldCount(); ++field)
        if (!rs[field].IsInteger()) return false;
    // CurrDay must be text here; Stage is checked for text in the final expression.
    if (!rs["CurrDay"].IsText()) return false;

    // Values are read as 64-bit, so a stored number too large for int still fails its range test
    // instead of wrapping, for example MaxGameNo above INT32_MAX.
    auto within = [&](const char* field, std::int64_t low, std::int64_t high) {
        const std::int64_t v = rs[field].AsInt();
        return v >= low && v <= high;
    };
    // The week is known to fit before it is looked up.
    const Value stageValue = rs["Stage"];
    return stageValue.IsText() && within("CurrWeek", 1, kSeasonOverWeek) &&
           IsStagePlace(stageValue.AsText(), static_cast<int>(rs["CurrWeek"].AsInt()),
                        rs["CurrDay"].AsText()) &&
           within("CurrYear", kFirstCareerYear, kLastCareerYear) &&
           within("NextId", 0, INT16_MAX) && within("NumRecruits", 0, INT16_MAX) &&
           within("MaxGameNo", 0, INT32_MAX) && within("SimSpeed", kMinSimSpeed, kMaxSimSpeed) &&
           within("PlayByPlay", 0, 1) && within("Autosave", 0, 1) && within("NumPlayers", 0, 1);
}

void SaveConfigIds(Game& game) {
    // Both counters are narrowed to int for binding. With no IdConfig 0 row, no row is updated.
    game.Db().Execute("UPDATE Config SET NextId = ?, NumRecruits = ? WHERE IdConfig = 0",
                      {static_cast<int>(game.NextPlayerId), static_cast<int>(game.RecruitCounter)});
}

namespace {

// The counter's walk: the next id from NextPlayerId on that `inUse` does not hold,
// wrapping from INT16_MAX to 1.
template <typename InUse>
int TakeFreeId(Game& game, InUse inUse) {
    // Up to INT16_MAX + 1 candidates are tried, which covers every id from 1 to INT16_MAX, before
    // giving up.
    for (int tries = 0; tries <= INT16_MAX; ++tries) {
        // A counter at 0 or below starts at 1, so the walk never offers 0 or a negative id.
        if (game.NextPlayerId < 1) game.NextPlayerId = 1;
        const int id = game.NextPlayerId;
        // The counter moves past each candidate before it is tested, so a taken id is not offered
        // again. 32767 is followed by 1, and the cast keeps the value because id + 1 is at most
        // INT16_MAX.
        game.NextPlayerId = id >= INT16_MAX ? 1 : static_cast<std::int16_t>(id + 1);
        if (!inUse(id)) return id;
    }
    throw std::overflow_error("No free player id");
}

}  // namespace

int TakeNextPlayerId(Game& game) {
    Database& db = game.Db();
    return TakeFreeId(game, [&](int id) {
        // One query per candidate over six tables. PlayerYearStats holds the id as text, so the
        // number is cast to text first: 7 matches '7' but not '07'.
        return db.Scalar(
                     "SELECT EXISTS(SELECT 1 FROM Player WHERE Id = ?1) "
                     "OR EXISTS(SELECT 1 FROM ScrubPlayer WHERE Id = ?1) "
                     "OR EXISTS(SELECT 1 FROM Recruit WHERE Id = ?1) "
                     "OR EXISTS(SELECT 1 FROM PlayerStats WHERE Id = ?1) "
                     "OR EXISTS(SELECT 1 FROM CareerPlayerStats WHERE Id = ?1) "
                     "OR EXISTS(SELECT 1 FROM PlayerYearStats WHERE PlayerId = CAST(?1 AS TEXT))",
                     {id})
                   .AsInt() != 0;
    });
}

// One flag per id from 0 to INT16_MAX. Index 0 is never handed out, because TakeFreeId starts at
// 1.
PlayerIdBook::PlayerIdBook(Database& db) : used_(INT16_MAX + 1, false) {
    const auto mark = [&](std::int64_t id) {
        // Ids outside the bitmap are ignored; TakeFreeId cannot offer them anyway.
        if (id >= 0 && id <= INT16_MAX) used_[static_cast<std::size_t>(id)] = true;
    };
    db.ForEach(
        "SELECT Id FROM Player UNION ALL SELECT Id FROM ScrubPlayer UNION ALL "
        "SELECT Id FROM Recruit UNION ALL SELECT Id FROM PlayerStats UNION ALL "
        "SELECT Id FROM CareerPlayerStats",
        {}, [&](const RowView& r) { mark(r.Int(0)); });
    // The yearly lines name their player in text: only the id's own spelling is his.
    db.ForEach("SELECT DISTINCT PlayerId FROM PlayerYearStats WHERE PlayerId IS NOT NULL", {},
               [&](const RowView& r) {
                   const std::string text = r.Text(0);
                   // One to five digits with no leading zero (except "0" itself): these are the
                   // spellings the text cast in TakeNextPlayerId would match. "012" and "7a" are
                   // not marked. Five digits can exceed INT16_MAX, for example "99999", which mark
                   // then drops; std::stoll cannot overflow on five digits.
                   const bool digits = !text.empty() && text.size() <= 5 &&
                                       text.find_first_not_of("0123456789") == std::string::npos &&
                                       (text.size() == 1 || text[0] != '0');
                   if (digits) mark(std::stoll(text));
               });
}

int PlayerIdBook::Take(Game& game) {
    // Only the bitmap is consulted: ids added to the database by other code after construction are
    // not seen.
    const int id = TakeFreeId(game, [&](int candidate) {
        return static_cast<bool>(used_[static_cast<std::size_t>(candidate)]);
    });
    // Marking the id means a later Take in the same run skips it, even after the counter wraps
    // back to it.
    used_[static_cast<std::size_t>(id)] = true;
    return id;
}

void SaveCalendar(Game& game) {
    game.Db().Execute(
        "UPDATE Config SET CurrWeek = ?, CurrDay = ?, CurrYear = ? WHERE IdConfig = 0",
        {game.CurrentWeek, game.CurrentDayName, game.CurrentYear});
}

void SaveDayAndWeek(Game& game) {
    game.Db().Execute("UPDATE Config SET CurrDay = ?, CurrWeek = ? WHERE IdConfig = 0",
                      {game.CurrentDayName, game.CurrentWeek});
}

void SaveStage(Game& game, std::string_view stage) {
    game.CurrentStage = std::string(stage);
    game.Db().Execute("UPDATE Config SET Stage = ? WHERE IdConfig = 0", {game.CurrentStage});
}

void SaveOptions(Game& game) {
    game.Db().Execute(
        "UPDATE Config SET PlayByPlay = ?, Autosave = ?, NumPlayers = ?, SimSpeed = ? "
        "WHERE IdConfig = 0",
        {game.OptPlayByPlay, game.OptAutosave, game.OptSaveBoxScores, game.OptSimSpeed});
}

void StartCalendar(Database& db) {
    // The year is left as it is.
    db.Execute("UPDATE Config SET CurrWeek = 1, CurrDay = 'Thursday' WHERE IdConfig = 0");
}

void ResetConfigForNewLeague(Database& db) {
    // NextId 1 makes the next id taken start from 1 again. NumRecruits is reset separately, by
    // ResetRecruitCounter.
    db.Execute(
        "UPDATE Config SET NumPlayers = 0, NextId = 1, CurrWeek = 1, CurrDay = 'Thursday', "
        "CurrYear = 2001, Stage = 'Post Training', MaxGameNo = 0 WHERE IdConfig = 0");
}

void ResetRecruitCounter(Database& db) {
    db.Execute("UPDATE Config SET NumRecruits = 0 WHERE IdConfig = 0");
}

void LoadGameCounter(Game& game, bool restartAboveMax) {
    Recordset rs = game.Db().Query("SELECT MaxGameNo FROM Config WHERE IdConfig = 0");
    // With no row, GameCounter keeps its value.
    if (rs.Eof()) return;
    const int stored = rs["MaxGameNo"].AsInt32();
    // With restartAboveMax, a stored 20001 gives 1 and 20000 is kept. Without it, any stored value
    // is kept.
    game.GameCounter = restartAboveMax && stored > kMaxGameNo ? 1 : stored;
}

void StoreGameCounter(Game& game) {
    game.Db().Execute("UPDATE Config SET MaxGameNo = ? WHERE IdConfig = 0", {game.GameCounter});
}

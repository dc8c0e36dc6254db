/*
 * Turns one school's database row into the seven display values of a SchoolSnapshot; the source
 * picks both the table and which prestige column is read, and a prestige band supplies the last
 * three values.
 */
#include "league/SchoolSnapshot.h"

#include "league/PrestigeBands.h"
#include "platform/Numeric.h"
#include "platform/db/Recordset.h"

std::optional<SchoolSnapshot> LoadSchoolSnapshot(Database& db, SnapshotSource source,
                                                 std::string_view school) {
    Recordset rs =
        source == SnapshotSource::Template
            ? db.Query(
                  "SELECT Location, State, Population, ArenaCapacity, Colors, Prestige "
                  "FROM LowLeagueSetup WHERE SchoolName = ?",
                  {school})
            : db.Query(
                  "SELECT Location, State, Population, ArenaCapacity, Colors, InitialPrestige "
                  "FROM Team WHERE SchoolName = ?",
                  {school});
    if (rs.Eof()) return std::nullopt;
    SchoolSnapshot s;
    s.values[0] = rs[0].AsText() + ", " + rs[1].AsText();
    s.values[1] = FormatNumber(rs[2].AsDouble(), "0,000");
    s.values[2] = FormatNumber(rs[3].AsDouble(), "0,000");
    s.values[3] = rs[4].AsText();
    // The prestige maps to a band whose word, expectations text and code fill rows five to seven;
    // the code is kept as a number too.
    const PrestigeBand& band = FindPrestigeBand(rs[5].AsDouble());
    s.values[4] = band.word;
    s.values[5] = band.expectations;
    s.values[6] = std::to_string(band.code);
    s.expectationsCode = band.code;
    return s;
}

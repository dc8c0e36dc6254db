/*
 * Detects and applies three layout upgrades to a saved file: the older layout, award averages
 * stored as text, and columns added later. Each upgrade rebuilds a table the same way. It creates
 * a copy named after the table plus "Upgrade" from the current definition, moves the rows across,
 * drops the original, renames the copy and recreates the indexes. UpgradeLayout runs the three
 * steps in one transaction, and NeedsLayoutUpgrade asks the same three questions.
 * ApplyLeagueDataFixes separately rewrites template rows of LeagueSetup and TeamSetup.
 */
#include "league/UpgradeLayout.h"

#include <algorithm>

#include "league/Schema.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace {

// The older record book names the year of the field-goal record this way.
constexpr const char* kOldLayoutMark = "PGPercentSeasonYear";

// The Big 12's division split, applied in this order: a school of an area in both lists
// ends in the second division.
struct DivisionFix {
    // Value written to TeamSetup.Division for the Big 12 schools whose Area is in areas.
    const char* division;
    std::vector<std::string> areas;
};
const std::vector<DivisionFix>& Big12Divisions() {
    static const std::vector<DivisionFix> fixes = {
        {"North", {"NEMO", "KS", "CO", "OK", "IA"}},
        {"South", {"OK", "TX"}},
    };
    return fixes;
}

// Compares without regard to letter case, so a column name matches whatever case the database
// reports it in.
bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::any_of(names.begin(), names.end(),
                       [&](const std::string& n) { return EqualsNoCase(n, name); });
}

// The columns a table of the older layout must have: the current ones, less those the
// upgrade adds, plus those it drops.
void RequireOldColumns(Database& db, const TableDef& table, const LayoutChange& change) {
    // For Player, whose only change is the added ShootingGrade, the expected set is every current
    // column except ShootingGrade.
    std::vector<std::string> expected;
    for (const auto& column : table.columns)
        if (!Contains(change.added, column.name)) expected.push_back(column.name);
    expected.insert(expected.end(), change.dropped.begin(), change.dropped.end());

    std::vector<std::string> actual;
    for (const auto& column : db.Columns(table.name)) actual.push_back(column.name);
    // Equal counts plus every expected name found means the two sets are equal; column order is
    // not compared.
    bool same = actual.size() == expected.size();
    for (const auto& name : expected) same = same && Contains(actual, name);
    // Throwing here leaves the caller's transaction uncommitted.
    if (!same) throw DbError(DbErrorKind::Sql, "Unexpected layout of table " + table.name);
}

// Rebuilds a table in its current layout, keeping the values of the columns both layouts
// share; columns new to it take their defaults.
void RebuildTable(Database& db, const TableDef& table, const LayoutChange& change) {
    RequireOldColumns(db, table, change);
    // Only columns in both layouts are copied. Added columns are left out of the INSERT so they
    // take their schema defaults, and dropped columns, absent from the current definition, are
    // discarded with the old table.
    std::string kept;
    for (const auto& column : table.columns) {
        if (Contains(change.added, column.name)) continue;
        kept += (kept.empty() ? "" : ", ") + Database::QuoteIdentifier(column.name);
    }
    // The copy must exist under a temporary name before the original is dropped, so the rows have
    // somewhere to go; the order is create, copy, drop, rename.
    TableDef rebuilt = table;
    rebuilt.name = table.name + "Upgrade";
    db.Execute(CreateTableSql(rebuilt));
    db.Execute("INSERT INTO " + Database::QuoteIdentifier(rebuilt.name) + " (" + kept +
               ") SELECT " + kept + " FROM " + Database::QuoteIdentifier(table.name));
    db.Execute("DROP TABLE " + Database::QuoteIdentifier(table.name));
    db.Execute("ALTER TABLE " + Database::QuoteIdentifier(rebuilt.name) + " RENAME TO " +
               Database::QuoteIdentifier(table.name));
    // The indexes went with the dropped table, so each index of the current definition is created
    // again on the renamed one.
    for (const auto& index : table.indexes) db.Execute(CreateIndexSql(table, index));
}

const TableDef& CurrentTable(const std::string& name) {
    const TableDef* table = FindTable(name);
    if (!table) throw DbError(DbErrorKind::Sql, "No table " + name + " in the layout");
    return *table;
}

constexpr const char* kAwardWinners = "AwardWinners";

// The award averages become numbers; a text that reads as no number becomes 0.
void ConvertAwardAverages(Database& db) {
    const TableDef& table = CurrentTable(kAwardWinners);
    std::string columns, values;
    for (const auto& column : table.columns) {
        const std::string name = Database::QuoteIdentifier(column.name);
        columns += (columns.empty() ? "" : ", ") + name;
        // Only columns that are Real in the current definition are cast; others are copied as they
        // are. Unlike RebuildTable, no layout check is made, so every current column must already
        // exist in the saved table.
        values += (values.empty() ? "" : ", ") +
                  (column.type == ColType::Real ? "CAST(" + name + " AS REAL)" : name);
    }
    TableDef rebuilt = table;
    rebuilt.name = table.name + "Upgrade";
    db.Execute(CreateTableSql(rebuilt));
    db.Execute("INSERT INTO " + Database::QuoteIdentifier(rebuilt.name) + " (" + columns +
               ") SELECT " + values + " FROM " + Database::QuoteIdentifier(table.name));
    db.Execute("DROP TABLE " + Database::QuoteIdentifier(table.name));
    db.Execute("ALTER TABLE " + Database::QuoteIdentifier(rebuilt.name) + " RENAME TO " +
               Database::QuoteIdentifier(table.name));
    for (const auto& index : table.indexes) db.Execute(CreateIndexSql(table, index));
}

}  // namespace

// Decided by the declared type of PPG alone; a table without a PPG column counts as numeric.
bool HasTextAwardAverages(Database& db) {
    if (!db.HasTable(kAwardWinners)) return false;
    for (const auto& column : db.Columns(kAwardWinners))
        if (EqualsNoCase(column.name, "PPG")) return EqualsNoCase(column.type, "TEXT");
    return false;
}

// Each entry is the table, its dropped columns, then its added columns. For example, Development
// drops four attribute columns and gains PreShootingGrade and PreAthleticGrade.
const std::vector<LayoutChange>& OldLayoutChanges() {
    static const std::vector<LayoutChange> changes = {
        {"Records",
         {"FGPercentSeason", "FGPercentSeasonPlayer", "FGPercentSeasonTeam", "PGPercentSeasonYear",
          "FGPercentCareer", "FGPercentCareerPlayer", "FGPercentCareerTeam", "PGPercentCareerYear",
          "FTPercentSeason", "FTPercentSeasonPlayer", "FTPercentSeasonTeam", "PTPercentSeasonYear",
          "FTPercentCareer", "FTPercentCareerPlayer", "FTPercentCareerTeam", "PTPercentCareerYear",
          "TOPGSeason",      "TOPGSeasonPlayer",      "TOPGSeasonTeam",      "TOPGSeasonYear"},
         {"FGPercentSeason", "FGPercentSeasonPlayer", "FGPercentSeasonTeam", "FGPercentSeasonYear",
          "FGPercentCareer", "FGPercentCareerPlayer", "FGPercentCareerTeam", "FGPercentCareerYear",
          "FTPercentSeason", "FTPercentSeasonPlayer", "FTPercentSeasonTeam", "FTPercentSeasonYear",
          "FTPercentCareer", "FTPercentCareerPlayer", "FTPercentCareerTeam",
          "FTPercentCareerYear"}},
        {"Player", {}, {"ShootingGrade"}},
        {"Development",
         {"Attribute1", "Attribute2", "Attribute3", "PrePotentialGrade"},
         {"PreShootingGrade", "PreAthleticGrade"}},
        {"Team", {}, {"ACTFinalFour", "ACTWinner", "ACTFinalFourApps", "Press"}},
        {"HeadCoach",
         {},
         {"ACTWins", "ACTApps", "ACTLosses", "ACTFinalFour", "ACTChamps", "JobChanged"}},
        {"ScrubTeam", {}, {"ACTFinalFour", "ACTWinner", "Press"}},
    };
    return changes;
}

// HeadCoach.JobChanged is also in the older-layout list, so an old file gets it in that rebuild
// and the later check then finds it present.
const std::vector<LayoutChange>& LaterLayoutChanges() {
    static const std::vector<LayoutChange> changes = {
        {"HeadCoach", {}, {"JobChanged"}},
    };
    return changes;
}

namespace {
// A later change the file has not had yet: its table is there without the columns.
bool Lacks(Database& db, const LayoutChange& change) {
    // A missing table does not count as lacking; the test is true only for an existing table
    // without one of the listed columns.
    if (!db.HasTable(change.table)) return false;
    return std::any_of(change.added.begin(), change.added.end(), [&](const std::string& column) {
        return !db.HasColumn(change.table, column);
    });
}
}  // namespace

bool LacksLaterColumns(Database& db) {
    return std::any_of(LaterLayoutChanges().begin(), LaterLayoutChanges().end(),
                       [&](const LayoutChange& change) { return Lacks(db, change); });
}

// These are the same three tests UpgradeLayout makes, so this is true exactly when one of its
// steps would run.
bool NeedsLayoutUpgrade(Database& db) {
    return IsOldLayout(db) || HasTextAwardAverages(db) || LacksLaterColumns(db);
}

const std::vector<std::string>& OldLayoutMissingTables() {
    static const std::vector<std::string> tables = {"TrainPlayer", "CoachHistory"};
    return tables;
}

void ApplyLeagueDataFixes(Database& db) {
    // The LeagueSetup row with Id 4 gets SchedType "12C".
    db.Execute("UPDATE LeagueSetup SET SchedType = ? WHERE Id = ?", {"12C", 4});
    for (const auto& fix : Big12Divisions()) {
        // Parameters are the division and the conference, then one per area, matching the
        // placeholders built for IN. South, for example, gives ("South", "Big 12", "OK", "TX")
        // with "IN (?, ?)".
        Params params = {fix.division, "Big 12"};
        std::string marks;
        for (const auto& area : fix.areas) {
            marks += marks.empty() ? "?" : ", ?";
            params.emplace_back(area);
        }
        db.Execute(
            "UPDATE TeamSetup SET Division = ? WHERE Conference = ? AND Area IN (" + marks + ")",
            params);
    }
}

bool IsOldLayout(Database& db) {
    // Without a Records table the file is not treated as old.
    return db.HasTable("Records") && db.HasColumn("Records", kOldLayoutMark);
}

void UpgradeLayout(Database& db) {
    Transaction tx(db);
    // The older-layout step runs first. The tables it rebuilds or creates already have the current
    // layout, so the later-column step below finds nothing more to do for them.
    if (IsOldLayout(db)) {
        for (const auto& change : OldLayoutChanges())
            RebuildTable(db, CurrentTable(change.table), change);
        for (const auto& name : OldLayoutMissingTables()) {
            const TableDef& table = CurrentTable(name);
            db.Execute(CreateTableSql(table));
            // Missing tables are created empty from the current definition, with its indexes.
            for (const auto& index : table.indexes) db.Execute(CreateIndexSql(table, index));
        }
    }
    // Runs on either layout after the older-layout step; AwardWinners is not in that step's list,
    // so its column types are still as saved.
    if (HasTextAwardAverages(db)) ConvertAwardAverages(db);
    for (const auto& change : LaterLayoutChanges())
        if (Lacks(db, change)) RebuildTable(db, CurrentTable(change.table), change);
    // Every change above happens inside tx; an exception before this commit leaves none of them in
    // the file.
    tx.Commit();
}

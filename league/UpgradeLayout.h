#pragma once
#include <string>
#include <vector>

class Database;

// The two fixes to the template tables LeagueSetup and TeamSetup.
void ApplyLeagueDataFixes(Database& db);

// True for the older layout: its record book still has the old percentage columns.
bool IsOldLayout(Database& db);

// True for a file saved while the award winners' averages were text.
bool HasTextAwardAverages(Database& db);

// The structure part of the upgrade. A file whose award averages are text gets them as
// numbers. On the older layout besides: the old record-book columns replaced, the
// missing tables created and the missing columns added with their defaults (which
// fills existing rows too). Every changed table is rebuilt in the current column order, so an
// upgraded file has exactly the layout of a new one. A table that is not the older layout it
// expects is refused (DbError) and nothing is changed.
void UpgradeLayout(Database& db);

// What the older layout lacks or has in excess, table by table.
struct LayoutChange {
    std::string table;
    std::vector<std::string> dropped;  // columns of the older layout that are gone
    std::vector<std::string> added;    // columns the older layout lacks
};
const std::vector<LayoutChange>& OldLayoutChanges();
// Tables the older layout lacks altogether.
const std::vector<std::string>& OldLayoutMissingTables();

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

// True for a file saved in the current layout before some of its columns were added.
bool LacksLaterColumns(Database& db);

// True when UpgradeLayout has anything to do.
bool NeedsLayoutUpgrade(Database& db);

// The structure part of the upgrade. A file whose award averages are text gets them as
// numbers; a file without the later columns gets them with their defaults. On the older layout
// besides: the old record-book columns replaced, the missing tables created and the missing columns
// added with their defaults (which fills existing rows too). Every changed table is rebuilt in the
// current column order, so an upgraded file has exactly the layout of a new one. A table that is
// not the older layout it expects is refused (DbError) and nothing is changed.
void UpgradeLayout(Database& db);

// What the older layout lacks or has in excess, table by table.
struct LayoutChange {
    std::string table;
    std::vector<std::string> dropped;  // columns of the older layout that are gone
    std::vector<std::string> added;    // columns the older layout lacks
};
const std::vector<LayoutChange>& OldLayoutChanges();
// Columns added to the current layout after careers were saved in it, table by table.
const std::vector<LayoutChange>& LaterLayoutChanges();
// Tables the older layout lacks altogether.
const std::vector<std::string>& OldLayoutMissingTables();

/*
 * Backs the substitution-rate grids by reading each listed player's stored SubPattern, turning his
 * season averages into per-40-minute figures, and writing chosen rates back. SubRateRows builds
 * one RateRow per named roster entry, with ShownRate giving the rate and FillPer40 giving cells 3
 * to 8. SaveSubRates passes each word through IsSubRate inside one transaction. RateSortKey maps a
 * heading click to the column the grid sorts by.
 */
#include "engine/SubRates.h"

#include "platform/Game.h"
#include "platform/Numeric.h"
#include "platform/SeasonStats.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

// Headings and widths in twips. The first and last columns have width 0, so the Id in column 0 and
// the position code in column 9 ride along in the grid without showing.
const std::array<RateGridColumn, kRateGridCols> kRateGridColumns = {{
    {"", 0},
    {"Name", 1300},
    {"Pos", 480},
    {"P/40M", 780},
    {"A/40M", 780},
    {"R/40M", 780},
    {"B/40M", 780},
    {"S/40M", 780},
    {"TO/40M", 960},
    {"", 0},
}};

bool IsSubRate(const std::string& word) {
    for (const char* rate : kSubRates)
        if (word == rate) return true;
    return false;
}

std::string ShownRate(const std::string& stored) {
    return stored.empty() ? "Normal" : stored;
}

// A NULL SubPattern gives "Normal" directly, and an empty stored text gives it through ShownRate.
std::string StoredRate(Game& game, int id) {
    const Value stored = game.Db().Scalar("SELECT SubPattern FROM Player WHERE Id = ?", {id});
    return stored.IsNull() ? "Normal" : ShownRate(stored.AsText());
}

// Example: 12.0 points a game in 30.0 minutes a game gives 12 / 30 * 40 = 16.0. Zero or negative
// minutes return "0.0" before any division.
std::string Per40(double average, double minutesPerGame) {
    if (minutesPerGame <= 0) return "0.0";
    return OneDecimal(average / minutesPerGame * 40);
}

// A null line gives zero minutes, so Per40 writes "0.0" for all six figures. The order of the
// averages (points, assists, rebounds, blocks, steals, turnovers) fixes cells 3 to 8.
void FillPer40(RateRow& row, const SeasonStatLine* line) {
    const double mpg = line ? line->MPG : 0;
    const double averages[6] = {line ? line->PPG : 0, line ? line->APG : 0, line ? line->RPG : 0,
                                line ? line->BPG : 0, line ? line->SPG : 0, line ? line->TOPG : 0};
    for (int i = 0; i < 6; ++i) row.Cells[3 + i] = Per40(averages[i], mpg);
}

std::vector<RateRow> SubRateRows(Game& game, const std::string& school,
                                 const std::vector<RosterRateEntry>& roster) {
    std::vector<RateRow> rows;
    const SeasonTeamStats* team = game.SeasonPlayerStats.FindSchool(school);
    for (const RosterRateEntry& entry : roster) {
        // Entries without a name get no row, so the result can be shorter than the roster.
        if (entry.Name.empty()) continue;
        RateRow row;
        row.Cells[0] = std::to_string(entry.Id);
        row.Cells[1] = entry.Name;
        row.Cells[2] = entry.Pos;
        Recordset rs = game.Db().Query("SELECT SubPattern, PlayerPosition FROM Player WHERE Id = ?",
                                       {entry.Id});
        // Without a Player row the rate is "Normal" and the hidden position code is left empty.
        row.Rate = rs.Eof() ? "Normal" : ShownRate(rs["SubPattern"].AsText());
        row.Cells[9] = rs.Eof() ? std::string() : std::to_string(rs["PlayerPosition"].AsInt());
        FillPer40(row, team ? team->FindPlayer(entry.Id) : nullptr);
        rows.push_back(std::move(row));
    }
    return rows;
}

void SaveSubRates(Game& game, const std::vector<std::pair<int, std::string>>& rates) {
    Transaction tx(game.Db());
    // A word outside kSubRates is skipped, which leaves that player's stored rate unchanged.
    for (const auto& [id, rate] : rates)
        if (IsSubRate(rate))
            game.Db().Execute("UPDATE Player SET SubPattern = ? WHERE Id = ?", {rate, id});
    tx.Commit();
}

// Position (column 2) sorts by the hidden code in column 9, and columns 3 to 8 sort by their own
// values; Id, name and the hidden code give -1.
int RateSortKey(int col) {
    if (col == 2) return 9;
    if (col >= 3 && col <= 8) return col;
    return -1;
}

#pragma once
#include <array>
#include <string>
#include <utility>
#include <vector>

class Game;
struct SeasonStatLine;

// A player's substitution rate: the words of the rate lists, in list order.
inline constexpr std::array<const char*, 3> kSubRates = {"Less", "Normal", "More"};
bool IsSubRate(const std::string& word);
// The rate a list shows for a stored word: "Normal" when none is stored.
std::string ShownRate(const std::string& stored);
// The rate a list shows for a player as stored now: "Normal" when none is stored or
// he has no row.
std::string StoredRate(Game& game, int id);

// A season average per 40 minutes played, to one decimal (an exact half to the even
// digit), "0.0" without minutes.
std::string Per40(double average, double minutesPerGame);

// One row of a rate grid: hidden Id, name, position, the six per-40 figures (points,
// assists, rebounds, blocks, steals, turnovers), hidden position code; and the rate.
inline constexpr int kRateGridCols = 10;
struct RateRow {
    std::array<std::string, kRateGridCols> Cells;
    std::string Rate;
};

struct RateGridColumn {
    const char* Heading;
    int Width;  // twips
};
extern const std::array<RateGridColumn, kRateGridCols> kRateGridColumns;

// Fills the six figures of a row from a season line; all "0.0" for none.
void FillPer40(RateRow& row, const SeasonStatLine* line);

// A player the roster window lists, in its order.
struct RosterRateEntry {
    int Id = 0;
    std::string Name;
    std::string Pos;
};

// The substitution-rate window's rows: one per listed player, in the roster's order,
// with his stored rate ("Normal" when none is stored or he has no row).
std::vector<RateRow> SubRateRows(Game& game, const std::string& school,
                                 const std::vector<RosterRateEntry>& roster);

// Stores the rates of the listed players in one transaction; only the three words
// are written.
void SaveSubRates(Game& game, const std::vector<std::pair<int, std::string>>& rates);

// The rate grids' header sorts: Pos by the hidden code ascending, a figure
// descending by its value; -1 for a column that does not sort.
int RateSortKey(int col);

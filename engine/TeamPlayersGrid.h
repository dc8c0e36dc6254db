#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/LiveGame.h"

class Game;

// The lineup tab's "Team Players" grid: one row per player of the player's side in
// the game, with the hidden Id (column 0) and the three hidden sort keys (Reach,
// year, position code in columns 15 to 17).
inline constexpr int kTeamGridCols = 18;

struct TeamGridColumn {
    const char* Heading;
    int Width;  // twips
};
extern const std::array<TeamGridColumn, kTeamGridCols> kTeamGridColumns;

struct TeamPlayerRow {
    std::array<std::string, kTeamGridCols> Cells;
    bool Red = false;  // five fouls: columns 1 to 13 in red
};

// A refresh of the lineup tab: the grid's rows in position order, the list of the
// five lineup boxes (players who can still play: not fouled out, not hurt in this
// game), what each box shows, the
// opponent's five and the two headings; `Boxes` is what Update works from.
struct TeamPlayersView {
    std::vector<TeamPlayerRow> Rows;
    std::vector<std::string> Names;
    std::array<std::string, 6> Shown;     // box s shows the player at slot s
    std::array<std::string, 6> CpuNames;  // the opponent's five by slot
    std::string PlayerTeam;               // "<school>:"
    std::string CpuTeam;
    LineupBoxes Boxes;
};

// "Yes" in the grid's Tired column: energy below 1400 in the first half and early in
// the second, 1100 from 600 seconds left, 1000 from 300 and in overtime.
bool GridTired(int period, int gameClock, int energy);

// The End column: energy as a whole percentage of endurance, at most "100%".
std::string EnergyPercent(int energy, int endurance);

// Builds the tab from the running game and the Player rows of the player's school.
TeamPlayersView UpdateTeamGrid(Game& game, const MatchEngine& engine, int userSide);

// The message of a refresh that failed; it names the support address when one is set.
std::string TeamGridErrorText(const std::string& supportAddress);

// The grid's header sorts: the key column and the direction of a click on a
// heading; no key for the columns that do not sort.
struct TeamGridSort {
    int KeyCol = -1;
    bool Ascending = true;
};
TeamGridSort TeamGridSortFor(int col);

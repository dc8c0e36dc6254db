#pragma once
#include <array>
#include <string>
#include <vector>

class Game;

// The year-by-year history of the NCT or the ACT, one line per season, as its window
// lays it out (sizes in twips).
enum class HistoryTourney { NCT, ACT };

inline constexpr int kHistoryCols = 7;
struct HistoryColumn {
    const char* Header;
    int Width;
};
extern const std::array<HistoryColumn, kHistoryCols> kHistoryColumns;

struct HistoryGrid {
    std::string Caption;
    std::vector<std::array<std::string, kHistoryCols>> Rows;  // the seasons, oldest first
    int RowCount = 12;           // grid rows, the headings' row included
    bool Centred = false;        // every cell centred
    bool VerticalScroll = false; // a horizontal scroll bar always
    int GridWidth = 6855, GridHeight = 3045;
    int WindowWidth = 7455, WindowHeight = 4650;
    int CloseLeft = 5960, CloseTop = 3600;
};

// The message a failed fill ends with, followed by the step it reached: 0 before the
// rows are read, 1 while the first season is written, 2 after it, 3 once all are read.
inline constexpr const char* kHistoryError =
    "Error occured in UpdateTeamHistory, the error code is ";

// One line per season of NCTHistory or ACTHistory in Id order: the year, the champion,
// the beaten finalist and semi-finalists, then the last four in and the first four out
// each joined with ", ". A single cell that still holds "0" (not yet filled) is shown
// empty; a joined one never is. The grid has one row per season (at least eleven
// rows), and both scroll bars from twelve. A failed read shows the message with its
// step and returns the lines written before it.
HistoryGrid BuildTourneyHistory(Game& game, HistoryTourney tourney);

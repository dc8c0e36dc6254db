/*
 * Reads every season of NCTHistory or ACTHistory in Id order into a grid of seven text cells per
 * row, then sizes the grid and window for the number of rows. A step counter follows the read so
 * that a failure message can say how far it got. A failed or empty read returns the grid with its
 * default layout.
 */
#include "history/TourneyHistory.h"

#include <exception>

#include "platform/Game.h"
#include "platform/db/Database.h"

// One heading and width per grid cell, in the order a row is filled: five single values, then the
// two joined groups.
const std::array<HistoryColumn, kHistoryCols> kHistoryColumns{{{"Year", 800},
                                                               {"Champion", 1300},
                                                               {"Final Four2", 1300},
                                                               {"Final Four3", 1300},
                                                               {"Final Four4", 1300},
                                                               {"Last Four In", 6000},
                                                               {"First Four Out", 6000}}};

namespace {
// A short history is padded to ten empty lines under the headings; more lines than
// that bring the vertical scroll bar.
constexpr int kPaddedRows = 11;
constexpr int kFewestRows = 9;
// The first five result columns, Year to FinalFour4, are copied one for one; from column 5 on, the
// columns are joined four at a time.
constexpr int kJoinedFrom = 5;

// Joins the four columns from `first` with ", " and no trailing separator; empty values still keep
// their place, so four empties give ", , , ".
std::string Joined(const RowView& r, int first) {
    std::string text;
    for (int i = 0; i < 4; ++i) {
        if (i) text += ", ";
        text += r[first + i].AsText();
    }
    return text;
}
}  // namespace

HistoryGrid BuildTourneyHistory(Game& game, HistoryTourney tourney) {
    HistoryGrid grid;
    const bool nct = tourney == HistoryTourney::NCT;
    grid.Caption = nct ? "NCT Year By Year History" : "ACT Year By Year History";
    int step = 0;
    try {
        game.Db().ForEach(
            std::string("SELECT Year, Champ, FinalFour2, FinalFour3, FinalFour4, LastIn1, "
                        "LastIn2, LastIn3, LastIn4, FirstOut1, FirstOut2, FirstOut3, FirstOut4 "
                        "FROM ") +
                (nct ? "NCTHistory" : "ACTHistory") + " ORDER BY Id ASC",
            {}, [&](const RowView& r) {
                // Only the first row moves the step from 0 to 1; after it the step stays 2, so a
                // failure on any later row reports 2.
                if (step == 0) step = 1;
                std::array<std::string, kHistoryCols> cells;
                for (int c = 0; c < kJoinedFrom; ++c) cells[c] = r[c].AsText();
                // Columns 5 to 8 (LastIn1 to LastIn4) become cell 5 and columns 9 to 12 (FirstOut1
                // to FirstOut4) become cell 6.
                cells[5] = Joined(r, 5);
                cells[6] = Joined(r, 9);
                for (int c = 0; c < kJoinedFrom; ++c)
                    if (cells[c] == "0") cells[c].clear();
                grid.Rows.push_back(std::move(cells));
                step = 2;
            });
        step = 3;
    } catch (const std::exception&) {
        // The rows read before the failure stay in the grid, but the layout below is skipped, so
        // they show in the default sizes, uncentred.
        game.Ui.ShowMessage(kHistoryError + std::to_string(step));
        return grid;
    }
    if (grid.Rows.empty()) return grid;  // the headings and eleven empty lines, as laid out

    grid.Centred = true;
    grid.RowCount = static_cast<int>(grid.Rows.size()) + 1;
    // One row is added for the headings: 7 seasons give 8, which is raised to 11; 8 seasons give
    // 9, which is kept.
    if (grid.RowCount < kFewestRows) grid.RowCount = kPaddedRows;
    grid.CloseLeft = 5100;
    // Twelve or more rows, that is eleven or more seasons, bring the vertical scroll bar and a
    // grid and window width of their own for each tournament.
    if (grid.RowCount > kPaddedRows) {
        grid.VerticalScroll = true;
        grid.GridWidth = nct ? 6150 : 6350;
        grid.WindowWidth = nct ? 6700 : 6665;
        grid.GridHeight = 2950;
    } else {
        grid.GridWidth = 6000;
        grid.WindowWidth = 6600;
        grid.GridHeight = 3000;
    }
    return grid;
}

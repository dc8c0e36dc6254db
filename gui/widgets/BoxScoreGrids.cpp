#include "gui/widgets/BoxScoreGrids.h"

#include <QFontMetrics>
#include <algorithm>

#include "gui/widgets/FlexGrid.h"
#include "gui/widgets/Screen.h"

void SetupBoxScoreGrid(FlexGrid& grid) {
    grid.SetRows(kBoxGridRows + 1);
    grid.SetCols(kBoxGridCols);
    grid.SetFixedRows(1);
    grid.SetFixedCols(0);
    // The totals row leaves the position cell empty: the school's name runs on into it,
    // as wide as the name field of the file, rather than be cut at the players' names.
    grid.setSpan(kBoxTotalsRow, 0, 1, 2);
}

void InitBoxScoreGrid(FlexGrid& grid) {
    for (int c = 0; c < kBoxGridCols; ++c) {
        grid.SetTextMatrix(0, c, kBoxScoreColumns[c].Header);
        grid.SetColWidth(c, kBoxScoreColumns[c].Width);
    }
}

namespace {
// The room a cell's text needs beside it: the cell's margins and a pixel or two.
constexpr int kTotalsNameMargin = 6;

void WriteRow(FlexGrid& grid, int row, const BoxScoreCells& cells) {
    for (int c = 0; c < kBoxGridCols; ++c)
        grid.SetTextMatrix(row, c, QString::fromStdString(cells[c]));
}

// Writes rows 1 to 14 of a block already read.
void FillBoxScoreBlock(FlexGrid& grid, const BoxScoreBlock& block) {
    for (int row = 1; row <= kBoxGridRows; ++row) WriteRow(grid, row, block.Row(row));
}
}  // namespace

void FillBoxScoreGrids(FlexGrid& home, FlexGrid& away, const BoxScoreGrids& box) {
    FillBoxScoreBlock(home, box.Home);
    FillBoxScoreBlock(away, box.Away);
    // The totals row's name stands across the name and position cells; a name longer
    // than the two widens the name column of both grids alike, so their figures stay
    // one above the other.
    int name = Twips(kBoxScoreColumns[0].Width);
    for (FlexGrid* grid : {&home, &away})
        if (const QTableWidgetItem* total = grid->item(kBoxTotalsRow, 0))
            name = std::max(name, QFontMetrics(total->font()).horizontalAdvance(total->text()) +
                                      kTotalsNameMargin - grid->columnWidth(1));
    for (FlexGrid* grid : {&home, &away}) grid->setColumnWidth(0, name);
}

#include "gui/widgets/BoxScoreGrids.h"

#include "gui/widgets/FlexGrid.h"

void SetupBoxScoreGrid(FlexGrid& grid) {
    grid.SetRows(kBoxGridRows + 1);
    grid.SetCols(kBoxGridCols);
    grid.SetFixedRows(1);
    grid.SetFixedCols(0);
}

void InitBoxScoreGrid(FlexGrid& grid) {
    for (int c = 0; c < kBoxGridCols; ++c) {
        grid.SetTextMatrix(0, c, kBoxScoreColumns[c].Header);
        grid.SetColWidth(c, kBoxScoreColumns[c].Width);
    }
}

namespace {
void WriteRow(FlexGrid& grid, int row, const BoxScoreCells& cells) {
    for (int c = 0; c < kBoxGridCols; ++c)
        grid.SetTextMatrix(row, c, QString::fromStdString(cells[c]));
}
}  // namespace

void FillBoxScoreBlock(FlexGrid& grid, const BoxScoreBlock& block) {
    for (int row = 1; row <= kBoxGridRows; ++row) WriteRow(grid, row, block.Row(row));
}

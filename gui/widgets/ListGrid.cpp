/*
 * Helpers the list windows share: start a fresh grid, sort by a heading's rule, and read a row's
 * texts back.
 */
#include "gui/widgets/ListGrid.h"

#include <QHeaderView>

#include "gui/widgets/FlexGrid.h"

void StartListGrid(FlexGrid& grid, const std::vector<std::string>& headers,
                   const std::vector<int>& widths, int rows) {
    // clearContents deletes the old items and SetRows(0) drops the rows. The final SetRows then
    // builds fresh items that keep nothing of the old list's formatting.
    grid.clearContents();
    grid.SetRows(0);
    grid.SetCols(static_cast<int>(headers.size()));
    grid.SetRows(rows);
    for (int c = 0; c < grid.Cols(); ++c) {
        grid.SetTextMatrix(0, c, QString::fromStdString(headers[c]));
        grid.SetCellAlignment(0, c, Qt::AlignCenter);
        // A column beyond the widths list gets 0 and is hidden.
        grid.SetColWidth(c, c < static_cast<int>(widths.size()) ? widths[c] : 0);
    }
}

void SortListGrid(FlexGrid& grid, const ListSort& sort) {
    grid.SortBy(sort.keys, sort.ascending,
                sort.numeric ? FlexGrid::SortMode::Numeric : FlexGrid::SortMode::Auto);
}

std::vector<std::string> GridRowCells(const FlexGrid& grid, int row) {
    std::vector<std::string> cells;
    for (int c = 0; c < grid.Cols(); ++c) cells.push_back(grid.TextMatrix(row, c).toStdString());
    return cells;
}

/*
 * Fills, sorts and reads back the flex grids that show recruit lists: UseListFont shrinks the
 * grid's type and row height, FillRecruitGrid replaces the whole contents with headings and
 * coloured rows, SortRecruitGrid reorders those rows, and GridRowCells reads one row's text back
 * as strings.
 */
#include "recruiting/windows/RecruitListGrid.h"

#include <QHeaderView>
#include <algorithm>

#include "platform/ui/windows/FlexGrid.h"

void UseListFont(FlexGrid& grid) {
    QFont small = grid.font();
    // The default row height is taken from the font metrics after the new font is set, so rows fit
    // the smaller text with 4 pixels to spare.
    small.setPointSizeF(small.pointSizeF() * 0.85);
    grid.setFont(small);
    grid.verticalHeader()->setDefaultSectionSize(grid.fontMetrics().height() + 4);
}

void FillRecruitGrid(FlexGrid& grid, const std::vector<std::string>& headers,
                     const std::vector<int>& widths, const std::vector<RecruitListRow>& rows,
                     int gridRows, int lastShownCol) {
    // Nothing of the last list stays: no text, colour or alignment.
    grid.clearContents();
    // Dropping to zero rows before the columns and rows are set again discards every old row at
    // once.
    grid.SetRows(0);
    grid.SetCols(static_cast<int>(headers.size()));
    // The grid keeps at least gridRows rows, heading included: with gridRows 20 and 5 recruits it
    // has 20 rows, 14 of them blank; with 30 recruits it grows to 31.
    grid.SetRows(std::max(gridRows, static_cast<int>(rows.size()) + 1));
    for (int c = 0; c < grid.Cols(); ++c) {
        grid.SetTextMatrix(0, c, QString::fromStdString(headers[c]));
        grid.SetColWidth(c, widths[c]);
        grid.SetCellAlignment(0, c, Qt::AlignCenter);
    }
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const Rgb rgb = ColourRgb(rows[r].colour);
        const QColor colour(rgb.r, rgb.g, rgb.b);
        // Cells beyond the grid's column count are dropped, and a row with fewer cells leaves its
        // remaining columns empty.
        for (int c = 0; c < grid.Cols() && c < static_cast<int>(rows[r].cells.size()); ++c) {
            grid.SetTextMatrix(r + 1, c, QString::fromStdString(rows[r].cells[c]));
            // Columns after lastShownCol keep the grid's default colour.
            if (c <= lastShownCol) grid.SetCellForeColor(r + 1, c, colour);
        }
    }
}

void SortRecruitGrid(FlexGrid& grid, const ListSort& sort) {
    // The numeric flag chooses numeric sorting; otherwise the grid picks the comparison itself.
    grid.SortBy(sort.keys, sort.ascending,
                sort.numeric ? FlexGrid::SortMode::Numeric : FlexGrid::SortMode::Auto);
}

std::vector<std::string> GridRowCells(const FlexGrid& grid, int row) {
    std::vector<std::string> cells;
    for (int c = 0; c < grid.Cols(); ++c) cells.push_back(grid.TextMatrix(row, c).toStdString());
    return cells;
}

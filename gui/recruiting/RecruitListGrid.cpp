/*
 * Replaces a grid's contents with a recruit list: it sets the headings, widths and row count, then
 * writes each recruit's cells and colours them with the row's colour up to lastShownCol.
 */
#include "gui/recruiting/RecruitListGrid.h"

#include <algorithm>

#include "gui/widgets/FlexGrid.h"
#include "gui/widgets/ListGrid.h"

void FillRecruitGrid(FlexGrid& grid, const std::vector<std::string>& headers,
                     const std::vector<int>& widths, const std::vector<RecruitListRow>& rows,
                     int gridRows, int lastShownCol) {
    // The row count is at least gridRows, and always at least one more than the recruits for the
    // heading. For example, 12 recruits with gridRows 30 gives 30 rows, while 40 recruits gives
    // 41.
    StartListGrid(grid, headers, widths, std::max(gridRows, static_cast<int>(rows.size()) + 1));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const Rgb rgb = ColourRgb(rows[r].colour);
        const QColor colour(rgb.r, rgb.g, rgb.b);
        // Cells beyond the grid's columns are dropped, and a short row leaves its last columns
        // blank. Columns after lastShownCol get the text but keep the default colour.
        for (int c = 0; c < grid.Cols() && c < static_cast<int>(rows[r].cells.size()); ++c) {
            grid.SetTextMatrix(r + 1, c, QString::fromStdString(rows[r].cells[c]));
            if (c <= lastShownCol) grid.SetCellForeColor(r + 1, c, colour);
        }
    }
}

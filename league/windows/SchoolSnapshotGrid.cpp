/*
 * Shows a SchoolSnapshot in a two-column grid. InitSnapshotGrid makes one row per caption, with
 * the captions in the fixed left column. ShowSnapshot fills only the right column, so it needs
 * those rows first.
 */
#include "league/windows/SchoolSnapshotGrid.h"

#include "platform/ui/windows/FlexGrid.h"

void InitSnapshotGrid(FlexGrid& grid) {
    grid.SetRows(static_cast<int>(SchoolSnapshot::kCaptions.size()));
    grid.SetCols(2);
    grid.SetFixedRows(0);
    grid.SetFixedCols(1);
    grid.SetColWidth(0, 1200);
    grid.SetColWidth(1, 2400);
    for (int r = 0; r < grid.Rows(); ++r) {
        grid.SetTextMatrix(r, 0,
                           QString::fromUtf8(SchoolSnapshot::kCaptions[r].data(),
                                             SchoolSnapshot::kCaptions[r].size()));
        grid.SetCellAlignment(r, 1, Qt::AlignLeft | Qt::AlignVCenter);
    }
}

void ShowSnapshot(FlexGrid& grid, const SchoolSnapshot& snapshot) {
    // Values are written by index, so each value needs its caption row.
    for (int r = 0; r < static_cast<int>(snapshot.values.size()); ++r)
        grid.SetTextMatrix(r, 1, QString::fromStdString(snapshot.values[r]));
}

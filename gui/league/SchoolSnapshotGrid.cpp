#include "gui/league/SchoolSnapshotGrid.h"

#include <QHeaderView>
#include <QScrollBar>
#include <algorithm>

#include "gui/widgets/FlexGrid.h"
#include "gui/widgets/Screen.h"

namespace {
// Each column at least its laid-out width (twips), and as wide as its longest text,
// so a long caption or value is never cut; the grid asks the window for room to
// show both columns whole.
constexpr int kColWidths[] = {1200, 2400};

void FitColumns(FlexGrid& grid) {
    int total = 0;
    for (int c = 0; c < 2; ++c) {
        grid.resizeColumnToContents(c);
        grid.setColumnWidth(c, std::max(grid.columnWidth(c), Twips(kColWidths[c])));
        total += grid.columnWidth(c);
    }
    grid.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const int scrollBar =
        grid.verticalScrollBar()->isVisible() ? grid.verticalScrollBar()->width() : 0;
    grid.setMinimumWidth(total + 2 * grid.frameWidth() + scrollBar);
}
}  // namespace

void InitSnapshotGrid(FlexGrid& grid) {
    grid.SetRows(static_cast<int>(SchoolSnapshot::kCaptions.size()));
    grid.SetCols(2);
    grid.SetFixedRows(0);
    grid.SetFixedCols(1);
    for (int c = 0; c < 2; ++c) grid.SetColWidth(c, kColWidths[c]);
    for (int r = 0; r < grid.Rows(); ++r) {
        grid.SetTextMatrix(r, 0,
                           QString::fromUtf8(SchoolSnapshot::kCaptions[r].data(),
                                             SchoolSnapshot::kCaptions[r].size()));
        grid.SetCellAlignment(r, 1, Qt::AlignLeft | Qt::AlignVCenter);
    }
    FitColumns(grid);
}

void ShowSnapshot(FlexGrid& grid, const SchoolSnapshot& snapshot) {
    for (int r = 0; r < static_cast<int>(snapshot.values.size()); ++r)
        grid.SetTextMatrix(r, 1, QString::fromStdString(snapshot.values[r]));
    FitColumns(grid);
}

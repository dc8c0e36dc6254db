/*
 * Measures grid texts in each cell's own font and widens columns, grids and windows to fit, never
 * shrinking them. FitColumnsToContent sets the column widths and returns the pixels the whole grid
 * needs. WidenGridToColumns and WidenWindowWithGrid build on it; the latter also moves the widgets
 * that follow and resizes the MDI sub-window. WindowGrowthForGrid and LengthenGridToRows work out
 * how much laid-out windows must widen and non-scrolling grids must lengthen.
 */
#include "gui/widgets/GridFit.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QLayout>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

#include "gui/widgets/FlexGrid.h"

namespace {
// The space a cell keeps around its text: the item view's text margin on each side and
// the grid line.
constexpr int kCellMargin = 10;
}  // namespace

int CellTextWidth(const FlexGrid& grid, int row, int col) {
    const QTableWidgetItem* cell = grid.item(row, col);
    // A missing or empty cell needs no room, so it never widens a column.
    if (!cell || cell->text().isEmpty()) return 0;
    return QFontMetrics(cell->font()).horizontalAdvance(cell->text()) + kCellMargin;
}

int FitColumnsToContent(FlexGrid& grid) {
    int total = 0;
    for (int c = 0; c < grid.Cols(); ++c) {
        if (grid.isColumnHidden(c)) continue;
        // Starting from the current width means a column is never narrowed.
        int widest = grid.columnWidth(c);
        for (int r = 0; r < grid.Rows(); ++r) widest = std::max(widest, CellTextWidth(grid, r, c));
        grid.setColumnWidth(c, widest);
        total += widest;
    }
    total += 2 * grid.frameWidth();
    // The grid counts as tall when the summed row heights exceed the height inside its frame.
    const bool tall = grid.verticalHeader()->length() > grid.height() - 2 * grid.frameWidth();
    if (grid.verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn ||
        (grid.verticalScrollBarPolicy() == Qt::ScrollBarAsNeeded && tall))
        total += grid.verticalScrollBar()->sizeHint().width();
    return total;
}

int WidenGridToColumns(FlexGrid& grid) {
    const int grow = std::max(0, FitColumnsToContent(grid) - grid.width());
    if (grow > 0) grid.resize(grid.width() + grow, grid.height());
    return grow;
}

int WidenWindowWithGrid(QWidget& form, FlexGrid& grid, std::initializer_list<QWidget*> follow) {
    const int grow = WidenGridToColumns(grid);
    // When the grid did not grow, nothing is moved or resized.
    if (grow == 0) return 0;
    for (QWidget* w : follow) w->move(w->x() + grow, w->y());
    form.setFixedSize(form.width() + grow, form.height());
    if (auto* sub = qobject_cast<QMdiSubWindow*>(form.parentWidget())) sub->adjustSize();
    return grow;
}

int MdiFrameWidth(const QWidget& form) {
    if (const auto* sub = qobject_cast<const QMdiSubWindow*>(form.parentWidget()))
        return sub->width() - form.width();
    // Without a sub-window, the style's sub-window frame width is counted once for each side.
    return 2 * form.style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
}

int WindowGrowthForGrid(const QWidget& form, int width, int gridWidth) {
    const QMargins margins = form.layout() ? form.layout()->contentsMargins() : QMargins();
    // Example: a width of 800, a frame of 10 and margins of 9 each leave 772, so a gridWidth of
    // 790 asks for 18 more.
    const int room = width - MdiFrameWidth(form) - margins.left() - margins.right();
    return std::max(0, gridWidth - room);
}

int LengthenGridToRows(FlexGrid& grid) {
    const int need = grid.verticalHeader()->length() + 2 * grid.frameWidth();
    const int grow = std::max(0, need - grid.height());
    if (grow > 0) grid.resize(grid.width(), grid.height() + grow);
    return grow;
}

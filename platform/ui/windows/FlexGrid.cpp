/*
 * Gives a QTableWidget a grid-style interface: leading fixed rows and columns act as shaded
 * headings, cells are addressed by row and column, and column widths are given in twips. Cell
 * creates items lazily and styles each new one; StyleAll makes and restyles every cell whenever
 * the size or the fixed counts change. A click in a fixed row emits HeadingClick with its column
 * before Click.
 */
#include "platform/ui/windows/FlexGrid.h"

#include <QHeaderView>
#include <algorithm>
#include <vector>

#include "platform/ui/windows/Screen.h"

FlexGrid::FlexGrid(QWidget* parent) : QTableWidget(parent) {
    // The fixed rows serve as headings, so Qt's own headers are hidden.
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setWordWrap(false);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    connect(this, &QTableWidget::cellClicked, this, [this](int row, int col) {
        if (row < fixedRows_) emit HeadingClick(col);
        emit Click();
    });
    connect(this, &QTableWidget::cellDoubleClicked, this, [this](int, int) { emit DblClick(); });
}

void FlexGrid::SetRows(int rows) {
    setRowCount(rows);
    StyleAll();
}

void FlexGrid::SetCols(int cols) {
    setColumnCount(cols);
    StyleAll();
}

void FlexGrid::SetFixedRows(int rows) {
    fixedRows_ = rows;
    StyleAll();
}

void FlexGrid::SetFixedCols(int cols) {
    fixedCols_ = cols;
    StyleAll();
}

QTableWidgetItem* FlexGrid::Cell(int row, int col) {
    QTableWidgetItem* cell = item(row, col);
    // Every setter goes through here, so writing to a cell never meets a missing item; the readers
    // use item() and so create nothing.
    if (!cell) {
        cell = new QTableWidgetItem;
        setItem(row, col, cell);
        StyleCell(row, col);
    }
    return cell;
}

void FlexGrid::StyleCell(int row, int col) {
    QTableWidgetItem* cell = item(row, col);
    if (!cell) return;
    const bool heading = row < fixedRows_ || col < fixedCols_;
    cell->setFlags(heading ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    // Fixed cells stand out by their shade, in the grid's own font: the windows' column
    // widths were chosen for captions in that font, and bold ones would be cut.
    cell->setBackground(heading ? palette().button() : QBrush());
    // The grid font replaces any bold set earlier, so StyleAll, run by SetRows, SetCols and the
    // fixed setters, clears bold: set sizes before bolding cells.
    cell->setFont(font());
}

void FlexGrid::StyleAll() {
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c) {
            // Cell styles new items and StyleCell restyles existing ones, so a change of the fixed
            // counts reshades cells already made; each call touches rows times columns cells.
            Cell(r, c);
            StyleCell(r, c);
        }
}

QString FlexGrid::TextMatrix(int row, int col) const {
    const QTableWidgetItem* cell = item(row, col);
    return cell ? cell->text() : QString();
}

void FlexGrid::SetTextMatrix(int row, int col, const QString& text) {
    Cell(row, col)->setText(text);
}

void FlexGrid::SetColWidth(int col, int twips) {
    // Zero hides the column rather than sizing it; ColWidth then reads 0.
    setColumnHidden(col, twips == 0);
    if (twips > 0) setColumnWidth(col, Twips(twips));
}

int FlexGrid::ColWidth(int col) const {
    // The width comes back as pixels times kTwipsPerPixel, so it need not equal the twips given.
    return isColumnHidden(col) ? 0 : columnWidth(col) * kTwipsPerPixel;
}

void FlexGrid::SetCellAlignment(int row, int col, Qt::Alignment alignment) {
    Cell(row, col)->setTextAlignment(alignment);
}

Qt::Alignment FlexGrid::CellAlignment(int row, int col) const {
    const QTableWidgetItem* cell = item(row, col);
    return cell ? Qt::Alignment(cell->textAlignment()) : Qt::Alignment();
}

void FlexGrid::SetCellForeColor(int row, int col, const QColor& color) {
    // An invalid colour clears the brush, and CellForeColor then reports the palette's text
    // colour.
    Cell(row, col)->setForeground(color.isValid() ? QBrush(color) : QBrush());
}

QColor FlexGrid::CellForeColor(int row, int col) const {
    const QTableWidgetItem* cell = item(row, col);
    if (!cell || cell->foreground().style() == Qt::NoBrush) return palette().text().color();
    return cell->foreground().color();
}

void FlexGrid::SetCellFontBold(int row, int col, bool bold) {
    QTableWidgetItem* cell = Cell(row, col);
    QFont f = cell->font();
    f.setBold(bold);
    cell->setFont(f);
}

bool FlexGrid::CellFontBold(int row, int col) const {
    const QTableWidgetItem* cell = item(row, col);
    return cell && cell->font().bold();
}

// Only texts are emptied: items, colours, bold and alignment stay, as do the row and column
// counts.
void FlexGrid::Clear() {
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            if (QTableWidgetItem* cell = item(r, c)) cell->setText(QString());
}

void FlexGrid::Sort(int col, bool ascending) {
    // Whole cells move, so a row's bold and colours stay with its texts.
    std::vector<std::vector<QTableWidgetItem*>> rows;
    // Fixed rows stay put; only the rows from fixedRows_ down are taken out and sorted.
    for (int r = fixedRows_; r < rowCount(); ++r) {
        std::vector<QTableWidgetItem*> cells;
        for (int c = 0; c < columnCount(); ++c) cells.push_back(takeItem(r, c));
        rows.push_back(std::move(cells));
    }
    auto text = [col](const std::vector<QTableWidgetItem*>& row) {
        return row[static_cast<std::size_t>(col)] ? row[static_cast<std::size_t>(col)]->text()
                                                  : QString();
    };
    auto less = [&](const std::vector<QTableWidgetItem*>& a,
                    const std::vector<QTableWidgetItem*>& b) {
        const QString ta = text(a), tb = text(b);
        bool na = false, nb = false;
        const double x = ta.toDouble(&na), y = tb.toDouble(&nb);
        // Two numbers compare by value, so "9" sorts before "10"; if either side is not a number,
        // an empty cell included, both compare as locale-aware text.
        if (na && nb) return x < y;
        return QString::localeAwareCompare(ta, tb) < 0;
    };
    std::stable_sort(rows.begin(), rows.end(), [&](const auto& a, const auto& b) {
        // Descending swaps the arguments rather than negating, so stable_sort still keeps equal
        // rows in their previous order.
        return ascending ? less(a, b) : less(b, a);
    });
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (int c = 0; c < columnCount(); ++c)
            if (QTableWidgetItem* cell = rows[i][static_cast<std::size_t>(c)])
                setItem(fixedRows_ + static_cast<int>(i), c, cell);
}

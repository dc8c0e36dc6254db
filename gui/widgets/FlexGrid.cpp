/*
 * Wraps QTableWidget as a grid of text cells in which the first fixedRows_ rows and fixedCols_
 * columns act as headings. Any change of rows, columns or fixed counts runs StyleAll, which
 * creates every missing item and restyles every cell. Restyling resets each cell's font and
 * background, so callers must reapply bold and back colours after a resize. Click signals come
 * from the table's own cellClicked and cellDoubleClicked. Sorting takes the items out and puts
 * them back, so their formatting travels with their text.
 */
#include "gui/widgets/FlexGrid.h"

#include <QHeaderView>
#include <algorithm>
#include <vector>

#include "gui/widgets/Screen.h"

FlexGrid::FlexGrid(QWidget* parent) : QTableWidget(parent) {
    // The table's own headers are hidden; row 0 and the other fixed rows act as headings instead.
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setWordWrap(false);
    // Row height is set from the grid's font at construction, plus 6 pixels of room.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    connect(this, &QTableWidget::cellClicked, this, [this](int row, int col) {
        // HeadingClick goes out first, and only for a fixed row; Click follows for every cell.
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
    // A missing item is created and styled at once, so a new cell already has the heading or body
    // look for its place.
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
    // Heading cells lack ItemIsSelectable, so clicking them selects nothing.
    cell->setFlags(heading ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    // Fixed cells stand out by their shade, in the grid's own font: the windows' column
    // widths were chosen for captions in that font, and bold ones would be cut.
    cell->setBackground(heading ? palette().button() : QBrush());
    cell->setFont(font());
}

void FlexGrid::StyleAll() {
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c) {
            // Cell creates only the missing items, but StyleCell restyles all of them. Any
            // per-cell bold or back colour set earlier is lost.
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
    // A width of 0 hides the column but keeps its items and text. A negative width unhides the
    // column and leaves its pixel width unchanged.
    setColumnHidden(col, twips == 0);
    if (twips > 0) setColumnWidth(col, Twips(twips));
}

int FlexGrid::ColWidth(int col) const {
    // The result is converted back from pixels, so the remainder is lost: SetColWidth(c, 1000)
    // sets 66 pixels, which reads back as 990.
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
    // An invalid colour stores no brush, and CellForeColor reads no brush as the palette's text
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

void FlexGrid::Clear() {
    // Only texts are emptied; each item keeps its alignment, colours and bold.
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            if (QTableWidgetItem* cell = item(r, c)) cell->setText(QString());
}

void FlexGrid::SetCellBackColor(int row, int col, const QColor& color) {
    Cell(row, col)->setBackground(color.isValid() ? QBrush(color) : QBrush());
}

QColor FlexGrid::CellBackColor(int row, int col) const {
    const QTableWidgetItem* cell = item(row, col);
    if (!cell || cell->background().style() == Qt::NoBrush) return palette().base().color();
    return cell->background().color();
}

void FlexGrid::Sort(int col, bool ascending) {
    SortBy({col}, ascending);
}

void FlexGrid::SortBy(const std::vector<int>& keyCols, bool ascending, SortMode mode) {
    // Whole cells move, so a row's bold and colours stay with its texts.
    using Row = std::vector<QTableWidgetItem*>;
    std::vector<Row> rows, blank;
    // Rows below the fixed rows are taken out of the table. A row whose cells are all missing or
    // empty is held apart.
    for (int r = fixedRows_; r < rowCount(); ++r) {
        Row cells;
        bool empty = true;
        for (int c = 0; c < columnCount(); ++c) {
            cells.push_back(takeItem(r, c));
            if (cells.back() && !cells.back()->text().isEmpty()) empty = false;
        }
        (empty ? blank : rows).push_back(std::move(cells));
    }
    auto text = [](const Row& row, int col) {
        const auto at = static_cast<std::size_t>(col);
        // A key column past the row's end, or a missing item, reads as empty text.
        return at < row.size() && row[at] ? row[at]->text() : QString();
    };
    // -1, 0 or 1 as a's key in one column comes before, with or after b's.
    auto compare = [&](const QString& a, const QString& b) {
        if (mode != SortMode::Text) {
            bool na = false, nb = false;
            const double x = a.toDouble(&na), y = b.toDouble(&nb);
            // When both texts are numbers they compare by value, so "9" comes before "10", while
            // text order would put "10" first.
            if (na && nb) return x < y ? -1 : (y < x ? 1 : 0);
            if (mode == SortMode::Numeric) {
                // A text that is no number counts as the lowest value.
                if (na != nb) return na ? 1 : -1;
                // When neither text is a number the two count as equal, so the next key column or
                // the earlier order decides.
                return 0;
            }
        }
        // Auto mode with a non-number, and Text mode, compare the texts locale-aware.
        const int order = QString::localeAwareCompare(a, b);
        return order < 0 ? -1 : (order > 0 ? 1 : 0);
    };
    // stable_sort keeps rows that are equal on every key in their earlier order. Descending flips
    // the comparison rather than reversing the result, so ties keep that order in both directions.
    std::stable_sort(rows.begin(), rows.end(), [&](const Row& a, const Row& b) {
        for (int col : keyCols) {
            const int order = compare(text(a, col), text(b, col));
            if (order != 0) return ascending ? order < 0 : order > 0;
        }
        return false;
    });
    // Blank rows always go after the sorted rows, whichever direction was asked.
    rows.insert(rows.end(), std::make_move_iterator(blank.begin()),
                std::make_move_iterator(blank.end()));
    // Rows go back starting at the first row below the headings. A position that had no item stays
    // without one.
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (int c = 0; c < columnCount(); ++c)
            if (QTableWidgetItem* cell = rows[i][static_cast<std::size_t>(c)])
                setItem(fixedRows_ + static_cast<int>(i), c, cell);
}

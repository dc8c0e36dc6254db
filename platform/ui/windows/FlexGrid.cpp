#include "platform/ui/windows/FlexGrid.h"

#include <QHeaderView>
#include <algorithm>
#include <vector>

#include "platform/ui/windows/Screen.h"

FlexGrid::FlexGrid(QWidget* parent) : QTableWidget(parent) {
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setWordWrap(false);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    connect(this, &QTableWidget::cellClicked, this, [this](int, int) { emit Click(); });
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
    cell->setFont(font());
}

void FlexGrid::StyleAll() {
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c) {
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
    setColumnHidden(col, twips == 0);
    if (twips > 0) setColumnWidth(col, Twips(twips));
}

int FlexGrid::ColWidth(int col) const {
    return isColumnHidden(col) ? 0 : columnWidth(col) * kTwipsPerPixel;
}

void FlexGrid::SetCellAlignment(int row, int col, Qt::Alignment alignment) {
    Cell(row, col)->setTextAlignment(alignment);
}

Qt::Alignment FlexGrid::CellAlignment(int row, int col) const {
    const QTableWidgetItem* cell = item(row, col);
    return cell ? Qt::Alignment(cell->textAlignment()) : Qt::Alignment();
}

void FlexGrid::Clear() {
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            if (QTableWidgetItem* cell = item(r, c)) cell->setText(QString());
}

void FlexGrid::Sort(int col, bool ascending) {
    std::vector<std::vector<QString>> rows;
    for (int r = fixedRows_; r < rowCount(); ++r) {
        std::vector<QString> texts;
        for (int c = 0; c < columnCount(); ++c) texts.push_back(TextMatrix(r, c));
        rows.push_back(std::move(texts));
    }
    auto less = [col](const std::vector<QString>& a, const std::vector<QString>& b) {
        bool na = false, nb = false;
        const double x = a[col].toDouble(&na), y = b[col].toDouble(&nb);
        if (na && nb) return x < y;
        return QString::localeAwareCompare(a[col], b[col]) < 0;
    };
    std::stable_sort(rows.begin(), rows.end(), [&](const auto& a, const auto& b) {
        return ascending ? less(a, b) : less(b, a);
    });
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (int c = 0; c < columnCount(); ++c)
            SetTextMatrix(fixedRows_ + static_cast<int>(i), c, rows[i][c]);
}

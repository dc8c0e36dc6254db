#pragma once
#include <QTableWidget>
#include <vector>

// The game's grid type, in points: every window's lists, and the smallest type a
// school's or a player's name is drawn in.
inline constexpr int kGridPointSize = 8;

// The game's grid: a table of text cells addressed by row and column, whose first
// FixedRows rows and FixedCols columns are headings (shaded, never selected). The
// headings are ordinary rows and columns, so TextMatrix(0, c) is a heading's text
// as the windows fill it. Widths are given in twips; a width of 0 hides a column
// that still holds text (the windows keep whole message texts there).
class FlexGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit FlexGrid(QWidget* parent = nullptr);

    int Rows() const { return rowCount(); }
    void SetRows(int rows);
    int Cols() const { return columnCount(); }
    void SetCols(int cols);
    int FixedRows() const { return fixedRows_; }
    void SetFixedRows(int rows);
    int FixedCols() const { return fixedCols_; }
    void SetFixedCols(int cols);

    QString TextMatrix(int row, int col) const;
    void SetTextMatrix(int row, int col, const QString& text);

    void SetColWidth(int col, int twips);
    int ColWidth(int col) const;  // twips
    void SetCellAlignment(int row, int col, Qt::Alignment alignment);
    Qt::Alignment CellAlignment(int row, int col) const;
    // A cell's text colour; an invalid colour gives the grid's own.
    void SetCellForeColor(int row, int col, const QColor& color);
    QColor CellForeColor(int row, int col) const;
    void SetCellFontBold(int row, int col, bool bold);
    bool CellFontBold(int row, int col) const;

    // A cell's background; an invalid colour gives the grid's own.
    void SetCellBackColor(int row, int col, const QColor& color);
    QColor CellBackColor(int row, int col) const;

    // Empties every cell, keeping the rows and columns.
    void Clear();

    // The current cell (the one last chosen).
    int Row() const { return currentRow(); }
    int Col() const { return currentColumn(); }

    // How sort keys compare: Auto as numbers when both texts are numbers ("3." too),
    // else as text.
    enum class SortMode { Auto, Numeric, Text };
    // Sorts the rows below the headings by one column's text (Auto). Each row's
    // formatting moves with its texts; rows with no text at all stay below.
    void Sort(int col, bool ascending = true);
    // Sorts as Sort does by several key columns, the first deciding first; a hidden
    // (width 0) column serves as a key as well as a shown one.
    void SortBy(const std::vector<int>& keyCols, bool ascending, SortMode mode = SortMode::Auto);

signals:
    void Click();
    // A click on a heading cell of the first fixed rows.
    void HeadingClick(int col);
    void DblClick();

private:
    QTableWidgetItem* Cell(int row, int col);
    void StyleCell(int row, int col);
    void StyleAll();

    int fixedRows_ = 1;
    int fixedCols_ = 0;
};

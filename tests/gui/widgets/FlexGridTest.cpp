/*
 * These tests cover FlexGrid as a table addressed by row and column. A read outside the grid gives
 * empty text; heading rows, widened by SetFixedRows, cannot be selected; Clear empties cells but
 * keeps the row count; and a zero-width column hides but keeps its text. Sorting leaves heading
 * rows in place, moves body rows whole with their bold and colours, keeps blank rows last, and
 * compares numbers, numbers with a trailing dot, or plain text. A cell click always raises Click,
 * and raises HeadingClick as well for row 0.
 */
#include <gtest/gtest.h>

#include <QApplication>

#include "gui/widgets/FlexGrid.h"

TEST(FlexGrid, CellsAddressedByRowAndColumnWithHeadingRows) {
    FlexGrid grid;
    grid.SetCols(3);
    grid.SetRows(4);
    grid.SetTextMatrix(0, 0, "Name");
    grid.SetTextMatrix(2, 1, "text");
    EXPECT_EQ(grid.TextMatrix(0, 0), "Name");
    EXPECT_EQ(grid.TextMatrix(2, 1), "text");
    EXPECT_EQ(grid.TextMatrix(3, 2), "");
    EXPECT_EQ(grid.TextMatrix(9, 9), "");  // outside the grid: nothing

    // A heading row is never selected; a body row is.
    EXPECT_FALSE(grid.item(0, 0)->flags() & Qt::ItemIsSelectable);
    EXPECT_TRUE(grid.item(1, 0)->flags() & Qt::ItemIsSelectable);
    grid.SetFixedRows(2);
    EXPECT_FALSE(grid.item(1, 0)->flags() & Qt::ItemIsSelectable);

    // Clear empties the text but leaves the four rows in place.
    grid.Clear();
    EXPECT_EQ(grid.TextMatrix(2, 1), "");
    EXPECT_EQ(grid.Rows(), 4);
}

TEST(FlexGrid, AZeroWidthColumnIsHiddenButKeepsItsText) {
    FlexGrid grid;
    grid.SetCols(2);
    grid.SetRows(2);
    grid.SetColWidth(0, 1500);
    grid.SetColWidth(1, 0);
    grid.SetTextMatrix(1, 1, "the whole message");
    EXPECT_EQ(grid.ColWidth(0), 1500);
    EXPECT_EQ(grid.ColWidth(1), 0);
    EXPECT_TRUE(grid.isColumnHidden(1));
    EXPECT_EQ(grid.TextMatrix(1, 1), "the whole message");
}

TEST(FlexGrid, SortsTheBodyRowsNumbersAsNumbers) {
    FlexGrid grid;
    grid.SetCols(2);
    grid.SetRows(5);
    grid.SetTextMatrix(0, 0, "Points");
    const char* points[] = {"9", "12", "100", "7"};
    const char* names[] = {"a", "b", "c", "d"};
    for (int r = 1; r <= 4; ++r) {
        grid.SetTextMatrix(r, 0, points[r - 1]);
        grid.SetTextMatrix(r, 1, names[r - 1]);
    }
    // Sorting descending by number gives 100, 12, 9, 7, where text order would put "9" first. Row
    // 1's name "c" shows the whole row moved with its number.
    grid.Sort(0, false);
    EXPECT_EQ(grid.TextMatrix(0, 0), "Points");  // the heading stays
    EXPECT_EQ(grid.TextMatrix(1, 0), "100");
    EXPECT_EQ(grid.TextMatrix(1, 1), "c");  // rows move whole
    EXPECT_EQ(grid.TextMatrix(4, 0), "7");
    grid.Sort(1);
    EXPECT_EQ(grid.TextMatrix(1, 1), "a");
}

TEST(FlexGrid, SortingMovesEachRowsFormattingAndReadsPlacesAsNumbers) {
    FlexGrid grid;
    grid.SetCols(2);
    grid.SetRows(4);
    const char* places[] = {"10.", "2.", "3."};
    for (int r = 1; r <= 3; ++r) grid.SetTextMatrix(r, 0, places[r - 1]);
    grid.SetCellFontBold(1, 1, true);
    grid.SetCellForeColor(1, 0, QColor(0, 0, 255));
    // "2.", "3.", "10." are ordered as numbers despite the dots. The bold cell and the blue cell
    // of old row 1, which held "10.", end up in row 3.
    grid.Sort(0);
    EXPECT_EQ(grid.TextMatrix(1, 0), "2.");
    EXPECT_EQ(grid.TextMatrix(3, 0), "10.");
    EXPECT_TRUE(grid.CellFontBold(3, 1));
    EXPECT_FALSE(grid.CellFontBold(1, 1));
    EXPECT_EQ(grid.CellForeColor(3, 0), QColor(0, 0, 255));
    EXPECT_NE(grid.CellForeColor(1, 0), QColor(0, 0, 255));
}

TEST(FlexGrid, AClickOnAHeadingCellIsTold) {
    FlexGrid grid;
    grid.SetCols(3);
    grid.SetRows(3);
    int heading = -1, clicks = 0;
    QObject::connect(&grid, &FlexGrid::HeadingClick, [&](int col) { heading = col; });
    QObject::connect(&grid, &FlexGrid::Click, [&] { ++clicks; });
    // Both emits count as Click, so clicks reaches 2. Only the row-0 emit sets heading.
    emit grid.cellClicked(0, 2);
    EXPECT_EQ(heading, 2);
    heading = -1;
    emit grid.cellClicked(1, 1);
    EXPECT_EQ(heading, -1);
    EXPECT_EQ(clicks, 2);
}

TEST(FlexGrid, SortsByHiddenKeysWithBlankRowsBelow) {
    // Columns: shown name, hidden key, second key. Row 5 is a padding row.
    FlexGrid grid;
    grid.SetCols(3);
    grid.SetRows(6);
    grid.SetColWidth(1, 0);
    const char* cells[][3] = {
        {"Ames", "98", "b"}, {"Best", "3", "z"}, {"Cole", "98", "a"}, {"Dunn", "12", "c"}};
    for (int r = 1; r <= 4; ++r)
        for (int c = 0; c < 3; ++c) grid.SetTextMatrix(r, c, cells[r - 1][c]);
    grid.SetCellBackColor(2, 0, QColor(0, 128, 0));

    // The rows are sorted by key 1 as numbers: 3 (Best), 12 (Dunn), then the two 98s, where key 2
    // puts "a" (Cole) before "b" (Ames). Padding row 5 stays last, and the green back colour
    // follows Best from row 2 to row 1.
    grid.SortBy({1, 2}, true);
    const char* order[] = {"Best", "Dunn", "Cole", "Ames", ""};
    for (int r = 1; r <= 5; ++r) EXPECT_EQ(grid.TextMatrix(r, 0), order[r - 1]) << r;
    EXPECT_EQ(grid.CellBackColor(1, 0), QColor(0, 128, 0));  // back colour moved with Best
    EXPECT_NE(grid.CellBackColor(2, 0), QColor(0, 128, 0));

    // Descending leaves the blank row below too; as text "3" comes after "12".
    grid.SortBy({1}, false, FlexGrid::SortMode::Text);
    EXPECT_EQ(grid.TextMatrix(3, 0), "Best");
    EXPECT_EQ(grid.TextMatrix(4, 0), "Dunn");
    EXPECT_EQ(grid.TextMatrix(5, 0), "");

    // Numeric puts a text that is no number lowest.
    grid.SetTextMatrix(1, 1, "NA");
    // The "NA" now in row 1 is no number, so it sorts lowest and stays in row 1.
    grid.SortBy({1}, true, FlexGrid::SortMode::Numeric);
    EXPECT_EQ(grid.TextMatrix(1, 1), "NA");
    EXPECT_EQ(grid.TextMatrix(5, 0), "");
}

// The grid's current row, chosen by the program, with its selection; and the vertical
// scroll bar by the window's policy.

#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>

#include "gui/widgets/FlexGrid.h"

TEST(FlexGrid, TheCurrentCellSetByTheProgramIsSelectedAndRead) {
    FlexGrid grid;
    grid.SetCols(3);
    grid.SetRows(6);
    grid.SetTextMatrix(4, 2, "Kettlegate");
    grid.setCurrentCell(4, 2);
    EXPECT_EQ(grid.Row(), 4);
    EXPECT_EQ(grid.Col(), 2);
    ASSERT_EQ(grid.selectedItems().size(), 1);
    EXPECT_EQ(grid.selectedItems()[0]->text(), "Kettlegate");
    // An empty cell becomes current too; the list's handlers read its row.
    grid.setCurrentCell(2, 1);
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_EQ(grid.TextMatrix(2, 1), "");
}

TEST(FlexGrid, TheVerticalScrollBarFollowsThePolicy) {
    FlexGrid grid;
    grid.SetCols(2);
    grid.SetRows(60);
    grid.resize(300, 200);
    grid.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    grid.show();
    QApplication::processEvents();
    EXPECT_TRUE(grid.verticalScrollBar()->isVisible()) << "sixty rows do not fit";
    grid.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QApplication::processEvents();
    EXPECT_FALSE(grid.verticalScrollBar()->isVisible());
    grid.SetRows(3);
    grid.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QApplication::processEvents();
    EXPECT_FALSE(grid.verticalScrollBar()->isVisible()) << "three rows fit";
}

#pragma once
#include <initializer_list>

class FlexGrid;
class QWidget;

// Widens each shown column of a grid to its widest text (heading included, in each
// cell's own type), never narrower than the width the layout gave it, so no cell is
// cut. Returns the width in pixels the grid needs to show every column without a
// horizontal scroll bar: its frame and, when it has one, its vertical scroll bar
// included.
int FitColumnsToContent(FlexGrid& grid);

// The width in pixels a cell's text takes in a grid's column, its margins included.
int CellTextWidth(const FlexGrid& grid, int row, int col);

// Fits the columns as above and widens the grid as far as they need (never narrows
// it). Returns how many pixels it grew by, for the window to grow and move what stands
// to the grid's right.
int WidenGridToColumns(FlexGrid& grid);

// For a window laid out by hand at a fixed size: widens the grid to its columns as
// above, and the window by as much, moving `follow` (what stands level with the grid's
// right edge) as far. Returns how many pixels it grew by.
int WidenWindowWithGrid(QWidget& form, FlexGrid& grid, std::initializer_list<QWidget*> follow);

// The pixels a child window's frame takes across beside its client area: its
// sub-window's when it has one, else what the style gives a sub-window's two sides.
int MdiFrameWidth(const QWidget& form);

// The pixels a laid-out child window `width` wide must grow by for the grid that spans
// its layout to show `gridWidth` (what FitColumnsToContent returned); 0 when it fits.
int WindowGrowthForGrid(const QWidget& form, int width, int gridWidth);

// Makes a grid that does not scroll down tall enough for all its rows (never shorter).
// Returns how many pixels it grew by, for the window to grow and move what stands
// below the grid.
int LengthenGridToRows(FlexGrid& grid);

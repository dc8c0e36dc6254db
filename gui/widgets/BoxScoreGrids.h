#pragma once
#include "views/BoxScoreGrid.h"

class FlexGrid;

// A box-score grid on screen: the heading row and widths of the 18 columns, and
// rows 1 to 14 cut from the file's lines. The grid keeps its own size (15 rows).
void InitBoxScoreGrid(FlexGrid& grid);
// Writes both blocks of a box score, each into its grid, with the name column of both
// as wide as the longer totals name needs beside the position cell.
void FillBoxScoreGrids(FlexGrid& home, FlexGrid& away, const BoxScoreGrids& box);
// A grid as the box-score windows lay it out: 15 rows, the heading fixed, and the
// totals row's school name across the position cell beside it.
void SetupBoxScoreGrid(FlexGrid& grid);

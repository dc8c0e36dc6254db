#pragma once
#include "views/BoxScoreGrid.h"

class FlexGrid;

// A box-score grid on screen: the heading row and widths of the 18 columns, and
// rows 1 to 14 cut from the file's lines. The grid keeps its own size (15 rows).
void InitBoxScoreGrid(FlexGrid& grid);
// Writes rows 1 to 14 of a block already read.
void FillBoxScoreBlock(FlexGrid& grid, const BoxScoreBlock& block);
// A grid as the box-score windows lay it out: 15 rows, the heading fixed.
void SetupBoxScoreGrid(FlexGrid& grid);

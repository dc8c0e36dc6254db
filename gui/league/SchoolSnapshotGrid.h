#pragma once
#include "league/SchoolSnapshot.h"

class FlexGrid;

// The snapshot grid both wizard windows show: the captions in the first column,
// the school's values, aligned left, in the second.
void InitSnapshotGrid(FlexGrid& grid);
void ShowSnapshot(FlexGrid& grid, const SchoolSnapshot& snapshot);

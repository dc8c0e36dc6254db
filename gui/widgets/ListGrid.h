#pragma once
#include <string>
#include <vector>

#include "platform/ui/SharedList.h"

class FlexGrid;

// What the list windows (the shared list, the recruit lists) do alike with their grid.

// Lays out a new list in place of what the grid showed (nothing of the last list
// stays: no text, colour, alignment or width): `rows` rows with the header row, the
// headings centred, each column at its width (0 for a column without one).
void StartListGrid(FlexGrid& grid, const std::vector<std::string>& headers,
                   const std::vector<int>& widths, int rows);

// Sorts the rows below the header by a heading's rule.
void SortListGrid(FlexGrid& grid, const ListSort& sort);

// The cells of one grid row, as the list's builder wrote them.
std::vector<std::string> GridRowCells(const FlexGrid& grid, int row);

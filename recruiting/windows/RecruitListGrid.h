#pragma once
#include <string>
#include <vector>

#include "recruiting/RecruitLists.h"

class FlexGrid;

// The lists' columns are as narrow as they were drawn; a smaller type keeps their
// headings and numbers whole in them.
void UseListFont(FlexGrid& grid);

// Shows a recruit list in a grid, in place of what it showed: the headings and widths,
// the recruits' rows coloured up to the last shown column, blank rows below.
void FillRecruitGrid(FlexGrid& grid, const std::vector<std::string>& headers,
                     const std::vector<int>& widths, const std::vector<RecruitListRow>& rows,
                     int gridRows, int lastShownCol);

// Sorts the recruits' rows by a heading's rule (blank rows stay below).
void SortRecruitGrid(FlexGrid& grid, const ListSort& sort);

// The cells of one grid row, as a list builder wrote them.
std::vector<std::string> GridRowCells(const FlexGrid& grid, int row);

#pragma once
#include <string>
#include <vector>

#include "recruiting/RecruitLists.h"

class FlexGrid;

// Shows a recruit list in a grid, in place of what it showed: the headings and widths,
// the recruits' rows coloured up to the last shown column, blank rows below.
void FillRecruitGrid(FlexGrid& grid, const std::vector<std::string>& headers,
                     const std::vector<int>& widths, const std::vector<RecruitListRow>& rows,
                     int gridRows, int lastShownCol);

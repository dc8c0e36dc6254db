#pragma once
#include <vector>

#include "views/AwardViews.h"

class FlexGrid;
class QWidget;
class frmMDI;

// The award grids both award windows show: made, laid out, filled (the five player
// rows emptied first, so no player of an earlier fill remains) and clicked alike.
FlexGrid* MakeAwardGrid(QWidget* parent, const char* name);
void InitializeAwardGrid(FlexGrid& grid, int heightTwips, int widthTwips);
void FillAwardGrid(FlexGrid& grid, const std::vector<AwardRow>& rows);
// A click on a player's row opens his card; a row without a player does nothing.
void OpenAwardCard(frmMDI& mdi, const FlexGrid& grid);

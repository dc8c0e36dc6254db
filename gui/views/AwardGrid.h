#pragma once
#include <vector>

#include "views/AwardViews.h"

class FlexGrid;
class QLabel;
class QWidget;
class frmMDI;

// The award grids both award windows show: made, laid out, filled (the five player
// rows emptied first, so no player of an earlier fill remains) and clicked alike.
FlexGrid* MakeAwardGrid(QWidget* parent, const char* name);
void InitializeAwardGrid(FlexGrid& grid, int heightTwips, int widthTwips);
void FillAwardGrid(FlexGrid& grid, const std::vector<AwardRow>& rows);
// A click on a player's row opens his card; a row without a player does nothing.
void OpenAwardCard(frmMDI& mdi, const FlexGrid& grid);

// The style of the award windows' navy titles.
inline constexpr const char* kAwardTitleStyle = "color: rgb(0, 0, 128); font-weight: bold;";
// The two heading lines atop an award window, the second naming its team.
void MakeAwardHeadings(QWidget* parent, const char* teamTitle, int left, int teamTop);
// Shows a player of the year, or the labels' empty texts when nobody was named.
void ShowPlayerOfYear(QLabel& name, QLabel& team, const AwardPlayerOfYear& poy);

#pragma once
#include <string>
#include <vector>

#include "league/SeasonGameRows.h"

class FlexGrid;
class QComboBox;

// The season-games grid both the schedule and the game-log windows show: the
// game's columns in small type, one row per game under the headers.
void InitSeasonGameGrid(FlexGrid& grid, int rows);
void SetSeasonGameHeaders(FlexGrid& grid);
// Shows `rows` from the top with no game chosen; `boldWins` sets a won game's
// result and score in bold.
void ShowSeasonGames(FlexGrid& grid, const std::vector<SeasonGameRow>& rows, bool boldWins);
// The game on the grid's chosen row, or 0 when no game row is chosen.
int ChosenGameNo(FlexGrid& grid);

// Replaces a list's entries without firing its change signals.
void ReplaceItemsQuietly(QComboBox& box, const std::vector<std::string>& names);
// Replaces the entries quietly with none chosen, then chooses `chosen` (none when it is
// not listed) with the signals on, so a listed choice always fires them.
void FillThenChoose(QComboBox& box, const std::vector<std::string>& names,
                    const std::string& chosen);

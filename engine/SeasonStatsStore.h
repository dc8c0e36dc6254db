#pragma once
#include <string_view>

#include "platform/SeasonStats.h"

class Game;
class Recordset;
struct ScrubStatLine;

// The season statistics between memory (Game::SeasonPlayerStats) and the database.

// Rebuilds the season statistics: one entry per league school (Team order) with its
// players' PlayerStats lines and this week's WeekAward figures, then one per
// background school (ScrubTeam order) with its players' season averages. A
// background player's totals are worked out from his averages, so the games he
// plays add to his line instead of replacing it. One progress step per player.
void LoadPlayerStats(Game& game);

// Writes the season statistics back, in one transaction: every league player's
// PlayerStats row (by his Id; a player without a line gets an empty row), his
// WeekAward row, and the background players' games and averages. One progress step
// per player.
void SavePlayerStats(Game& game);

// The current row of a query over PlayerStats (its columns by name) as a season
// line: the totals, the rates and the stored percentages as they were saved.
SeasonStatLine StoredSeasonLine(const Recordset& row);

// Folds the saved season into the careers: each PlayerStats row is added to the
// player's CareerPlayerStats row (made on his first season) and its averages and
// percentages worked out again from the career totals; each also gets a
// PlayerYearStats row for the current year. One progress step per row and pass.
void ArchiveCareerStats(Game& game);

// Gives a background player a made-up season line (the games it stands for, the
// averages and the shooting percentages); false when he has no line.
bool SetBackgroundSeasonLine(Game& game, std::string_view school, int playerId,
                             const ScrubStatLine& line);

#pragma once
#include <string>
#include <string_view>

#include "people/PlayerRecord.h"
#include "people/PositionDraw.h"

class Game;

// Creates `count` new players of one class for a school (or, for recruits, a
// region's name as `school`): names and high schools from the template pools, a
// quality word by `prestige`, position and height never past `cap` players of one
// position in game.PosCount, the position template, a year of growth per class
// above freshman, the rating model and a GPA. Each is stored as a Player row with
// an empty PlayerStats row; a recruit (class 0) also gets his Recruit row (report,
// favourite schools, stat line). Ids come from the next-player counter, and
// RecruitCounter counts the recruits. Steps the progress bar once per player.
// Classes: 0 "Recruit", 1 "Freshman", 2 "Sophomore", 3 "Junior", 4 "Senior".
// Throws PositionsFullError when every position has reached the cap.
void CreatePlayer(Game& game, const std::string& school, const std::string& region, int prestige,
                  int count, int playerClass, int cap);

// One year of growth of the skills his position develops (no cap, no re-rating).
void GrowRatings(Game& game, PlayerRecord& record);

// What every new player, league or background, goes through once named and placed:
// position, height and the position template with the quality word, Intelligence,
// a progress step, a year of growth per class above freshman (then the caps), and
// the rating model.
void DrawClassRatings(Game& game, Physique physique, int cap, std::string_view quality,
                      int playerClass, PlayerRecord& record);

// The college GPA from Intelligence.
void SetGPA(Game& game, PlayerRecord& record);

#pragma once

class Game;
class Recordset;

// The rating model on a stored row rather than a record: the caller's record set on
// Player (or ScrubPlayer), positioned on the row and already in Edit. The procedures
// read the row as edited so far and assign columns; the caller stores the row.

// ShotBlock, Steal, OffRebounding and DefRebounding of the row.
void CalcCompositeRatings(Recordset& rows);

// Caps the row: Endurance at 2150, Strength, Quickness, Jumping, Intelligence and the
// eleven skills of the record form at 100. A column within its cap is not assigned.
void CapRatings(Recordset& rows);

// Derived ratings and Overall; then, through the head scout of the row's own Team
// (a recruit's, Team a region name, through the user's), the ten letters and
// ScoutOverall. The row form scores by a scoring composite and weighs the defences and
// ScoutOverall its own way. A row without a scout, or a background player's row, keeps
// its letters.
void GradePlayer(Game& game, Recordset& rows);

// One pass over every Player row that redraws AthleticGrade, ScoreGrade and
// ShootingGrade through the school's scout (a recruit's through the user's), for a
// save that lacked them. Steps the progress bar once per row; stores every row.
void RegradeAllPlayers(Game& game);

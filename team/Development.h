#pragma once
#include <vector>

#include "platform/db/Database.h"

class Game;
class Recordset;

// How a rating grows in a year: its potential over the room its training leaves
// (P / (K - T)), plus what the school's assistants add, by a draw r in [0, 1).
// `term` picks the slower coaching term of Endurance and the two awareness
// ratings. The result is the unrounded growth.
enum class CoachingTerm { Skill, Conditioning };
double RatingGrowth(int potential, int k, int trainingPoints, int factor, float r,
                    CoachingTerm term);

// The yearly growth of the player on the current row of `row` (Player or, with
// `background`, ScrubPlayer), which is left in Edit for the caller to store: the
// fifteen trained ratings and Intelligence grow, the rating model caps and regrades
// him, and he moves up a class unless redshirting (a new senior is flagged for the
// NBA draft). A league player without a training plan is left as he is; his letters
// before the growth go to his Development row, and he gets his PlayerStats row for
// the coming season. A background player has no plan and no report: he grows by his
// potential and coaching alone, and only the columns his table has are written.
// `factor` is 0 to 30 from the school's assistants, 20 for recruits and background
// players. Exactly 16 draws per developed player.
// With `notes` the report is kept there for StoreDevelopmentNotes instead of being
// written at once: a whole roster's reports are then stored together.
struct DevelopmentNote {
    int id = 0;
    int studyInc = 0;
    Params before;  // the nine letters, in the report's order
};
void DevelopPlayer(Game& game, Recordset& row, int factor, bool background,
                   std::vector<DevelopmentNote>* notes = nullptr);

// Stores the reports as DevelopPlayer would have, one after another: each player's
// earlier report is replaced, and he gets his PlayerStats row unless he has one.
// Each player appears once.
void StoreDevelopmentNotes(Game& game, const std::vector<DevelopmentNote>& notes);

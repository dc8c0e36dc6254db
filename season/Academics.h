#pragma once
#include <string>

#include "platform/ui/SharedList.h"

class Game;
class Random;

// The academic side of the season: the league's grade checks, which suspend players
// whose grades stay too low, and the entrance test of the recruits with a low
// high-school GPA.

// A player's new grade-point average, drawn from his Intelligence: 2.21 and up
// (x / 9.5 with x = Intelligence - 40) for a bright student, at most 4.0; in
// [1.75, 2.5) for the rest (Intelligence 60 and below), and in [3.2, 4.0) for one
// whose x / 9.5 would pass 4.0.
double DrawGPA(int intelligence, Random& rng);

// The academic check of every league school, in stored order: a new GPA for each of
// its players and a suspension for one whose old and new GPA are both under 1.99, at
// most two per school (one when more than one of its players is injured). Every flag
// is cleared first, so a suspension lasts until the next check. A suspension on a
// computer school makes its depth chart stale (PG1 = 0). One progress step per school.
void CheckAcademics(Game& game);

// The check, then the compliance director's "Academic Update" to the player: which of
// his players may return and which are now suspended.
void GPACheck(Game& game);

// The recruits' college entrance test. Mode 1 gives every eligible recruit with a
// high-school GPA under 2 (and not bound for the NBA) a score of his Intelligence
// plus or minus 15 (his Intelligence when 15 or less); under 50 he fails, may sign
// only two seasons later, and his scouting report says so. One progress step per
// recruit; no list is shown. Any other mode shows the stored scores and writes nothing.
void RecruitChooseEligibility(Game& game, int mode);

// The list of the stored test scores, highest first.
SharedList TestScoreList(Game& game);

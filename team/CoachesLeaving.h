#pragma once

class Game;

// Whether an assistant takes a head-coaching offer: a very good and very ambitious one
// always does; a good one goes by a roll of 1 to 10 and his ambition, drawn only for
// him; the rest stay.
enum class LeaveTest { Leaves, Stays, ByRoll };
LeaveTest AssistantLeaveTest(int offCoach, int defCoach, int ambition);
bool LeavesOnRoll(int roll, int ambition);

// The hiring school's place in the background schools' rating order (0 the best):
// k moves on from the top, wrapping past the last.
int HiringSchoolIndex(int k, int schools);

// Once per off-season at most one of the player's assistants leaves to become a
// background school's head coach: the athletic director tells him who and where, and
// the leaver is off the staff ("Looking For FA"). True when somebody left.
bool CheckCoachesLeaving(Game& game);

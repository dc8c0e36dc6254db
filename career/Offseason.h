#pragma once
#include "career/StageStep.h"

class Game;

// The off-season's steps in their order, each only at its stage and each as one
// transaction (StageStep): a failure changes nothing and says which step failed.

// "End Season" -> "NBA Draft": the prospects ranked, the clubs' order drawn, the picks
// made, the coach reviewed (and perhaps fired); unless he was fired, the assistant
// points him to the job openings.
StepResult RunDraft(Game& game);

// "NBA Draft" -> "Begin OffSeason": the NBA's players leave with all their rows, the
// season's figures start again from zero, suspensions are lifted and the inbox is
// emptied. Refused while the coach has no school.
StepResult BeginOffseason(Game& game);

// "Begin OffSeason" -> "Post Training": every player develops, the signed recruits
// join, staff pools and background schools are renewed, the next season's schedules
// and depth charts are made, an assistant may leave, and the pre-season tasks follow.
// The player's players without a plan train by the default one.
StepResult TrainPlayers(Game& game);

// "Post Training" -> "Season": the old season's leftovers are cleared, the calendar
// goes to Thursday of week 1 and the new season is built, all in the one step. Only
// once that is stored are the old game files moved away, the working file compacted
// and the assistant's instructions given (OpenNewSeason).
StepResult StartNextSeason(Game& game);

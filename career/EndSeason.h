#pragma once
#include "career/StageStep.h"

class Game;

// Closes a finished season ("Season Over" -> "End Season") as one transaction: the
// season's statistics saved and folded into the careers, team ratings, the schools'
// and the coach's history, the record books, the recruits' signings and the
// junior-college promotion. Then, the season being closed, the autosave (when the
// option is on) and the "Top 10 Coaches" news. A failure changes nothing and leaves
// the season over.
StepResult EndSeason(Game& game);

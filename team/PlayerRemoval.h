#pragma once
#include <string_view>

#include "platform/db/Database.h"

// Removes the players whose ids `idsSql` selects as its column Id (fixed code text,
// its values bound from `params`) with every row that hangs on them: season, career
// and year statistics, training plan, development report and this week's award
// figures (the award history keeps them). The dependents go first, while the players
// they are found by are still there.
void RemovePlayers(Database& db, std::string_view idsSql, const Params& params = {});

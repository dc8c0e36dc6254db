#pragma once
#include <array>
#include <stdexcept>
#include <string>

#include "league/LeagueSetup.h"
#include "platform/Game.h"
#include "platform/Numeric.h"
#include "platform/db/Recordset.h"
#include "support/TestGame.h"

// The three leagues most tests choose.
inline const std::array<std::string, 3> kSomeLeagues = {"Cascade Athletic", "Golden Coast",
                                                        "Desert Sun"};

// A career's league without its people: the six fixed leagues, three chosen ones and
// all their schools, copied from the shipped template as New and the league window
// copy them.
inline void CopyLeagueWorld(Game& game, const std::array<std::string, 3>& chosen = kSomeLeagues) {
    LoadLeagueSetup(game);
    LoadTeamSetup(game);
    if (AddChosenLeagues(game, chosen) != ChosenLeaguesResult::Added)
        throw std::runtime_error("a chosen league is missing from the template");
    AddChosenLeagueTeams(game);
}

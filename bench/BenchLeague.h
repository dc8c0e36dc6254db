#pragma once
// The league schools of a career made from the shipped template, with their real
// rosters and staff, and every pairing of the first `paired` schools loaded once.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/GameSetup.h"
#include "engine/RunEngine.h"
#include "platform/db/Database.h"
#include "support/CareerFixture.h"

struct BenchLeague {
    explicit BenchLeague(std::size_t paired) : career(2024) {
        career.game->Db().ForEach("SELECT SchoolName FROM Team ORDER BY rowid", {},
                                  [&](const RowView& r) { schools.push_back(r[0].AsText()); });
        paired = std::min(schools.size(), paired);
        for (std::size_t h = 0; h < paired; ++h)
            for (std::size_t a = 0; a < paired; ++a) {
                if (h == a) continue;
                GameSetup setup;
                LoadGameSetup(*career.game, schools[h], schools[a], 0, setup);
                setups.push_back(std::move(setup));
            }
    }
    CareerGame career;
    std::vector<std::string> schools;
    std::vector<GameSetup> setups;
};

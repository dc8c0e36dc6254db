#pragma once
#include <optional>
#include <vector>

#include "engine/GameLoader.h"

class Database;

// What every game of a day reads alike, read once: the injury list. It lives and dies
// with the day's results, so the next day reads the database afresh. (The schools'
// sides are kept with the connection, which follows every write to their rows.)
class GameSetupCache {
public:
    const std::vector<InjuryEntry>& Injuries(Database& db);

private:
    std::optional<std::vector<InjuryEntry>> injuries_;
};

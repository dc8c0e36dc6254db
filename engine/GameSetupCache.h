#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/GameLoader.h"

class Database;

// The set-up of a day's games, read once: each school's side as loaded before its
// first game of the day, and the injury list. It lives and dies with the day's
// results, so the next day reads the database afresh. Whoever writes what a school's
// side is made of between two games of the day makes the cache forget that school
// (a game's injuries, a depth chart rebuilt); the player's own school is never
// trusted to it, since his windows may change it between any two games.
class GameSetupCache {
public:
    // The school's side, loaded on first use. The reference stays good until the
    // school is forgotten or the cache cleared.
    const SchoolSetup& School(Database& db, const std::string& school);
    const std::vector<InjuryEntry>& Injuries(Database& db);

    // The school is read afresh for its next game.
    void Forget(std::string_view school);

private:
    // Keyed by NoCaseKey: schools compare as the database compares them.
    std::unordered_map<std::string, SchoolSetup> schools_;
    std::optional<std::vector<InjuryEntry>> injuries_;
};

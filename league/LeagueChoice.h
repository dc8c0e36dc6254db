#pragma once
#include <array>
#include <string>
#include <vector>

class Database;
class Game;

// The leagues a new career can choose from (template ids above 6), by name.
std::vector<std::string> SelectableLeagues(Database& db);
// The schools of a selectable league, by name.
std::vector<std::string> SelectableLeagueSchools(Database& db, const std::string& conference);
// The nine played leagues of the career, by name.
std::vector<std::string> PlayedLeagues(Database& db);
// The schools of a played league, by name.
std::vector<std::string> PlayedLeagueSchools(Database& db, const std::string& conference);

// The three places of the league window's chosen list. A place holds a conference
// or is empty; removing a league leaves a hole, nothing moves.
class LeagueChoice {
public:
    // Adds a conference after asking the player. Three leagues already chosen: says so.
    void Add(Game& game, const std::string& conference);
    // Removes the league of place 1, 2 or 3 after asking; any other place, or an
    // empty one, does nothing.
    void Remove(Game& game, int place);

    enum class SubmitResult { Declined, Incomplete, LeagueNotFound, Submitted };
    // Asks, checks that all three places hold a league, then writes the three
    // leagues as League rows 7, 8 and 9 in the order of the places and copies their
    // schools into the career. Only Submitted writes anything.
    SubmitResult Submit(Game& game) const;

    const std::string& Place(int place) const { return places_.at(place - 1); }
    int ChosenLeagueCount() const { return count_; }

private:
    std::array<std::string, 3> places_;
    int count_ = 0;
};

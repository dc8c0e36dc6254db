#pragma once
#include <array>
#include <map>
#include <string>

#include "season/PostseasonField.h"

class Game;

// The NCT's host cities of a season, each as "City,State": per region its two
// second-round sites (site 1 for the top half of the bracket, site 2 for the
// bottom) and its regional site, and the Final Four's site.
struct NctSites {
    std::array<std::array<std::string, 2>, 4> second;  // by RegionIndex
    std::array<std::string, 4> regional;
    std::string final;
};

// Draws the season's host cities from Cities: for each region (Midwest, South, East,
// West) two second-round sites and a regional site among its free cities, then a
// final site among the free cities that may host it. The flags are cleared first,
// so drawing twice never adds a second set. A region with fewer than three cities,
// or no city that may host the final, is refused before anything is written.
NctSites AssignNCTSites(Game& game);

// The sites as Cities holds them now.
NctSites LoadNctSites(Game& game);

// Selects and seeds the NCT field, draws its sites, stores the 64 seed rows (plain
// names, each with its half's second-round site) and schedules the 32 first-round
// games with seed-prefixed names ("1. " + name) in the player's league table, after
// MaxGameNo, which then holds the last one. 68 progress steps. Returns the field.
PostseasonField SetupNCT(Game& game);

// Selects and seeds the ACT field, stores its 32 seed rows and schedules its 16
// first-round games with plain names. 36 progress steps. Returns the field.
PostseasonField SetupACT(Game& game);

// A national bracket as stored: per region the text at each slot (the NCT's seeds
// at 1..16, the ACT's at 21..28), the national slots 61, 62 and 71, and for the NCT
// its sites.
struct NctBracket {
    std::array<std::map<int, std::string>, 4> regions;  // by RegionIndex: slot -> text
    std::map<int, std::string> finals;
    NctSites sites;
};
struct ActBracket {
    std::array<std::map<int, std::string>, 4> regions;
    std::map<int, std::string> finals;
};
NctBracket LoadNctBracket(Game& game);
ActBracket LoadActBracket(Game& game);

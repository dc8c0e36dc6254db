#pragma once
#include <array>
#include <string>
#include <vector>

class Game;

// Opponent scouting: the player's games as a list, one side of the match-up per
// school, and the comparison of the two sides.

// One game of the player's school: the opponent, "@" in front when the player's
// school is away, "(P)" behind for a post-season game (week 16 on).
struct ScoutEntry {
    std::string Text;
    bool Postseason = false;
};

struct ScoutList {
    std::vector<ScoutEntry> Entries;
    int Selected = -1;  // the first unplayed game, else the last; -1 for no game
};

// The non-conference and the league's games of the player's school, merged week by
// week (a Thursday league game before a non-conference game of its week).
ScoutList InitTeamList(Game& game);

// One side of the match-up. Starter rows 1 to 5 are PG to C.
struct ScoutSide {
    std::string Heading;
    std::array<std::string, 6> Name, Height, Stats;
    std::array<int, 6> Overall{};
    int Intangibles = 0;
    int TeamRating = 0;
    std::string Notes;
};

// Fills a side for a school as the list names it (an entry, or the player's school).
// False when the side could not be filled: a starting five with an empty place (the
// player is told) or a school in neither school table.
bool LoadTeam(Game& game, const std::string& school, bool regularSeason,
              const std::string& selectedEntry, ScoutSide& side);

// The advantage arrows, rows 1 to 5 the starters, 6 intangibles, 7 the team rating:
// true when the arrow points to the player's side. The side with the intangibles
// edge (the home school on equal points) gains its 8 points of team rating here.
std::array<bool, 8> CompareTeams(ScoutSide& mine, ScoutSide& theirs,
                                 const std::string& selectedEntry);

// The home crowd's grade from a school's prestige and team rating; `floorAt430`
// keeps a rating below 430 from lowering it.
char HomeCrowdGrade(double prestige, int teamRating, bool floorAt430 = false);

// The sentences of the notes, each with its points.
struct NoteSentence {
    std::string Text;
    int Points = 0;
};
NoteSentence HomeCrowdSentence(const std::string& school, char grade);
NoteSentence RoadSentence(const std::string& school, int wins, int losses);
NoteSentence ScoringSentence(double ppg);
NoteSentence DefenseSentence(double ppgAllowed);

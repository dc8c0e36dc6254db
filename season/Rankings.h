#pragma once
#include <cstdint>
#include <string>
#include <vector>

class Game;

// One ranked school in a work list, shared by the weekly poll and the CRI.
struct RankEntry {
    double Key1 = 0;  // poll points, or the CRI value
    std::string SchoolName;
    std::int16_t SecondRank = 0;  // place in the previous poll, or the schedule rank
    double Key2 = 0;              // schedule strength (CRI)
    double WinPct = 0;            // win percentage (CRI)
};

// Sorts entries 1..count of `list` (entry 0 is never used), largest key first: Key1
// for mode 1, Key2 otherwise. A selection sort: among equal keys the first met wins
// each pass, and the exchange may carry an entry past its equals, so ties come out
// exactly in the order the poll has always given them.
void SortRankArray(std::vector<RankEntry>& list, int count, int mode);

// Every league school's ScheduleStrength for the season: the average team rating of
// its opponents in its league's schedule table, to one decimal. One progress step
// per school.
void CalculateScheduleStrength(Game& game);

// The weekly poll: scores every league and background school that has a poll row,
// gives background schools two random results a week from week 3 on, and rebuilds
// Ranking by points. One progress step per ranked school.
void RankTeams(Game& game);

// The poll points of a school (league or background) before sorting.
struct PollInput {
    bool background = false;
    double prestige = 0;
    double teamRating = 0;
    double scheduleStrength = 0;  // Team.ScheduleStrength (league schools)
    double criStrength = 0;       // SchedStrength of its CRI row, 0 without one
    int wins = 0;
    int losses = 0;
    int week = 0;
};
double PollPoints(const PollInput& in);

// Whether a background school's random game is won: draw r (1 to 100) against the
// threshold of its previous place; `game` is 1 or 2.
bool BackgroundGameWon(int previousPlace, int game, int r);

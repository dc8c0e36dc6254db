#pragma once
#include "team/CpuRoster.h"

class Game;

// Turns a finished off-season into a playable season, in two halves.
//
// BuildNewSeason writes the season, as one transaction that the caller may extend
// (Start Next Season runs it inside its step, so that a failure leaves the off-season
// as it was): each region's recruit class sized by the players leaving its schools,
// the recruits ranked, every league roster filled to 13 with walk-ons, the challenge
// games added, the player's recruiting row, schedule strength, poll and class ranks,
// and every computer school's coaching roles and depth chart. It leaves the game's
// mirrors to the caller's snapshot: the inbox is emptied. The caller has set stage
// "Season", week 1, "Thursday".
CpuRosterReport BuildNewSeason(Game& game);

// Runs once the season is stored and never undoes it: the schools without assistants
// are named, the working file is compacted (or, when that cannot be done, opened again
// as it is) and the game state refreshed, the program's folders made, the assistant's
// season instructions given and AutoSim stopped.
void OpenNewSeason(Game& game, const CpuRosterReport& rosters);

// Both halves, for a career already at stage "Season", week 1, "Thursday".
void StartNewSeasonSetup(Game& game);

// The most recruits of one position in a class of `size`: a fifth of the class when
// that is a whole number from 0 to 9, else the whole part of it plus one (so a class
// of 60 has 13, not 12).
int RecruitClassCap(int size);

#pragma once
#include "people/PlayerRecord.h"

class Game;

// The row writers: they store a record as it is, computing nothing on the way.

// A new Player row (52 columns). Redshirt, Suspended, Inactive, InjuryUpdate and
// SubPattern keep the table's defaults. A second row with the same Id is refused
// by the table's key.
void SavePlayer(Game& game, const PlayerRecord& record);

// An empty PlayerStats row for the player's Id, unless he already has one.
void AddPlayerStatsRow(Game& game, const PlayerRecord& record);

// The Recruit row of the recruit's Id, added or rewritten (14 columns). A rewrite
// keeps TeamChoice, InEligible, TestScore, RankPoints, PosRank and Top50Rank.
void SaveRecruit(Game& game, const RecruitRecord& recruit);

// A new ScrubPlayer row (35 columns): a background player keeps no home town, high
// school, NBA flag, preferences, GPA, letters or ScoutOverall.
void SaveScrubPlayer(Game& game, const PlayerRecord& record);

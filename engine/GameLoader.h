#pragma once
#include <string>
#include <vector>

#include "engine/GameSetup.h"

class Database;

// Loading a game's sides from the save database, once before the tip-off.

// The school's depth chart and tactics from its Team row, else its ScrubTeam row;
// Found is false when it has neither. A missing press reads "None".
DepthChartAndStrategy LoadDepthChartAndStrategy(Database& db, const std::string& school);

// The assistant coaches flagged for offense and defense and the head trainer; a
// background school's staff ratings stand in its ScrubTeam row. A rating no row
// supplies is an average staff member's.
void LoadGameCoaches(Database& db, TeamSetup& team);
void LoadGameTrainers(Database& db, TeamSetup& team);

// The school's players who may play: not inactive, suspended, injured or
// redshirting (a background school's from ScrubPlayer). A school with fewer than five
// of them also dresses whoever its depth chart lists, hurt or not: he plays through
// it (the computer lists such players only when it has nobody else). At most twelve
// dress: with
// more, the players of the depth chart first, then the best by Overall; the
// dressed keep their load order.
std::vector<GamePlayer> LoadGamePlayers(Database& db, const std::string& school,
                                        const DepthChartAndStrategy& chart);

// The home side's edge on the boards: from its prestige and its team rating (at
// least 430); 10 for a school in neither table.
int LoadHomeCourtEdge(Database& db, const std::string& home);

// The injury list, indexed by InjuryID.
std::vector<InjuryEntry> LoadInjuryList(Database& db);

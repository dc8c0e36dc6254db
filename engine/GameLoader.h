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
void LoadGameStaff(Database& db, TeamSetup& team);

// The school's players who may play, in Id order: not inactive, suspended, injured
// or redshirting (a background school's from ScrubPlayer).
std::vector<GamePlayer> LoadAblePlayers(Database& db, const std::string& school);

// Those of the able players who dress for a game under the given chart. A school with
// fewer than five also dresses whoever its depth chart lists, hurt or not: he plays
// through it (the computer lists such players only when it has nobody else). At most
// twelve dress: with more, the players of the depth chart first, then the best by
// Overall; the dressed keep their load order.
std::vector<GamePlayer> DressPlayers(Database& db, const std::string& school,
                                     const DepthChartAndStrategy& chart,
                                     std::vector<GamePlayer> able);

// What a school brings to each of its games: everything of its side but the
// dressed players (its School the name it was loaded by), the court edge it has at
// home (from its prestige and its team rating, at least 430; 10 for a school in
// neither table), and every player able to play, from whom each game dresses its
// twelve.
struct SchoolSetup {
    TeamSetup Team;
    int HomeCourtEdge = 10;
    std::vector<GamePlayer> Able;
};
SchoolSetup LoadSchoolSetup(Database& db, const std::string& school);

// The injury list, indexed by InjuryID.
std::vector<InjuryEntry> LoadInjuryList(Database& db);

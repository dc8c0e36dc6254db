#pragma once
#include <string>

class Game;
class NewPlayerPools;

// Every league school (every Team row, in table order) gets a 13-player roster.
void CreateAllRosters(Game& game);

// One school's roster, one batch of the position counters: three players each of
// Freshman, Sophomore, Junior and Senior with at most three of a position, then one
// of a random class with at most four.
void CreateTeamRoster(Game& game, const std::string& school, const std::string& region,
                      int prestige);
void CreateTeamRoster(Game& game, NewPlayerPools& pools, const std::string& school,
                      const std::string& region, int prestige);

// Fills the (emptied) ScrubTeam table with the background schools: the template's
// schools of every league the player did not choose. First one random champion per
// background conference (Winner 1), then the most prestigious of the rest, up to
// 111 schools in all; each with coaching and trainer ratings drawn at random.
void CreateBackgroundTeams(Game& game);

// The most background schools a season keeps.
inline constexpr int kMaxBackgroundTeams = 111;

// Creates `count` players of one class for a background school, stored as
// ScrubPlayer rows: the slimmer twin of CreatePlayer, with the background's own
// quality bands and physiques and no high school, preferences, stats row or grades
// (a background school has no scout). The caller holds the PositionBatch.
void CreateScrubPlayer(Game& game, const std::string& school, int prestige, int count,
                       int playerClass, int cap);
// The same, drawing from pools kept for a run of creations (a season's background
// rosters).
void CreateScrubPlayer(Game& game, NewPlayerPools& pools, const std::string& school, int prestige,
                       int count, int playerClass, int cap);

#pragma once
#include <string>

class Game;

// The weekly healing of injured players, and the trainer's news of them.

// The roll (1 to 100) a player's week must beat to be used up, by his trainer's
// ability: 2 above 85, else half of (90 - ability) rounded half to even.
int HealThreshold(double trainerAbility);

// At each week close and the break: every injured player (league and background)
// uses up a week of his time out when a roll beats his trainer's threshold, and is
// healthy once no time is left. A school without a trainer heals as with the
// engine's default ability.
void HealInjuries(Game& game);

// The player's own injured and healed players since the last report: one inbox
// message from the trainer and one "Injury" news row under the current week; each
// player is reported once when hurt and once when healthy again. Nothing when
// nothing changed. Returns the message (empty when none was posted).
std::string PostInjuryNews(Game& game);

#pragma once

class Game;

// AutoSim: the computer plays the regular season for the player, day after day, until
// week 15 is reached or the player stops it (Stop AutoSim clears AutoSimRunning; the
// day that runs is finished first). While it runs, the computer handles the player's
// school like every other: its lineup and its recruiting.
void AutoSimSeason(Game& game);

// The next day from the Config row: week 5 is played as its Saturday.
void AutoSimNextDay(Game& game);

// The week AutoSim stops at: the player takes the season's end himself.
inline constexpr int kAutoSimLastWeek = 15;

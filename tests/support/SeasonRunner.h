#pragma once

class Game;

// A player who runs his career headless: every question answered Yes, default
// training plans, the generated non-conference games, no redshirts, cuts or switches.
// Each step is checked to have run (a test fails on the first that does not).

// From Thursday of week 1 to "Season Over": AutoSim to week 15, then Sim Day.
void PlayToSeasonOver(Game& game);

// From "Season Over" to "Post Training": End Season, the draft and review (a fired
// coach takes his first offer), Begin Offseason and Train Players; an assistant who
// left is replaced by the best candidate and the roles set as the computer would.
void RunOffseason(Game& game);

// "Post Training" to Thursday of week 1 of the next season.
void StartSeason(Game& game);

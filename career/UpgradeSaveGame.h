#pragma once

class Game;

// Brings a save database of the older layout to the current one and, on every call,
// applies the two fixes to the template's league data. Runs on the open database after
// a load and when a new career starts; a current database only gets the two fixes.
void UpgradeSaveGame(Game& game);

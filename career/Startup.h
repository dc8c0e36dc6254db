#pragma once

class Game;

// The start of the program: clears the run flags, keeps a backup of the working
// file the first time (never replacing one), and opens the working database as it
// lies (plain) on disk. The windows then show the start screen.
void StartGame(Game& game);

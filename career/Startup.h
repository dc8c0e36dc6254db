#pragma once

class Game;

// The start of the program: clears the run flags, removes the temporary files an
// interrupted run left behind, keeps a backup of the working file the first time (never
// replacing one), opens the working database as it lies (plain) on disk and reads the
// options of its Config row. The windows then show the start screen. When neither the
// working file nor its backup can be opened the player is told so plainly and no
// database is open.
void StartGame(Game& game);

#pragma once

class Game;

// File > New and the start screen's New, up to the new-career wizard: asks once,
// closes the career's windows, puts the menus into the no-career state and empties
// every game table. True when the wizard is to open.
bool NewCareer(Game& game);

// Quitting, by File > Quit, the main window's close box or the start screen's Exit:
// one question. On Yes the player is quitting (and the inbox may close).
bool ConfirmQuit(Game& game);

// The last step of quitting: every game table is emptied and the working database
// closed without enciphering, so the file left beside the program is plain and
// holds no career. The player is never asked to save.
void CloseForQuit(Game& game);

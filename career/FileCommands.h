#pragma once
#include <filesystem>

class Game;

// File > New and the start screen's New, up to the new-career wizard: asks once,
// closes the career's windows, puts the menus into the no-career state, empties
// every game table and brings in the fixed leagues. True when the wizard is to open.
bool NewCareer(Game& game);

// File > Load and the start screen's Load: the player picks a saved career (".ZQV"),
// which replaces the open one when it is valid; an invalid file is refused with a
// message and the open career stays. Cancelling, or a name not ending in ".ZQV",
// does nothing at all.
enum class LoadOutcome { NotTried, Refused, Loaded };
LoadOutcome LoadCareer(Game& game);

// File > Save: the player names the file (".ZQV" is added to a name without it) and
// the career is saved there, replacing a file of that name. True when saved.
bool SaveCareer(Game& game);

// The name a career is saved under: the player's name, with ".ZQV" added unless it
// already ends so (in any case).
std::filesystem::path SaveFileName(std::filesystem::path chosen);

// Quitting, by File > Quit, the main window's close box or the start screen's Exit:
// one question. On Yes the player is quitting (and the inbox may close).
bool ConfirmQuit(Game& game);

// The last step of quitting: every game table is emptied and the working database
// closed without enciphering, so the file left beside the program is plain and
// holds no career. The player is never asked to save.
void CloseForQuit(Game& game);

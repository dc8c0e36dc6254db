#pragma once
#include <filesystem>

class Game;

// The life of the working database and of saved careers. A saved career is the working
// file combined with the RC4 key stream of the save-file key (re-keyed every 32,768 bytes).
//
// Files a player keeps are never ciphered in place: the cipher writes into a temporary file
// beside the target, which is renamed over it only when complete, so a failure or a crash
// never leaves half a file and never destroys the previous one.

// Opens the working database into game.SaveDatabase. With decipher 1 the working file is
// first deciphered (through a temporary file). A working file that cannot be deciphered
// or opened is kept under another name, the player is told, and the backup takes its
// place. A file held by another program is left alone: that error reaches the caller.
void OpenSaveGame(Game& game, int decipher);

// Closes the working database; with encipher 1 the working file is then enciphered
// (through a temporary file). A cipher failure shows "Error in the encryption".
void CloseSaveGame(Game& game, int encipher);

// 1 when the chosen file is a saved career of ours, else 0 after the message "This is not
// a valid SaveGame File". Neither the chosen file nor the open career is touched: a
// private copy is deciphered and opened as untrusted input, its layout compared with
// ours (the older layout counts, as it would be upgraded), and its Config row looked for.
int CheckSaveGameFile(Game& game, const std::filesystem::path& path);

// Replaces the working file by the chosen saved career, deciphered and checked again
// under a temporary name, and opens it. On any failure the previous working database is
// opened again, the message of an invalid file is shown and the result is false.
// The chosen file is never changed. The caller refreshes the game state afterwards.
bool LoadGameFile(Game& game, const std::filesystem::path& path);

// Compacts the working file while the database is closed. A compaction file left behind
// by an interrupted run is removed first; the compacted file replaces the working file in
// one rename. Errors reach the caller.
void CompactSaveGame(Game& game);

// How a save ended. The working database is open again after either outcome.
enum class SaveOutcome { Saved, Failed };

// Saves the career to `path` (File Save): closes the working database, enciphers the
// working file into a temporary file beside `path`, renames it over `path` and reopens
// the database. A failure is shown to the player and leaves any previous file of that
// name as it was; the caller shows its success message only for Saved.
SaveOutcome SaveGameTo(Game& game, const std::filesystem::path& path);

// The end-of-season autosave: SaveGameTo the autosave file, creating its folder.
std::filesystem::path AutoSavePath(const Game& game);
SaveOutcome AutoSaveGame(Game& game);

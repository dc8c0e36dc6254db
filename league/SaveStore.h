#pragma once
#include <filesystem>
#include <functional>
#include <stdexcept>

class Game;

// The life of the working database and of saved careers. A saved career is the working
// file combined with the RC4 key stream of the save-file key (re-keyed every 32,768 bytes).
//
// Files a player keeps are never ciphered in place: the cipher writes into a temporary file
// beside the target, which is renamed over it only when complete, so a failure or a crash
// never leaves half a file and never destroys the previous one.

// The working file could not be opened and the backup could not take its place (it is
// missing, or cannot be copied or opened). what() is the plain message for the player;
// no database is open.
class WorkingFileLost : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Opens the working database into game.SaveDatabase. With decipher 1 the working file is
// first deciphered (through a temporary file). A working file that cannot be deciphered
// or opened is kept under another name, the backup takes its place, and once that is
// open the player is told. When the backup cannot be used either, WorkingFileLost is
// thrown. A file held by another program is left alone: that error reaches the caller.
void OpenSaveGame(Game& game, int decipher);

// Closes the working database; with encipher 1 the working file is then enciphered
// (through a temporary file). A cipher failure shows "Error in the encryption".
void CloseSaveGame(Game& game, int encipher);

// 1 when the chosen file is a saved career of ours, else 0 after the message "This is not
// a valid SaveGame File" (or, when the disk has no room for the private copy, a message
// that says so). Neither the chosen file nor the open career is touched: a private copy
// is deciphered and opened as untrusted input. It must be whole (every page its header
// counts), hold only the game's own tables and indexes, each stored as the game creates
// it (the older layout counts, as it would be upgraded), and a Config row the game can
// run with.
int CheckSaveGameFile(Game& game, const std::filesystem::path& path);

// Replaces the working file by the chosen saved career, deciphered and checked again
// under a temporary name, and opens it. `useLoaded` (the caller's refresh of the game
// state) then runs while the previous working file can still be put back: when it throws,
// the load fails as a whole. On any failure the previous working file is back in its
// place and opened again, the message of an invalid file (or of a full disk) is shown and
// the result is false. The chosen file is never changed.
bool LoadGameFile(Game& game, const std::filesystem::path& path,
                  const std::function<void()>& useLoaded = {});

// Compacts the working file while the database is closed. A compaction file left behind
// by an interrupted run is removed first; the compacted file replaces the working file in
// one rename. When the working file's log cannot be folded into it (a full disk), nothing
// is replaced: file and log stay as they are. Errors reach the caller.
void CompactSaveGame(Game& game);

// How a save ended. The working database is open again after either outcome.
enum class SaveOutcome { Saved, Failed };

// Saves the career to `path` (File Save): closes the working database, enciphers the
// working file into a temporary file beside `path`, renames it over `path` and reopens
// the database. A failure is shown to the player (a full disk and a read-only earlier
// file by name) and leaves any previous file of that name as it was; the caller shows
// its success message only for Saved. Leftovers of interrupted runs are removed first.
// When the working file's log cannot be folded into it on the close (a full disk), or a
// failed commit left work unwritten, the save is refused before the target is touched.
SaveOutcome SaveGameTo(Game& game, const std::filesystem::path& path);

// Removes the temporary files a run of the game ended in the middle of a save, a load or
// a compaction left in the game folder and the save folder. Only the game's own names
// are touched, and not those of another copy of the game that is still running.
void RemoveLeftoverFiles(const Game& game);

// The end-of-season autosave: SaveGameTo the autosave file, creating its folder.
std::filesystem::path AutoSavePath(const Game& game);
SaveOutcome AutoSaveGame(Game& game);

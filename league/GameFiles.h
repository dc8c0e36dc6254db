#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

class Database;
class Game;

// A played game leaves two files in the game folder's log folder, its box score
// "Box<game>-<slot>.txt" and its log "GameLog<game>-<slot>.txt"; its schedule row
// keeps their names (not paths) in BoxScore and GameLog.
inline constexpr std::string_view kBoxScoreStem = "Box";
inline constexpr std::string_view kGameLogStem = "GameLog";

// A game's box score or log that could not be written (a full disk, most often).
class GameFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Creates `file` (replacing an old one of the name) holding `text`, written with one
// call. Throws GameFileError when the file cannot be written whole.
void WriteWholeFile(const std::filesystem::path& file, std::string_view text);

// The game files of a day. The box scores and logs are made in memory and handed
// over whole; one writer thread creates them while the next game plays, so the disk
// stays off the game loop. The day's transaction takes back the rows that name the
// files, not the files: a day that is undone removes them here, and a day is kept
// only once Finish has seen every file written.
//
// The writer thread is started with the first text and ends with the DayFiles: it
// never outlives them, and what it failed at is reported to the caller's thread.
class DayFiles {
public:
    DayFiles();
    // Waits for the writer to write what it holds.
    ~DayFiles();
    // Moved, the writer goes along (the moved-from files may only be destroyed).
    DayFiles(DayFiles&&) noexcept;
    DayFiles& operator=(DayFiles&&) = delete;

    // The largest text the writer is done with, emptied, to be filled again (none: an
    // empty string). Its memory stays with the thread that handed it over, which
    // frees it: a large block freed by the writer would wait on the allocator's lock
    // that the game loop holds.
    std::string TakeSpentText();
    // Makes the folder the files go to when it is not there, once a day: a folder
    // removed later in the day fails the files still to be written to it, as a full
    // disk does. Throws what the file system throws.
    void MakeFolder(const std::filesystem::path& folder);
    // Records the file and writes it at once, in the caller's thread, ahead of what
    // the writer still holds (the player's coached game, which the console reads).
    // Throws GameFileError when it cannot be written.
    void WriteNow(std::filesystem::path file, std::string_view text);
    // Records the file and hands its whole text to the writer, which takes the texts
    // in batches. Throws GameFileError once the writer has met an earlier file of the
    // day that could not be written: the day is lost anyway, and its later games
    // need not be played.
    void Write(std::filesystem::path file, std::string text);
    // Has the writer start on the texts it holds short of a batch, and returns at once:
    // the day's last games are done, and what follows them need not wait for it.
    void Flush();
    // Waits until every file handed over is on disk. Throws GameFileError (or what
    // else the writer met) for the first file that could not be written, until the
    // files are removed.
    void Finish();
    // Waits for the writer, so that no file is left half-written or created after
    // its removal, then removes these files (one not there is no error).
    void Remove(const std::vector<std::filesystem::path>& files);
    // Drops the texts not yet written, waits for the one being written, removes every
    // file recorded and forgets them and any failure.
    void RemoveAll();
    const std::vector<std::filesystem::path>& Files() const { return files_; }

private:
    struct Writer;
    std::unique_ptr<Writer> writer_;
    std::vector<std::filesystem::path> files_;
    std::filesystem::path folder_;  // made or found today
};

// The name of a game's file, "<stem><game>-<slot>.txt": built from numbers only, the
// only kind of text that goes into it.
std::string GameFileName(std::string_view stem, int gameNo, int slot);

// The file a row's stored name points to: only a name of the stem's form
// ("Box12-3.txt"), only in the log folder, and only when the file is there. Null,
// "none" (no log written), a path or any other text gives nothing.
std::optional<std::filesystem::path> StoredGameFile(const Game& game, std::string_view stored,
                                                    std::string_view stem);

// A game's row as the box-score and game-log readers need it.
struct PlayedGameRow {
    std::string HomeTeam, AwayTeam;  // bare names (a seed taken off)
    std::string BoxScore, GameLog;   // as stored; empty while unplayed
};

// The game `gameNo` of NonConfSchedule or, when that table has no such game, of the
// league table `leagueTable` ("League<N>Schedule"; any other name finds nothing).
std::optional<PlayedGameRow> FindPlayedGameRow(Database& db, int gameNo,
                                               std::string_view leagueTable);

// True for "League1Schedule" .. "League9Schedule".
bool IsLeagueScheduleTable(std::string_view table);

// A click on game `gameNo` of the game-log list. An unplayed game, or one played
// without a log, does nothing. A log that is not there (a loaded career brings no log
// folder; after a Load the folder may hold another career's file of the same name,
// whose first line "Away at Home" names other schools) is named to the player. A log
// that is there goes to the desktop's viewer, or, when the desktop opens none, back to
// the caller to show in the game's own window.
enum class GameLogOpened { NoLog, Missing, Opened, NoViewer };
struct GameLogOpen {
    GameLogOpened Result = GameLogOpened::NoLog;
    std::filesystem::path File;  // the log, when it is there
};
GameLogOpen OpenGameLog(Game& game, int gameNo, std::string_view leagueTable);

#pragma once
#include <filesystem>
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

// The game files a day has written. Its transaction takes back the rows that name
// them, not the files: a day that is undone removes them here.
class DayFiles {
public:
    void Add(std::filesystem::path file) { files_.push_back(std::move(file)); }
    // Removes every file recorded (one already gone is no error) and forgets them.
    void RemoveAll();
    const std::vector<std::filesystem::path>& Files() const { return files_; }

private:
    std::vector<std::filesystem::path> files_;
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

// The log of game `gameNo` to open: its file, when it exists and its first line
// ("Away at Home") names the row's two schools. After a Load the log folder may hold
// another career's file of the same name; such a file counts as missing.
std::optional<std::filesystem::path> GameLogToOpen(Game& game, int gameNo,
                                                   std::string_view leagueTable);

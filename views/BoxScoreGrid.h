#pragma once
#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class Game;

// The two team grids of a played game's box score, cut from the fixed columns of the
// box-score file the match engine writes. Each grid has a heading row and 14 rows:
// twelve player rows (an empty one for each place a school did not fill), the dashed
// rule and the school's totals. The box-score window, the schedule windows and the
// live game all read a file this one way.

inline constexpr int kBoxGridCols = 18;
inline constexpr int kBoxGridRows = 14;  // the rows below the heading
inline constexpr int kBoxPlayerRows = 12;
inline constexpr int kBoxRuleRow = 13;
inline constexpr int kBoxTotalsRow = 14;

// A column: its heading, its width (twips) and the characters of a file line it
// shows (1-based, both ends included). Each window from the second column on starts
// on the last character of the field before it, so a short value's padding blank
// comes first and is trimmed away.
struct BoxScoreColumn {
    const char* Header;
    int Width;
    int First;
    int Last;
};
extern const std::array<BoxScoreColumn, kBoxGridCols> kBoxScoreColumns;

using BoxScoreCells = std::array<std::string, kBoxGridCols>;

// One line of the file cut into the cells of grid row `row` (1 to 14), each trimmed.
// A window past the line's end gives an empty cell. The totals row (14) keeps the
// whole 20-character school-name field in its first cell and nothing in the
// position cell, so a long school name never spills into the figures.
BoxScoreCells CutBoxScoreLine(std::string_view line, int row);

struct BoxScoreBlock {
    std::array<BoxScoreCells, kBoxGridRows> Rows;  // grid rows 1 to 14
    const BoxScoreCells& Row(int row) const { return Rows.at(row - 1); }
};

struct BoxScoreGrids {
    BoxScoreBlock Home;  // the file's first block
    BoxScoreBlock Away;
};

// Reads the two blocks of a box-score text: each block is the 14 lines behind its
// first line that begins with "----", the second searched from the line after the
// first block's last row. A short or damaged text gives empty rows where lines are
// missing.
BoxScoreGrids ReadBoxScoreText(std::string_view text);

// The same from a file; nothing when it cannot be read.
std::optional<BoxScoreGrids> ReadBoxScoreFile(const std::filesystem::path& file);

// A played game's box score with the full names of its two schools (a long name is
// cut in the file's name fields; the full names find the players).
struct GameBoxScore {
    std::string HomeSchool;
    std::string AwaySchool;
    BoxScoreGrids Grids;
};

// The box score of game `gameNo` (in NonConfSchedule, else in the league table
// `leagueTable`): nothing while the game is unplayed, when its file is missing, or
// when the file's score lines do not name the row's two schools (another career's
// file of the same name, left in the log folder by a Load).
std::optional<GameBoxScore> LoadGameBoxScore(Game& game, int gameNo, std::string_view leagueTable);

// A player's card to open from a box-score row.
struct BoxScoreCard {
    int PlayerId = 0;
    int Grades = 0;  // 1 for the player's own school: its cards show the letter grades
    bool operator==(const BoxScoreCard&) const = default;
};

// The card of the player in row `row` of a grid of `school`: his Player row found by
// school and the row's name as the database compares text (the first by Id when
// several share the name). The rule row, the totals row, an empty row and a player no
// longer at the school (or of a background school) give nothing.
std::optional<BoxScoreCard> ResolveBoxScoreCard(Game& game, const BoxScoreBlock& block, int row,
                                                std::string_view school);

// Opens the card of the player in row `row` through `open` (which fills and shows it).
// Any failure is told as kBoxScoreCardError followed by the step reached: 2 while his
// row is looked up, 3 while his card is filled and shown.
inline constexpr const char* kBoxScoreCardError = "Error displaying the player. The code is ";
void OpenBoxScoreCard(Game& game, const BoxScoreBlock& block, int row, std::string_view school,
                      const std::function<void(const BoxScoreCard&)>& open);

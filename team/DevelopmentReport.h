#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

class Game;

// The development report: for each player of the school who developed, his class,
// last year's and this year's letters in nine skill groups side by side, and the
// summer's study gain as a word.

inline constexpr int kDevelopmentCols = 24;
inline constexpr int kDevelopmentHeadingRows = 2;
// Room for a roster of 13 below the headings; a bigger roster gets more rows.
inline constexpr int kDevelopmentPlayerRows = 13;

using DevelopmentLine = std::array<std::string, kDevelopmentCols>;

// A heading of the top row over a run of columns.
struct DevelopmentGroup {
    const char* heading;
    int firstCol;
    int cols;
};
// "Player Info" over 1 to 4, each skill over its pair, "Study Inc" over 23.
const std::vector<DevelopmentGroup>& DevelopmentGroups();
// Column widths in twips; column 0 (the Id) is hidden.
const std::array<int, kDevelopmentCols>& DevelopmentWidths();

// The background of a player cell: the groups Shoot, Threes, PostDef, Pass and Athl
// are blue, the others grey, so the eye follows the pairs across.
struct ShadeRgb {
    int r, g, b;
};
inline constexpr ShadeRgb kDevelopmentBlue = {171, 201, 253};
inline constexpr ShadeRgb kDevelopmentGrey = {224, 224, 224};
ShadeRgb DevelopmentShade(int col);

// The two-digit year: 2004 gives "04".
std::string TwoDigitYear(int year);
// Study gain as a word: Excellent above 12, Very Good above 9, Good above 6, Fair
// above 3, else Poor.
std::string StudyWord(int studyInc);
// The letters are spaced so the two cells of a pair never read the same, even when
// the letter stayed: last year two spaces each side (one after in column 7), this
// year three.
std::string LastYearCell(int col, std::string_view letter);
std::string ThisYearCell(std::string_view letter);

struct DevelopmentReport {
    std::string caption;
    DevelopmentLine groupHeadings;         // the top row: each group's heading in its columns
    DevelopmentLine headings;              // "Name", "Pos", ..., "03", "04", ..., "Summer 04"
    std::vector<DevelopmentLine> players;  // column 0 the player's Id, in position order
};

// The players of `school` who have a development row, point guards first, headed for
// the year `currYear`.
DevelopmentReport BuildDevelopmentReport(Game& game, std::string_view school, int currYear);

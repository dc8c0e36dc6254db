#pragma once
#include <array>
#include <string>
#include <vector>

class Game;

// One line of the standings grid below its two heading rows: a school's counts, or a
// division's heading (its name in the first cell, the rest empty).
struct StandingsLine {
    std::array<std::string, 10> Cells;
    bool Division = false;
    bool Blue = false;  // the player's own school
};

// One display of a conference's standings.
struct StandingsView {
    std::string Caption;
    std::vector<StandingsLine> Lines;  // from grid row 2 on
    // Heights in twips for the window and its grid; 0 keeps the current one (nothing to
    // show).
    int WindowHeight = 0;
    int GridHeight = 0;
};

inline constexpr const char* kStandingsCaption = "League Standings";
inline constexpr int kStandingsHeadingRows = 2;
inline constexpr int kStandingsCols = 10;
// Room for fourteen schools and two division lines; a bigger list adds rows.
inline constexpr int kStandingsGridRows = 20;
inline constexpr int kStandingsGridHeight = 3915;

struct StandingsColumn {
    const char* Heading0;
    const char* Heading1;
    int Width;  // twips
};
inline constexpr std::array<StandingsColumn, kStandingsCols> kStandingsColumns{{
    {"Team", "Name", 2100},
    {"Conf", "Wins", 800},
    {"Conf", "Losses", 800},
    {"Overall", "Wins", 800},
    {"Overall", "Losses", 800},
    {"Win", "Pct.", 750},
    {"Home", "Wins", 800},
    {"Home", "Losses", 800},
    {"Away", "Wins", 800},
    {"Away", "Losses", 800},
}};

// The grid's height for the number of grid rows in use (headings included), and the
// window's: a list of 15 rows or more needs the tall window.
int StandingsGridHeight(int rowsUsed);
int StandingsWindowHeight(int rowsUsed);

// "0.700" for 7 wins in 10 games: the stored WinPercent is a hundredth of the winning
// fraction.
std::string FormatStandingsPct(double winPercent);

// A conference's standings, best first (conference wins, then overall wins); a
// conference with divisions as two blocks, each under its division's line, the
// divisions by name. A conference without standings rows gives its caption only.
StandingsView BuildStandings(Game& game, const std::string& conference);

#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

class Game;

// Before a season starts the player may replace the opponents of his school's
// non-conference games. The window shows eight grids, one per game: row 1 holds the
// game's current opponent, rows 2 to 10 the schools that could take its place. The
// player's pick of a game is the school of its grid's current row.

inline constexpr int kNonConfGrids = 8;
// Data rows of a grid (below its heading row): the opponent and nine candidates.
inline constexpr int kNonConfRows = 10;

// The two ways the window is filled: the eight games of weeks 1 to 4, or the
// non-conference games after the week-5 break.
enum class NonConfMode { PreConference, Other };

// One row of a grid: the conference (not shown), the school and its prestige word.
struct NonConfRow {
    std::string Conference;
    std::string SchoolName;
    std::string Prestige;
};

struct NonConfGrid {
    // Rows 1 to 10, at [0] to [9]; unwritten rows are empty.
    std::array<NonConfRow, kNonConfRows> Rows{};
    // The grid's current row (1 to 10): row 1 when the opponent is known; a grid whose
    // opponent is not found is left with the last row current, as laid out.
    int Current = kNonConfRows;
    bool Shown = true;
    std::string Label;
    // The game the grid belongs to; 0 for a grid without a game (a school with fewer
    // games, the week-1 tournament's two grids).
    int GameNo = 0;

    // The school and conference of the current row (empty for an empty row).
    const NonConfRow& Pick() const;
};

struct NonConfWindow {
    NonConfMode Mode = NonConfMode::PreConference;
    std::string Caption;
    std::string School;
    std::string Conference;  // the school's conference
    std::array<NonConfGrid, kNonConfGrids> Grids{};
    // False when the school has no game in weeks 1 to 4: the window is not shown.
    bool Show = true;
};

// The grids' captions before a fill.
inline constexpr std::array<std::string_view, kNonConfGrids> kNonConfGameLabels = {
    "Game 1 (Home)", "Game 2 (Away)", "Game 3 (Away)", "Game 4 (Home)",
    "Game 5 (Home)", "Game 6 (Home)", "Game 7 (Home)", "Game 8 (Away)"};

// Where the school plays a pre-conference game; a grid without a game of its own (a
// week-1 tournament's grids, a school idle on the date) has no venue.
enum class Venue { None, Home, Away };

// The caption of pre-conference grid `grid` (1 to 8): "Game 3 (Away)" for a game the
// school plays away; "Game 3" alone without a venue.
std::string PreConfGameLabel(int grid, Venue venue);

// The word a prestige shows as ("Elite" ... "Very Low"); empty when it has no value.
std::string PrestigeWord(std::optional<double> prestige);

// The school's first eight games (weeks 1 to 4). Games 1, 2, 5 and 6 offer background
// schools, games 3, 4, 7 and 8 league schools of other conferences; the first six
// candidates of some games must lie below a bound set by the school's prestige, and
// each list starts at a random school (drawn from game.Rng); no school fills two
// rows of a grid, and none is offered that the school meets in a game outside the
// grids (after the break, a week-1 tournament). Each grid's caption says where the school plays its
// game. A week-1 tournament entrant gets "No Games" and the tournament's name in grids 1 and 2.
// Reads only.
NonConfWindow FillFirst8Games(Game& game, const std::string& school);

// The school's non-conference games after week 5: each grid offers the schools of
// other conferences that play a non-conference game on the same date, except those the
// school already meets in one of its non-conference games. Grids without a game, or
// without a single row, are hidden. Reads only.
NonConfWindow FillNonConfGames(Game& game, const std::string& school);

// The player's own prestige bound of a pre-conference game and the prestige p that
// the later games see (both for tests of the rule): `bound` is empty for a game
// without one.
struct PreConfBound {
    std::optional<int> bound;
    int nextPrestige = 0;
};
PreConfBound PreConferenceBound(int gameIndex, int prestige);

enum class NonConfSubmit {
    NotConfirmed,   // the player did not answer Yes: nothing changed
    SameTeamTwice,  // two pre-conference games of one kind share a pick, or a changed
                    // pick is a school the player's school would then meet twice
    MissingPick,    // a game has no school picked
    NothingToSave,  // no grid holds a game: nothing written, nothing said
    Saved,
};

// The confirmation question for the window's current picks.
std::string NonConfQuestion(const NonConfWindow& window);

// Asks for confirmation, checks the picks and writes each into its grid's game, in
// one transaction. In either mode a pick that changes the opponent must be a school the
// player's school does not already meet in a non-conference game. The displaced opponent
// takes the picked school's place in that school's former game of the date, or, when that game's
// other school shares the displaced opponent's conference, the former game is deleted; so no school
// plays twice on one date. Grids without a game are neither checked nor written.
NonConfSubmit SubmitNonConfPicks(Game& game, const NonConfWindow& window);

#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

class Game;

// The team statistics window: one school's players with their season figures.
// Column 0 is the hidden player Id the card is opened with.
inline constexpr int kTeamStatCols = 32;
struct TeamStatColumn {
    const char* Heading;
    int Width;  // twips
};
extern const std::array<TeamStatColumn, kTeamStatCols> kTeamStatColumns;
// The grid starts with the heading and this many player rows.
inline constexpr int kTeamStatInitialRows = 14;
// Columns that sort on a heading click in ascending order; "Gm" does not sort.
inline constexpr int kTeamStatGamesCol = 5;
bool TeamStatSortsAscending(int col);

enum class TeamStatColor { Default, Injured, Held };

struct TeamStatRow {
    // Every cell empty for a player without figures: the row stays, blank and
    // without an Id, so a click on it opens nothing.
    std::array<std::string, kTeamStatCols> Cells;
    TeamStatColor Color = TeamStatColor::Default;
};

struct TeamStatsView {
    std::string Caption;  // "<school> Stats"
    std::string Title;    // the school
    std::vector<TeamStatRow> Rows;  // one per player of the school, by ascending Id
};

// The figures come from the season in memory while it is played (stages "Season"
// and "Season Over") and from the saved statistics otherwise.
TeamStatsView BuildTeamStats(Game& game, std::string_view school);

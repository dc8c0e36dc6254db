#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

class Game;

// The award windows: the All-America teams, a conference's teams and the player of
// the week, from the season's AwardWinners rows.

// An award grid: a heading row and five player rows, one per position, with the
// player's Id hidden in column 0.
inline constexpr int kAwardGridCols = 10;
inline constexpr int kAwardGridPlayers = 5;
struct AwardColumn {
    const char* Heading;
    int Width;  // twips
};
inline constexpr std::array<AwardColumn, kAwardGridCols> kAwardColumns{{
    {"", 0},
    {"Name", 1500},
    {"Pos", 450},
    {"Team", 1600},
    {"PPG", 600},
    {"APG", 600},
    {"RPG", 600},
    {"SPG", 600},
    {"BPG", 600},
    {"TOPG", 600},
}};
using AwardRow = std::array<std::string, kAwardGridCols>;

// The players of one award team (Type `type`), by the position they were named at.
std::vector<AwardRow> AwardTeamRows(Game& game, std::string_view type);

// A player of the year: his full name and school; empty when nobody was named.
struct AwardPlayerOfYear {
    bool Found = false;
    std::string Name;
    std::string Team;
};
AwardPlayerOfYear FindPlayerOfYear(Game& game, std::string_view type);
// The design texts the labels show while no player of the year is named.
inline constexpr const char* kNoPlayerOfYear = "Player of the Year";

// The All-America window: the four national teams in grid order, and its titles.
struct AwardTeamKind {
    const char* Type;  // for a conference: the suffix after its name
    const char* Title;
};
inline constexpr std::array<AwardTeamKind, 4> kAllAmericaTeams{{
    {"FirstAA", "First Team"},
    {"SecondAA", "Second Team"},
    {"ThirdAA", "Third Team"},
    {"NationalF", "All Freshman Team"},
}};
inline constexpr const char* kNationalPOY = "NationalPOY";
inline constexpr std::array<AwardTeamKind, 2> kConferenceTeams{{
    {"", "All-Conference Team"},
    {"F", "All-Conference Freshman Team"},
}};
inline constexpr const char* kConferencePOY = "POY";
std::string AllAmericaCaption(int year);
std::string ConferenceAwardsCaption(int year, std::string_view conference);

// The player-of-the-week window's week list: the finished weeks of the regular season
// (no week 5, which has no games) and the one it opens on; no week before week 2.
struct PlayerWeekChoice {
    std::vector<int> Weeks;
    int Shown = 0;  // 0: no week has finished
};
PlayerWeekChoice PlayerWeekWeeks(int currentWeek);

struct PlayerWeekView {
    bool Found = false;  // false: no award for the week; the window stays as it was
    std::string Caption;
    std::string Name;
    std::string Team;
    std::string Position;
    std::string Height;
    std::string Year;
    std::string Stats;
    std::string PPG, RPG, APG, SPG, BPG, TOPG;
};
PlayerWeekView BuildPlayerWeek(Game& game, int week);

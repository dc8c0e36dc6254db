#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "team/DepthEligibility.h"

class Game;

// The player's roster window: the grid of his players, the depth lists behind the
// chart, and the chart and tactics he edits there.

inline constexpr int kRosterColumns = 19;
// The hidden columns: the Id and the keys the visible columns sort by.
inline constexpr int kRosterIdCol = 0;
inline constexpr int kRosterPositionKeyCol = 16;
inline constexpr int kRosterReachKeyCol = 17;
inline constexpr int kRosterClassKeyCol = 18;

struct RosterColumn {
    const char* heading;
    int width;  // twips; 0 hides the column
};
// The grid's columns, left to right.
extern const std::array<RosterColumn, kRosterColumns> kRosterGridColumns;

// The chart's columns of a Team row, by position PG..C and string first..third.
inline constexpr const char* kDepthSlotColumns[5][3] = {{"PG1", "PG2", "PG3"},
                                                        {"SG1", "SG2", "SG3"},
                                                        {"SF1", "SF2", "SF3"},
                                                        {"PF1", "PF2", "PF3"},
                                                        {"C1", "C2", "C3"}};

// The tactic lists, in the order they are offered.
extern const std::array<std::vector<std::string>, 4>
    kTacticLists;  // Tempo, offence, defence, press
enum TacticIndex { kTempo = 0, kOffenseType = 1, kDefense = 2, kPress = 3 };

// A player the coach cannot use today is coloured: red when not healthy, blue when
// suspended, inactive or redshirting.
enum class RosterColour { Black, Red, Blue };

struct RosterRow {
    int Id = 0;
    std::string AbbrName;
    std::array<std::string, kRosterColumns> cells;
    RosterColour colour = RosterColour::Black;
    bool onDepthLists = false;  // may hold a depth place
    bool OnDepthLists() const { return onDepthLists; }
};

// A chart as the window holds it: the player Id of every slot (0 for an empty
// list), by position PG..C and string first..third, the inactive player and the four
// tactics ("" for an empty list).
struct ChartChoice {
    std::array<std::array<int, 3>, 5> depth{};
    int inactive = 0;
    std::array<std::string, 4> tactics;
};

struct TeamRoster {
    std::string caption;
    std::vector<RosterRow> rows;    // the roster's order: position ascending
    std::vector<int> DepthSlotIds;  // the players of every depth list, in list order
    std::vector<int> InactiveListIds;
    ChartChoice stored;  // the stored chart; players not on the lists come up empty
};

// The class word shown for a PlayerYear, and its sort key (seniors first).
std::string ClassWord(std::string_view playerYear);
int ClassKey(std::string_view playerYear);
// A GPA rounded to two places, a half to the even neighbour: 3.456 -> "3.46".
std::string FormatGpa(double gpa);

// The school's players and its stored chart. A school without players gives only
// the caption.
TeamRoster LoadTeamRoster(Game& game, std::string_view school);

// How a heading click sorts the grid: by which column, in which order. Nothing for
// a column that does not sort.
struct RosterSort {
    int keyCol;
    bool ascending;
};
std::optional<RosterSort> RosterSortFor(int clickedCol);
// Sorts the rows as a heading click does (stable; numbers as numbers).
void SortRosterRows(std::vector<RosterRow>& rows, int clickedCol);

// The chart check: 0 valid, 1 a starter at two positions, 2 one player twice at a
// position, 3 a player in more than two depth, 4 the inactive player in a slot,
// 5 a list left empty, 6 a player who is not on the school or may not hold a place
// (the window's lists went stale: a player released, hurt or suspended since they
// were filled). The first rule that fails decides. `roster` are the school's players;
// with none the chart is not checked (0).
inline constexpr int kChartStale = 6;
int ValidateFields(const ChartChoice& chart, const std::vector<DepthPlayerState>& roster);
// The message of a check's code, as the player reads it.
std::string ChartMessage(int code);
// Every depth list and the inactive list have a choice.
bool ChartComplete(const ChartChoice& chart);

enum class SubmitResult { Updated, Invalid, Stale, NoPlayers, Failed };
// Checks the chart and, when valid, stores it with the tactics and the inactive
// player in one go. Tells the player the outcome. Stale: the chart names a player the
// school no longer has or who may not play; the window reloads its lists.
SubmitResult SubmitDepthChart(Game& game, std::string_view school, const ChartChoice& chart);

enum class AutoSetResult { Declined, Set, NotSet };
// Asks, then has the computer build the school's chart; tactics stay. A short-handed
// school's chart lists players who may not play: the player is told whom and why.
AutoSetResult AutoSetDepthChart(Game& game, std::string_view school);

// Exit leaves the window only with a complete chart; otherwise it says so.
bool ConfirmRosterExit(Game& game, const ChartChoice& chart);

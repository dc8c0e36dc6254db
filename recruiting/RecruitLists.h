#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/SharedList.h"
#include "recruiting/RecruitBoard.h"

class Game;
struct RecruitListing;

// The two browsing lists of the coming class: the regional list (a region's recruits,
// or those who name the player's school among their favourites) and the magazine's
// top list (the nation's 50 best, or a position's 15 best). Each is computed whole
// here; the windows show it and sort it by a heading's rule.

// A junior-college recruit's school: "<area> JC (<school>)"; anyone else's school alone.
std::string RecruitSchoolLine(const RecruitListing& r);

// The colour of a recruit's row in the lists: the board's rule after its first weeks.
RecruitColour RecruitListColour(const RecruitListing& r);

struct RecruitListRow {
    std::vector<std::string> cells;
    RecruitColour colour = RecruitColour::Black;
};

// --- The regional list ---------------------------------------------------------------
inline constexpr int kRegionCols = 24;
inline constexpr int kRegionPosCol = 2;
inline constexpr int kRegionHeightCol = 3;
inline constexpr int kRegionNameCol = 1;
inline constexpr int kRegionTurnoversCol = 21;
inline constexpr int kRegionStealsCol = 22;
// Columns 2 to this one are centred; the ones after hold keys only.
inline constexpr int kRegionLastShownCol = 19;

// The selector's keys: an interest list names a favourite-school column, a region list
// a region.
inline constexpr const char* kInterestKeys[] = {"Team1", "Team2", "Team3"};
inline constexpr const char* kRegionKeys[] = {"East", "West", "South", "Midwest"};
bool IsInterestKey(std::string_view key);

struct RegionList {
    std::string key;
    bool interest = false;
    std::string caption;
    std::string selectorLabel;                 // "Pref:" or "Region:"
    std::vector<std::string> selectorEntries;  // the keys of the list's kind
    std::vector<std::string> headers;          // kRegionCols
    std::vector<int> widths;                   // twips
    std::vector<RecruitListRow> rows;          // the recruits, in the database's order
    int gridRows = 1;                          // with the header row and blank rows
    // The sizes in twips; nothing for an empty region list, which keeps the window's.
    struct Size {
        int gridWidth, windowWidth, recruitLeft, exitLeft;
    };
    std::optional<Size> size;
};
inline constexpr int kRegionGridHeight = 4880;
inline constexpr int kRegionWindowHeight = 6600;
inline constexpr int kRegionButtonsTop = 5570;

// The list for a key on a tall screen or not. An unknown key lists nobody.
RegionList BuildRegionList(Game& game, std::string_view key, bool tallScreen);

// The sort of a heading click in column `col`; nothing for a column that does not sort.
std::optional<ListSort> RegionListSort(bool interest, int col);

// --- The top list --------------------------------------------------------------------
inline constexpr int kTopCols = 11;
inline constexpr int kTopNameCol = 2;
inline constexpr int kTopHeightCol = 3;
inline constexpr int kTopPosCol = 4;
inline constexpr int kTopLastShownCol = 7;

// The magazine's lists in the selector's order: the name, how many rows, the position.
struct TopListChoice {
    const char* name;
    int count;
    int position;  // 0: every position
};
inline constexpr TopListChoice kTopLists[] = {{"Point Guard", 15, 1},   {"Shooting Guard", 15, 2},
                                              {"Small Forward", 15, 3}, {"Power Forward", 15, 4},
                                              {"Center", 15, 5},        {"Top 50", 50, 0}};
// The choice of that name; nothing for another text.
std::optional<TopListChoice> TopListByName(std::string_view name);

struct TopList {
    std::string name;
    std::string caption;
    std::vector<std::string> headers;  // kTopCols
    std::vector<int> widths;           // twips
    int gridWidth = 0;
    int gridRows = 1;  // the count asked for and the header row
    bool scrollBar = false;
    std::vector<RecruitListRow> rows;  // the ranked recruits, at most the list's size
};
TopList BuildTopList(Game& game, int rowCount, std::string_view name, int position);

std::optional<ListSort> TopListSort(int col);

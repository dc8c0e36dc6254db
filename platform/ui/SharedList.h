#pragma once
#include <string>
#include <vector>

// The lists the shared list window shows. The window decides from the kind what a
// double-click on a row opens.
enum class SharedListKind {
    Injuries,
    Leaders,
    PlayersLeaving,
    Suspensions,
    RecruitSignings,
    TestScores,
    NBADraft,
};

// One titled list for the shared list window, as its filler computes it. Column 0
// of every row is the row's player Id, kept hidden (width 0) so that the window can
// open that player's card; the other columns are shown as given. Sizes are in
// twips, as the window's layout is written.
struct SharedList {
    SharedListKind Kind = SharedListKind::Leaders;
    std::string Caption;
    int Width = 0;                               // the window's width
    int Height = 0;                              // the window's height
    std::vector<std::string> Headers;            // one per column, the Id column first
    std::vector<int> Widths;                     // one per column, 0 for the Id column
    std::vector<std::vector<std::string>> Rows;  // the data rows, the Id first
    std::vector<bool> Bold;  // rows shown in bold (the player's own), one per row, or none
};

// How a heading click sorts a list: by key columns (a hidden one serves), in one
// direction, comparing as numbers or generically (numbers as numbers, else text).
struct ListSort {
    std::vector<int> keys;
    bool ascending = true;
    bool numeric = false;
};

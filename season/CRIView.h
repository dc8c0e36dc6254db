#pragma once
#include <array>
#include <string>
#include <vector>

class Game;

// One school of the CRI list as the ratings window shows it.
struct CRIRow {
    std::array<std::string, 6> Cells;
    bool Bold = false;  // the player's school: columns 1 to 5
};

struct CRIColumn {
    const char* Header;
    int Width;  // twips
    // A click on the heading sorts by the column: ascending, descending or not at all.
    enum class Sort { Ascending, Descending, None } Order;
};
inline constexpr std::array<CRIColumn, 6> kCRIColumns{{
    {"", 750, CRIColumn::Sort::Ascending},
    {"Team", 1500, CRIColumn::Sort::None},
    {"CRI Value", 1200, CRIColumn::Sort::Descending},
    {"Winning %", 1200, CRIColumn::Sort::Descending},
    {"Sched Rank", 1200, CRIColumn::Sort::Ascending},
    {"Sched Strength", 1500, CRIColumn::Sort::Descending},
}};
inline constexpr const char* kCRICaption = "CRI Ratings";
inline constexpr const char* kCRIDescription =
    "The Collegiate Rating Index (CRI) scores each team on winning percentage, opponents "
    "winning percentage and opponent's opponents winning percentage.";

// The CRI list by place, the player's school bold.
std::vector<CRIRow> BuildCRIRows(Game& game);

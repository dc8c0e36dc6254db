#pragma once
#include <array>
#include <string>
#include <vector>

class Game;

// The coach history list: one row per season of the player's career, in year order.
inline constexpr int kCoachHistoryCols = 11;
struct CoachHistoryColumn {
    const char* Header;
    int Width;  // twips
};
inline constexpr std::array<CoachHistoryColumn, kCoachHistoryCols> kCoachHistoryColumns{{
    {"Season", 700},
    {"Year", 730},
    {"Team", 1200},
    {"Wins", 500},
    {"Losses", 640},
    {"Conf Ws", 780},
    {"Conf Ls", 700},
    {"ConfChamp", 1080},
    {"ACT W/L", 875},
    {"NCT W/L", 875},
    {"Season Summary", 2300},
}};
inline constexpr const char* kCoachHistoryCaption = "Coach History";

struct CoachHistoryView {
    std::vector<std::array<std::string, kCoachHistoryCols>> Rows;  // the seasons
    // The grid's rows with its heading (never fewer than 13), and the layout that
    // fits them: a short list needs no scroll bar and the window narrows.
    int GridRows = 13;
    int GridWidth = 10400;
    int ExitLeft = 9150;
    int WindowWidth = 10580;
};

// "2001-02" for the season from 2001; the current year alone for a season without one.
std::string CoachSeasonYear(int year, int currentYear);

// A failing fill is told with kCoachHistoryError and how far it got; the seasons read
// until then are listed.
inline constexpr const char* kCoachHistoryError =
    "Error occured in UpdateCoachHistory, the error code is ";
CoachHistoryView BuildCoachHistory(Game& game);

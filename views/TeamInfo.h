#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

class Game;

// The team information window: a school's place, size, prestige, career record,
// tournaments and the former players it sent to the NBA.
inline constexpr int kAlumniCols = 7;
struct AlumniColumn {
    const char* Heading;
    int Width;  // twips
};
inline constexpr std::array<AlumniColumn, kAlumniCols> kAlumniColumns{{
    {"Name", 1400},
    {"Pos", 450},
    {"Year", 500},
    {"PPG", 600},
    {"APG", 600},
    {"RPG", 600},
    {"NBA Draft", 4200},
}};
// The alumni grid shows a heading and at least five rows.
inline constexpr int kAlumniMinRows = 6;

struct TeamInfoView {
    bool Found = false;   // false: the school has no row; the window stays as it was
    std::string Caption;  // "<school> Info"
    std::string Title;    // the school
    std::string City;
    std::string Students;
    std::string Colors;
    std::string Capacity;
    std::string Rating;
    std::string TVGames;
    std::string Advantage;
    std::string Overall;
    std::string ConfChamps;
    std::string NCTApps;
    std::string ACTApps;
    std::string NCTRecord;
    std::string ACTRecord;
    std::string NCTChamps;
    std::string ACTChamps;
    std::vector<std::array<std::string, kAlumniCols>> Alumni;
    int AlumniRows = kAlumniMinRows;  // with the heading
    bool AlumniScrollBar = false;
};

// "3-2 (0.600)"; "0-0 (0.000)" without an appearance (or a game).
std::string WinLossText(int appearances, int wins, int losses);

TeamInfoView BuildTeamInfo(Game& game, std::string_view school);

// The school a conference's list (its schools in the table's order) opens on: the
// player's school in his own conference, else the last listed.
std::string TeamInfoSchoolChoice(const Game& game, std::string_view conference,
                                 const std::vector<std::string>& schools);

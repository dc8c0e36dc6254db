#pragma once
#include <array>
#include <string>
#include <string_view>

class Game;

// The player card's statistics grid: rows 1 to 4 four seasons newest first, row 5
// the career; columns 1 to 12 (column 0 is unused).
inline constexpr int kCardGridRows = 6;
inline constexpr int kCardGridCols = 13;
struct CardColumn {
    const char* Heading;
    int Width;  // twips
};
inline constexpr std::array<CardColumn, kCardGridCols> kCardColumns{{
    {"", 0},
    {"Year", 780},
    {"MPG", 550},
    {"PPG", 550},
    {"RPG", 550},
    {"APG", 550},
    {"SPG", 550},
    {"BPG", 550},
    {"TOPG", 650},
    {"+/-", 550},
    {"FG%", 550},
    {"3%", 550},
    {"FT%", 500},
}};

// The rating names of the ten grade boxes, from the top, and the Player column each
// box shows.
struct CardGrade {
    const char* Label;
    const char* Field;
};
inline constexpr std::array<CardGrade, 10> kCardGrades{{
    {"Shooting", "ShootingGrade"},
    {"Inside Scoring", "ScoreGrade"},
    {"Outside Shooting", "OutsideShootGrade"},
    {"Perimeter Defense", "PerrDefenseGrade"},
    {"Post Defense", "PostDefenseGrade"},
    {"Passing", "PassingGrade"},
    {"Handling", "HandlingGrade"},
    {"Rebounding", "ReboundGrade"},
    {"Athleticism", "AthleticGrade"},
    {"Potential", "PotentialGrade"},
}};

inline constexpr const char* kCardCaption = "Player Card";

// Everything the card shows of one player.
struct PlayerCardView {
    bool Found = false;  // false: no such player; the card stays as it was
    std::string Name;
    std::string Position;
    std::string Height;
    std::string Year;  // the class, "(RS)" added for a former redshirt
    std::string HomeTown;
    std::string HighSchool;
    std::string GPA;
    std::string Health;  // "Good", or the injury and how long he is out
    bool Injured = false;
    std::string Notes;                   // lines joined by CR LF
    std::array<std::string, 10> Grades;  // in the order of kCardGrades
    // Grid cells of rows 0 to 5, columns 0 to 12 (row 0 the headings).
    std::array<std::array<std::string, kCardGridCols>, kCardGridRows> Cells;
};

// The card of a player (a league or a background school's player); `showGrades` 1
// shows a league player's stored grades, anything else "-" in each box. A league
// player without a season line in memory (a recruit, a player who joined since the
// statistics were loaded) is shown from his row, his current season "-".
PlayerCardView BuildPlayerCard(Game& game, int cardId, int showGrades);

// The grades flag of a card opened from a row naming the player's school: 1 for the
// player's own school, else 0.
int CardGrades(const Game& game, std::string_view school);

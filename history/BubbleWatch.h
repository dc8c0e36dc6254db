#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

class Game;

// The NCT bubble watch: the schools at places 45 to 64 of the poll with their record,
// poll, CRI and schedule places and their records against the CRI's top 25 and top 50.

inline constexpr int kBubbleCols = 7;
struct BubbleColumn {
    const char* Header;
    int Width;
};
extern const std::array<BubbleColumn, kBubbleCols> kBubbleColumns;

// The message a failed fill ends with, followed by the step it reached: 0 before the
// poll is read, 1 until the first school's line is complete, 2 after it, 3 at the end.
inline constexpr const char* kBubbleError = "Error occured in UpdateNCTBubble, the error code is ";
inline constexpr const char* kBubbleProgress = "Updating Bubble Watch";
inline constexpr int kBubbleProgressMax = 22;

struct BubbleGrid {
    std::string Caption = "NCT Bubble Watch";
    std::vector<std::array<std::string, kBubbleCols>> Rows;
    int RowCount = 12;  // grid rows, the headings' row included
    bool Progressed = false;  // the progress window was shown
};

// A school's games against the CRI's top 50 and top 25; every game counted in the
// second is counted in the first.
struct TopRecord {
    std::int16_t Top50Wins = 0, Top50Losses = 0, Top25Wins = 0, Top25Losses = 0;
};


// Adds one school's played games of one table to its record: the school's league table
// (`leagueTable` true; nothing for a school whose conference has no league, so a
// background school counts its non-conference games only) or NonConfSchedule. A game
// counts once its home score is above 0 and the opponent is in the CRI's top 50; the
// school is the home side when the home team's name matches its own without regard to
// case.
void FindTopRecord(Game& game, const std::string& school, const std::string& conference,
                   bool leagueTable, TopRecord& record);

// The whole view: all lines are computed under the "Updating Bubble Watch" progress
// window (one step per school listed), shown only when the poll has a school in those
// places. A school with neither a season record nor a conference is left out; one
// without a CRI place shows empty places. A failed read shows the message with its
// step and returns the lines written before it.
BubbleGrid BuildBubbleWatch(Game& game);

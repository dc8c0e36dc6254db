#pragma once
#include <string>
#include <vector>

#include "season/DayGames.h"

class Game;

// The Today's Games window's page: which day it shows, the rows of its grid, its
// texts and which of its buttons the player may use. The window keeps its own shown
// week and day; browsing never moves the calendar (Game::CurrentWeek), which always
// names the next day to play.

struct ShownDay {
    int Week = 0;
    std::string Day;
    bool operator==(const ShownDay&) const = default;
};

// One step of the Next Day and Previous Day buttons. `leavingTournament` tells
// whether the day being left lists a conference-tournament game first (a Saturday of
// week 16 without one leads straight on to the NCT's Thursday). A day the week does
// not hold, and a move past the season's ends, stays where it is.
ShownDay NextShownDay(const ShownDay& shown, bool leavingTournament);
ShownDay PreviousShownDay(const ShownDay& shown);

// A cell's text colour as the list gives it.
enum class CellColour { Black, Blue, Grey };

// The grid has 11 columns: the game type (the day's name in the heading), the two
// schools, scores and leaders; column 9 holds the played flag on row 1 and column 10
// the row's game number, both out of view.
inline constexpr int kDayGridCols = 11;
inline constexpr int kDayGridMinRows = 13;

// The grid's rows (the heading included) for `listed` games, and whether it scrolls.
struct DayGridSize {
    int Rows = kDayGridMinRows;
    bool VerticalScroll = false;
};
DayGridSize SizeDayGrid(int listed, bool results);

struct DayGridRow {
    std::string Cells[kDayGridCols];
    CellColour Colour[kDayGridCols] = {};
    bool UserGame = false;
};

struct DayPage {
    ShownDay Shown;
    std::string Caption;                // "Week 7, 2003"
    std::string Headers[kDayGridCols];  // row 0
    int Widths[kDayGridCols] = {};      // twips; 0 hides the column
    std::vector<DayGridRow> Rows;       // rows 1.. of the grid
    std::vector<std::string> Notes;     // column-1 texts of an empty day, from row 1
    bool Results = false;               // the results view (scores and leaders)
    int RowCount = kDayGridMinRows;     // the grid's rows, the heading included
    bool VerticalScroll = false;
    bool SimEnabled = false;
    bool NextEnabled = false;
    bool PrevEnabled = false;
    bool CoachBoxVisible = false;  // "Coach My Team's Game:" offered
    bool CoachTicked = false;
    bool SeasonOver = false;
    // The box-score file of a listed row's game (empty while unplayed).
    std::vector<std::string> BoxScores;
};

// The page as the window opens: the calendar's day, listing each table only while
// the day still has an unplayed game; once the season is over, Monday of week 20.
DayPage OpenDayPage(Game& game, bool smallScreen);

// The page after Next Day or Previous Day from `shown`. Next Day from the week-5
// Thursday of the calendar moves the calendar to that week's Saturday, the break day
// Sim Day plays.
DayPage BrowseDayPage(Game& game, const ShownDay& shown, bool forward, bool leavingTournament,
                      bool smallScreen);

// The page of `shown` after a day has been played: every game of the day with its
// result.
DayPage PlayedDayPage(Game& game, const ShownDay& shown, bool smallScreen);

// The texts of a day without listed games.
inline constexpr const char* kNoGamesToday = "No Games Today";
inline constexpr const char* kBreakNote1 = "Click Sim Day to";
inline constexpr const char* kBreakNote2 = "Advance to next week";
inline constexpr const char* kByeNote = "BYE";

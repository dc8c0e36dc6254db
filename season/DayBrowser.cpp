/*
 * Builds the page the day browser shows for one week and day: a grid of scheduled games or
 * results, its headings and widths, notes for an empty day, and which of Sim Day, Next Day and
 * Previous Day are enabled. Moves between shown days come from two tables that Move reads in
 * order. DayOrder lets a shown day be compared with the calendar's, so browsing forward never
 * passes it. Every entry point ends in BuildPage; only BrowseDayPage changes the game, when it
 * steps forward off the break Thursday.
 */
#include "season/DayBrowser.h"

#include <iterator>
#include <map>

#include "league/Config.h"
#include "platform/Game.h"
#include "platform/db/Value.h"
#include "season/Calendar.h"

namespace {
using namespace day;

// One move of the day browsing: in weeks `from`..`to`, `day` leads to `next`,
// `weekStep` weeks on (or back). A `setWeek` other than 0 names the new week.
struct DayMove {
    // This is the inclusive range of weeks the row applies to.
    int from, to;
    const char* day;
    const char* next;
    int weekStep;
    // When set, it overrides weekStep: week 1's Sunday reaches week 2 through it.
    int setWeek = 0;
};

// Next Day. The week-16 Saturday without a tournament game is handled before this
// table: the NCT's Thursday of week 17 comes next.
constexpr DayMove kNextMoves[] = {
    {1, 1, kThursday, kFriday, 0},     {1, 1, kFriday, kSaturday, 0},
    {1, 1, kSaturday, kSunday, 0},     {1, 1, kSunday, kThursday, 0, 2},
    {2, 15, kThursday, kSaturday, 0},  {2, 15, kSaturday, kThursday, 1},
    {16, 16, kThursday, kFriday, 0},   {16, 16, kFriday, kSaturday, 0},
    {16, 16, kSaturday, kSunday, 0},   {16, 16, kSunday, kTuesday, 1},
    {17, 17, kTuesday, kWednesday, 0}, {17, 17, kWednesday, kThursday, 0},
    {17, 18, kThursday, kFriday, 0},   {17, 18, kFriday, kSaturday, 0},
    {17, 18, kSaturday, kSunday, 0},   {17, 18, kSunday, kMonday, 1},
    {18, 18, kMonday, kWednesday, 0},  {18, 18, kWednesday, kThursday, 0},
    {19, 19, kMonday, kWednesday, 0},  {19, 19, kWednesday, kSaturday, 0},
    {19, 19, kSaturday, kMonday, 1},
};

// Previous Day. Thursday of week 2 goes back to week 1's Sunday before the rows of
// weeks 2 to 16.
constexpr DayMove kPreviousMoves[] = {
    {1, 1, kFriday, kThursday, 0},     {1, 1, kSaturday, kFriday, 0},
    {1, 1, kSunday, kSaturday, 0},     {2, 2, kThursday, kSunday, 0, 1},
    {2, 16, kThursday, kSaturday, -1}, {2, 15, kSaturday, kThursday, 0},
    {16, 16, kFriday, kThursday, 0},   {16, 16, kSaturday, kFriday, 0},
    {16, 16, kSunday, kSaturday, 0},   {17, 17, kTuesday, kSunday, -1},
    {17, 17, kWednesday, kTuesday, 0}, {17, 18, kThursday, kWednesday, 0},
    {17, 18, kFriday, kThursday, 0},   {17, 18, kSaturday, kFriday, 0},
    {17, 18, kSunday, kSaturday, 0},   {18, 18, kMonday, kSunday, -1},
    {18, 18, kWednesday, kMonday, 0},  {19, 19, kMonday, kSunday, -1},
    {19, 19, kWednesday, kMonday, 0},  {19, 19, kSaturday, kWednesday, 0},
    {20, 20, kMonday, kSaturday, -1},  {21, 21, kMonday, kSaturday, 0, 19},
};

// Returns the first row whose week range and day (in any case) match, so row order matters: week
// 2's Thursday row must come before the row for weeks 2 to 16. A day with no row comes back
// unchanged, which callers read as the end of browsing.
template <std::size_t N>
ShownDay Move(const DayMove (&moves)[N], const ShownDay& shown) {
    for (const DayMove& m : moves) {
        if (shown.Week < m.from || shown.Week > m.to || !EqualsNoCase(shown.Day, m.day)) continue;
        return {m.setWeek ? m.setWeek : shown.Week + m.weekStep, m.next};
    }
    return shown;
}

// The days in calendar order, so two days can be compared.
int DayOrder(const ShownDay& d) {
    static const char* const kWeekdays[] = {kMonday, kTuesday,  kWednesday, kThursday,
                                            kFriday, kSaturday, kSunday};
    int index = 0;
    for (int i = 0; i < 7; ++i)
        if (EqualsNoCase(d.Day, kWeekdays[i])) index = i;
    // The weekday index counts from Monday as 0, so week 16's Sunday is 118 and week 17's Tuesday
    // is 120. A name not in the list counts as Monday.
    return d.Week * 7 + index;
}

// Row 0 is for the normal screen and row 1 for the small one; schedule columns 3 and 4 have width
// 0 because a schedule has no scores.
constexpr int kScheduleWidths[2][9] = {{1600, 2175, 2175, 0, 0, 1450, 1450, 1425, 1425},
                                       {1500, 1950, 1950, 0, 0, 1300, 1300, 1300, 1300}};
constexpr int kResultWidths[2][9] = {{1575, 1625, 575, 1625, 575, 1450, 1450, 1425, 1400},
                                     {1500, 1400, 550, 1400, 550, 1275, 1275, 1275, 1275}};
constexpr const char* kScheduleHeaders[9] = {"",          "Home Team", "Away Team", "",        "",
                                             "Points(H)", "Rebs.(H)",  "Points(A)", "Rebs.(A)"};
constexpr const char* kResultHeaders[9] = {"",          "Home Team", "Score",
                                           "Away Team", "Score",     "Points(H)",
                                           "Rebs.(H)",  "Points(A)", "Rebs.(A)"};
constexpr const char* kAutoSim = "Auto Sim";
constexpr const char* kNoLeader = "-";

std::string Leader(const std::string& text) {
    return text.empty() ? kAutoSim : text;
}

DayGridRow ScheduleRow(Game& game, const DayGame& g) {
    DayGridRow row;
    row.Cells[0] = g.TypeShown();
    row.Cells[1] = WithPollRank(game.Db(), g.HomeTeam);
    row.Cells[2] = WithPollRank(game.Db(), g.AwayTeam);
    // Leader columns show a dash until the game is played, and columns 3 and 4 stay empty.
    for (int c = 5; c <= 8; ++c) row.Cells[c] = kNoLeader;
    // Column 10 carries the game number, beyond the nine columns that have headings.
    row.Cells[10] = std::to_string(g.GameNo);
    if (EqualsNoCase(g.Home.Name, game.UserSchool))
        row.Colour[1] = CellColour::Blue;
    else if (EqualsNoCase(g.Away.Name, game.UserSchool))
        row.Colour[2] = CellColour::Blue;
    row.UserGame = g.UserGame;
    return row;
}

DayGridRow ResultRow(Game& game, const DayGame& g) {
    DayGridRow row;
    row.Cells[0] = g.TypeShown();
    row.Cells[1] = WithPollRank(game.Db(), g.HomeTeam);
    row.Cells[2] = std::to_string(g.HomeScore);
    row.Cells[3] = WithPollRank(game.Db(), g.AwayTeam);
    row.Cells[4] = std::to_string(g.AwayScore);
    row.Cells[5] = Leader(g.HomePoints);
    row.Cells[6] = Leader(g.HomeRebounds);
    row.Cells[7] = Leader(g.AwayPoints);
    row.Cells[8] = Leader(g.AwayRebounds);
    row.Cells[10] = std::to_string(g.GameNo);
    // The loser is grey.
    const int loser = g.HomeScore > g.AwayScore ? 3 : 1;
    row.Colour[loser] = row.Colour[loser + 1] = CellColour::Grey;
    // Blue is set after grey, so the player's team stays blue even in a loss.
    if (EqualsNoCase(g.Home.Name, game.UserSchool)) {
        for (int c : {1, 2, 5, 6}) row.Colour[c] = CellColour::Blue;
    } else if (EqualsNoCase(g.Away.Name, game.UserSchool)) {
        for (int c : {3, 4, 7, 8}) row.Colour[c] = CellColour::Blue;
    }
    row.UserGame = g.UserGame;
    return row;
}

DayPage BuildPage(Game& game, const ShownDay& shown, bool anyGame, bool smallScreen) {
    DayPage page;
    page.Shown = shown;
    page.Caption = "Week " + std::to_string(shown.Week) + ", " + std::to_string(game.CurrentYear);
    const DayGameList list = ListDayGames(game, shown.Week, shown.Day, anyGame);

    // Each table is shown as its first listed game says: the games to play or the
    // results.
    std::map<std::string, bool> tableResults;
    // emplace keeps the first game's value for each table, so a table whose first game is unplayed
    // shows all its games as schedule rows.
    for (const DayGame& g : list.Games) tableResults.emplace(g.Table, g.Played());
    // A single table of results switches the whole page's headings and widths to the results
    // layout.
    for (const auto& [table, results] : tableResults) page.Results = page.Results || results;
    for (const DayGame& g : list.Games) {
        const bool results = tableResults[g.Table];
        page.Rows.push_back(results ? ResultRow(game, g) : ScheduleRow(game, g));
        // BoxScores stays parallel to Rows, with an empty entry for each unplayed game.
        page.BoxScores.push_back(g.Played() ? g.BoxScore : std::string());
        // The coach box shows only when a player game is still to play in a table shown as
        // schedule.
        if (!results && g.UserGame) page.CoachBoxVisible = true;
    }
    page.CoachTicked = page.CoachBoxVisible && game.OptPlayByPlay == 1;

    const int screen = smallScreen ? 1 : 0;
    page.Headers[0] = shown.Day;
    for (int c = 0; c < 9; ++c) {
        if (c > 0) page.Headers[c] = page.Results ? kResultHeaders[c] : kScheduleHeaders[c];
        page.Widths[c] = page.Results ? kResultWidths[screen][c] : kScheduleWidths[screen][c];
    }
    if (!page.Rows.empty())
        page.Rows.front().Cells[9] = list.View == DayView::Results ? "Yes" : "No";

    const DayGridSize size = SizeDayGrid(static_cast<int>(page.Rows.size()), page.Results);
    page.RowCount = size.Rows;
    page.VerticalScroll = size.VerticalScroll;

    const ShownDay calendar{game.CurrentWeek, game.CurrentDayName};
    page.SeasonOver = game.CurrentWeek >= kSeasonOverWeek;
    // After the season no day counts as today, so Sim Day stays off on every page.
    const bool today = !page.SeasonOver && shown == calendar;
    const bool breakThursday =
        today && shown.Week == kBreakWeek && EqualsNoCase(shown.Day, kThursday);
    const bool breakSaturday =
        today && shown.Week == kBreakWeek && EqualsNoCase(shown.Day, kSaturday);

    if (page.Rows.empty()) {
        if (breakSaturday)
            page.Notes = {kNoGamesToday, kBreakNote1, kBreakNote2};
        else if (today && shown.Week >= kConfTourneyWeek)
            page.Notes = {kByeNote};
        else
            page.Notes = {kNoGamesToday};
    }

    // Sim Day plays the calendar's day and nothing else; Next Day leads up to it and
    // never past it. The week-5 Thursday reaches its break Saturday through Next Day.
    page.SimEnabled = today && !breakThursday;
    // Next Day also needs a move from the shown day: week 20's Monday has no row in kNextMoves, so
    // Next Day is off there.
    page.NextEnabled = (breakThursday || DayOrder(shown) < DayOrder(calendar)) &&
                       !(NextShownDay(shown, true) == shown);
    // Week 1's Thursday has no row in kPreviousMoves, so Previous Day is off there.
    page.PrevEnabled = !(PreviousShownDay(shown) == shown);
    return page;
}
}  // namespace

ShownDay NextShownDay(const ShownDay& shown, bool leavingTournament) {
    // Saturday of week 16 skips Sunday and jumps into the postseason, unless the player is leaving
    // the tournament, in which case the table leads to Sunday.
    if (shown.Week == kConfTourneyWeek && EqualsNoCase(shown.Day, kSaturday) && !leavingTournament)
        return {kFirstPostseasonWeek, kThursday};
    return Move(kNextMoves, shown);
}

DayGridSize SizeDayGrid(int listed, bool results) {
    // The results show a scroll bar a row earlier: their heading row is taller.
    const int scrollFrom = results ? kDayGridMinRows - 1 : kDayGridMinRows;
    // When at least the minimum number of games is listed, the grid gets listed + 1 rows, the
    // extra one for the heading; fewer games keep the minimum. With listed = min - 1, results
    // scroll and a schedule does not.
    return {listed >= kDayGridMinRows ? listed + 1 : kDayGridMinRows, listed >= scrollFrom};
}

ShownDay PreviousShownDay(const ShownDay& shown) {
    return Move(kPreviousMoves, shown);
}

DayPage OpenDayPage(Game& game, bool smallScreen) {
    // After the season, the final week's Monday is shown, with anyGame passed as true.
    if (game.CurrentWeek >= kSeasonOverWeek)
        return BuildPage(game, {kFinalWeek, kMonday}, true, smallScreen);
    return BuildPage(game, {game.CurrentWeek, game.CurrentDayName}, false, smallScreen);
}

DayPage BrowseDayPage(Game& game, const ShownDay& shown, bool forward, bool leavingTournament,
                      bool smallScreen) {
    // Stepping forward off the break Thursday first moves the calendar to Saturday and saves it,
    // so that Saturday becomes the day Sim Day plays.
    if (forward && game.CurrentWeek == kBreakWeek && EqualsNoCase(game.CurrentDayName, kThursday)) {
        game.CurrentDayName = kSaturday;
        SaveDayAndWeek(game);
    }
    ShownDay next = forward ? NextShownDay(shown, leavingTournament) : PreviousShownDay(shown);
    // A step over days the player's list skips never lands past the calendar's day.
    const ShownDay calendar{game.CurrentWeek, game.CurrentDayName};
    // Example: week 16's Saturday, without leaving the tournament, leads to week 17's Thursday
    // (order 122). With the calendar at week 16's Sunday (order 118), the page shows that Sunday
    // instead. After the season nothing is clamped.
    if (forward && game.CurrentWeek < kSeasonOverWeek && DayOrder(next) > DayOrder(calendar))
        next = calendar;
    return BuildPage(game, next, true, smallScreen);
}

DayPage PlayedDayPage(Game& game, const ShownDay& shown, bool smallScreen) {
    return BuildPage(game, shown, true, smallScreen);
}

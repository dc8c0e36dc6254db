#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "league/StoredName.h"

class Game;
class Database;

// The games of one day as the Today's Games list holds them: the player's league
// table first, then the non-conference games of his league's schools and every
// tournament game. A window renders it; the day driver plays it.


struct DayGame {
    std::string Table;  // the schedule table the row lives in
    int GameNo = 0;
    int Week = 0;
    std::string Day;
    std::string HomeTeam;  // as stored, a seed kept
    std::string AwayTeam;
    StoredName Home;  // bare names and seeds
    StoredName Away;
    std::string GameType;  // as stored
    int HomeScore = 0;     // 0 while unplayed
    int AwayScore = 0;
    // The leaders' texts ("Smith-25"), stored for the player's own games only.
    std::string HomePoints, HomeRebounds, AwayPoints, AwayRebounds;
    std::string BoxScore;  // the box-score file's name once played
    bool UserGame = false;

    bool Played() const { return HomeScore != 0; }
    // The game type as the list shows it: "ACT" for every ACT game.
    std::string TypeShown() const;
};

// How a table's games of the day are shown: the games still to play, or the
// results, decided by the table's first game of the day.
enum class DayView { Schedule, Results };

struct DayGameList {
    std::vector<DayGame> Games;        // in list order
    DayView View = DayView::Schedule;  // the view of the last table listed
    bool Empty() const { return Games.empty(); }
};

// The list for a week and day. With `anyGame` false a table is listed only while its
// day still has an unplayed game; otherwise whenever it has one at all. A table
// whose first game of the day is unplayed lists its unplayed games (the player's
// own moved to the top of the list); one whose first game is played lists every
// game with its result. From week 16 on the league table lists its latest games
// first.
DayGameList ListDayGames(Game& game, int week, std::string_view day, bool anyGame);

// A school with its poll rank before the name ("7. Kettlegate State") while it is
// ranked in the top 25; the name alone otherwise.
std::string WithPollRank(Database& db, std::string_view school);

// The rank below which a school's poll place is shown.
inline constexpr int kShownRanks = 26;

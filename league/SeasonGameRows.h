#pragma once
#include <string>
#include <string_view>
#include <vector>

class Database;
class Game;

// A school's season game by game, as the Team Schedule and Game Logs windows list
// it: its non-conference games and the games of one league table, merged into one
// list. The two windows share the row's texts and differ in how they merge, in how
// they name an away opponent and in where they find an opponent's record.

// The lists' seven columns: the hidden game number, then week, day, opponent, record,
// result and score. Widths in twips; the opponent's column has room for the longest
// school name behind "@".
struct SeasonGameColumn {
    const char* Header;
    int Width;
};
inline constexpr int kSeasonGameCols = 7;
inline constexpr SeasonGameColumn kSeasonGameColumns[kSeasonGameCols] = {
    {"", 0},         {"Week", 600},   {"GameDay", 1100}, {"Team", 2100},
    {"Record", 700}, {"Result", 700}, {"Score", 700}};

struct SeasonGameRow {
    int GameNo = 0;
    int Week = 0;
    std::string GameDay;
    std::string Team;    // the opponent as shown ("@Kettlegate", "8. Birch Vale")
    std::string Record;  // the opponent's "wins-losses", or "-"
    std::string Result;  // "Win", "Loss", or "-" while unplayed
    std::string Score;   // the school's points first ("70-61"), or "-"
    bool Won = false;
};

// The texts of a played game's result from the school's side ("-" for both while
// a game is unplayed).
std::string ResultText(int own, int opponent);
std::string ScoreText(int own, int opponent);

// The Team Schedule's rows of `school` (7 columns: game number, week, day, opponent,
// record, result, score). League rows match the school behind a seed too; within a
// week a Thursday non-conference game comes before the league game, otherwise the
// league game comes first up to its week. An away opponent carries "@" up to week
// 15, and from week 16 on is shown as stored (with its seed). The record comes from
// TeamStats, else ScrubTeam, else "-". A school without a row in the league table
// still gets its non-conference games.
std::vector<SeasonGameRow> TeamScheduleRows(Database& db, std::string_view school,
                                            std::string_view leagueTable);

// The Game Logs rows of `school`: rows naming the school (behind a seed too), each
// list in calendar order (week, then the days of the week), a non-conference game
// taken first when its week is earlier, or the same with a Thursday game. The games
// of the NCT and ACT weeks come from the player's league table, which holds them
// all. An away opponent always carries "@"; the record comes from TeamStats alone.
std::vector<SeasonGameRow> GameLogRows(Database& db, std::string_view school,
                                       std::string_view leagueTable, std::string_view playersTable);

// The league table holding a game of `week` in the Game Logs: the school's league's
// up to the conference tournaments, the player's from the NCT and ACT on.
std::string_view GameLogTableOfWeek(int week, std::string_view leagueTable,
                                    std::string_view playersTable);

// The schedule table of the league named `conference` ("League<N>Schedule"); the
// player's own table when no league has that name.
std::string LeagueTableOf(Game& game, std::string_view conference);

// The schools of a league in the order the Team table holds them.
std::vector<std::string> LeagueSchoolsInTableOrder(Database& db, std::string_view conference);

// The game number of a list row's hidden cell: 0 for the heading or an empty row
// (the week cell is no number then).
int PickedGameNo(std::string_view gameNoCell, std::string_view weekCell);

#pragma once
#include <string_view>
#include <vector>

class Game;
class Recordset;

// What one automatic depth chart did.
enum class DepthChartResult {
    Kept,           // a chart was set and the caller asked to keep it: nothing written
    Built,          // fifteen slots and the inactive player written
    NoCandidates,   // no player to list: the chart is left as it was
    TooFewPlayers,  // fewer than five players to list: the chart is left as it was
    NoSchool,       // no such school
};

// A player of a school as the depth chart sees him.
struct RosterPlayer {
    int Id = 0;
    int PlayerPosition = 0;
    double Overall = 0;
    double ScoutOverall = 0;
    int Reach = 0;
    bool Healthy = true;       // Health is "Good"
    bool Suspended = false;    // academic suspension
    bool Redshirting = false;  // redshirting this season
};

// Fewer players than this cannot field a team.
inline constexpr int kPlayersOnFloor = 5;

// The inactive player of a league school, from its roster listed best Overall first:
// a redshirting player, else the weakest suspended or injured one, else the weakest
// of all, but never a player the school needs to field five. 0 when there is none.
// A school with fewer than five who may play sits out its weakest injured player
// first, since it lists all the others.
int PickInactivePlayer(const std::vector<RosterPlayer>& roster);
// The same for a background school, whose players are never suspended or redshirted.
int PickScrubInactivePlayer(const std::vector<RosterPlayer>& roster);

// Builds the depth chart of the league school whose Team row is current in
// `teamRow` (the cursor is not moved). With keep flag 1 a chart already set
// (PG1 not 0) is left alone; any other flag always rebuilds. The player's own
// school is judged by his scout's ratings. A school with fewer than five players who
// may play lists the others too, the hurt last.
DepthChartResult SetTeamDepthChart(Game& game, const Recordset& teamRow, int keepFlag);
DepthChartResult SetTeamDepthChart(Game& game, std::string_view school, int keepFlag);

// Builds the depth chart of the background school whose ScrubTeam row is current,
// unless it has one already, and in every case moves the cursor to the next row:
// a walk over the background schools just calls it until the end.
DepthChartResult SetScrubDepthChart(Game& game, Recordset& scrubRow);
DepthChartResult SetScrubDepthChart(Game& game, std::string_view school);

#pragma once
#include <span>
#include <string_view>
#include <vector>

class Game;
class Recordset;

// Who may hold a place in a school's depth chart. The roster window's lists and its
// Submit, the automatic chart and the live game plan all ask this one question, so a
// chart never names a player who is hurt, suspended, redshirting, sitting out as the
// inactive player, or no longer on the team.

// A player as the question sees him. Read from his Player row; a caller that knows
// better than the row (a game in progress knows who got hurt in it) changes the
// fields before asking.
struct DepthPlayerState {
    int Id = 0;
    bool Healthy = true;       // Health is "Good"
    bool Suspended = false;    // academic suspension
    bool Redshirting = false;  // redshirting this season
    bool Inactive = false;     // the school's inactive player
};

// A place in the chart: healthy, not suspended, not redshirting, not the inactive player.
bool MayHoldDepthPlace(const DepthPlayerState& player);

// The state held by the current row of a record set over Player (its Id, Health,
// Suspended, Redshirt and Inactive columns).
DepthPlayerState ReadDepthState(const Recordset& player);

// The school's players as their Player rows stand, in the store's order.
std::vector<DepthPlayerState> LoadDepthStates(Game& game, std::string_view school);

// A chart can stand with these players when every one of `depthIds` is a player of
// `roster` who may hold a place (an empty place, 0, is not). A chart that names its own
// inactive player passes him as `inactiveId`: he must be one of `roster`, and he is the
// inactive player in place of the one the rows flag. With `inactiveId` 0 the rows' flags
// stand.
bool ChartPlayersEligible(const std::vector<DepthPlayerState>& roster,
                          std::span<const int> depthIds, int inactiveId);

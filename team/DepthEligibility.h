#pragma once
#include <span>
#include <string_view>
#include <vector>

class Game;
class Recordset;

// Who may hold a place in a school's depth chart. The roster window's lists and its
// Submit, the automatic chart, the Sim Day check and the live game plan all ask this one
// question, so a chart never names a player who is hurt, suspended, redshirting, sitting
// out as the inactive player, or no longer on the team; unless the school has fewer than
// five players who may play, when it must list some of the others to take the floor at
// all.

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

// Healthy, not suspended and not redshirting, whoever sits out as the inactive player.
bool MayPlay(const DepthPlayerState& player);

// Fewer than five of the school's players may play: no chart of them alone fields a team.
bool IsShortHanded(const std::vector<DepthPlayerState>& roster);

// A place in the chart: a player who may play and is not the inactive player. In a
// short-handed school any player but the inactive one.
bool MayHoldDepthPlace(const DepthPlayerState& player, bool shortHanded = false);

// The state held by the current row of a record set over Player (its Id, Health,
// Suspended, Redshirt and Inactive columns).
DepthPlayerState ReadDepthState(const Recordset& player);

// The school's players as their Player rows stand, in the store's order.
std::vector<DepthPlayerState> LoadDepthStates(Game& game, std::string_view school);

// A chart can stand with these players when every one of `depthIds` is a player of
// `roster`, the whole school, who may hold a place (an empty place, 0, is not). A chart
// that names its own inactive player passes him as `inactiveId`: he must be one of
// `roster`, and he is the inactive player in place of the one the rows flag. With
// `inactiveId` 0 the rows' flags stand.
bool ChartPlayersEligible(const std::vector<DepthPlayerState>& roster,
                          std::span<const int> depthIds, int inactiveId);

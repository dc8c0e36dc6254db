/*
 * Decides whether a player may take a depth chart place, and whether a whole chart's ids hold up
 * against a school's roster. Player rows become states through ReadDepthState and LoadDepthStates.
 * When fewer than five players may play, MayHoldDepthPlace admits anyone but the inactive player.
 * ChartPlayersEligible combines both checks for a chart.
 */
#include "team/DepthEligibility.h"

#include <algorithm>

#include "people/Positions.h"
#include "platform/Game.h"
#include "platform/db/Recordset.h"
#include "team/DepthChart.h"

bool MayPlay(const DepthPlayerState& player) {
    return player.Healthy && !player.Suspended && !player.Redshirting;
}

// The inactive player still counts here, because MayPlay ignores Inactive: seven players with
// three hurt leave four, so the school is short-handed.
bool IsShortHanded(const std::vector<DepthPlayerState>& roster) {
    return std::count_if(roster.begin(), roster.end(), MayPlay) < kPlayersOnFloor;
}

bool MayHoldDepthPlace(const DepthPlayerState& player, bool shortHanded) {
    return (shortHanded || MayPlay(player)) && !player.Inactive;
}

DepthPlayerState ReadDepthState(const Recordset& player) {
    DepthPlayerState s;
    s.Id = player["Id"].AsInt32();
    s.Healthy = player["Health"].AsText() == quality::kGood;
    s.Suspended = player["Suspended"].AsInt() == 1;
    s.Redshirting = player["Redshirt"].AsInt() == 1;
    s.Inactive = player["Inactive"].AsInt() == 1;
    return s;
}

std::vector<DepthPlayerState> LoadDepthStates(Game& game, std::string_view school) {
    std::vector<DepthPlayerState> states;
    Recordset players = game.Db().Query(
        "SELECT Id, Health, Suspended, Redshirt, Inactive FROM Player WHERE Team = ? "
        "ORDER BY rowid",
        {school});
    for (; !players.Eof(); players.MoveNext()) states.push_back(ReadDepthState(players));
    return states;
}

bool ChartPlayersEligible(const std::vector<DepthPlayerState>& roster,
                          std::span<const int> depthIds, int inactiveId) {
    auto find = [&](int id) {
        return std::find_if(roster.begin(), roster.end(),
                            [id](const DepthPlayerState& p) { return p.Id == id; });
    };
    // A named inactive player who is not on the roster fails the chart before any place is
    // checked.
    if (inactiveId != 0 && find(inactiveId) == roster.end()) return false;
    const bool shortHanded = IsShortHanded(roster);
    for (int id : depthIds) {
        const auto it = find(id);
        if (id == 0 || it == roster.end()) return false;
        DepthPlayerState player = *it;
        // The named player becomes the only inactive one, so a player the rows flag can still be
        // listed.
        if (inactiveId != 0) player.Inactive = player.Id == inactiveId;
        if (!MayHoldDepthPlace(player, shortHanded)) return false;
    }
    return true;
}

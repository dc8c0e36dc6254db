#include "engine/GamePlan.h"

#include <algorithm>
#include <map>

#include "engine/MatchEngine.h"
#include "people/Positions.h"
#include "platform/Game.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "team/DepthEligibility.h"

namespace {
// The Team columns of depth-chart slots 1 to 15.
constexpr const char* kChartColumns[16] = {"",    "PG1", "SG1", "SF1", "PF1", "C1",  "PG2", "SG2",
                                           "SF2", "PF2", "C2",  "PG3", "SG3", "SF3", "PF3", "C3"};
constexpr int kDepthListSize = 16;
constexpr const char* kSavedMessage = "Your Adjustments have been saved.";
}  // namespace

GamePlanView UpdateGamePlan(Game& game, const MatchEngine& engine, int userSide) {
    GamePlanView v;
    v.DepthSlotIds.assign(kDepthListSize, 0);
    v.Selected.fill(-1);
    const SideState& side = engine.Team(userSide);
    const SeasonTeamStats* team = game.SeasonPlayerStats.FindSchool(game.UserSchool);
    Database& db = game.Db();
    // Who may hold a place is judged as the roster window and the day's check judge it,
    // over all the school's players, so a school short of five who may play offers the
    // men kept out that it dressed. A man hurt in this game counts as hurt: his Player
    // row learns of it only after the game, the game knows now.
    std::vector<DepthPlayerState> school = LoadDepthStates(game, game.UserSchool);
    for (int i = 1; i <= side.RosterCount; ++i)
        if (side.Roster[i].InjuredInGame)
            for (DepthPlayerState& player : school)
                if (player.Id == side.Roster[i].Id) player.Healthy = false;
    const bool shortHanded = IsShortHanded(school);
    auto mayHoldPlace = [&](int id) {
        return std::any_of(school.begin(), school.end(), [&](const DepthPlayerState& player) {
            return player.Id == id && MayHoldDepthPlace(player, shortHanded);
        });
    };
    for (int i = 1; i <= kMaxDressed; ++i) {
        const int id = side.Stats[i].Id;
        if (id == 0) continue;
        const SeasonStatLine* line = team ? team->FindPlayer(id) : nullptr;
        if (!line) continue;
        Recordset rs = db.Query("SELECT * FROM Player WHERE Id = ?", {id});
        if (rs.Eof()) continue;
        RateRow row;
        row.Cells[0] = std::to_string(id);
        row.Cells[1] = rs["AbbrName"].AsText();
        row.Cells[2] = PositionName(rs["PlayerPosition"].AsInt32());
        row.Cells[9] = std::to_string(rs["PlayerPosition"].AsInt());
        row.Rate = ShownRate(rs["SubPattern"].AsText());
        FillPer40(row, line);
        // The depth lists offer only those, so no chart is saved with a man who
        // cannot play; his rate is still his to set.
        if (mayHoldPlace(id) && v.Names.size() < static_cast<size_t>(kDepthListSize)) {
            v.DepthSlotIds[v.Names.size()] = id;
            v.Names.push_back(row.Cells[1]);
        }
        v.Rows.push_back(std::move(row));
    }
    // Each slot selects its own player by Id, so two players of one name stay apart; a
    // slot whose player is not on the lists shows no selection.
    for (int slot = 1; slot <= 15; ++slot) {
        const int id = side.DepthChart[slot];
        if (id == 0) continue;
        for (size_t j = 0; j < v.Names.size(); ++j)
            if (v.DepthSlotIds[j] == id) {
                v.Selected[slot] = static_cast<int>(j);
                break;
            }
    }
    return v;
}

int ValidateFields(Game& game, const std::array<int, 16>& chart) {
    Recordset roster = game.Db().Query("SELECT Id FROM Player WHERE Team = ?", {game.UserSchool});
    if (roster.Eof()) return 0;
    for (int slot = 1; slot <= 15; ++slot)
        if (chart[slot] == 0) return 5;
    // Position p's strings first, then its starter against the other starters.
    for (int p = 1; p <= 5; ++p) {
        for (int q = 1; q <= 5; ++q) {
            if (q == p) {
                const int a = chart[p], b = chart[p + 5], c = chart[p + 10];
                if (a == b || a == c || b == c) return 2;
            } else if (chart[p] == chart[q]) {
                return 1;
            }
        }
    }
    std::map<int, int> places;
    for (; !roster.Eof(); roster.MoveNext()) places.emplace(roster["Id"].AsInt32(), 0);
    for (int slot = 1; slot <= 15; ++slot) {
        auto it = places.find(chart[slot]);
        if (it != places.end() && ++it->second > 2) return 3;
    }
    return 0;
}

std::string GamePlanRefusal(int code) {
    std::string reason;
    switch (code) {
        case 1:
            reason = "Your Depth Chart has the same player starting at two positions.";
            break;
        case 2:
            reason = "Your Depth Chart has the same player listed twice for the same position.";
            break;
        case 3:
            reason =
                "Your Depth Chart has the same player on the depth chart in more than two spots.";
            break;
        default:
            break;
    }
    return reason + " Please correct this and re-submit.";
}

void ChangeSubs(Game& game, MatchEngine& engine, int userSide,
                const std::vector<std::pair<int, std::string>>& rates) {
    const SideState& side = engine.Team(userSide);
    std::vector<std::pair<int, std::string>> known;
    for (const auto& [id, rate] : rates) {
        bool inGame = false;
        for (int i = 1; i <= side.RosterCount && !inGame; ++i) inGame = side.Roster[i].Id == id;
        if (!inGame || !IsSubRate(rate)) continue;
        engine.SetPlayerRate(userSide, id, rate);
        known.emplace_back(id, rate);
    }
    SaveSubRates(game, known);
}

bool SaveGamePlan(Game& game, MatchEngine& engine, int userSide,
                  const std::vector<std::pair<int, std::string>>& rates,
                  const std::array<int, 16>& chart, const TacticTexts& tactics) {
    ChangeSubs(game, engine, userSide, rates);
    const int code = ValidateFields(game, chart);
    if (code != 0) {
        game.Ui.ShowMessage(GamePlanRefusal(code));
        return false;
    }
    std::string sql = "UPDATE Team SET ";
    Params params;
    for (int slot = 1; slot <= 15; ++slot) {
        sql += kChartColumns[slot];
        sql += " = ?, ";
        params.emplace_back(chart[slot]);
    }
    sql += "Tempo = ?, OffenseType = ?, Defense = ?, Press = ? WHERE SchoolName = ?";
    for (const std::string& t :
         {tactics.Tempo, tactics.OffenseType, tactics.Defense, tactics.Press, game.UserSchool})
        params.emplace_back(t);
    game.Db().Execute(sql, params);
    engine.SetRunningChart(userSide, chart);
    game.Ui.ShowMessage(kSavedMessage);
    return true;
}

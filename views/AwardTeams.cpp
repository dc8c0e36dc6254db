/*
 * Scores season totals with position weights and writes award winners into AwardWinners.
 * CalculateAllAmericans stores a national player of the year and three All-America teams;
 * CalculateAllConfTeam stores one five-slot team for a league or the nation, optionally freshmen
 * only, plus a player of the year. Both collect scored rows with CollectLeaders, sort them with
 * SortValues so the first row is treated as the best, and write every row inside one transaction
 * committed at the end.
 */
#include "views/AwardTeams.h"

#include <array>
#include <string>
#include <unordered_set>

#include "platform/Game.h"
#include "platform/Numeric.h"
#include "platform/SeasonStats.h"
#include "platform/db/Recordset.h"
#include "views/LeaderStore.h"

namespace {

// Weights of the season totals by position (PG, SG, SF, PF, C).
struct AwardWeights {
    // Each field multiplies the matching season total in AwardScore; the negative turnover weight
    // subtracts.
    double points, assists, steals, offRebounds, defRebounds, shotBlocks, turnovers;
};
// The row index is the position minus 1.
constexpr std::array<AwardWeights, 5> kAwardWeights = {{
    {1.25, 1.5, 1.75, 1, 1, 1, -1.5},
    {1.5, 1, 1.5, 1, 1, 1, -1},
    {1.25, 1, 1, 1.25, 1, 1, -1},
    {1.5, 1, 1, 1.25, 1.25, 1, -1},
    {1.25, 1, 1, 1.25, 1.5, 2, -1},
}};

// The award team's slots a player of each position may take, in his order of
// preference (slots 1 to 5).
constexpr std::array<std::array<int, 3>, 5> kSlotPreferences = {{
    {1, 2, 3},
    {2, 1, 3},
    {3, 2, 4},
    {4, 5, 3},
    {5, 4, 3},
}};

constexpr int kTeamSlots = 5;
constexpr std::array<const char*, 3> kAllAmericaTeams = {"FirstAA", "SecondAA", "ThirdAA"};

// The WeekNo column receives whatever number the caller passes, which here is a position or a
// slot; the per-game figures are rounded to one decimal place.
void WriteWinner(Database& db, const std::string& type, int weekNo, const LeaderRow& row) {
    auto one = [](double v) { return RoundHalfEven(v, 1); };
    db.Execute(
        "INSERT INTO AwardWinners (Type, WeekNo, PlayerId, PPG, APG, RPG, SPG, TOPG, BPG) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {type, weekNo, row.Id, one(row.PPG), one(row.APG), one(row.RPG), one(row.SPG),
         one(row.TOPG), one(row.BPG)});
}

// Only positions 1 to 5 can index the tables; any other position scores 0 and takes no slot.
bool IsPosition(int position) {
    return position >= 1 && position <= 5;
}

}  // namespace

// For example, a centre with 100 points, 50 defensive rebounds, 20 blocks and 10 turnovers scores
// 1.25·100 + 1.5·50 + 2·20 − 10 = 230.
double AwardScore(const SeasonStatLine& line) {
    if (!IsPosition(line.PlayerPosition)) return 0;
    const AwardWeights& w = kAwardWeights[line.PlayerPosition - 1];
    return w.points * line.Points + w.assists * line.Assists + w.steals * line.Steals +
           w.offRebounds * line.OffRebounds + w.defRebounds * line.DefRebounds +
           w.shotBlocks * line.ShotBlocks + w.turnovers * line.Turnovers;
}

void CalculateAllAmericans(Game& game) {
    std::vector<LeaderRow> rows = CollectLeaders(
        game, [](const SeasonStatLine& line) { return AwardScore(line); }, {}, true);
    SortValues(rows, true);
    // With no rows, nothing is written and no transaction is opened.
    if (rows.empty()) return;

    Database& db = game.Db();
    Transaction tx(db);
    WriteWinner(db, "NationalPOY", rows[0].Position, rows[0]);
    // Each team takes one player of each position, the best first; the player of the
    // year is the first team's at his.
    std::array<std::array<bool, 5>, kAllAmericaTeams.size()> filled{};
    for (const LeaderRow& row : rows) {
        // A player reaches the third team only when the first two are full at his position, so a
        // full third team means all three are full.
        if (filled.back() == std::array<bool, 5>{true, true, true, true, true}) break;
        if (!IsPosition(row.Position)) continue;
        // The player joins the first team with his position open; once all three are filled at
        // that position, he gets nothing.
        for (std::size_t team = 0; team < kAllAmericaTeams.size(); ++team) {
            bool& slot = filled[team][row.Position - 1];
            if (slot) continue;
            slot = true;
            WriteWinner(db, kAllAmericaTeams[team], row.Position, row);
            break;
        }
    }
    tx.Commit();
}

void CalculateAllConfTeam(Game& game, std::string_view scope, std::string_view kind) {
    Database& db = game.Db();
    const bool freshmen = kind == "Freshman";
    std::unordered_set<int> freshmanIds;
    if (freshmen) {
        const Recordset ids = db.Query("SELECT Id FROM Player WHERE PlayerYear = 'Freshman'");
        for (const auto& row : ids.Rows()) freshmanIds.insert(row[0].AsInt32());
    }

    std::vector<LeaderRow> rows = CollectLeaders(
        game,
        [&](const SeasonStatLine& line) -> std::optional<double> {
            // Non-freshmen get no value here, so a freshman team scores only freshmen.
            if (freshmen && !freshmanIds.contains(line.Id)) return std::nullopt;
            return AwardScore(line);
        },
        scope == kNationalScope ? std::string_view{} : scope, true);
    SortValues(rows, true);

    // The type is the scope name, with "F" added for the freshman team.
    const std::string type = std::string(scope) + (freshmen ? "F" : "");
    Transaction tx(db);
    std::array<bool, kTeamSlots> taken{};
    int placed = 0;
    for (const LeaderRow& row : rows) {
        if (placed == kTeamSlots) break;
        if (!IsPosition(row.Position)) continue;
        // Each player tries his three preferred slots in order and is skipped if all three are
        // taken; for example, three centres would fill slots 5, 4 and 3.
        for (int slot : kSlotPreferences[row.Position - 1]) {
            if (taken[slot - 1]) continue;
            taken[slot - 1] = true;
            ++placed;
            WriteWinner(db, type, slot, row);
            break;
        }
    }
    // A league's player of the year is its best score; a league where nobody scored
    // above 0 has none.
    if (!freshmen && !rows.empty() && rows[0].Value > 0)
        WriteWinner(db, std::string(scope) + "POY", rows[0].Position, rows[0]);
    tx.Commit();
}

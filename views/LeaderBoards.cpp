/*
 * Builds the leader boards as shared lists. The caption picks a LeaderStat. The individual board
 * takes its values from StoreStat's in-memory collection, orders them with SortValues and looks up
 * each player's name and team. The school board ranks TeamStats rows in the SQL itself. Both stop
 * at kBoardRows rows, number the ranks by the rows actually kept and bold the user's school.
 */
#include "views/LeaderBoards.h"

#include <vector>

#include "platform/Game.h"
#include "platform/Numeric.h"
#include "platform/db/Recordset.h"
#include "views/LeaderStore.h"

namespace {
std::string Rank(std::size_t r) {
    return std::to_string(r) + ".";
}

// The TeamStats column of the school's opponents for a statistic.
std::string Allowed(std::string_view field) {
    // FreeThrows is the one field whose opponents' column is not the name plus Allowed: Points
    // gives PointsAllowed, but FreeThrows gives FTAllowed.
    if (field == "FreeThrows") return "FTAllowed";
    return std::string(field) + "Allowed";
}
}  // namespace

const LeaderStat* SelectStat(std::string_view caption) {
    for (const LeaderStat& stat : kLeaderStats)
        if (caption == stat.Caption) return &stat;
    return nullptr;
}

std::string LeaderValueText(std::string_view field, double value) {
    // The Percent test comes first because those names are long too. After it, length alone
    // separates the totals and PlusMinus (five letters or more) from per-game codes such as PPG or
    // TOPG.
    if (field.ends_with("Percent")) return FormatNumber(RoundHalfEven(value, 3), ".000");
    if (field.size() >= 5) return GeneralNumber(RoundHalfEven(value, 1));
    return OneDecimal(value);
}

std::optional<SharedList> IndividualBoard(Game& game, const LeaderScope& scope,
                                          std::string_view caption) {
    const LeaderStat* stat = SelectStat(caption);
    if (!stat) return std::nullopt;
    std::vector<LeaderRow> rows;
    const int count =
        StoreStat(game, rows, stat->Field, scope.National ? std::string_view() : scope.Conference);
    if (count == 0) return std::nullopt;
    const std::string_view field = stat->Field;
    // Turnover statistics rank fewest first; every other statistic ranks highest first.
    SortValues(rows, !(field == "TOPG" || field == "Turnovers"));

    SharedList list;
    list.Kind = SharedListKind::Leaders;
    list.Caption = scope.Caption;
    list.Width = 6050;
    list.Headers = {"", "Rank", "Name", "Team", std::string(caption)};
    list.Widths = {0, 600, 1800, 1300, 2200};
    for (const LeaderRow& row : rows) {
        if (list.Rows.size() >= kBoardRows) break;
        const Recordset player =
            game.Db().Query("SELECT Name, Team FROM Player WHERE Id = ?", {row.Id});
        if (player.Eof()) continue;  // cut since: the next player takes his place
        const std::string team = player[1].AsText();
        // The rank counts the rows kept, not the sorted position, so a player passed over leaves
        // no gap in the numbering.
        list.Rows.push_back({std::to_string(row.Id), Rank(list.Rows.size() + 1), player[0].AsText(),
                             team, LeaderValueText(field, row.Value)});
        list.Bold.push_back(team == game.UserSchool);
    }
    list.Height = list.Rows.size() >= 11 ? 4800 : 4700;
    return list;
}

std::optional<SharedList> SchoolBoard(Game& game, const LeaderScope& scope, TeamSide side,
                                      std::string_view caption) {
    const LeaderStat* stat = SelectStat(caption);
    if (!stat || stat->PlayersOnly) return std::nullopt;
    const std::string_view field = stat->Field;
    // What a good figure is: most points scored, fewest steals suffered ...
    const bool againstUs =
        field == "SPG" || field == "BPG" || field == "Steals" || field == "ShotBlocks";
    const bool ourLoss = field == "TOPG" || field == "Turnovers";
    std::string column;
    bool descending = true;
    // For Steals, offence ranks StealsAllowed ascending and defence ranks Steals descending. For
    // Points, offence ranks Points descending and defence ranks PointsAllowed ascending. For
    // Turnovers, offence ranks Turnovers ascending and defence ranks TurnoversAllowed descending.
    if (side == TeamSide::Offence) {
        column = againstUs ? Allowed(field) : std::string(field);
        descending = !(againstUs || ourLoss);
    } else {
        column = againstUs ? std::string(field) : Allowed(field);
        descending = againstUs || ourLoss;
    }
    // The column comes from the fixed list above, never from typed text.
    const std::string order =
        " ORDER BY " + column + (descending ? " DESC" : " ASC") + ", TeamStats.rowid";
    Recordset rs = scope.National
                       ? game.Db().Query("SELECT SchoolName, " + column + " FROM TeamStats" + order)
                       : game.Db().Query("SELECT TeamStats.SchoolName, TeamStats." + column +
                                             " FROM TeamStats, Team WHERE Team.SchoolName = "
                                             "TeamStats.SchoolName AND Team.Conference = ?" +
                                             order,
                                         {scope.Conference});
    // No school row in the scope gives no board, even for a valid statistic.
    if (rs.Eof()) return std::nullopt;
    SharedList list;
    list.Kind = SharedListKind::Leaders;
    list.Caption = scope.Caption;
    list.Width = 5100;
    list.Headers = {"", "Rank", "Team", std::string(caption)};
    list.Widths = {0, 600, 2200, 2200};
    for (; !rs.Eof() && list.Rows.size() < kBoardRows; rs.MoveNext()) {
        const std::string school = rs[0].AsText();
        list.Rows.push_back(
            {"", Rank(list.Rows.size() + 1), school, LeaderValueText(field, rs[1].AsDouble())});
        list.Bold.push_back(school == game.UserSchool);
    }
    list.Height = list.Rows.size() >= 11 ? 5200 : 4000;
    return list;
}

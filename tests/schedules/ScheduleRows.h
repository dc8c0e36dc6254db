/*
 * Reads schedule tables back as plain GameRow values for the tests to compare. ReadGames pulls one
 * table ordered by game number, and ReadAllGames joins the league tables and NonConfSchedule
 * through ScheduleTableNames. Column returns the first column of any query as text. The helpers
 * only read, and the league table names come from LeagueScheduleTable and kLeagueCount.
 */
#pragma once
// Reading back what the schedule builders wrote, for the checks of the tests.

#include <string>
#include <vector>

#include "league/Schema.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace schedules_test {

struct GameRow {
    std::string Table;
    int Week = 0;
    std::string GameDay;
    int GameNo = 0;
    std::string HomeTeam;
    std::string AwayTeam;
    std::string HomeConf;  // NonConfSchedule only
    std::string AwayConf;
    std::string GameType;
    int HomeScore = -1;
    bool ResultsEmpty = false;  // the four leaders and both file paths unset
};

inline std::vector<GameRow> ReadGames(Database& db, const std::string& table) {
    // League tables have no conference columns, so two empty literals take their place and keep
    // the column indices the same for both kinds of table.
    const bool nonConf = table == "NonConfSchedule";
    std::vector<GameRow> rows;
    db.ForEach(
        "SELECT Week, GameDay, GameNo, HomeTeam, AwayTeam, GameType, HomeScore, " +
            std::string(nonConf ? "HomeConf, AwayConf" : "'', ''") +
            ", coalesce(HomePoints, '') || coalesce(HomeRebounds, '') || "
            "coalesce(AwayPoints, '') || coalesce(AwayRebounds, '') || coalesce(BoxScore, '') || "
            "coalesce(GameLog, '') FROM " +
            table + " ORDER BY GameNo",
        {}, [&](const RowView& r) {
            // Fields follow GameRow's order, so GameType (column 5) comes after the conference
            // columns 7 and 8; ResultsEmpty holds only when all six result columns are NULL or
            // empty strings.
            rows.push_back({table, r[0].AsInt32(), r[1].AsText(), r[2].AsInt32(), r[3].AsText(),
                            r[4].AsText(), r[7].AsText(), r[8].AsText(), r[5].AsText(),
                            r[6].AsInt32(), r[9].AsText().empty()});
        });
    return rows;
}

inline std::vector<std::string> ScheduleTableNames() {
    std::vector<std::string> names;
    for (int league = 1; league <= kLeagueCount; ++league)
        names.push_back(LeagueScheduleTable(league));
    names.push_back("NonConfSchedule");
    return names;
}

// Every game of all ten tables.
inline std::vector<GameRow> ReadAllGames(Database& db) {
    std::vector<GameRow> all;
    for (const auto& table : ScheduleTableNames()) {
        auto rows = ReadGames(db, table);
        all.insert(all.end(), rows.begin(), rows.end());
    }
    return all;
}

inline std::vector<std::string> Column(Database& db, const std::string& sql,
                                       const Params& params = {}) {
    std::vector<std::string> values;
    db.ForEach(sql, params, [&](const RowView& r) { values.push_back(r[0].AsText()); });
    return values;
}

}  // namespace schedules_test

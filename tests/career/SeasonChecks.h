#pragma once
// Invariants of a season's database after days were played, shared by the day
// driver's tests.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "league/Schema.h"
#include "platform/Game.h"
#include "platform/Paths.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace season_test {

// Every schedule table of the season.
inline std::vector<std::string> ScheduleTables() {
    std::vector<std::string> tables = {"NonConfSchedule"};
    for (int league = 1; league <= kLeagueCount; ++league)
        tables.push_back(LeagueScheduleTable(league));
    return tables;
}

// One row per game of weeks 1 to `lastWeek`, over every table.
struct GameRow {
    std::string table;
    int week;
    std::string home, away, type, box, log;
    int homeScore, awayScore;
};
inline std::vector<GameRow> GamesUpTo(Database& db, int lastWeek) {
    std::vector<GameRow> rows;
    for (const std::string& t : ScheduleTables()) {
        if (!db.HasTable(t)) continue;
        db.ForEach(
            "SELECT Week, HomeTeam, AwayTeam, GameType, BoxScore, GameLog, HomeScore, "
            "AwayScore FROM " +
                t + " WHERE Week <= ?",
            {lastWeek}, [&](const RowView& r) {
                rows.push_back({t, static_cast<int>(r[0].AsInt()), r[1].AsText(), r[2].AsText(),
                                r[3].AsText(), r[4].AsText(), r[5].AsText(),
                                static_cast<int>(r[6].AsInt()), static_cast<int>(r[7].AsInt())});
            });
    }
    return rows;
}

// The played games, their files, records and statistics agree with each other.
inline void CheckPlayedSeason(Game& game, int lastWeek) {
    Database& db = game.Db();
    const auto games = GamesUpTo(db, lastWeek);
    ASSERT_GT(games.size(), 500u);
    std::map<std::string, int, std::less<>> played, conference;
    for (const GameRow& g : games) {
        SCOPED_TRACE(g.table + " " + g.home + " v " + g.away + " week " + std::to_string(g.week));
        EXPECT_GT(g.homeScore, 0);
        EXPECT_GT(g.awayScore, 0);
        EXPECT_NE(g.homeScore, g.awayScore);
        EXPECT_EQ(g.box.find('/'), std::string::npos) << "the row keeps the file's name only";
        EXPECT_TRUE(std::filesystem::exists(game.File(paths::kLogFolder) / g.box)) << g.box;
        EXPECT_TRUE(std::filesystem::exists(game.File(paths::kLogFolder) / g.log)) << g.log;
        ++played[g.home];
        ++played[g.away];
        if (g.type == "Conference") {
            ++conference[g.home];
            ++conference[g.away];
        }
    }
    EXPECT_EQ(db.Scalar("SELECT count(*) FROM NonConfSchedule WHERE GameType LIKE '%Temp'").AsInt(),
              0);
    db.ForEach(
        "SELECT s.SchoolName, TotalWins, TotalLosses, ConfWins, ConfLosses, Points FROM TeamStats "
        "s "
        "JOIN Team t ON t.SchoolName = s.SchoolName",
        {}, [&](const RowView& r) {
            const std::string school = r[0].AsText();
            SCOPED_TRACE(school);
            EXPECT_EQ(r[1].AsInt() + r[2].AsInt(), played[school]);
            EXPECT_EQ(r[3].AsInt() + r[4].AsInt(), conference[school]);
            const SeasonTeamStats* team = game.SeasonPlayerStats.FindSchool(school);
            ASSERT_NE(team, nullptr);
            long long points = 0;
            for (const SeasonStatLine& line : team->Players) points += line.Points;
            // A substitute who shoots free throws before the clock runs again scores
            // without a second played, and the post-game rule gives such a line no game:
            // his points stay with the school's alone. Rare: a point or two a season.
            EXPECT_LE(points, r[5].AsInt());
            EXPECT_GE(points + 4, r[5].AsInt());
        });
    // A background school in the poll also gets the poll's made-up results each week.
    db.ForEach(
        "SELECT SchoolName, Wins, Losses, SchoolName IN (SELECT SchoolName FROM Ranking) "
        "FROM ScrubTeam",
        {}, [&](const RowView& r) {
            const long long record = r[1].AsInt() + r[2].AsInt();
            if (r[3].AsInt()) {
                EXPECT_GE(record, played[r[0].AsText()]) << r[0].AsText();
            } else {
                EXPECT_EQ(record, played[r[0].AsText()]) << r[0].AsText();
            }
        });
}

// The calendar's mirrors are the Config row.
inline void CheckMirrors(Game& game) {
    Recordset row = game.Db().Query("SELECT CurrWeek, CurrDay, CurrYear, Stage FROM Config");
    EXPECT_EQ(row["CurrWeek"].AsInt(), game.CurrentWeek);
    EXPECT_EQ(row["CurrDay"].AsText(), game.CurrentDayName);
    EXPECT_EQ(row["CurrYear"].AsInt(), game.CurrentYear);
    EXPECT_EQ(row["Stage"].AsText(), game.CurrentStage);
}

inline std::vector<int> AwardWeeks(Database& db) {
    std::vector<int> weeks;
    db.ForEach("SELECT WeekNo FROM AwardWinners WHERE Type = 'week' ORDER BY WeekNo", {},
               [&](const RowView& r) { weeks.push_back(static_cast<int>(r[0].AsInt())); });
    return weeks;
}

}  // namespace season_test

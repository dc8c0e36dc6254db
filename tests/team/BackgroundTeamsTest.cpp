/*
 * Tests the yearly turnover of the background schools: seniors leave, the rest age a year, players
 * of schools that are not in ScrubTeam are dropped, and short rosters are filled to 13 with
 * freshmen. Each test takes a fresh CareerGame and reshapes one or two schools' ScrubPlayer rows.
 * It then sets NextPlayerId just past the largest id, so new players are the ones with higher ids,
 * and opens a progress message before the update. The checks then compare counts by team, year,
 * position and id.
 */
#include <gtest/gtest.h>

#include "platform/ui/Progress.h"
#include "support/CareerFixture.h"
#include "team/BackgroundTeams.h"

namespace {

// Reads the single value of a count or max query as an integer.
long long Count(Database& db, const std::string& sql, const Params& params = {}) {
    return db.Scalar(sql, params).AsInt();
}

TEST(BackgroundTeams, SeniorsLeaveAndThinRostersGetFreshmenWhereTheyAreThin) {
    CareerGame c;
    Database& db = c.db();
    // The first two background schools by rowid serve as the thin school and the deep school.
    const std::string thin =
        db.Scalar("SELECT SchoolName FROM ScrubTeam ORDER BY rowid LIMIT 1").AsText();
    const std::string deep =
        db.Scalar("SELECT SchoolName FROM ScrubTeam ORDER BY rowid LIMIT 1 OFFSET 1").AsText();
    // The thin school keeps nine juniors: four guards, four shooting guards, a forward.
    db.Execute(
        "DELETE FROM ScrubPlayer WHERE Id IN (SELECT Id FROM ScrubPlayer WHERE Team = ? ORDER BY "
        "Id LIMIT 4)",
        {thin});
    // All players at the thin school become juniors with known PPG and APG, so the aging and the
    // clearing of stats can both be checked.
    db.Execute("UPDATE ScrubPlayer SET PlayerYear = 'Junior', PPG = 12.5, APG = 3.5 WHERE Team = ?",
               {thin});
    // Numbers the nine remaining players by Id: rows 1 to 4 get position 1, rows 5 to 8 position
    // 2, and row 9 position 3, leaving positions 4 and 5 empty.
    db.Execute(
        "UPDATE ScrubPlayer SET PlayerPosition = CASE WHEN rn <= 4 THEN 1 WHEN rn <= 8 THEN 2 "
        "ELSE 3 END FROM (SELECT Id AS pid, row_number() OVER (ORDER BY Id) AS rn FROM "
        "ScrubPlayer WHERE Team = ?) WHERE Id = pid",
        {thin});
    // The deep school has fifteen after its seniors go.
    db.Execute("UPDATE ScrubPlayer SET PlayerYear = 'Sophomore' WHERE Team = ?", {deep});
    const auto maxId = Count(db, "SELECT max(Id) FROM ScrubPlayer");
    // Two extra juniors at position 5 bring the deep school to 15 with no seniors, so after aging
    // it has nobody to lose.
    for (int i = 1; i <= 2; ++i)
        db.Execute(
            "INSERT INTO ScrubPlayer (Id, Team, PlayerYear, PlayerPosition) VALUES (?, ?, "
            "'Junior', 5)",
            {maxId + i, deep});
    // A player whose school is not in ScrubTeam, who must be dropped.
    db.Execute("INSERT INTO ScrubPlayer (Id, Team, PlayerYear) VALUES (?, 'Gone U', 'Junior')",
               {maxId + 3});
    // Players with an Id above this value were created by the update.
    const auto idsBefore = Count(db, "SELECT max(Id) FROM ScrubPlayer");
    // Kept in a temp table so the players who were seniors before the update can be looked up
    // afterwards.
    db.Execute(
        "CREATE TEMP TABLE OldSeniors AS SELECT Id FROM ScrubPlayer WHERE PlayerYear = "
        "'Senior'");
    c.game->NextPlayerId = static_cast<std::int16_t>(idsBefore + 1);
    StartProgress(*c.game, ProgressWindow::Message, "Creating Background Teams", 1500);

    UpdateBackgroundTeams(*c.game);

    // Last season's seniors are gone; everybody else is a year older.
    EXPECT_EQ(Count(db, "SELECT count(*) FROM ScrubPlayer WHERE Id IN (SELECT Id FROM OldSeniors)"),
              0);
    // Every original player of the thin school is a senior now, since all nine were juniors.
    EXPECT_EQ(Count(db,
                    "SELECT count(*) FROM ScrubPlayer WHERE Team = ? AND Id <= ? AND "
                    "PlayerYear <> 'Senior'",
                    {thin, idsBefore}),
              0);
    // Nine kept players plus four freshmen give 13.
    EXPECT_EQ(Count(db, "SELECT count(*) FROM ScrubPlayer WHERE Team = ?", {thin}), 13);
    // The four freshmen all go to positions other than 1 and 2, which already hold four players
    // each.
    EXPECT_EQ(Count(db,
                    "SELECT count(*) FROM ScrubPlayer WHERE Team = ? AND Id > ? AND PlayerYear = "
                    "'Freshman' AND PlayerPosition NOT IN (1, 2)",
                    {thin, idsBefore}),
              4);
    // A roster above 13 is not cut: the deep school keeps its 15.
    EXPECT_EQ(Count(db, "SELECT count(*) FROM ScrubPlayer WHERE Team = ?", {deep}), 15);
    EXPECT_EQ(Count(db, "SELECT count(*) FROM ScrubPlayer WHERE Team = 'Gone U'"), 0);
    // Only last season's scoring average is cleared.
    EXPECT_EQ(Count(db,
                    "SELECT count(*) FROM ScrubPlayer WHERE Team = ? AND Id <= ? AND (PPG <> 0 "
                    "OR APG <> 3.5)",
                    {thin, idsBefore}),
              0);
    // Every other background school lost its seniors and was refilled to 13.
    EXPECT_EQ(Count(db,
                    "SELECT count(*) FROM ScrubTeam s WHERE SchoolName <> ? AND (SELECT count(*) "
                    "FROM ScrubPlayer p WHERE p.Team = s.SchoolName) <> 13",
                    {deep}),
              0);
}

TEST(BackgroundTeams, AnEmptySchoolGetsAWholeRoster) {
    CareerGame c;
    Database& db = c.db();
    const std::string school =
        db.Scalar("SELECT SchoolName FROM ScrubTeam ORDER BY rowid LIMIT 1").AsText();
    // Empties the school completely, so the update must build all 13 players from nothing.
    db.Execute("DELETE FROM ScrubPlayer WHERE Team = ?", {school});
    c.game->NextPlayerId =
        static_cast<std::int16_t>(Count(db, "SELECT max(Id) FROM ScrubPlayer") + 1);
    StartProgress(*c.game, ProgressWindow::Message, "Creating Background Teams", 1500);
    UpdateBackgroundTeams(*c.game);
    EXPECT_EQ(Count(db, "SELECT count(*) FROM ScrubPlayer WHERE Team = ?", {school}), 13);
    // With at least 3 of each year, 13 players split 3, 3, 3, 4 in some order.
    for (const char* year : {"Freshman", "Sophomore", "Junior", "Senior"})
        EXPECT_GE(Count(db, "SELECT count(*) FROM ScrubPlayer WHERE Team = ? AND PlayerYear = ?",
                        {school, year}),
                  3)
            << year;
    // The largest group at any one position has no more than 4 players.
    EXPECT_LE(Count(db,
                    "SELECT max(n) FROM (SELECT count(*) AS n FROM ScrubPlayer WHERE Team = ? "
                    "GROUP BY PlayerPosition)",
                    {school}),
              4);
}

}  // namespace

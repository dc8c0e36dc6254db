// Ten seasons of one career, headless: every step of every season in its order, and
// the world still whole after each.

#include <gtest/gtest.h>

#include <chrono>
#include <iostream>
#include <string>

#include "RecruitRankChecks.h"
#include "league/Schema.h"
#include "platform/db/Recordset.h"
#include "support/CareerFixture.h"
#include "support/SeasonRunner.h"

namespace {

// Runs a query that returns one number and gives it back as a 64-bit count, binding params in
// order.
long long Count(Database& db, const std::string& sql, const Params& params = {}) {
    return db.Scalar(sql, params).AsInt();
}

// What a season's start must find: full rosters, no one in both player tables, and no
// row of a player who is gone.
void CheckSeasonStart(Game& game) {
    // Each count below must be zero for the season to start: every team holds at least 13 players
    // and no Id sits in both Player and ScrubPlayer.
    Database& db = game.Db();
    EXPECT_EQ(Count(db,
                    "SELECT count(*) FROM Team t WHERE (SELECT count(*) FROM Player p WHERE "
                    "p.Team = t.SchoolName) < 13"),
              0);
    EXPECT_EQ(Count(db, "SELECT count(*) FROM Player WHERE Id IN (SELECT Id FROM ScrubPlayer)"), 0);
    // Each query counts rows of a per-player table that point at no current player;
    // PlayerYearStats keeps its ids as text, hence the cast.
    for (const char* orphans :
         {"SELECT count(*) FROM PlayerStats WHERE Id NOT IN (SELECT Id FROM Player)",
          "SELECT count(*) FROM CareerPlayerStats WHERE Id NOT IN (SELECT Id FROM Player)",
          "SELECT count(*) FROM TrainPlayer WHERE PlayerId NOT IN (SELECT Id FROM Player)",
          "SELECT count(*) FROM Development WHERE PlayerId NOT IN (SELECT Id FROM Player)",
          "SELECT count(*) FROM Recruit WHERE Id NOT IN (SELECT Id FROM Player)",
          "SELECT count(*) FROM PlayerYearStats WHERE PlayerId NOT IN (SELECT CAST(Id AS TEXT) "
          "FROM Player)"})
        EXPECT_EQ(Count(db, orphans), 0) << orphans;
    // Every background school holds all four classes.
    EXPECT_EQ(Count(db,
                    "SELECT count(*) FROM ScrubTeam s WHERE (SELECT count(DISTINCT "
                    "PlayerYear) FROM ScrubPlayer p WHERE p.Team = s.SchoolName) < 4"),
              0);
    EXPECT_EQ(Count(db, "SELECT count(DISTINCT Year) FROM PlayerYearStats"),
              std::min<long long>(4, Count(db,
                                           "SELECT count(DISTINCT Year) FROM "
                                           "PlayerYearStats")));
    // The year rows of the last four seasons only.
    EXPECT_LE(Count(db, "SELECT count(DISTINCT Year) FROM PlayerYearStats"), 4);
}

// Every game number once over the season's tables.
void CheckGameNumbers(Game& game) {
    // UNION ALL keeps duplicates, so the total equals the distinct count only when each GameNo
    // appears once across the non-conference table and every league's schedule table.
    Database& db = game.Db();
    std::string all = "SELECT GameNo FROM NonConfSchedule";
    const Recordset leagues = db.Query("SELECT Id FROM League");
    for (const auto& l : leagues.Rows())
        all += " UNION ALL SELECT GameNo FROM " + LeagueScheduleTable(l[0].AsInt32());
    EXPECT_EQ(Count(db, "SELECT count(*) FROM (" + all + ")"),
              Count(db, "SELECT count(DISTINCT GameNo) FROM (" + all + ")"));
}

}  // namespace

TEST(TenSeasons, ACareerRunsSeasonAfterSeason) {
    CareerGame c;
    Game& game = *c.game;
    // Every question over the ten seasons is answered Yes, so no step stops for want of an answer.
    c.ui.defaultAnswer = true;
    game.OptAutosave = 0;
    // The Records row count is taken once and must stay the same after every season.
    const long long books = Count(c.db(), "SELECT count(*) FROM Records");
    int year = game.CurrentYear;
    long long history = Count(c.db(), "SELECT count(*) FROM CoachHistory");
    for (int season = 1; season <= 10; ++season) {
        SCOPED_TRACE("season " + std::to_string(season));
        const auto start = std::chrono::steady_clock::now();
        // Each runner step returns an empty string on success and a message otherwise, which the
        // assertion prints.
        ASSERT_EQ(StartSeason(game), "");
        CheckSeasonStart(game);
        CheckRecruitRanks(game);
        ASSERT_EQ(PlayToSeasonOver(game), "");
        CheckGameNumbers(game);
        ASSERT_EQ(EndTheSeason(game), "");
        ASSERT_EQ(RunOffseason(game), "");
        // A season moves the year by one and adds exactly one CoachHistory row; both baselines are
        // re-read for the next pass.
        EXPECT_EQ(game.CurrentYear, year + 1);
        year = game.CurrentYear;
        EXPECT_EQ(Count(c.db(), "SELECT count(*) FROM CoachHistory"), history + 1);
        history = Count(c.db(), "SELECT count(*) FROM CoachHistory");
        EXPECT_EQ(Count(c.db(), "SELECT count(*) FROM Records"), books);
        // After the off-season no player is left as a recruit or marked as redshirt.
        EXPECT_EQ(Count(c.db(), "SELECT count(*) FROM Player WHERE PlayerYear = 'Recruit'"), 0);
        EXPECT_EQ(Count(c.db(), "SELECT count(*) FROM Player WHERE Redshirt = 1"), 0);
        const auto seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // Wall time per season is printed to watch speed and is not asserted.
        std::cout << "season " << season << ": " << seconds << " s\n";
    }
}

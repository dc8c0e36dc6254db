/*
 * Checks the poll code: sorting RankEntry arrays, the point formula PollPoints, the made-up
 * results of background schools, schedule strength and full RankTeams passes. The unit tests call
 * the pure helpers directly. PollTest copies a league world into a TestGame and opens a progress
 * window before each test. RankTeams and CalculateScheduleStrength then run against real tables,
 * which each test first adjusts with SQL.
 */
#include <gtest/gtest.h>

#include <map>

#include "league/Schema.h"
#include "platform/ui/Progress.h"
#include "season/Rankings.h"
#include "support/LeagueWorld.h"

namespace {

// Builds a list whose index 0 is a placeholder, sorts entries 1 to n by the chosen key and joins
// the names in sorted order. "CBA" means C ranked first.
std::string SortedNames(std::vector<std::pair<const char*, double>> entries) {
    std::vector<RankEntry> list(1);
    for (auto& [name, key] : entries) list.push_back({key, name, 0, 0, 0});
    SortRankArray(list, static_cast<int>(entries.size()), 1);
    std::string out;
    for (std::size_t i = 1; i < list.size(); ++i) out += list[i].SchoolName;
    return out;
}

// The sort is descending and swaps the largest remaining entry into each place. From A,B,C,
// swapping C with A moves A behind B, which gives CBA. From A,C,B, the swap leaves A ahead of B,
// which gives CAB.
TEST(Poll, SortKeepsTheOrderOfEqualPointsAsTheSelectionSortGivesIt) {
    EXPECT_EQ(SortedNames({{"A", 5}, {"B", 5}, {"C", 9}}), "CBA");
    EXPECT_EQ(SortedNames({{"A", 5}, {"C", 9}, {"B", 5}}), "CAB");
    std::vector<RankEntry> byKey2(1);
    byKey2.push_back({9, "X", 0, 1, 0});
    byKey2.push_back({1, "Y", 0, 2, 0});
    // The last argument picks the field to compare. With 2, Y (2) comes ahead of X (1) even though
    // X's first key is larger.
    SortRankArray(byKey2, 2, 2);
    EXPECT_EQ(byKey2[1].SchoolName, "Y");
}

TEST(Poll, PointsByRecordAndWeek) {
    struct Case {
        PollInput in;
        double points;
    };
    // Worked example for the week-4 row: 70 * 0.75 + 160 / 1.5 + 42 = 52.5 + 106.67 + 42, about
    // 201.17. Rows whose first flag is true keep the pre-game value until week 5. A row with no
    // games keeps it even in week 9.
    const Case cases[] = {
        // Before any game: prestige and team carry the poll.
        {{false, 60, 700, 420, 0, 0, 0, 1}, 60 + 100 + 60},
        {{true, 60, 675, 0, 0, 0, 0, 1}, 60 + 100 + 60},
        // Early weeks with games.
        {{false, 60, 675, 420, 0, 3, 1, 4}, 70 * 0.75 + (60 + 100) / 1.5 + 42},
        {{true, 60, 675, 0, 0, 3, 1, 4}, 60 + 100 + 60},
        // From week 5 the CRI's schedule strength counts.
        {{false, 60, 675, 420, 0.5, 3, 1, 5}, 140 * 0.75 + (60 + 100) / 2 + 55},
        {{true, 60, 675, 0, 0.5, 1, 3, 9}, 140 * 0.25 + (60 + 100) / 2 + 55},
        {{false, 60, 700, 420, 0.5, 0, 0, 9}, 60 + 100 + 60},
    };
    for (const auto& c : cases) EXPECT_NEAR(PollPoints(c.in), c.points, 1e-9);
}

// Each case checks the boundary: a draw up to lastLoss loses and lastLoss + 1 wins. Place 24 gives
// 15 in game 1 and 20 in game 2, while place 25 moves game 1 up to 29.
TEST(Poll, BackgroundResultsByPreviousPlace) {
    struct Case {
        int place;
        int game;
        int lastLoss;  // r up to this loses, above it wins
    };
    const Case cases[] = {{0, 1, 15},  {24, 1, 15}, {24, 2, 20}, {25, 1, 29},
                          {39, 2, 24}, {40, 1, 24}, {90, 2, 30}};
    for (const auto& c : cases) {
        EXPECT_FALSE(BackgroundGameWon(c.place, c.game, c.lastLoss)) << c.place;
        EXPECT_TRUE(BackgroundGameWon(c.place, c.game, c.lastLoss + 1)) << c.place;
    }
}

class PollTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Each test starts from a copied league world with a "Ranking Teams" progress window open
        // at a maximum of 5000.
        CopyLeagueWorld(*t.game);
        StartProgress(*t.game, ProgressWindow::Message, "Ranking Teams", 5000);
    }
    // Adds a Saturday conference game to the given league's schedule. gameNo is shared across
    // calls, so numbers keep rising even after a table is emptied.
    void Game(int table, int week, const char* home, const char* away) {
        t.db().Execute("INSERT INTO " + LeagueScheduleTable(table) +
                           " (Week, GameDay, GameNo, HomeTeam, AwayTeam, GameType) "
                           "VALUES (?, 'Saturday', ?, ?, ?, 'Conference')",
                       {week, ++gameNo, home, away});
    }
    TestGame t;
    int gameNo = 0;
};

TEST_F(PollTest, ScheduleStrengthAveragesTheLeagueOpponents) {
    Database& db = t.db();
    // ACC is league 1. Opponents met twice count twice; a non-league name is skipped.
    db.Execute("UPDATE Team SET TeamRating = 400 WHERE SchoolName = 'Ospreycombe College'");
    db.Execute("UPDATE Team SET TeamRating = 500 WHERE SchoolName = 'Kettlegate State'");
    const std::string other =
        db.Scalar(
              "SELECT SchoolName FROM Team WHERE Conference = 'ACC' AND SchoolName NOT IN "
              "('Ospreycombe College', 'Kettlegate State') LIMIT 1")
            .AsText();
    db.Execute("UPDATE Team SET TeamRating = 485 WHERE SchoolName = ?", {other});
    Game(1, 6, "Kettlegate State", "Ospreycombe College");
    Game(1, 8, "Ospreycombe College", "Kettlegate State");
    Game(1, 9, other.c_str(), "Kettlegate State");
    Game(1, 10, "Kettlegate State", other.c_str());
    Game(1, 11, "Kettlegate State", "Somewhere Else");
    // Names compare as the table compares them, whatever their case.
    Game(1, 12, "KETTLEGATE STATE", "ospreycombe college");
    // Kettlegate State meets Ospreycombe three times (weeks 6, 8 and 12) and the other school
    // twice, while Ospreycombe meets Kettlegate three times.
    CalculateScheduleStrength(*t.game);
    // (400 + 400 + 485 + 485 + 400) / 5 = 434; (500 + 500 + 500) / 3.
    EXPECT_DOUBLE_EQ(db.Scalar("SELECT ScheduleStrength FROM Team WHERE SchoolName = "
                               "'Kettlegate State'")
                         .AsDouble(),
                     434);
    EXPECT_DOUBLE_EQ(db.Scalar("SELECT ScheduleStrength FROM Team WHERE SchoolName = "
                               "'Ospreycombe College'")
                         .AsDouble(),
                     500);
    // Rounded to one decimal, halves away from zero: 471.25 -> 471.3.
    db.Execute("UPDATE Team SET TeamRating = 471 WHERE SchoolName = 'Ospreycombe College'");
    db.Execute("UPDATE Team SET TeamRating = 472 WHERE SchoolName = ?", {other});
    db.Execute("DELETE FROM League1Schedule");
    // Kettlegate now meets Ospreycombe (471) three times and the other school (472) once: (471 * 3
    // + 472) / 4 = 471.25.
    Game(1, 6, "Kettlegate State", "Ospreycombe College");
    Game(1, 7, "Kettlegate State", "Ospreycombe College");
    Game(1, 8, "Kettlegate State", "Ospreycombe College");
    Game(1, 9, other.c_str(), "Kettlegate State");
    CalculateScheduleStrength(*t.game);
    EXPECT_DOUBLE_EQ(db.Scalar("SELECT ScheduleStrength FROM Team WHERE SchoolName = "
                               "'Kettlegate State'")
                         .AsDouble(),
                     471.3);
    // A school without league games gets 0 instead of failing the season's start,
    // whatever it held before: a value, not an empty field.
    EXPECT_EQ(db.Scalar("SELECT count(*) FROM Team WHERE Conference <> 'ACC' AND "
                        "ScheduleStrength <> 0")
                  .AsInt(),
              0);
    // SEC schools get a nonzero value first, so the next run has to overwrite it. With
    // League1Schedule emptied as well, the ACC schools lose their games too, so every school must
    // read 0.
    db.Execute("UPDATE Team SET ScheduleStrength = 321.5 WHERE Conference = 'SEC'");
    db.Execute("DELETE FROM League1Schedule");
    CalculateScheduleStrength(*t.game);
    for (const char* school : {"Kettlegate State", "Ospreycombe College"}) {
        const Value strength =
            db.Scalar("SELECT ScheduleStrength FROM Team WHERE SchoolName = ?", {school});
        ASSERT_FALSE(strength.IsNull()) << school;
        EXPECT_EQ(strength.AsDouble(), 0.0) << school;
    }
    // IS NOT also counts NULL rows, so this catches a school left empty as well as one with a
    // nonzero value.
    EXPECT_EQ(db.Scalar("SELECT count(*) FROM Team WHERE ScheduleStrength IS NOT 0").AsInt(), 0);
}

TEST_F(PollTest, TheFirstPollRanksEverySchoolWithAPollRow) {
    Database& db = t.db();
    t.game->CurrentWeek = 1;
    // Every Team school gets a poll row. Of the two background schools only Far U gets one, so
    // Unranked U must be left out even though its prestige is highest.
    db.Execute("INSERT INTO Ranking (SchoolName) SELECT SchoolName FROM Team");
    db.Execute(
        "INSERT INTO ScrubTeam (SchoolName, Prestige, TeamRating) VALUES ('Far U', 80, 675), "
        "('Unranked U', 99, 700)");
    db.Execute("INSERT INTO Ranking (SchoolName) VALUES ('Far U')");
    db.Execute("UPDATE Team SET Prestige = rowid, TeamRating = 350, ScheduleStrength = 420");
    // Without its TeamStats row Kettlegate State drops from the poll, so the expected count is
    // every Team school minus it plus Far U.
    db.Execute("DELETE FROM TeamStats WHERE SchoolName = 'Kettlegate State'");
    const auto schools = db.Scalar("SELECT count(*) FROM Team").AsInt();

    RankTeams(*t.game);

    EXPECT_EQ(db.Scalar("SELECT count(*) FROM Ranking").AsInt(), schools - 1 + 1);
    EXPECT_EQ(db.Scalar("SELECT count(*) FROM Ranking WHERE SchoolName IN "
                        "('Kettlegate State', 'Unranked U')")
                  .AsInt(),
              0);
    // In the first poll every row's previous place equals its new place.
    EXPECT_EQ(db.Scalar("SELECT count(*) FROM Ranking WHERE Previous <> TeamRanking").AsInt(), 0);
    // Far U's points follow the preseason formula from the PollPoints cases with prestige 80: 80 +
    // 100 + 60 = 240.
    EXPECT_EQ(db.Scalar("SELECT TeamPoints FROM Ranking WHERE SchoolName = 'Far U'").AsDouble(),
              80 + 100 + 60);
    // Places follow the points.
    EXPECT_EQ(db.Scalar("SELECT count(*) FROM Ranking a JOIN Ranking b ON a.TeamRanking < "
                        "b.TeamRanking WHERE a.TeamPoints < b.TeamPoints")
                  .AsInt(),
              0);
    EXPECT_EQ(db.Scalar("SELECT Wins + Losses FROM ScrubTeam WHERE SchoolName = 'Far U'").AsInt(),
              0)
        << "no made-up games before week 3";

    // Week 3: every background school plays two, written before the next poll reads them.
    t.game->CurrentWeek = 3;
    RankTeams(*t.game);
    EXPECT_EQ(db.Scalar("SELECT Wins + Losses FROM ScrubTeam WHERE SchoolName = 'Far U'").AsInt(),
              2);
    // Unranked U has no poll row, so it plays no made-up games.
    EXPECT_EQ(
        db.Scalar("SELECT Wins + Losses FROM ScrubTeam WHERE SchoolName = 'Unranked U'").AsInt(),
        0);
    EXPECT_EQ(db.Scalar("SELECT TeamPoints FROM Ranking WHERE SchoolName = 'Far U'").AsDouble(),
              80 + 100 + 60)
        << "this poll uses the record from before the two games";
}

// The background schools play their made-up games in the poll's walk: best prestige
// first, equal prestige in stored order, a school without prestige last. Each takes
// its two draws in that order.
TEST_F(PollTest, MadeUpGamesAreDrawnBestPrestigeFirstThenInStoredOrder) {
    Database& db = t.db();
    t.game->CurrentWeek = 3;
    db.Execute(
        "INSERT INTO ScrubTeam (SchoolName, Prestige, TeamRating) VALUES ('No Prestige U', "
        "NULL, 600), ('Tie First U', 50, 600), ('High U', 90, 600), ('Tie Second U', 50, 600)");
    // All four schools get place 30, so only the draws decide their results.
    db.Execute(
        "INSERT INTO Ranking (SchoolName, TeamRanking) SELECT SchoolName, 30 FROM ScrubTeam "
        "WHERE SchoolName LIKE '% U'");
    std::map<std::string, int> expectedWins;
    // Copying the generator before RankTeams lets the test take the same draws the poll will take.
    // Each school's expected wins come from BackgroundGameWon with place 30, game 1 or 2 and the
    // next draw.
    Random replay = t.game->Rng;
    for (const char* school : {"High U", "Tie First U", "Tie Second U", "No Prestige U"})
        for (int game = 1; game <= 2; ++game)
            expectedWins[school] += BackgroundGameWon(30, game, replay.Int(100, 1)) ? 1 : 0;

    RankTeams(*t.game);
    for (const auto& [school, wins] : expectedWins) {
        EXPECT_EQ(db.Scalar("SELECT Wins FROM ScrubTeam WHERE SchoolName = ?", {school}).AsInt(),
                  wins)
            << school;
        EXPECT_EQ(
            db.Scalar("SELECT Wins + Losses FROM ScrubTeam WHERE SchoolName = ?", {school}).AsInt(),
            2)
            << school;
    }
}

}  // namespace

/*
 * Tests ListDayGames, which gathers one day's games from the player's league table and
 * NonConfSchedule. It also tests ParseStoredName, which splits a seed prefix off a stored name,
 * and WithPollRank, which prefixes a name with its poll rank. Each test builds a SeasonGame and
 * edits its database first: scores mark games played, tournament rows get chosen game numbers, and
 * Ranking gets chosen ranks. The orders checked are: the player's game first, the league table
 * before the non-conference one, rising game numbers in the regular season and falling ones in the
 * postseason.
 */
#include <gtest/gtest.h>

#include <cctype>

#include "platform/db/Recordset.h"
#include "season/DayGames.h"
#include "support/SeasonFixture.h"

namespace {

// Inserts one unplayed game (scores 0 to 0) with the given number, sides and type. The table name
// is joined into the SQL, and the other values are bound.
void InsertLeagueGame(Database& db, const std::string& table, int week, const char* day, int no,
                      const std::string& home, const std::string& away, const char* type) {
    db.Execute("INSERT INTO " + table +
                   " (Week, GameDay, GameNo, HomeTeam, AwayTeam, GameType, HomeScore, AwayScore) "
                   "VALUES (?, ?, ?, ?, ?, ?, 0, 0)",
               {week, day, no, home, away, type});
}

// Week 1 and week 6 of the started season: the player's game heads the list, the
// league table's games come before the non-conference ones, and only the games of his
// league's schools and the tournaments are listed.
TEST(DayGames, RegularSeasonDaysListThePlayersGameFirst) {
    SeasonGame s;
    Game& game = *s.game;
    for (auto [week, day] :
         {std::pair{1, "Thursday"}, std::pair{6, "Thursday"}, std::pair{6, "Saturday"}}) {
        SCOPED_TRACE(std::to_string(week) + " " + day);
        // With the last argument false, a day whose games are all played comes back empty (see the
        // next test).
        DayGameList list = ListDayGames(game, week, day, false);
        ASSERT_FALSE(list.Empty());
        EXPECT_EQ(list.View, DayView::Schedule);
        int userGames = 0;
        bool inNonConf = false;
        for (std::size_t i = 0; i < list.Games.size(); ++i) {
            const DayGame& g = list.Games[i];
            EXPECT_EQ(g.Week, week);
            EXPECT_EQ(g.Day, day);
            EXPECT_FALSE(g.Played());
            // The player's game must stand at index 0, and it is left out of the table checks
            // below.
            if (g.UserGame) {
                ++userGames;
                EXPECT_EQ(i, 0u) << "the player's game heads the list";
                continue;
            }
            if (g.Table == "NonConfSchedule") {
                inNonConf = true;
                // A game from the non-conference table passes if its type is not "NonConference",
                // or if either side is in the player's conference. The query binds ?2 to both
                // sides.
                const bool listed =
                    g.GameType != "NonConference" ||
                    !s.db()
                         .Query(
                             "SELECT 1 FROM NonConfSchedule WHERE GameNo = ?1 AND (HomeConf = "
                             "?2 OR AwayConf = ?2)",
                             {g.GameNo, game.UserConference})
                         .Eof();
                EXPECT_TRUE(listed) << g.HomeTeam << " v " << g.AwayTeam;
            } else {
                EXPECT_EQ(g.Table, game.UserScheduleTable);
                // Once one non-conference game has been seen, any league game after it fails.
                EXPECT_FALSE(inNonConf) << "league games come first";
            }
        }
        EXPECT_LE(userGames, 1);
        // Within a table the games keep their numbers' order.
        for (std::size_t i = 2; i < list.Games.size(); ++i) {
            // Only neighbours from the same table are compared. The player's game is skipped
            // because it leads whatever its number.
            if (list.Games[i].Table == list.Games[i - 1].Table && !list.Games[i - 1].UserGame) {
                EXPECT_LT(list.Games[i - 1].GameNo, list.Games[i].GameNo);
            }
        }
    }
}

TEST(DayGames, APlayedFirstGameShowsTheResultsOfTheWholeTable) {
    SeasonGame s;
    Game& game = *s.game;
    Database& db = s.db();
    const std::string table = game.UserScheduleTable;
    // A day of the player's league with several games.
    Recordset busy = db.Query("SELECT Week, GameDay, min(GameNo) AS First, count(*) AS n FROM " +
                              table + " GROUP BY Week, GameDay HAVING n > 1 ORDER BY Week LIMIT 1");
    ASSERT_FALSE(busy.Eof());
    const int week = busy["Week"].AsInt32();
    const std::string day = busy["GameDay"].AsText();
    const int first = busy["First"].AsInt32();
    const long long count = busy["n"].AsInt();
    // Only the first game gets a score, so the day is partly played.
    db.Execute("UPDATE " + table + " SET HomeScore = 70, AwayScore = 60 WHERE GameNo = ?", {first});
    // Drops that day's non-conference games, so the list holds only league rows and can be matched
    // against the count.
    db.Execute("DELETE FROM NonConfSchedule WHERE Week = ? AND GameDay = ?", {week, day});
    DayGameList list = ListDayGames(game, week, day, false);
    // One played game switches the whole list to the Results view, and the unplayed games stay
    // listed.
    EXPECT_EQ(list.View, DayView::Results);
    ASSERT_EQ(static_cast<long long>(list.Games.size()), count) << "played and unplayed alike";
    EXPECT_EQ(list.Games[0].GameNo, first);
    EXPECT_TRUE(list.Games[0].Played());
    EXPECT_FALSE(list.Games[1].Played());

    // A day wholly played is listed only when asked for any game.
    db.Execute("UPDATE " + table +
                   " SET HomeScore = 70, AwayScore = 60 WHERE Week = ? AND "
                   "GameDay = ?",
               {week, day});
    // Once every game has a score, the day is empty with false and complete with true.
    EXPECT_TRUE(ListDayGames(game, week, day, false).Empty());
    EXPECT_EQ(static_cast<long long>(ListDayGames(game, week, day, true).Games.size()), count);
}

TEST(DayGames, PostseasonDaysListTheLatestGamesFirstWithSeeds) {
    SeasonGame s;
    Game& game = *s.game;
    Database& db = s.db();
    const std::string table = game.UserScheduleTable;
    const std::string me = game.UserSchool;
    InsertLeagueGame(db, table, 16, "Thursday", 9001, "Alder Point", "Birch Vale", "Tournament");
    // The player's game gets the middle number, so the order checked below cannot come from the
    // numbers alone.
    InsertLeagueGame(db, table, 16, "Thursday", 9002, me, "Cedar Hill", "Tournament");
    InsertLeagueGame(db, table, 16, "Thursday", 9003, "Dune Flats", "Elm Reach", "Tournament");
    DayGameList w16 = ListDayGames(game, 16, "Thursday", false);
    ASSERT_EQ(w16.Games.size(), 3u);
    EXPECT_EQ(w16.Games[0].GameNo, 9002) << "the player's game first";
    // After the player's game the postseason list falls by number: 9003, then 9001.
    EXPECT_EQ(w16.Games[1].GameNo, 9003);
    EXPECT_EQ(w16.Games[2].GameNo, 9001);

    // Week 17 names carry "N. " seed prefixes, as the tournament rows are stored.
    InsertLeagueGame(db, table, 17, "Tuesday", 9101, "1. Alder Point", "16. Birch Vale", "East");
    InsertLeagueGame(db, table, 17, "Tuesday", 9102, "Dune Flats", "Elm Reach", "ACT East");
    InsertLeagueGame(db, table, 17, "Tuesday", 9103, "5. Cedar Hill", "12. " + me, "West");
    DayGameList w17 = ListDayGames(game, 17, "Tuesday", false);
    ASSERT_EQ(w17.Games.size(), 3u);
    const DayGame& mine = w17.Games[0];
    EXPECT_EQ(mine.GameNo, 9103);
    // The school is matched as the player's once the "12. " prefix is stripped.
    EXPECT_TRUE(mine.UserGame) << "a seeded name is recognised as the player's school";
    EXPECT_EQ(mine.Home.Name, "Cedar Hill");
    EXPECT_EQ(mine.Home.Seed, 5);
    EXPECT_EQ(mine.Away.Name, me);
    EXPECT_EQ(mine.Away.Seed, 12);
    EXPECT_EQ(mine.AwayTeam, "12. " + me) << "the stored name is kept";
    EXPECT_EQ(w17.Games[1].GameNo, 9102);
    // "ACT East" is shown as "ACT", while a bare region type such as "East" stays as stored.
    EXPECT_EQ(w17.Games[1].TypeShown(), "ACT");
    // A name with no prefix has seed 0.
    EXPECT_EQ(w17.Games[1].Home.Seed, 0);
    EXPECT_EQ(w17.Games[2].GameNo, 9101);
    EXPECT_EQ(w17.Games[2].TypeShown(), "East");
}

TEST(DayGames, StoredNamesAndPollRanks) {
    EXPECT_EQ(ParseStoredName("16. Birch Vale").Seed, 16);
    EXPECT_EQ(ParseStoredName("16. Birch Vale").Name, "Birch Vale");
    EXPECT_EQ(ParseStoredName("Birch Vale").Seed, 0);
    EXPECT_EQ(ParseStoredName("Birch Vale").Name, "Birch Vale");

    SeasonGame s;
    Database& db = s.db();
    // Gives the first Ranking row, by rowid, rank 25.
    db.Execute(
        "UPDATE Ranking SET TeamRanking = 25 WHERE SchoolName = (SELECT SchoolName FROM "
        "Ranking ORDER BY rowid LIMIT 1)");
    const std::string ranked =
        db.Scalar("SELECT SchoolName FROM Ranking ORDER BY rowid LIMIT 1").AsText();
    // Rank 25 gains a prefix, rank 26 does not, and a school missing from the poll comes back as
    // given.
    EXPECT_EQ(WithPollRank(db, ranked), "25. " + ranked);
    db.Execute("UPDATE Ranking SET TeamRanking = 26 WHERE SchoolName = ?", {ranked});
    EXPECT_EQ(WithPollRank(db, ranked), ranked);
    EXPECT_EQ(WithPollRank(db, "Nowhere State"), "Nowhere State");

    // The weekly poll is written afresh; the rank is read under any spelling.
    db.Execute("DELETE FROM Ranking WHERE SchoolName IS NOT NULL");
    db.Execute("INSERT INTO Ranking (TeamRanking, SchoolName) VALUES (3, ?)", {ranked});
    EXPECT_EQ(WithPollRank(db, ranked), "3. " + ranked);
    std::string shouted = ranked;
    for (char& c : shouted) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // The upper-case spelling still finds the rank, and the prefix goes on the name as it was
    // passed in.
    EXPECT_EQ(WithPollRank(db, shouted), "3. " + shouted);
    {
        // A poll seen inside a unit that is undone is forgotten with it.
        Transaction undone(db);
        db.Execute("UPDATE Ranking SET TeamRanking = 30 WHERE SchoolName = ?", {ranked});
        // Rank 30 lies past 25, so inside the unit the name is bare; after the block the rank of 3
        // is read again.
        EXPECT_EQ(WithPollRank(db, ranked), ranked);
    }
    EXPECT_EQ(WithPollRank(db, ranked), "3. " + ranked);
}

}  // namespace

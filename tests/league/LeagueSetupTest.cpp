/*
 * Tests how a career's league world is built from the template tables LeagueSetup, TeamSetup and
 * LowLeagueSetup. CopyLeagueWorld runs with three sets of chosen conferences, and SQL then checks
 * the league ids and columns, one Team and one TeamStats row per school carrying the template's
 * values, and the Config position the copy sets. Other tests cover AddChosenLeagues refusing a
 * choice that holds an unknown name, school names containing quotes, and AddTeamStatRows filling
 * statistics and poll rows. Every test starts from its own TestGame.
 */
#include <gtest/gtest.h>

#include "league/LeagueSetup.h"
#include "platform/ui/Progress.h"
#include "support/LeagueWorld.h"

namespace {

// The parameter is the three conference names in the order chosen; that order decides which of ids
// 7 to 9 each name gets.
class LeagueCopy : public ::testing::TestWithParam<std::array<std::string, 3>> {};

TEST_P(LeagueCopy, FixedAndChosenLeaguesAndTheirSchools) {
    TestGame t;
    Database& db = t.db();
    // Sets a position other than the one expected after the copy, so the final Config check shows
    // that the copy itself set week 1, Thursday.
    db.Execute("UPDATE Config SET CurrWeek = 9, CurrDay = 'Saturday'");
    const auto chosen = GetParam();
    CopyLeagueWorld(*t.game, chosen);

    // Ids 1 to 6 are the template's fixed leagues; 7 to 9 the chosen ones in the order
    // of their places, without a challenge partner.
    Recordset leagues = db.Query("SELECT * FROM League ORDER BY Id");
    ASSERT_EQ(leagues.RecordCount(), 9);
    // Id and cursor advance together, and the rows are ordered by Id, so the row read is always
    // the league numbered id.
    for (int id = 1; id <= 9; ++id, leagues.MoveNext()) {
        EXPECT_EQ(leagues["Id"].AsInt(), id);
        // Each league is paired with its template row by conference name; the ASSERT stops the
        // loop before a missing row is read.
        Recordset setup =
            db.Query("SELECT * FROM LeagueSetup WHERE Conference = ?", {leagues["Conference"]});
        ASSERT_FALSE(setup.Eof());
        EXPECT_EQ(leagues["SchedType"].AsText(), setup["SchedType"].AsText());
        if (id <= 6) {
            EXPECT_EQ(setup["Id"].AsInt(), id);
            EXPECT_EQ(leagues["Challenge"].AsInt(), setup["Challenge"].AsInt());
            EXPECT_EQ(leagues["Day"].AsText(), setup["Day"].AsText());
        } else {
            // chosen[id - 7] maps id 7 to the first name, 8 to the second and 9 to the third.
            EXPECT_EQ(leagues["Conference"].AsText(), chosen[id - 7]);
            EXPECT_EQ(leagues["Challenge"].AsInt(), 0);
            EXPECT_EQ(leagues["Week"].AsInt(), 0);
            EXPECT_TRUE(leagues["Day"].IsNull());
        }
    }

    // Every school of the nine leagues, once, with the copied columns and its starting
    // prestige from the template; nothing else.
    const auto expected =
        db.Scalar(
              "SELECT (SELECT count(*) FROM TeamSetup) + (SELECT count(*) FROM LowLeagueSetup "
              "WHERE Conference IN (?, ?, ?))",
              {chosen[0], chosen[1], chosen[2]})
            .AsInt();
    EXPECT_EQ(db.Scalar("SELECT count(*) FROM Team").AsInt(), expected);
    EXPECT_EQ(db.Scalar("SELECT count(*) FROM TeamStats").AsInt(), expected);
    // This join count equals both table counts, which ties every Team row to a TeamStats row with
    // the same SchoolName.
    EXPECT_EQ(db.Scalar("SELECT count(*) FROM Team t JOIN TeamStats s USING (SchoolName)").AsInt(),
              expected);
    // IS NOT counts two NULLs as equal, so a column empty both in the template and in Team is no
    // mismatch. The template's Prestige is compared with InitialPrestige.
    const char* mismatches =
        "SELECT count(*) FROM Team t JOIN (SELECT * FROM TeamSetup UNION ALL "
        "SELECT * FROM LowLeagueSetup) s USING (SchoolName) WHERE t.Conference IS NOT s.Conference "
        "OR t.State IS NOT s.State OR t.Location IS NOT s.Location OR t.Area IS NOT s.Area "
        "OR t.Population IS NOT s.Population OR t.Colors IS NOT s.Colors "
        "OR t.ArenaCapacity IS NOT s.ArenaCapacity OR t.Region IS NOT s.Region "
        "OR t.Division IS NOT s.Division OR t.SchedGroup IS NOT s.SchedGroup "
        "OR t.InitialPrestige IS NOT s.Prestige";
    EXPECT_EQ(db.Scalar(mismatches).AsInt(), 0);
    // Copied schools start owned by the computer with Prestige 0; only InitialPrestige takes the
    // template's value.
    EXPECT_EQ(
        db.Scalar("SELECT count(*) FROM Team WHERE Owner <> 'Computer' OR Prestige <> 0").AsInt(),
        0);
    EXPECT_EQ(db.Scalar("SELECT count(DISTINCT Conference) FROM Team").AsInt(), 9);

    Recordset config = db.Query("SELECT CurrWeek, CurrDay FROM Config");
    EXPECT_EQ(config["CurrWeek"].AsInt(), 1);
    EXPECT_EQ(config["CurrDay"].AsText(), "Thursday");
}

INSTANTIATE_TEST_SUITE_P(
    Choices, LeagueCopy,
    ::testing::Values(std::array<std::string, 3>{"Cascade Athletic", "Golden Coast", "Desert Sun"},
                      std::array<std::string, 3>{"Ozark Highlands", "Mesa Valley", "Rocky Ridge"},
                      std::array<std::string, 3>{"Frontier Trail", "Three Rivers", "North Woods"}));

TEST(ChosenLeagues, AMissingLeagueWithdrawsTheWholeChoice) {
    TestGame t;
    LoadLeagueSetup(*t.game);
    EXPECT_EQ(AddChosenLeagues(*t.game, {"Cascade Athletic", "Golden Coast", "No Such League"}),
              ChosenLeaguesResult::LeagueNotFound);
    // 6 is the count after LoadLeagueSetup alone, so neither of the two valid names was added.
    EXPECT_EQ(t.db().Scalar("SELECT count(*) FROM League").AsInt(), 6);
}

TEST(ChosenLeagues, SchoolNamesWithQuotesAreCopiedAsTheyAre) {
    TestGame t;
    // The doubled quote in the SQL literal stores the name St. Ann's; the lookup below passes that
    // name as a bound parameter.
    t.db().Execute(
        "INSERT INTO LowLeagueSetup (SchoolName, Conference, Region, Prestige) "
        "VALUES ('St. Ann''s', 'Desert Sun', 'West', 41)");
    CopyLeagueWorld(*t.game);
    EXPECT_EQ(t.db()
                  .Scalar("SELECT InitialPrestige FROM Team WHERE SchoolName = ?", {"St. Ann's"})
                  .AsInt(),
              41);
}

TEST(TeamStatRows, OneStatisticsAndOnePollRowPerLeagueSchool) {
    TestGame t;
    CopyLeagueWorld(*t.game);
    Database& db = t.db();
    const auto schools = db.Scalar("SELECT count(*) FROM Team").AsInt();
    // Progress is started so that ProgressCount can show one step per school added.
    StartProgress(*t.game, ProgressWindow::Message, "Finalizing Season Setup", 5000);

    db.Execute("DELETE FROM TeamStats");
    AddTeamStatRows(*t.game);
    EXPECT_EQ(db.Scalar("SELECT count(*) FROM TeamStats").AsInt(), schools);
    EXPECT_EQ(db.Scalar("SELECT count(*) FROM Ranking").AsInt(), schools);
    EXPECT_EQ(t.game->ProgressCount, schools);

    // A new season: the statistics start again while the last poll still stands.
    db.Execute("UPDATE Ranking SET TeamRanking = 3");
    db.Execute("DELETE FROM TeamStats");
    AddTeamStatRows(*t.game);
    EXPECT_EQ(db.Scalar("SELECT count(*) FROM TeamStats").AsInt(), schools);
    // Every row is still ranked 3 and the count still matches the schools, so AddTeamStatRows
    // neither replaces nor duplicates existing Ranking rows.
    EXPECT_EQ(db.Scalar("SELECT count(*) FROM Ranking WHERE TeamRanking = 3").AsInt(), schools);
}

}  // namespace

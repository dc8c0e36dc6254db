/*
 * Stores player, stats, recruit and background-player records through the row writers and reads
 * each row back. The checks cover which record fields reach the table, which columns keep table
 * defaults, and when a write inserts, skips or rewrites a row. Each test starts from a fresh
 * TestGame, so no rows carry over between tests.
 */
#include <gtest/gtest.h>

#include "PeopleTestUtil.h"
#include "people/PlayerRows.h"
#include "platform/db/Recordset.h"
#include "support/TestGame.h"

namespace {

TEST(RowWriters, APlayerRowHoldsTheRecordAndTheTableDefaults) {
    TestGame t;
    PlayerRecord r = SamplePlayer(2, "Midwest");
    r.PlayerYear = "Recruit";
    r.HomeTown = "Peoria,IL";
    r.HighSchool = "Peoria Central";
    r.Height = "6-7";
    r.Health = "Good";
    r.GPA = 3.25;
    r.Overall = 71.125;
    r.ScoutOverall = 69.5;
    r.HandlingGrade = "B";
    r.PotentialGrade = "A";
    r.SubPattern = "More";  // never stored
    r.ShotBlock = -3;
    // The sample record's Id is 41, which every query below relies on. Handling and Endurance are
    // never set in this test, so their checks expect SamplePlayer's values stored unchanged.
    SavePlayer(*t.game, r);

    Recordset rs = t.db().Query("SELECT * FROM Player WHERE Id = 41");
    ASSERT_FALSE(rs.Eof());
    EXPECT_EQ(rs["Team"].AsText(), "Midwest");
    EXPECT_EQ(rs["PlayerYear"].AsText(), "Recruit");
    EXPECT_EQ(rs["HomeTown"].AsText(), "Peoria,IL");
    EXPECT_EQ(rs["Handling"].AsInt(), 90);
    EXPECT_EQ(rs["Endurance"].AsInt(), 1990);
    EXPECT_EQ(rs["ShotBlock"].AsInt(), -3);
    EXPECT_DOUBLE_EQ(rs["Overall"].AsDouble(), 71.125);
    EXPECT_DOUBLE_EQ(rs["ScoutOverall"].AsDouble(), 69.5);
    EXPECT_DOUBLE_EQ(rs["GPA"].AsDouble(), 3.25);
    EXPECT_EQ(rs["HandlingGrade"].AsText(), "B");
    EXPECT_EQ(rs["PotentialGrade"].AsText(), "A");
    // The record's "More" is dropped, so the column holds the table default. Redshirt and Inactive
    // likewise stay at 0.
    EXPECT_EQ(rs["SubPattern"].AsText(), "Normal");
    EXPECT_EQ(rs["Redshirt"].AsInt(), 0);
    EXPECT_EQ(rs["Inactive"].AsInt(), 0);

    // Saving always inserts and never updates, so saving the same record twice must fail on the
    // duplicate Id.
    EXPECT_THROW(SavePlayer(*t.game, r), DbError) << "a second row with the same Id";
}

TEST(RowWriters, AStatsRowIsAddedOnlyWhenMissing) {
    TestGame t;
    PlayerRecord r = SamplePlayer(1, "Nowhere");
    AddPlayerStatsRow(*t.game, r);
    // The second call must find this row and leave it alone, so the 12 points survive and no
    // second row appears.
    t.db().Execute("UPDATE PlayerStats SET Points = 12 WHERE Id = 41");
    AddPlayerStatsRow(*t.game, r);
    EXPECT_EQ(t.db().Scalar("SELECT count(*) FROM PlayerStats").AsInt(), 1);
    EXPECT_EQ(t.db().Scalar("SELECT Points FROM PlayerStats WHERE Id = 41").AsInt(), 12);
}

TEST(RowWriters, ARecruitRowIsRewrittenAndKeepsWhatRecruitingWrote) {
    TestGame t;
    RecruitRecord r;
    r.Id = 41;
    r.RecruitType = "Poor";
    r.Region = "East";
    r.Area = "NY";
    r.ScoutingReport = " Dale has been hitting threes at a better clip than we expected.";
    // Element 0 is never stored: Team1 to Team3 take elements 1 to 3. So "Zero" and "Four" are
    // dropped, and an empty choice is stored as empty text.
    r.choices = {"Zero", "Alpha", "Beta", "", "Four"};
    r.PPG = 14.5;
    r.GPA = 2.75;
    SaveRecruit(*t.game, r);
    Recordset rs = t.db().Query("SELECT * FROM Recruit WHERE Id = 41");
    EXPECT_EQ(rs["RecruitType"].AsText(), "Poor");
    EXPECT_EQ(rs["Team1"].AsText(), "Alpha");
    EXPECT_EQ(rs["Team2"].AsText(), "Beta");
    EXPECT_EQ(rs["Team3"].AsText(), "");

    // These columns stand for what recruiting writes. The second save must replace the record's
    // own columns in the same row yet carry these over.
    t.db().Execute(
        "UPDATE Recruit SET TeamChoice = 'Alpha', InEligible = 1, TestScore = 880, "
        "RankPoints = 3.5, PosRank = 4, Top50Rank = 17 WHERE Id = 41");
    r.Region = "West";
    r.choices = {"", "Gamma", "Delta", "Epsilon", ""};
    r.PPG = 9.25;
    SaveRecruit(*t.game, r);
    rs = t.db().Query("SELECT * FROM Recruit");
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs["Region"].AsText(), "West");
    EXPECT_EQ(rs["Team3"].AsText(), "Epsilon");
    EXPECT_DOUBLE_EQ(rs["PPG"].AsDouble(), 9.25);
    EXPECT_EQ(rs["TeamChoice"].AsText(), "Alpha");
    EXPECT_EQ(rs["InEligible"].AsInt(), 1);
    EXPECT_EQ(rs["TestScore"].AsInt(), 880);
    EXPECT_DOUBLE_EQ(rs["RankPoints"].AsDouble(), 3.5);
    EXPECT_EQ(rs["PosRank"].AsInt(), 4);
    EXPECT_EQ(rs["Top50Rank"].AsInt(), 17);
}

TEST(RowWriters, ABackgroundPlayerRowKeepsOnlyWhatABackgroundPlayerHas) {
    TestGame t;
    PlayerRecord r = SamplePlayer(5, "Copperford");
    r.PlayerYear = "Junior";
    r.Height = "7-0";
    r.Health = "Good";
    r.Overall = 66.5;
    SaveScrubPlayer(*t.game, r);
    Recordset rs = t.db().Query("SELECT * FROM ScrubPlayer");
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs["Team"].AsText(), "Copperford");
    EXPECT_EQ(rs["Height"].AsText(), "7-0");
    // Potential comes from SamplePlayer. Games starts at 0, and SubPattern takes the table
    // default.
    EXPECT_EQ(rs["Potential"].AsInt(), 72);
    EXPECT_DOUBLE_EQ(rs["Overall"].AsDouble(), 66.5);
    EXPECT_EQ(rs["SubPattern"].AsText(), "Normal");
    EXPECT_EQ(rs["Games"].AsInt(), 0);
}

}  // namespace

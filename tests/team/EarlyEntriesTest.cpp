/*
 * Checks when players leave school early and how record books are set up. LeavesEarly is tested as
 * a threshold on a draw from 1 to 100 for fixed overall, potential and GPA. FlagEarlyEntries is
 * run on one region of a copied league world, and its NBAFlag writes are read back. InitRecords is
 * checked to create blank books and to leave existing ones alone when called a second time.
 */
#include <gtest/gtest.h>

#include "history/Records.h"
#include "support/LeagueWorld.h"
#include "support/PlayerRowBuilder.h"
#include "team/EarlyEntries.h"

namespace {

TEST(EarlyEntries, ChanceByOverallPotentialAndGrades) {
    struct Case {
        double overall;
        int potential;
        double gpa;
        int lastYes;  // flagged for r up to this (0: never, 100: always)
    };
    // Each row reads as a threshold: for {86, 75, 3, 64}, draws 1 to 64 leave and 65 to 100 stay.
    // One point less potential drops that to 44, and a GPA of 1.9 instead of 2.0 lifts {80, 74}
    // from 8 to 29.
    const Case cases[] = {
        {87, 10, 3, 100},  {86, 75, 3, 64},  {86, 74, 3, 44}, {81, 65, 3, 44},  {81, 64, 3, 0},
        {80, 74, 1.9, 29}, {80, 74, 2.0, 8}, {76, 95, 3, 8},  {76, 73, 1.0, 0}, {75, 99, 1.0, 0},
    };
    for (const auto& c : cases) {
        for (int r = 1; r <= 100; ++r)
            EXPECT_EQ(LeavesEarly(c.overall, c.potential, c.gpa, r), r <= c.lastYes)
                << c.overall << " " << c.potential << " " << c.gpa << " r=" << r;
    }
}

TEST(EarlyEntries, FlagsTheRegionAndCountsItsLeavers) {
    TestGame t;
    CopyLeagueWorld(*t.game);
    Database& db = t.db();
    const std::string south =
        db.Scalar("SELECT SchoolName FROM Team WHERE Region = 'South' LIMIT 1").AsText();
    const std::string west =
        db.Scalar("SELECT SchoolName FROM Team WHERE Region = 'West' LIMIT 1").AsText();
    const int star = PlayerRow(south).Overall(90).Year("Sophomore").Insert(db);
    const int seventyFive =
        PlayerRow(south).Overall(75).Set("Potential", 99).Set("GPA", 1.0).Insert(db);
    PlayerRow(south).Overall(95).Year("Senior").Insert(db);
    PlayerRow(south).Overall(50).Year("Senior").Insert(db);
    const int westStar = PlayerRow(west).Overall(99).Insert(db);

    EXPECT_EQ(FlagEarlyEntries(*t.game, "South"), 1 + 2 + 5);
    EXPECT_EQ(db.Scalar("SELECT NBAFlag FROM Player WHERE Id = ?", {star}).AsInt(), 1);
    // Overall 75, potential 99 and GPA 1.0 match the table's last row, which is never flagged.
    EXPECT_EQ(db.Scalar("SELECT NBAFlag FROM Player WHERE Id = ?", {seventyFive}).AsInt(), 0);
    // Only the named region is processed, so a 99-overall West player stays unflagged.
    EXPECT_EQ(db.Scalar("SELECT NBAFlag FROM Player WHERE Id = ?", {westStar}).AsInt(), 0);
    EXPECT_EQ(FlagEarlyEntries(*t.game, "East"), 5) << "no seniors, nobody flagged";
}

TEST(RecordBooks, OneEmptyBookPerSchoolLeagueAndTheNation) {
    TestGame t;
    CopyLeagueWorld(*t.game);
    Database& db = t.db();
    InitRecords(*t.game);
    const auto schools = db.Scalar("SELECT count(*) FROM Team").AsInt();
    // One book per school, one per League conference (nine in this world) and one National book.
    EXPECT_EQ(db.Scalar("SELECT count(*) FROM Records").AsInt(), schools + 9 + 1);
    EXPECT_EQ(
        db.Scalar("SELECT count(*) FROM Records r JOIN Team t ON r.Type = t.SchoolName").AsInt(),
        schools);
    EXPECT_EQ(
        db.Scalar("SELECT count(*) FROM Records r JOIN League l ON r.Type = l.Conference").AsInt(),
        9);
    EXPECT_EQ(db.Scalar("SELECT count(*) FROM Records WHERE Type = 'National'").AsInt(), 1);
    EXPECT_EQ(db.Scalar("SELECT count(*) FROM Records WHERE PPGSeason <> 0 OR "
                        "FTPercentCareerPlayer IS NOT NULL")
                  .AsInt(),
              0);
    // Books already there keep their records and are not doubled.
    db.Execute("UPDATE Records SET PPGSeason = 31.5 WHERE Type = 'National'");
    InitRecords(*t.game);
    EXPECT_EQ(db.Scalar("SELECT count(*) FROM Records").AsInt(), schools + 10);
    EXPECT_EQ(db.Scalar("SELECT PPGSeason FROM Records WHERE Type = 'National'").AsDouble(), 31.5);
}

}  // namespace

/*
 * Tests the recruit rankings: the random rating shift and ranking points, the position and
 * top-fifty ranks in Recruit, and the class ranking in Team. The fixture copies a league world,
 * sets the year to 2003 and opens a progress window. Recruits are then added with a known overall,
 * position and InEligible. A recruit with InEligible 0 or equal to the class's signing year is
 * ranked. Any other value is passed over, and any rank it held is cleared.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/Game.h"
#include "platform/ui/Progress.h"
#include "recruiting/RecruitRanking.h"
#include "support/LeagueWorld.h"
#include "support/PlayerRowBuilder.h"

namespace {

TEST(RecruitRanking, EachRatingMovesFiveToTheSpreadPlusFour) {
    // Over 200 pinned seeds, a rating of 70 with spread 10 moves 5 to 14 points either way,
    // landing in 75 to 84 or 56 to 65. The ranking points from 70 and 80 stay within 58.5 to 91.5
    // and are rounded to hundredths.
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        Random rng;
        rng.Pin(seed);
        const double o = ShiftedRating(70, 10, rng);
        EXPECT_TRUE((o >= 75 && o <= 84) || (o >= 56 && o <= 65)) << o;
        const double points = RankingPoints(70, 80, rng);
        EXPECT_GE(points, 58.5);
        EXPECT_LE(points, 91.5);
        EXPECT_EQ(std::round(points * 100) / 100, points);
    }
}

class RecruitRankTest : public ::testing::Test {
protected:
    void SetUp() override {
        CopyLeagueWorld(*t.game);
        t.game->CurrentYear = 2003;
        StartProgress(*t.game, ProgressWindow::Message, "Ranking Recruits", 5000);
    }
    int AddRecruit(int position, double overall, int inEligible = 0) {
        const int id = PlayerRow("West")
                           .Overall(overall)
                           .Position(position)
                           .Year("Recruit")
                           .Set("Potential", 60)
                           .Insert(t.db());
        // The recruit's InEligible decides whether it belongs to the class being ranked.
        t.db().Execute("INSERT INTO Recruit (Id, Region, InEligible) VALUES (?, 'West', ?)",
                       {id, inEligible});
        return id;
    }
    TestGame t;
};

TEST_F(RecruitRankTest, PositionRanksTheBestFifteenOfThisSeasonsClass) {
    Database& db = t.db();
    // At the season's setup the year has not turned yet: this class signs in 2004.
    t.game->CurrentStage = stage::kSeason;
    t.game->CurrentWeek = 1;
    // With juco and low added, there are 22 point guards of the class for fifteen places.
    for (int i = 0; i < 20; ++i) AddRecruit(1, 40 + 3 * i);
    // barred, nextClass and pastClass hold InEligible values other than 0 and 2004, the year this
    // class signs, so they are left out. juco's 2004 matches, so it is ranked.
    const int barred = AddRecruit(1, 99, 1);
    const int juco = AddRecruit(1, 99, 2004);
    const int nextClass = AddRecruit(1, 99, 2005);
    const int pastClass = AddRecruit(1, 99, 2003);
    const int otherPosition = AddRecruit(2, 99);
    // Ranks held from an earlier season, inside the class and out of it.
    db.Execute("UPDATE Recruit SET PosRank = 3, Top50Rank = 7 WHERE Id IN (?, ?, ?, ?)",
               {barred, juco, nextClass, pastClass});
    // low carries stale ranks 2 and 5 but has the weakest ratings, so the test shows that ranking
    // clears the rank of a recruit that misses the fifteen.
    const int low = AddRecruit(1, 1);
    db.Execute("UPDATE Player SET Potential = 1 WHERE Id = ?", {low});
    db.Execute("UPDATE Recruit SET PosRank = 2, Top50Rank = 5 WHERE Id = ?", {low});

    RankRecruitsByPosition(*t.game, 1);

    EXPECT_EQ(db.Scalar("SELECT count(*) FROM Recruit WHERE PosRank <> 0").AsInt(), 15);
    EXPECT_EQ(db.Scalar("SELECT count(DISTINCT PosRank) FROM Recruit WHERE PosRank BETWEEN 1 AND "
                        "15")
                  .AsInt(),
              15);
    for (int id : {barred, nextClass, pastClass, low}) {
        EXPECT_EQ(db.Scalar("SELECT PosRank FROM Recruit WHERE Id = ?", {id}).AsInt(), 0) << id;
    }
    // RankPoints stay 0 for recruits outside the class and for the position-2 recruit, since only
    // position 1 has been ranked.
    for (int id : {barred, nextClass, pastClass, otherPosition})
        EXPECT_EQ(db.Scalar("SELECT RankPoints FROM Recruit WHERE Id = ?", {id}).AsDouble(), 0)
            << id;
    EXPECT_GT(db.Scalar("SELECT RankPoints FROM Recruit WHERE Id = ?", {juco}).AsDouble(), 0);
    EXPECT_GT(db.Scalar("SELECT PosRank FROM Recruit WHERE Id = ?", {juco}).AsInt(), 0);
    // The numbered places follow the points.
    EXPECT_EQ(db.Scalar("SELECT count(*) FROM Recruit a JOIN Recruit b ON a.PosRank < b.PosRank "
                        "WHERE a.PosRank > 0 AND a.PosRank <= 15 AND b.PosRank <= 15 AND "
                        "a.RankPoints < b.RankPoints")
                  .AsInt(),
              0);

    // The top fifty then places all 23 recruits of the class, each at its own place: the 20 guards
    // plus juco, low and otherPosition.
    RankRecruitsByPosition(*t.game, 2);
    RankTop50Recruits(*t.game);
    EXPECT_EQ(db.Scalar("SELECT count(*) FROM Recruit WHERE Top50Rank > 0").AsInt(), 23)
        << "every recruit of the class when fewer than fifty";
    EXPECT_EQ(
        db.Scalar("SELECT count(DISTINCT Top50Rank) FROM Recruit WHERE Top50Rank > 0").AsInt(), 23);
    for (int id : {barred, nextClass, pastClass})
        EXPECT_EQ(db.Scalar("SELECT Top50Rank FROM Recruit WHERE Id = ?", {id}).AsInt(), 0) << id;

    // After the turn of the year the same class is ranked: the signing year is now the
    // current one.
    t.game->CurrentYear = 2004;
    // In 2004, juco's InEligible of 2004 equals the current year, so it still counts as part of
    // the class.
    t.game->CurrentWeek = 7;
    RankTop50Recruits(*t.game);
    EXPECT_EQ(db.Scalar("SELECT count(*) FROM Recruit WHERE Top50Rank > 0").AsInt(), 23);
    EXPECT_GT(db.Scalar("SELECT Top50Rank FROM Recruit WHERE Id = ?", {juco}).AsInt(), 0);
}

TEST_F(RecruitRankTest, ClassesScoreFreshmenOverOneMoreThanTheirNumber) {
    Database& db = t.db();
    // Each school gets one freshman of overall 70 and potential 80. Ospreycombe also gets a
    // redshirt freshman and a sophomore of 99, and neither counts, since its class points stay in
    // the same range as Kettlegate's.
    PlayerRow("Kettlegate State").Overall(70).Year("Freshman").Set("Potential", 80).Insert(db);
    PlayerRow("Ospreycombe College").Overall(70).Year("Freshman").Set("Potential", 80).Insert(db);
    const int redshirt = PlayerRow("Ospreycombe College")
                             .Overall(99)
                             .Year("Freshman")
                             .Set("Potential", 99)
                             .Insert(db);
    db.Execute("UPDATE Player SET Redshirt = 2 WHERE Id = ?", {redshirt});
    PlayerRow("Ospreycombe College").Overall(99).Year("Sophomore").Set("Potential", 99).Insert(db);
    // Every team starts at ClassRank 4 and ClassPoints 12, so the checks show what the ranking
    // resets: only the two schools with a counted freshman end with nonzero points.
    db.Execute("UPDATE Team SET ClassRank = 4, ClassPoints = 12");

    RankRecruitingClasses(*t.game);

    // One freshman of 58.5 to 91.5 points scores half of it.
    for (const char* school : {"Kettlegate State", "Ospreycombe College"}) {
        // One freshman gives a divisor of two, so the bounds become 29.25 and 45.75.
        const double points =
            db.Scalar("SELECT ClassPoints FROM Team WHERE SchoolName = ?", {school}).AsDouble();
        EXPECT_GE(points, 58.5 / 2) << school;
        EXPECT_LE(points, 91.5 / 2) << school;
    }
    EXPECT_EQ(db.Scalar("SELECT count(*) FROM Team WHERE ClassPoints <> 0").AsInt(), 2);
    // Ten teams receive a class rank, and Kettlegate, one of the two with points, is placed first
    // or second.
    EXPECT_EQ(db.Scalar("SELECT count(*) FROM Team WHERE ClassRank > 0").AsInt(), 10);
    EXPECT_GE(db.Scalar("SELECT ClassRank FROM Team WHERE SchoolName = 'Kettlegate State'").AsInt(),
              1);
    EXPECT_LE(db.Scalar("SELECT ClassRank FROM Team WHERE SchoolName = 'Kettlegate State'").AsInt(),
              2);
}

}  // namespace

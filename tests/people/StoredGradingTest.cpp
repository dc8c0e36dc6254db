#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "PeopleTestUtil.h"
#include "people/PlayerRows.h"
#include "people/RatingModel.h"
#include "people/StoredGrading.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Progress.h"
#include "support/TestGame.h"

namespace {

const char* const kLetters[] = {
    "AthleticGrade",    "ScoreGrade",    "ShootingGrade", "OutsideShootGrade", "PerrDefenseGrade",
    "PostDefenseGrade", "HandlingGrade", "PassingGrade",  "ReboundGrade",      "PotentialGrade"};

std::vector<std::string> Letters(const PlayerRecord& r) {
    return {r.AthleticGrade,    r.ScoreGrade,       r.ShootingGrade, r.OutsideShootGrade,
            r.PerrDefenseGrade, r.PostDefenseGrade, r.HandlingGrade, r.PassingGrade,
            r.ReboundGrade,     r.PotentialGrade};
}

std::vector<std::string> StoredLetters(Database& db, int id) {
    Recordset rs = db.Query("SELECT * FROM Player WHERE Id = ?", {id});
    std::vector<std::string> letters;
    for (const char* column : kLetters) letters.push_back(rs[column].AsText());
    return letters;
}

// Edits the stored row of player 41 through the caller's record set, as the
// off-season does, and stores it.
template <typename F>
void EditRow(Database& db, const char* table, F&& work) {
    Recordset rows = db.OpenTable(table, "WHERE Id = ?", {41});
    ASSERT_FALSE(rows.Eof());
    rows.Edit();
    work(rows);
    rows.Update();
}

TEST(StoredGrading, CapsReachFurtherThanTheRecordsClamp) {
    TestGame t;
    PlayerRecord r = SamplePlayer(3, "Nowhere");
    r.Endurance = 2200;
    r.Intelligence = 103;
    r.Quickness = 104;
    r.Jumping = 100;
    r.Range = 150;
    r.FreeThrow = 140;
    r.Potential = 120;
    SavePlayer(*t.game, r);
    EditRow(t.db(), "Player", [](Recordset& rows) {
        rows.Set("Handling", 120);  // assigned in this edit: the cap sees it
        CapRatings(rows);
    });
    Recordset rs = t.db().Query("SELECT * FROM Player");
    EXPECT_EQ(rs["Endurance"].AsInt(), 2150);
    EXPECT_EQ(rs["Intelligence"].AsInt(), 100);
    EXPECT_EQ(rs["Quickness"].AsInt(), 100);
    EXPECT_EQ(rs["Jumping"].AsInt(), 100);
    EXPECT_EQ(rs["Handling"].AsInt(), 100);
    EXPECT_EQ(rs["Range"].AsInt(), 150);
    EXPECT_EQ(rs["FreeThrow"].AsInt(), 140);
    EXPECT_EQ(rs["Potential"].AsInt(), 120);

    ClampRatings(r);
    EXPECT_EQ(r.Endurance, 2200);
    EXPECT_EQ(r.Intelligence, 103);
    EXPECT_EQ(r.Quickness, 104);
}

TEST(StoredGrading, ARowGradedLikeTheRecordItCameFromGetsItsLetters) {
    // A center whose row-form bases equal the record form's: Jumpshot = InScoring =
    // ThreePoint, PerrDefense = Quickness, Strength = PostDefense.
    for (const std::uint64_t seed : {21u, 22u, 23u, 24u}) {
        TestGame t(seed);
        AddScout(t.db(), "Marlow State", 95, 64, 47, 33, 12);
        PlayerRecord r = SamplePlayer(5, "Marlow State");
        r.Jumpshot = r.InScoring = r.ThreePoint = 63;
        r.PerrDefense = r.Quickness = 49;
        r.Strength = r.PostDefense = 70;
        PlayerRecord graded = r;
        t.game->Rng.Pin(seed);
        RateAndScoutPlayer(*t.game, graded);
        SavePlayer(*t.game, r);

        t.game->Rng.Pin(seed);
        EditRow(t.db(), "Player", [&](Recordset& rows) { GradePlayer(*t.game, rows); });
        // A stored row draws its outside shot before its jump shot: with equal bases
        // the two letters come out exchanged.
        std::vector<std::string> expected = Letters(graded);
        std::swap(expected[2], expected[3]);
        EXPECT_EQ(StoredLetters(t.db(), 41), expected) << seed;
        Recordset rs = t.db().Query("SELECT * FROM Player");
        EXPECT_NEAR(rs["Overall"].AsDouble(), graded.Overall, 1e-12);
        EXPECT_EQ(rs["ShotBlock"].AsInt(), graded.ShotBlock);
        EXPECT_EQ(rs["OffRebounding"].AsInt(), graded.OffRebounding);
        EXPECT_GT(rs["ScoutOverall"].AsDouble(), 0.0);
    }
}

TEST(StoredGrading, ARowScoresByItsScoringComposite) {
    TestGame t;
    AddScout(t.db(), "Marlow State", 99);
    PlayerRecord r = SamplePlayer(4, "Marlow State");
    r.InScoring = 90;  // seen at creation as 81..99: "A"
    r.Jumpshot = 10;   // stored: (7.5 + 90) / 1.75 = 55.7, seen 46.7..64.7: never "A"
    SavePlayer(*t.game, r);
    Transaction tx(t.db());
    for (int i = 0; i < 50; ++i) {
        EditRow(t.db(), "Player", [&](Recordset& rows) { GradePlayer(*t.game, rows); });
        const std::string letter =
            t.db().Scalar("SELECT ScoreGrade FROM Player WHERE Id = 41").AsText();
        EXPECT_TRUE(letter == "B" || letter == "C" || letter == "D") << letter;
        PlayerRecord created = r;
        RateAndScoutPlayer(*t.game, created);
        EXPECT_EQ(created.ScoreGrade, "A");
    }
}

// Graded twice from the same seed, a row draws the same scouting errors, so raising
// one rating moves ScoutOverall by exactly its weight through the row form's bases:
// ScoutOverall = sum of weight x perceived value / divisor.
struct WeightCase {
    int position;
    const char* column;
    int raise;
    double change;  // of ScoutOverall, worked out by hand
};

TEST(StoredGrading, ScoutOverallWeighsTheRowFormsBases) {
    const WeightCase cases[] = {
        // PG (divisor 4.2): handling 1, passing 1, perimeter defence 0.8, scoring 0.7,
        // three-point 0.6, rebounding 0.1; no post defence.
        {1, "Handling", 10, 10 / 4.2},
        {1, "Passing", 10, 10 / 4.2},
        {1, "Quickness", 10, 0.8 * 5 / 4.2},    // perimeter base (PerrDefense + Quickness) / 2
        {1, "PerrDefense", 10, 0.8 * 5 / 4.2},  //
        {1, "Strength", 12, 0.0},               // post defence does not count for a PG
        {1, "Jumpshot", 10, 0.7 * 5 / 4.2},     // scoring (Jumpshot + ThreePoint) / 2
        {1, "ThreePoint", 10, (0.7 * 5 + 0.6 * 10) / 4.2},
        {1, "OffReb", 10, 0.1 * 5 / 4.2},  // rebounding (OffReb + DefReb) / 2
        {1, "Potential", 10, 0.0},
        {1, "Jumping", 10, 0.0},  // the athletic value does not count
        // SG: scoring 1, three-point 1, handling 0.5, rebounding 0.3; no post defence.
        {2, "Jumpshot", 10, 5 / 4.2},
        {2, "Handling", 10, 0.5 * 10 / 4.2},
        {2, "DefReb", 10, 0.3 * 5 / 4.2},
        {2, "Strength", 12, 0.0},
        // SF: scoring (Jumpshot + ThreePoint + 0.5 InScoring) / 2.5, post defence 0.2
        // on (0.5 Strength + PostDefense) / 1.5, perimeter defence 0.6.
        {3, "InScoring", 10, 2 / 4.2},
        {3, "ThreePoint", 10, (4 + 0.5 * 10) / 4.2},
        {3, "PostDefense", 15, 0.2 * 10 / 4.2},
        {3, "Strength", 15, 0.2 * 5 / 4.2},
        {3, "Quickness", 10, 0.6 * 5 / 4.2},
        // PF (divisor 3.6): scoring (0.75 Jumpshot + InScoring) / 1.75, post defence 1,
        // perimeter defence 0.1.
        {4, "Jumpshot", 14, 6 / 3.6},
        {4, "InScoring", 7, 4 / 3.6},
        {4, "Strength", 15, 5 / 3.6},
        {4, "Quickness", 10, 0.1 * 5 / 3.6},
        // C (divisor 3.4): scoring 0.8 on (0.5 Jumpshot + InScoring) / 1.5, post
        // defence 1, rebounding 1, passing 0.5; no perimeter defence or handling.
        {5, "Jumpshot", 12, 0.8 * 4 / 3.4},
        {5, "PostDefense", 15, 10 / 3.4},
        {5, "Strength", 15, 5 / 3.4},
        {5, "OffReb", 10, 5 / 3.4},
        {5, "Passing", 10, 0.5 * 10 / 3.4},
        {5, "PerrDefense", 10, 0.0},
        {5, "Handling", 10, 0.0},
    };
    TestGame t;
    AddScout(t.db(), "Marlow State", 55, 64, 47, 33, 71);
    auto scoutOverall = [&](int position, const char* column, int raise) {
        t.db().Execute("DELETE FROM Player");
        SavePlayer(*t.game, SamplePlayer(position, "Marlow State"));
        t.game->Rng.Pin(77);
        EditRow(t.db(), "Player", [&](Recordset& rows) {
            rows.Set(column, rows[column].AsInt() + raise);
            GradePlayer(*t.game, rows);
        });
        return t.db().Scalar("SELECT ScoutOverall FROM Player").AsDouble();
    };
    Transaction tx(t.db());
    for (const WeightCase& c : cases) {
        const double before = scoutOverall(c.position, c.column, 0);
        EXPECT_NEAR(scoutOverall(c.position, c.column, c.raise) - before, c.change, 1e-9)
            << "position " << c.position << ", " << c.column;
    }
}

TEST(StoredGrading, ARowWithoutAScoutKeepsItsLettersButIsRatedAgain) {
    TestGame t;
    AddScout(t.db(), "Marlow State", 80);
    // A school without a scout; a recruit while the user's school has none.
    for (const char* team : {"Quiet Hollow", "East"}) {
        t.game->UserSchool = "Quiet Hollow";
        t.db().Execute("DELETE FROM Player");
        PlayerRecord r = SamplePlayer(2, team);
        r.HandlingGrade = "Z";
        r.ScoutOverall = 12.5;
        r.Overall = 1.0;
        SavePlayer(*t.game, r);
        EditRow(t.db(), "Player", [&](Recordset& rows) {
            rows.Set("Quickness", 95);  // a developed rating: Overall and Steal follow it
            GradePlayer(*t.game, rows);
        });
        Recordset rs = t.db().Query("SELECT * FROM Player");
        EXPECT_EQ(rs["HandlingGrade"].AsText(), "Z") << team;
        EXPECT_EQ(rs["ScoutOverall"].AsDouble(), 12.5) << team;
        r.Quickness = 95;
        EXPECT_NEAR(rs["Overall"].AsDouble(), OverallRating(r), 1e-12) << team;
        EXPECT_EQ(rs["Steal"].AsInt(), 84) << team;  // 60 + 23.75
    }
}

// A junior-college recruit developed in the off-season belongs to a region, not a
// school: the user's scout, who graded him when he was made, grades him again from his
// present ratings.
TEST(StoredGrading, AJuniorCollegeRecruitIsGradedAgainByTheUsersScout) {
    for (const std::uint64_t seed : {41u, 42u, 43u}) {
        TestGame t(seed);
        t.game->UserSchool = "Marlow State";
        AddScout(t.db(), "Marlow State", 88, 52, 71, 40, 63);
        AddScout(t.db(), "Quiet Hollow", 20);  // another school's scout plays no part
        auto graded = [&](const char* team) {
            t.db().Execute("DELETE FROM Player");
            PlayerRecord r = SamplePlayer(3, team);
            r.PlayerYear = "JCRecruit";
            for (std::string* letter :
                 {&r.AthleticGrade, &r.ScoreGrade, &r.ShootingGrade, &r.OutsideShootGrade,
                  &r.PerrDefenseGrade, &r.PostDefenseGrade, &r.HandlingGrade, &r.PassingGrade,
                  &r.ReboundGrade, &r.PotentialGrade})
                *letter = "Z";  // last year's letters
            r.ScoutOverall = 12.5;
            SavePlayer(*t.game, r);
            t.game->Rng.Pin(seed);
            EditRow(t.db(), "Player", [&](Recordset& rows) {
                rows.Set("Jumpshot", 94);  // developed since
                rows.Set("Handling", 31);
                CapRatings(rows);
                GradePlayer(*t.game, rows);
            });
            return std::pair(StoredLetters(t.db(), 41),
                             t.db().Scalar("SELECT ScoutOverall FROM Player").AsDouble());
        };
        const auto [ownLetters, ownOverall] = graded("Marlow State");
        const auto [letters, overall] = graded("South");
        EXPECT_EQ(letters, ownLetters) << seed;
        EXPECT_EQ(overall, ownOverall) << seed;
        EXPECT_EQ(std::count(letters.begin(), letters.end(), "Z"), 0) << seed;
    }
}

TEST(StoredGrading, ABackgroundPlayersRowIsRated) {
    TestGame t;
    AddScout(t.db(), "Copperford", 80);  // never so, but even then: no letters to write
    PlayerRecord r = SamplePlayer(1, "Copperford");
    SaveScrubPlayer(*t.game, r);
    EditRow(t.db(), "ScrubPlayer", [&](Recordset& rows) {
        CapRatings(rows);
        GradePlayer(*t.game, rows);
    });
    EXPECT_NEAR(t.db().Scalar("SELECT Overall FROM ScrubPlayer").AsDouble(), OverallRating(r),
                1e-12);
}

TEST(StoredGrading, RegradingAStoredRowGivesTheLettersOfTheRecordItCameFrom) {
    for (const std::uint64_t seed : {31u, 32u, 33u}) {
        TestGame t(seed);
        t.game->UserSchool = "Marlow State";
        AddScout(t.db(), "Marlow State", 93, 58, 40, 40, 40);
        for (const char* team : {"Marlow State", "East"}) {
            t.db().Execute("DELETE FROM Player");
            PlayerRecord graded = SamplePlayer(4, team);
            t.game->Rng.Pin(seed);
            RateAndScoutPlayer(*t.game, graded);
            PlayerRecord stored = graded;
            stored.AthleticGrade = stored.ScoreGrade = stored.ShootingGrade = "";
            SavePlayer(*t.game, stored);

            t.game->Rng.Pin(seed);
            RegradeAllPlayers(*t.game);
            Recordset rs = t.db().Query("SELECT * FROM Player");
            EXPECT_EQ(rs["AthleticGrade"].AsText(), graded.AthleticGrade) << team;
            EXPECT_EQ(rs["ScoreGrade"].AsText(), graded.ScoreGrade) << team;
            EXPECT_EQ(rs["ShootingGrade"].AsText(), graded.ShootingGrade) << team;
            // Nothing else of the row changes.
            EXPECT_EQ(rs["PotentialGrade"].AsText(), graded.PotentialGrade);
            EXPECT_EQ(rs["ScoutOverall"].AsDouble(), graded.ScoutOverall);
            EXPECT_EQ(rs["Overall"].AsDouble(), graded.Overall);
        }
    }
}

TEST(StoredGrading, RegradeLeavesPlayersWithoutAScoutAndStepsOncePerRow) {
    TestGame t;
    t.game->UserSchool = "Marlow State";
    AddScout(t.db(), "Marlow State", 70);
    RegradeAllPlayers(*t.game);  // an empty table: nothing to do
    EXPECT_EQ(t.db().Scalar("SELECT count(*) FROM Player").AsInt(), 0);

    for (int id = 1; id <= 6; ++id) {
        PlayerRecord r = SamplePlayer(1 + id % 5, id % 2 ? "Marlow State" : "Quiet Hollow");
        r.Id = static_cast<std::int16_t>(id);
        r.AthleticGrade = r.ScoreGrade = r.ShootingGrade = "Z";
        SavePlayer(*t.game, r);
    }
    StartProgress(*t.game, ProgressWindow::Message, "Upgrading", 100);
    RegradeAllPlayers(*t.game);
    EXPECT_EQ(t.ui.Progress(ProgressWindow::Message).value, 6);
    EXPECT_EQ(t.db()
                  .Scalar("SELECT count(*) FROM Player WHERE Team = 'Quiet Hollow' AND "
                          "AthleticGrade = 'Z' AND ScoreGrade = 'Z' AND ShootingGrade = 'Z'")
                  .AsInt(),
              3);
    EXPECT_EQ(t.db()
                  .Scalar("SELECT count(*) FROM Player WHERE Team = 'Marlow State' AND "
                          "AthleticGrade <> 'Z' AND ScoreGrade <> 'Z' AND "
                          "ShootingGrade <> 'Z'")
                  .AsInt(),
              3);
}

}  // namespace

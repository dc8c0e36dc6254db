// A player's yearly growth: the growth formula by hand, and what a development
// changes on a stored row.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Numeric.h"
#include "platform/db/Recordset.h"
#include "support/CareerFixture.h"
#include "team/Development.h"

// Each case checks growth as Potential over the room left (k - points) plus a coaching term set by
// factor, r and term. Cases with potential and points at 0 isolate the coaching term, and factor 0
// leaves only the first term.
TEST(RatingGrowth, PotentialOverRoomPlusCoaching) {
    struct Case {
        int potential, k, points, factor;
        float r;
        CoachingTerm term;
        double growth;
    };
    const Case cases[] = {
        // Int(15 x 0.35 + 5) = 10: 60 / 20 + 15 / 10.
        {60, 25, 5, 15, 0.35f, CoachingTerm::Skill, 4.5},
        {60, 25, 5, 15, 1.0f / 3, CoachingTerm::Skill, 4.5},
        {60, 25, 5, 15, 0.4f, CoachingTerm::Skill, 3.0 + 15.0 / 11},
        // Factor 30 always adds 6; factor 0 adds nothing.
        {50, 25, 5, 30, 0.0f, CoachingTerm::Skill, 2.5 + 6},
        {50, 25, 5, 30, 0.99f, CoachingTerm::Skill, 2.5 + 6},
        {50, 25, 5, 0, 0.7f, CoachingTerm::Skill, 2.5},
        {50, 25, 5, 0, 0.7f, CoachingTerm::Conditioning, 2.5},
        // Endurance with factor 20 and r = 0: 20 / 15.
        {0, 25, 0, 20, 0.0f, CoachingTerm::Conditioning, 20.0 / 15},
        {0, 25, 0, 20, 0.99f, CoachingTerm::Conditioning, 20.0 / 43.5},
        // Awareness trains from summer school, with room 40.
        {60, 40, 10, 0, 0.5f, CoachingTerm::Conditioning, 2},
    };
    // The tolerance covers r being a float, so a value like 1/3 is inexact.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.potential << "/" << c.k << "-" << c.points << " f"
                                        << c.factor << " r" << c.r);
        EXPECT_NEAR(RatingGrowth(c.potential, c.k, c.points, c.factor, c.r, c.term), c.growth,
                    1e-6);
    }
    // 50 + 4.5 is stored as 54: halves go to the even neighbour.
    EXPECT_EQ(RoundHalfEven(50 + RatingGrowth(60, 25, 5, 15, 0.35f, CoachingTerm::Skill)), 54);
}

namespace {

// The fixture develops the user school's lowest-Id player. SetUp empties Development and
// TrainPlayer and drops his stats row, so every count a test checks starts at zero.
struct Develop : ::testing::Test {
    CareerGame c;
    Game& game = *c.game;
    Database& db = c.db();
    int id = 0;

    void SetUp() override {
        id =
            db.Scalar("SELECT Id FROM Player WHERE Team = ? ORDER BY Id LIMIT 1", {game.UserSchool})
                .AsInt32();
        db.Execute("DELETE FROM Development");
        db.Execute("DELETE FROM TrainPlayer");
        db.Execute("DELETE FROM PlayerStats WHERE Id = ?", {id});
    }
    // ?2 is bound once and reused, so all twelve training columns get the same points;
    // SummerSchool takes ?3.
    void Plan(int points, int summerSchool) {
        db.Execute(
            "INSERT INTO TrainPlayer (PlayerId, Shooting, Threes, InsideScoring, PerDefense, "
            "PostDefense, Rebounding, Passing, Handling, Jumping, Quickness, Strength, "
            "Endurance, SummerSchool) VALUES (?1, ?2, ?2, ?2, ?2, ?2, ?2, ?2, ?2, ?2, ?2, ?2, "
            "?2, ?3)",
            {id, points, summerSchool});
    }
    // DevelopPlayer works on the open recordset, and the test reads the table back only after
    // rs.Update(). The scrub flag is set only when the table is ScrubPlayer.
    void Run(int factor = 15, const char* table = "Player", int rowId = 0) {
        Recordset rs = db.OpenTable(table, "WHERE Id = ?", {rowId ? rowId : id});
        DevelopPlayer(game, rs, factor, std::string(table) == "ScrubPlayer");
        rs.Update();
    }
    Value Get(const char* column) {
        return db.Scalar(std::string("SELECT ") + column + " FROM Player WHERE Id = ?", {id});
    }
};

}  // namespace

TEST_F(Develop, ClassesMoveUpUnlessRedshirting) {
    struct Case {
        const char* year;
        int redshirt;
        const char* after;
        int nbaFlag;
    };
    const Case cases[] = {{"Freshman", 0, "Sophomore", 0}, {"Sophomore", 0, "Junior", 0},
                          {"Junior", 0, "Senior", 1},      {"Junior", 1, "Junior", 0},
                          {"Senior", 0, "Senior", 0},      {"JC", 0, "JC", 0}};
    Plan(5, 5);
    // The same player is developed six times in a row. NBAFlag is reset before each case, so a 1
    // can only come from that case: Junior to Senior.
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.year << " redshirt " << k.redshirt);
        db.Execute("UPDATE Player SET PlayerYear = ?, Redshirt = ?, NBAFlag = 0 WHERE Id = ?",
                   {k.year, k.redshirt, id});
        Run();
        EXPECT_EQ(Get("PlayerYear").AsText(), k.after);
        EXPECT_EQ(Get("NBAFlag").AsInt(), k.nbaFlag);
    }
    // One report row however often he develops, and his statistics row for next season.
    EXPECT_EQ(db.Scalar("SELECT count(*) FROM Development WHERE PlayerId = ?", {id}).AsInt(), 1);
    EXPECT_EQ(db.Scalar("SELECT count(*) FROM PlayerStats WHERE Id = ?", {id}).AsInt(), 1);
}

// With Intelligence at 98, the growth would pass 100, so the stored 100 shows the cap. Q and Z are
// letters no development would write, so finding them in the Pre columns proves the report copied
// the grades from before the run.
TEST_F(Develop, IntelligenceIsCappedAndTheReportKeepsTheGainAndTheOldLetters) {
    Plan(5, 10);
    db.Execute(
        "UPDATE Player SET Intelligence = 98, ShootingGrade = 'Q', HandlingGrade = 'Z' "
        "WHERE Id = ?",
        {id});
    const int handling = Get("Handling").AsInt32();
    Run();
    EXPECT_EQ(Get("Intelligence").AsInt(), 100);
    const Recordset report = db.Query("SELECT * FROM Development WHERE PlayerId = ?", {id});
    EXPECT_EQ(report["StudyInc"].AsInt(), 2);
    EXPECT_EQ(report["PreShootingGrade"].AsText(), "Q");
    EXPECT_EQ(report["PreHandlingGrade"].AsText(), "Z");
    EXPECT_GT(Get("Handling").AsInt32(), handling);
}

TEST_F(Develop, EachTrainingColumnTrainsItsOwnRatings) {
    // Without coaching a rating grows by Potential / (room - points): with Potential 60
    // and every rating at 10, each column's points give a growth of their own.
    struct Trained {
        const char* column;
        int points;
        std::vector<const char*> ratings;
        int after;
    };
    const Trained plan[] = {
        {"Shooting", 0, {"Jumpshot"}, 12},                   // 60 / 25 = 2.4
        {"Threes", 2, {"ThreePoint"}, 13},                   // 60 / 23 = 2.61
        {"InsideScoring", 8, {"InScoring"}, 14},             // 60 / 17 = 3.53
        {"PerDefense", 12, {"PerrDefense"}, 15},             // 60 / 13 = 4.62
        {"PostDefense", 15, {"PostDefense"}, 16},            // 60 / 10
        {"Rebounding", 16, {"OffReb", "DefReb"}, 17},        // 60 / 9 = 6.67
        {"Passing", 17, {"Passing"}, 18},                    // 7.5: 17.5 to the even 18
        {"Handling", 18, {"Handling"}, 19},                  // 60 / 7 = 8.57
        {"Jumping", 19, {"Jumping"}, 20},                    // 60 / 6
        {"Quickness", 20, {"Quickness"}, 22},                // 60 / 5
        {"Strength", 21, {"Strength"}, 25},                  // 60 / 4
        {"Endurance", 22, {"Endurance"}, 30},                // 60 / 3
        {"SummerSchool", 25, {"OffAware", "DefAware"}, 14},  // 60 / (40 - 25)
    };
    // The plan row is inserted with its column defaults; the loop then sets each column in turn
    // and puts its ratings at 10.
    db.Execute("INSERT INTO TrainPlayer (PlayerId) VALUES (?)", {id});
    db.Execute("UPDATE Player SET Potential = 60 WHERE Id = ?", {id});
    for (const Trained& t : plan) {
        db.Execute(std::string("UPDATE TrainPlayer SET ") + t.column + " = ? WHERE PlayerId = ?",
                   {t.points, id});
        for (const char* r : t.ratings)
            db.Execute(std::string("UPDATE Player SET ") + r + " = 10 WHERE Id = ?", {id});
    }

    // Factor 0 removes the coaching term, so each rating grows by 60 / (room - points) alone.
    // Skills have room 25 and summer school has room 40.
    Run(0);

    for (const Trained& t : plan)
        for (const char* r : t.ratings) EXPECT_EQ(Get(r).AsInt(), t.after) << t.column << " " << r;
}

// SetUp removed every TrainPlayer row, so this player has no plan. Every column must compare the
// same, and neither a report nor a stats row appears.
TEST_F(Develop, WithoutAPlanNothingChanges) {
    db.Execute("UPDATE Player SET PlayerYear = 'Junior', Redshirt = 0 WHERE Id = ?", {id});
    const Recordset before = db.Query("SELECT * FROM Player WHERE Id = ?", {id});
    Run();
    const Recordset after = db.Query("SELECT * FROM Player WHERE Id = ?", {id});
    for (int i = 0; i < before.FieldCount(); ++i)
        EXPECT_TRUE(before[i].SameAs(after[i])) << before.FieldName(i);
    EXPECT_EQ(db.Scalar("SELECT count(*) FROM Development").AsInt(), 0);
    EXPECT_EQ(db.Scalar("SELECT count(*) FROM PlayerStats WHERE Id = ?", {id}).AsInt(), 0);
}

// A ScrubPlayer row is developed with no TrainPlayer row. The class still moves up and Jumpshot
// grows.
TEST_F(Develop, ABackgroundPlayerGrowsAndMovesUpWithoutAPlanOrAReport) {
    const Recordset scrub = db.Query("SELECT Id, Jumpshot, Endurance FROM ScrubPlayer LIMIT 1");
    const int scrubId = scrub[0].AsInt32();
    db.Execute(
        "UPDATE ScrubPlayer SET PlayerYear = 'Freshman', Redshirt = 0, Potential = 80 "
        "WHERE Id = ?",
        {scrubId});
    Run(20, "ScrubPlayer", scrubId);
    const Recordset after =
        db.Query("SELECT PlayerYear, Jumpshot FROM ScrubPlayer WHERE Id = ?", {scrubId});
    EXPECT_EQ(after["PlayerYear"].AsText(), "Sophomore");
    // 80 / 25 plus at least 20 / 15 of coaching.
    EXPECT_GE(after["Jumpshot"].AsInt32(), std::min(100, scrub[1].AsInt32() + 4));
    EXPECT_EQ(db.Scalar("SELECT count(*) FROM Development").AsInt(), 0);
}

TEST_F(Develop, ReportsStoredTogetherReplaceEachPlayersOwnAndKeepTheirOrder) {
    // More reports than one statement's slice of ids: every old report of a developed
    // player goes, another player's stays, and the new ones follow in order.
    constexpr int kPlayers = 1234;
    // Notes run from 1234 down to 1. Each id already has a report with StudyInc 9, and the note
    // replaces it with p % 7 and a letter that alternates by parity.
    std::vector<DevelopmentNote> notes;
    // Player 1235 gets no note: his row is inserted first and must stay first, with StudyInc still
    // 9.
    db.Execute("INSERT INTO Development (PlayerId, StudyInc) VALUES (?, 9)", {kPlayers + 1});
    for (int p = kPlayers; p >= 1; --p) {
        db.Execute("INSERT INTO Development (PlayerId, StudyInc) VALUES (?, 9)", {p});
        notes.push_back({p, p % 7, Params(9, Value(p % 2 ? "A" : "B"))});
    }
    db.Execute("DELETE FROM PlayerStats WHERE Id <= ?", {kPlayers});
    // Player 3 keeps a stats row with 44 points. After the store, the count shows each player has
    // exactly one stats row and his 44 points are unchanged.
    db.Execute("INSERT INTO PlayerStats (Id, Points) VALUES (3, 44)");

    StoreDevelopmentNotes(game, notes);

    const Recordset rows =
        db.Query("SELECT PlayerId, StudyInc, PreShootingGrade FROM Development ORDER BY rowid");
    ASSERT_EQ(rows.RecordCount(), kPlayers + 1);
    EXPECT_EQ(rows.Rows()[0][0].AsInt(), kPlayers + 1);
    EXPECT_EQ(rows.Rows()[0][1].AsInt(), 9);
    // Row i must hold player 1235 - i, which is the notes' own descending order.
    for (int i = 1; i <= kPlayers; ++i) {
        const int p = kPlayers + 1 - i;
        ASSERT_EQ(rows.Rows()[i][0].AsInt(), p);
        EXPECT_EQ(rows.Rows()[i][1].AsInt(), p % 7);
        EXPECT_EQ(rows.Rows()[i][2].AsText(), p % 2 ? "A" : "B");
    }
    EXPECT_EQ(db.Scalar("SELECT count(*) FROM PlayerStats WHERE Id <= ?", {kPlayers}).AsInt(),
              kPlayers);
    EXPECT_EQ(db.Scalar("SELECT Points FROM PlayerStats WHERE Id = 3").AsInt(), 44);
}

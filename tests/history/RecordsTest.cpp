// The record books' season update: who holds each record, and when a record moves.

#include <gtest/gtest.h>

#include <string>

#include "history/Records.h"
#include "platform/db/Recordset.h"
#include "support/CareerFixture.h"

namespace {

struct Books : ::testing::Test {
    CareerGame c;
    Database& db = c.db();
    Game& game = *c.game;
    std::string school;
    std::string conference;
    int first = 0, second = 0;  // two players of the player's school, first < second

    void SetUp() override {
        db.Execute("DELETE FROM PlayerStats");
        db.Execute("DELETE FROM CareerPlayerStats");
        game.CurrentYear = 2002;
        school = game.UserSchool;
        conference = game.UserConference;
        Recordset ids =
            db.Query("SELECT Id FROM Player WHERE Team = ? ORDER BY Id LIMIT 2", {school});
        first = ids.Rows()[0][0].AsInt32();
        second = ids.Rows()[1][0].AsInt32();
    }

    // One season line (and, with `career`, the same career line).
    void Line(int id, const std::string& sets, bool career = false) {
        for (const char* table : {"PlayerStats", "CareerPlayerStats"}) {
            if (std::string(table) == "CareerPlayerStats" && !career) continue;
            db.Execute(std::string("INSERT INTO ") + table + " (Id) VALUES (?)", {id});
            db.Execute(std::string("UPDATE ") + table + " SET " + sets + " WHERE Id = ?", {id});
        }
    }

    Value Book(const std::string& type, const std::string& column) {
        return db.Scalar("SELECT " + column + " FROM Records WHERE Type = ?", {type});
    }
    std::string Name(int id) {
        return db.Scalar("SELECT Name FROM Player WHERE Id = ?", {id}).AsText();
    }
};

}  // namespace

TEST_F(Books, PercentagesNeedTheirAttempts) {
    struct Case {
        const char* stem;
        const char* attempts;
        int needed;
    };
    const Case cases[] = {{"FGPercent", "Shots", 75},
                          {"FTPercent", "FreeThrows", 35},
                          {"ThreePercent", "Threes", 35}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.stem);
        db.Execute("DELETE FROM PlayerStats");
        db.Execute("DELETE FROM CareerPlayerStats");
        db.Execute("UPDATE Records SET " + std::string(k.stem) + "Season = 0, " + k.stem +
                   "Career = 0");
        // One short of the attempts with the better figure, one with just enough.
        Line(first,
             std::string(k.stem) + " = 0.9, " + k.attempts + " = " + std::to_string(k.needed - 1),
             true);
        Line(second,
             std::string(k.stem) + " = 0.5, " + k.attempts + " = " + std::to_string(k.needed),
             true);
        UpdateRecords(game);
        for (const char* span : {"Season", "Career"}) {
            EXPECT_DOUBLE_EQ(Book(school, std::string(k.stem) + span).AsDouble(), 0.5) << span;
            EXPECT_EQ(Book(school, std::string(k.stem) + span + "Player").AsText(), Name(second));
        }
    }
}

TEST_F(Books, FiguresComeFromTheRightColumns) {
    // Rebounds are offensive plus defensive; field goals made are ShotsMade; the
    // per-game categories keep no career record.
    Line(first, "OffRebounds = 40, DefRebounds = 60, ShotsMade = 77, PPG = 21.5", true);
    UpdateRecords(game);
    EXPECT_DOUBLE_EQ(Book(school, "ReboundsSeason").AsDouble(), 100);
    EXPECT_DOUBLE_EQ(Book(school, "ReboundsCareer").AsDouble(), 100);
    EXPECT_DOUBLE_EQ(Book(school, "FGMadeSeason").AsDouble(), 77);
    EXPECT_DOUBLE_EQ(Book(school, "PPGSeason").AsDouble(), 21.5);
    EXPECT_FALSE(db.HasColumn("Records", "PPGCareer"));
    // A school's book names the school; the year is the update's.
    EXPECT_EQ(Book(school, "PPGSeasonTeam").AsText(), school);
    EXPECT_EQ(Book(school, "PPGSeasonYear").AsText(), "2002");
    // Its league's book and the nation's hold the same record.
    EXPECT_DOUBLE_EQ(Book(conference, "PPGSeason").AsDouble(), 21.5);
    EXPECT_EQ(Book(kNationalRecords, "PPGSeasonPlayer").AsText(), Name(first));
    EXPECT_EQ(Book(kNationalRecords, "PPGSeasonYear").AsText(), "2002");
    // A category nobody has a figure in: nothing in a school's book, zero and blank in
    // the nation's.
    EXPECT_TRUE(Book(school, "SPGSeasonPlayer").IsNull());
    EXPECT_DOUBLE_EQ(Book(kNationalRecords, "SPGSeason").AsDouble(), 0);
    EXPECT_EQ(Book(kNationalRecords, "SPGSeasonPlayer").AsText(), "");
}

TEST_F(Books, ARecordMovesOnlyWhenBeaten) {
    // Equal best figures this season: the lower id holds the record.
    Line(second, "Points = 600");
    Line(first, "Points = 600");
    UpdateRecords(game);
    EXPECT_EQ(Book(school, "PointsSeasonPlayer").AsText(), Name(first));

    // A later season's equal figure keeps the holder and his year.
    const auto books = db.Scalar("SELECT count(*) FROM Records").AsInt();
    db.Execute("DELETE FROM PlayerStats");
    Line(second, "Points = 600");
    game.CurrentYear = 2003;
    UpdateRecords(game);
    EXPECT_EQ(Book(school, "PointsSeasonPlayer").AsText(), Name(first));
    EXPECT_EQ(Book(school, "PointsSeasonYear").AsText(), "2002");

    // One more point takes it.
    db.Execute("UPDATE PlayerStats SET Points = 601");
    UpdateRecords(game);
    EXPECT_EQ(Book(school, "PointsSeasonPlayer").AsText(), Name(second));
    EXPECT_EQ(Book(school, "PointsSeasonYear").AsText(), "2003");
    EXPECT_EQ(Book(kNationalRecords, "PointsSeasonYear").AsText(), "2003");

    // One book a school, a league and the nation, however often it runs.
    EXPECT_EQ(db.Scalar("SELECT count(*) FROM Records").AsInt(), books);
    EXPECT_EQ(books, db.Scalar("SELECT (SELECT count(*) FROM Team) + (SELECT count(*) FROM "
                               "League) + 1")
                         .AsInt());
}

TEST_F(Books, ASchoolNameWithAQuote) {
    db.Execute("UPDATE Team SET SchoolName = 'St. Mary''s' WHERE SchoolName = ?", {school});
    db.Execute("UPDATE Player SET Team = 'St. Mary''s' WHERE Team = ?", {school});
    db.Execute("UPDATE Records SET Type = 'St. Mary''s' WHERE Type = ?", {school});
    Line(first, "Steals = 90");
    UpdateRecords(game);
    EXPECT_DOUBLE_EQ(Book("St. Mary's", "StealsSeason").AsDouble(), 90);
    EXPECT_EQ(Book("St. Mary's", "StealsSeasonTeam").AsText(), "St. Mary's");
}

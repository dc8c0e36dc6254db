// The recruiting year closed: who joins which school, who stays a junior-college
// player and who leaves the world with all his rows.

#include <gtest/gtest.h>

#include <string>

#include "platform/db/Recordset.h"
#include "support/CareerFixture.h"
#include "team/AdvanceRecruits.h"

namespace {

// Each test gets a career with all recruits, junior-college players and Recruit rows removed, so
// only the players a test adds take part.
struct Recruits : ::testing::Test {
    CareerGame c;
    Game& game = *c.game;
    Database& db = c.db();
    int nextId = 0;

    void SetUp() override {
        // The test's InEligible years sit around this year: 2001 and 2002 are at or before it, and
        // 2003 and 2004 are after it.
        game.CurrentYear = 2002;
        db.Execute("DELETE FROM Recruit");
        db.Execute("DELETE FROM Player WHERE PlayerYear IN ('Recruit', 'JC', 'JCRecruit')");
        // New player ids continue after the largest existing one and are handed out in the order
        // Add is called.
        nextId = static_cast<int>(db.Scalar("SELECT max(Id) + 1 FROM Player").AsInt());
    }

    // A recruit's player row, recruit row and the rows that hang on a player.
    int Add(const char* year, const Value& choice, int inEligible) {
        const int id = nextId++;
        db.Execute("INSERT INTO Player (Id, Name, PlayerYear, Team) VALUES (?, 'R', ?, 'West')",
                   {id, year});
        db.Execute("INSERT INTO Recruit (Id, TeamChoice, InEligible) VALUES (?, ?, ?)",
                   {id, choice, inEligible});
        db.Execute("INSERT INTO PlayerStats (Id) VALUES (?)", {id});
        db.Execute("INSERT INTO CareerPlayerStats (Id) VALUES (?)", {id});
        // PlayerYearStats holds PlayerId as text here, which is why Rows casts the id when it
        // counts that table.
        db.Execute("INSERT INTO PlayerYearStats (PlayerId, Year) VALUES (?, 2001)",
                   {std::to_string(id)});
        db.Execute("INSERT INTO TrainPlayer (PlayerId) VALUES (?)", {id});
        db.Execute("INSERT INTO Development (PlayerId) VALUES (?)", {id});
        return id;
    }
    std::string Year(int id) {
        const Value v = db.Scalar("SELECT PlayerYear FROM Player WHERE Id = ?", {id});
        // A missing Player row reads as "gone", so a deleted player and a kept one can be compared
        // by one string.
        return v.IsNull() ? "gone" : v.AsText();
    }
    // Sums the rows in the five tables that hang on a player; 0 means none of them is left.
    int Rows(int id) {
        int n = 0;
        for (const char* sql :
             {"SELECT count(*) FROM PlayerStats WHERE Id = ?",
              "SELECT count(*) FROM CareerPlayerStats WHERE Id = ?",
              "SELECT count(*) FROM TrainPlayer WHERE PlayerId = ?",
              "SELECT count(*) FROM Development WHERE PlayerId = ?",
              "SELECT count(*) FROM PlayerYearStats WHERE PlayerId = CAST(? AS TEXT)"})
            n += static_cast<int>(db.Scalar(sql, {id}).AsInt());
        return n;
    }
};

}  // namespace

TEST_F(Recruits, EachKindOfRecruitEndsWhereHeShould) {
    const std::string school = game.UserSchool;
    // One of each case, named by the year, the team choice and InEligible that AdvanceRecruits
    // decides on.
    const int highSchool = Add("Recruit", school, 0);
    const int juco = Add("JCRecruit", school, 2002);
    const int unsigned_ = Add("Recruit", Value(), 0);
    const int nba = Add("Recruit", "NBA", 1);
    const int failed = Add("Recruit", Value(), 2004);
    const int waitingJuco = Add("JCRecruit", Value(), 2003);
    const int sittingOut = Add("JC", Value(), 2003);
    const int expiredJuco = Add("JCRecruit", Value(), 2002);
    const int expiredJc = Add("JC", Value(), 2001);
    const int nowhere = Add("Recruit", "Nowhere State", 0);
    // The juco has no PlayerStats row, so the check below for exactly one row after he joins shows
    // that one is made.
    db.Execute("DELETE FROM PlayerStats WHERE Id = ?", {juco});
    // A recruiting decision left on the failed recruit; the table must be empty afterwards.
    db.Execute("INSERT INTO RecruitDecision (Team, PlayerID) VALUES (?, ?)", {school, failed});

    // Expected to return 2, the two players who join the user's school: the high-school recruit
    // and the juco.
    EXPECT_EQ(AdvanceRecruits(game), 2);

    EXPECT_EQ(Year(highSchool), "Freshman");
    EXPECT_EQ(Year(juco), "Junior");
    for (int id : {highSchool, juco}) {
        EXPECT_EQ(db.Scalar("SELECT Team FROM Player WHERE Id = ?", {id}).AsText(), school);
        EXPECT_EQ(db.Scalar("SELECT count(*) FROM PlayerStats WHERE Id = ?", {id}).AsInt(), 1);
    }
    // A recruit with no choice and an InEligible year after the current one stays in the world as
    // a JC player.
    EXPECT_EQ(Year(failed), "JC");
    EXPECT_EQ(Year(waitingJuco), "JCRecruit");
    EXPECT_EQ(Year(sittingOut), "JC");
    // These have no choice, a choice outside the schools, or an InEligible year already passed,
    // and each must go with all his rows.
    for (int id : {unsigned_, nba, expiredJuco, expiredJc, nowhere}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(Year(id), "gone");
        EXPECT_EQ(Rows(id), 0);  // nothing of him is left behind
    }
    EXPECT_EQ(db.Scalar("SELECT count(*) FROM RecruitDecision").AsInt(), 0);
    // The rows left are those of the three who stayed (InEligible 2004, 2003 and 2003); none with
    // InEligible 0 or 1 remains.
    EXPECT_EQ(db.Scalar("SELECT count(*) FROM Recruit WHERE InEligible < 2").AsInt(), 0);
    EXPECT_EQ(db.Scalar("SELECT count(*) FROM Recruit").AsInt(), 3);
}

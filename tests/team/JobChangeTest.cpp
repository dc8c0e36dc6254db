// Job offers for the player's coach and the move to a new school.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/db/Recordset.h"
#include "support/CareerFixture.h"
#include "team/CoachReview.h"
#include "team/JobChange.h"

namespace {

// Every school out of reach but the ones a test places; the coach rated 60 at a
// school of prestige 50: offers need prestige below 60 and below 61.
struct Jobs : ::testing::Test {
    CareerGame c;
    Game& game = *c.game;
    Database& db = c.db();
    std::string own;
    // Up to six other schools in rowid order; Place puts one of them within reach.
    std::vector<std::string> others;

    void SetUp() override {
        // The job market is open after the draft.
        game.CurrentStage = stage::kNBADraft;
        own = game.UserSchool;
        // Every school starts at prestige 90, far above the coach's bounds, with no games played,
        // so only schools a test places can be offered.
        db.Execute("UPDATE Team SET Prestige = 90, OverallWins = 0, OverallGames = 0");
        // Rank 0 does not trigger the top-coach exclusion, so a school is only excluded once Place
        // gives it a rank of 10 or better.
        db.Execute("UPDATE Ranking SET CoachRank = 0");
        db.Execute("UPDATE Team SET Prestige = 50 WHERE SchoolName = ?", {own});
        // Strikes, PrestigeChange and Expectations get known values, so the move tests can see
        // that Strikes is reset while the others are carried over.
        db.Execute(
            "UPDATE HeadCoach SET Rating = 60, Strikes = 2, PrestigeChange = 1.5, "
            "Expectations = 4 WHERE Team = ?",
            {own});
        const Recordset rs = db.Query(
            "SELECT SchoolName FROM Team WHERE SchoolName <> ? ORDER BY rowid LIMIT 6", {own});
        for (const auto& row : rs.Rows()) others.push_back(row[0].AsText());
    }
    // Sets one listed school's prestige and its coach's rank; the default rank 0 does not exclude
    // it.
    void Place(int i, double prestige, int coachRank = 0) {
        db.Execute("UPDATE Team SET Prestige = ? WHERE SchoolName = ?", {prestige, others[i]});
        db.Execute("UPDATE Ranking SET CoachRank = ? WHERE SchoolName = ?", {coachRank, others[i]});
    }
    // School names of the current offers, in the order LoadCoachOptions returns them.
    std::vector<std::string> Names() {
        std::vector<std::string> v;
        for (const CoachOffer& o : LoadCoachOptions(game)) v.push_back(o.School);
        return v;
    }
};

}  // namespace

TEST_F(Jobs, OffersLieStrictlyBelowBothBoundsAndSkipTopCoaches) {
    Place(0, 60);      // equal to the rating: out
    Place(1, 59.9);    // in
    Place(2, 40, 10);  // a top-ten coach's school: out
    Place(3, 30, 11);  // in
    Place(4, 20);      // in
    // 5 wins in 8 games gives the win share .625; schools with no games show an empty string.
    db.Execute("UPDATE Team SET OverallWins = 5, OverallGames = 8 WHERE SchoolName = ?",
               {others[1]});
    const std::vector<CoachOffer> offers = LoadCoachOptions(game);
    // Of the five placed schools, 60 equals the rating and rank 10 is a top-ten coach, which
    // leaves 59.9, 30 and 20, listed in that order.
    ASSERT_EQ(offers.size(), 3u);
    EXPECT_EQ(offers[0].School, others[1]);
    EXPECT_EQ(offers[0].WinShare, ".625");
    EXPECT_EQ(offers[0].Prestige, "Above Average");
    EXPECT_EQ(offers[0].Expectations, "Vie for Conf. Championship");
    EXPECT_EQ(offers[0].Code, 3);
    EXPECT_EQ(offers[1].School, others[3]);
    EXPECT_EQ(offers[1].WinShare, "");
    EXPECT_EQ(offers[2].School, others[4]);

    // His school's prestige + 11 is the other strict bound.
    db.Execute("UPDATE HeadCoach SET Rating = 99 WHERE Team = ?", {own});
    db.Execute("UPDATE Team SET Prestige = 49 WHERE SchoolName = ?", {own});
    Place(1, 60);
    EXPECT_EQ(Names(), (std::vector<std::string>{others[3], others[4]}));
}

TEST_F(Jobs, AFiredCoachWithoutOffersGetsTheThreeLowestButNotHisOldSchool) {
    // The old school at 5 is the lowest of all, and the coach's rating of -3 is below every
    // school, so no regular offer exists.
    db.Execute("UPDATE Team SET Prestige = 5 WHERE SchoolName = ?", {own});
    Place(0, 6);
    Place(1, 7);
    Place(2, 8);
    db.Execute("UPDATE HeadCoach SET Team = ?, Rating = -3, PrestigeChange = -2 WHERE Team = ?",
               {"Fired-" + own, own});
    game.UserSchool = "Fired-" + own;
    const std::vector<CoachOffer> offers = LoadCoachOptions(game);
    ASSERT_EQ(offers.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        // The fallback gives the next three lowest, prestige 6, 7 and 8 in that order, and skips
        // the old school.
        EXPECT_EQ(offers[i].School, others[i]);
        EXPECT_EQ(offers[i].Prestige, "Low");
        EXPECT_EQ(offers[i].Expectations, "Win a few games");
        EXPECT_EQ(offers[i].Code, 6);
    }
    // His school already belongs to the computer; a negative standing starts from 0.
    c.ui.answers = {true};
    EXPECT_EQ(SendResume(game, others[2]), JobChangeResult::Changed);
    const Recordset coach = db.Query("SELECT * FROM HeadCoach WHERE Team = ?", {others[2]});
    // Rating -3 and PrestigeChange -2 both arrive as 0, and Expectations matches the Code 6 the
    // offer showed.
    EXPECT_DOUBLE_EQ(coach["Rating"].AsDouble(), 0);
    EXPECT_DOUBLE_EQ(coach["PrestigeChange"].AsDouble(), 0);
    EXPECT_EQ(coach["Expectations"].AsInt(), 6);
}

TEST_F(Jobs, SendResumeMovesTheCoachAndResetsHisStanding) {
    Place(1, 55);
    // The first confirmation is answered no and the second yes, so the same school is tried twice.
    c.ui.answers = {false, true};
    EXPECT_EQ(SendResume(game, others[1]), JobChangeResult::Declined);
    EXPECT_EQ(game.UserSchool, own);

    EXPECT_EQ(SendResume(game, others[1]), JobChangeResult::Changed);
    EXPECT_EQ(game.UserSchool, others[1]);
    EXPECT_EQ(db.Scalar("SELECT Owner FROM Team WHERE SchoolName = ?", {own}).AsText(), "Computer");
    EXPECT_EQ(db.Scalar("SELECT Owner FROM Team WHERE SchoolName = ?", {others[1]}).AsText(),
              "Human");
    const Recordset coach = db.Query("SELECT * FROM HeadCoach WHERE Team = ?", {others[1]});
    ASSERT_FALSE(coach.Eof());
    // Strikes are cleared, while rating, PrestigeChange and Expectations come along unchanged from
    // SetUp.
    EXPECT_EQ(coach["Strikes"].AsInt(), 0);
    EXPECT_DOUBLE_EQ(coach["PrestigeChange"].AsDouble(), 1.5);
    EXPECT_DOUBLE_EQ(coach["Rating"].AsDouble(), 60);
    EXPECT_EQ(coach["Expectations"].AsInt(), 4);
    EXPECT_EQ(game.UserConference,
              db.Scalar("SELECT Conference FROM Team WHERE SchoolName = ?", {others[1]}).AsText());
    // rfind at position 0 checks that the schedule table name starts with League.
    EXPECT_EQ(game.UserScheduleTable.rfind("League", 0), 0u);
    EXPECT_EQ(c.ui.LastMessage(), "Congratulations, you are the new head coach of " + others[1]);
    // The jobs menu entry is turned off after a move; ReviewHeadCoach turns it back on, as the
    // last test shows.
    EXPECT_EQ(c.ui.Menu("mnuProgressJobs"), false);
}

TEST_F(Jobs, OnlyAListedSchoolWithALeagueCanBeJoined) {
    Place(1, 55);
    // others[0] keeps prestige 90 and so is not among the offers.
    EXPECT_EQ(SendResume(game, others[0]), JobChangeResult::NotListed);
    db.Execute(
        "DELETE FROM League WHERE Conference = (SELECT Conference FROM Team WHERE "
        "SchoolName = ?)",
        {others[1]});
    c.ui.answers = {true};
    // With the new school's conference gone from League, the move fails and leaves the owner, the
    // coach row and UserSchool as they were.
    EXPECT_EQ(SendResume(game, others[1]), JobChangeResult::Failed);
    EXPECT_EQ(game.UserSchool, own);
    EXPECT_EQ(db.Scalar("SELECT Owner FROM Team WHERE SchoolName = ?", {own}).AsText(), "Human");
    EXPECT_EQ(db.Scalar("SELECT count(*) FROM HeadCoach WHERE Team = ?", {own}).AsInt(), 1);
}

// One change per off-season, and only between the draft and the start of the
// off-season; the next review opens the market again.
TEST_F(Jobs, OneChangePerOffseasonAndOnlyAfterTheDraft) {
    Place(1, 55);
    Place(2, 54);
    c.ui.answers = {true, true, true};
    game.CurrentStage = stage::kBeginOffSeason;
    // kBeginOffSeason is outside the window, so the request is refused with a message and no
    // confirmation is asked.
    EXPECT_EQ(SendResume(game, others[1]), JobChangeResult::Closed);
    EXPECT_EQ(c.ui.LastMessage(),
              "You can change jobs only once each off-season, after the NBA Draft and before the "
              "off-season begins.");
    EXPECT_TRUE(c.ui.questions.empty()) << "refused before asking";
    EXPECT_EQ(game.UserSchool, own);

    game.CurrentStage = stage::kNBADraft;
    EXPECT_TRUE(JobChangeOpen(game));
    ASSERT_EQ(SendResume(game, others[1]), JobChangeResult::Changed);
    EXPECT_TRUE(JobChangeTaken(game));
    // The taken change is stored as JobChanged on the coach row, which is now filed under the new
    // school.
    EXPECT_EQ(db.Scalar("SELECT JobChanged FROM HeadCoach WHERE Team = ?", {others[1]}).AsInt(), 1);
    // A second request in the same off-season is refused, even though the stage is still
    // kNBADraft.
    EXPECT_EQ(SendResume(game, others[2]), JobChangeResult::Closed);
    EXPECT_EQ(game.UserSchool, others[1]);
    EXPECT_EQ(db.Scalar("SELECT Owner FROM Team WHERE SchoolName = ?", {others[2]}).AsText(),
              "Computer");

    // A year on, the review clears the mark.
    ReviewHeadCoach(game);
    EXPECT_FALSE(JobChangeTaken(game));
    EXPECT_TRUE(JobChangeOpen(game));
    // The review also turns the jobs menu back on.
    EXPECT_EQ(c.ui.Menu("mnuProgressJobs"), true);
}

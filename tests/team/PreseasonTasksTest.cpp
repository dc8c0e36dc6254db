/*
 * Checks ShowPreseasonTasks, which mails the assistant's task list to the inbox and, when the user
 * school holds a preseason tournament place, asks whether to accept the invitation. The fixture
 * writes four week-1 games by hand and gives the user school seed 1 in the Hawaii Classic.
 * Accepting leaves the schedule alone. Refusing swaps the user school with a school of another
 * conference found in a later Thursday game, carrying over that school's Saturday game and the
 * tournament place. With no such game, nothing moves, and a school without a place is never asked.
 */
#include <gtest/gtest.h>

#include "support/LeagueWorld.h"
#include "team/PreseasonTasks.h"

namespace {

// The week-1 games that matter for the invitation, written by hand.
class InvitationTest : public ::testing::Test {
protected:
    // Game 1 is the user's Thursday tournament game. Game 2 holds an ACC school, so it cannot
    // supply a replacement. Game 3 has Other B (Big 12) at home as the candidate, and game 4 is
    // Other B's Saturday game.
    void SetUp() override {
        Game& g = *t.game;
        g.UserSchool = "Mine U";
        g.UserConference = "ACC";
        AddGame("Thursday", "Mine U", "ACC", "Seed Eight", "SEC", "Hawaii Classic");
        AddGame("Thursday", "Same Conf", "ACC", "Other A", "Big Ten", "NonConference");
        AddGame("Thursday", "Other B", "Big 12", "Other C", "SEC", "NonConference");
        AddGame("Saturday", "Other D", "Big Ten", "Other B", "Big 12", "NonConference");
        t.db().Execute(
            "INSERT INTO PreSeasonTourney (Seed, SchoolName, Conference, HostCity) "
            "VALUES (1, 'Mine U', 'ACC', 'Hawaii Classic')");
    }
    // gameNo is incremented before use, so the first game added is number 1, the number Cell and
    // the tests expect.
    void AddGame(const char* day, const char* home, const char* homeConf, const char* away,
                 const char* awayConf, const char* type) {
        t.db().Execute(
            "INSERT INTO NonConfSchedule (Week, GameDay, GameNo, HomeTeam, HomeConf, AwayTeam, "
            "AwayConf, GameType) VALUES (1, ?, ?, ?, ?, ?, ?, ?)",
            {day, ++gameNo, home, homeConf, away, awayConf, type});
    }
    // Reads one column of the game with the given number as text; the column name is pasted into
    // the SQL, not bound.
    std::string Cell(int gameNo, const char* column) {
        return t.db()
            .Scalar(std::string("SELECT ") + column + " FROM NonConfSchedule WHERE GameNo = ?",
                    {gameNo})
            .AsText();
    }
    TestGame t;
    int gameNo = 0;
};

TEST_F(InvitationTest, TheTasksAndTheQuestion) {
    // One scripted answer, a yes, for the single invitation question.
    t.ui.answers = {true};
    ShowPreseasonTasks(*t.game);
    ASSERT_EQ(t.game->Inbox.size(), 1u);
    EXPECT_EQ(t.game->Inbox[0].From, "Assistant");
    EXPECT_EQ(t.game->Inbox[0].Subject, "Final Offseason Tasks");
    EXPECT_EQ(t.game->Inbox[0].Text, PreseasonTasksText());
    EXPECT_TRUE(PreseasonTasksText().starts_with(
        "Before starting the season, there are some coaching actions you can take.\r\n\r\n1. You "
        "need to schedule your eight preseason and additional inseason non-conference opponents "
        "by using the Set NonConference Schedule option under the OffSeason menu option.\r\n\r\n"));
    EXPECT_TRUE(PreseasonTasksText().ends_with(
        "\r\n\r\nOnce you have completed these four tasks you can Start the season and continue "
        "on with your game."));
    EXPECT_EQ(t.ui.questions.back().text,
              "You have been invited to attend the Hawaii Classic Tournament. Do you wish to "
              "accept?");
    EXPECT_EQ(Cell(1, "HomeTeam"), "Mine U") << "accepting changes nothing";
    // After the tasks, the game forms are unloaded once and the message progress window is hidden.
    EXPECT_EQ(t.ui.gameFormsUnloaded, 1);
    EXPECT_FALSE(t.ui.Progress(ProgressWindow::Message).visible);
}

TEST_F(InvitationTest, ARefusalSwapsWithASchoolOfAnotherConference) {
    t.ui.answers = {false};
    ShowPreseasonTasks(*t.game);
    // The first Thursday game has a school of the player's conference: the next one
    // gives the replacement, from the same (home) side.
    EXPECT_EQ(Cell(1, "HomeTeam"), "Other B");
    EXPECT_EQ(Cell(1, "HomeConf"), "Big 12");
    EXPECT_EQ(Cell(3, "HomeTeam"), "Mine U");
    EXPECT_EQ(Cell(3, "HomeConf"), "ACC");
    // Game 2 is skipped because Same Conf plays in the user's own conference.
    EXPECT_EQ(Cell(2, "HomeTeam"), "Same Conf");
    // Its Saturday game too, on its side.
    EXPECT_EQ(Cell(4, "AwayTeam"), "Mine U");
    EXPECT_EQ(Cell(4, "AwayConf"), "ACC");
    Recordset entry = t.db().Query("SELECT * FROM PreSeasonTourney");
    EXPECT_EQ(entry["SchoolName"].AsText(), "Other B");
    EXPECT_EQ(entry["Conference"].AsText(), "Big 12");
    EXPECT_EQ(entry["Seed"].AsInt(), 1);
    EXPECT_EQ(entry["HostCity"].AsText(), "Hawaii Classic");
}

TEST_F(InvitationTest, NoReplacementGameKeepsThePlace) {
    // Removing game 3 leaves no school of another conference on Thursday to swap with.
    t.db().Execute("DELETE FROM NonConfSchedule WHERE GameNo = 3");
    t.ui.answers = {false};
    ShowPreseasonTasks(*t.game);
    EXPECT_EQ(Cell(1, "HomeTeam"), "Mine U");
    EXPECT_EQ(t.db().Scalar("SELECT SchoolName FROM PreSeasonTourney").AsText(), "Mine U");
}

TEST_F(InvitationTest, ASchoolOutsideTheTournamentsIsNotAsked) {
    // Same Conf has no PreSeasonTourney row, so only the task mail arrives.
    t.game->UserSchool = "Same Conf";
    ShowPreseasonTasks(*t.game);
    EXPECT_TRUE(t.ui.questions.empty());
    EXPECT_EQ(t.game->Inbox.size(), 1u);
}

}  // namespace

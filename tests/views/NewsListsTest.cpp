// The lists of players for the shared list window: injuries, players leaving early,
// academic suspensions.

#include <gtest/gtest.h>

#include "platform/db/Database.h"
#include "support/CareerFixture.h"
#include "support/PlayerRowBuilder.h"
#include "views/NewsLists.h"

namespace {

// For LeavingSentence the GPA selects a group of three sentences, and consecutive ids give the
// three different ones. FirstNameWithSpace keeps the text up to and including the first space, and
// gives empty text when there is no space.
TEST(LeavingReasons, ByGradesRatingAndId) {
    struct Case {
        double gpa, overall;
        int id;
        const char* sentence;
    };
    const Case cases[] = {
        {1.8, 80, 301, "is simply sick of attending class."},
        {1.8, 80, 302, "is in danger of failing some core classes."},
        {1.8, 80, 300, "doesn't feel he'll ever graduate."},
        {2.0, 70.5, 301, "feels he's ready to contribute at the next level."},
        {2.0, 70.5, 302, "is looking for a bigger challenge than college."},
        {2.0, 71, 303, "was told by Scouts that he would be a lottery pick."},
        {3.1, 70, 301, "needs the money to support his family."},
        {3.1, 70, 302, "hired an agent in hopes of getting selected in the top 20."},
        {3.1, 70, 303, "is looking to capitalize off his recent national exposure."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LeavingSentence(c.gpa, c.overall, c.id), c.sentence) << c.gpa << " " << c.id;
    EXPECT_EQ(RecruitLeavingSentence("Exc", 1.0, 7),
              "was told by some GMs that he will be a lottery pick.");
    EXPECT_EQ(RecruitLeavingSentence("Good", 1.5, 7),
              "doesn't feel he has the grades to attend college.");
    EXPECT_EQ(RecruitLeavingSentence("Good", 1.5, 8),
              "doesn't want to worry about attending class.");
    EXPECT_EQ(RecruitLeavingSentence("exc", 2.5, 8),
              "feels he will be a first round pick if he leaves now.");
    EXPECT_EQ(FirstNameWithSpace("Ray Ortiz Jr"), "Ray ");
    EXPECT_EQ(FirstNameWithSpace("Madonna"), "");
}

struct Lists : ::testing::Test {
    CareerGame c;
    Game& game = *c.game;
    Database& db = c.db();
    // Health, NBAFlag and Suspended are reset on every player, so the lists show only the players
    // a test marks.
    void SetUp() override {
        db.Execute("UPDATE Player SET Health = 'Good', NBAFlag = 0, Suspended = 0");
    }
    std::string OtherConferenceSchool() {
        return db
            .Scalar(
                "SELECT SchoolName FROM Team WHERE Conference <> ? ORDER BY rowid "
                "LIMIT 1",
                {game.UserConference})
            .AsText();
    }
};

// InjuryList takes either a conference or "National". TimeInjured 10 is shown as "Out 2-3 months"
// and 0 as "Out one week". The user's conference list leaves out the other conference's injured
// player.
TEST_F(Lists, InjuriesOfALeagueOrTheNation) {
    const int own = PlayerRow(game.UserSchool).Name("Ray Ortiz").Insert(db);
    const int far = PlayerRow(OtherConferenceSchool()).Name("Al Bee").Insert(db);
    db.Execute("UPDATE Player SET Health = 'Torn ACL', TimeInjured = 10 WHERE Id = ?", {own});
    db.Execute("UPDATE Player SET Health = 'Sore Back', TimeInjured = 0 WHERE Id = ?", {far});
    SharedList list = InjuryList(game, game.UserConference);
    EXPECT_EQ(list.Kind, SharedListKind::Injuries);
    EXPECT_EQ(list.Caption, game.UserConference + " Injury List");
    EXPECT_EQ(list.Headers, (std::vector<std::string>{"", "Name", "Team", "Injury", "Time Out"}));
    ASSERT_EQ(list.Rows.size(), 1u);
    EXPECT_EQ(list.Rows[0],
              (std::vector<std::string>{std::to_string(own), "Ray Ortiz", game.UserSchool,
                                        "Torn ACL", "Out 2-3 months"}));
    EXPECT_EQ(list.Widths.back(), 2000);  // a short list
    list = InjuryList(game, "National");
    EXPECT_EQ(list.Caption, "National Injury List");
    ASSERT_EQ(list.Rows.size(), 2u);
    EXPECT_EQ(list.Rows[1][4], "Out one week");
    // Ten or more: the narrower column; and no cap on the number.
    db.Execute(
        "UPDATE Player SET Health = 'Flu', TimeInjured = 1 WHERE rowid IN (SELECT rowid "
        "FROM Player WHERE Health = 'Good' LIMIT 150)");
    list = InjuryList(game, "National");
    EXPECT_EQ(list.Rows.size(), 152u);
    EXPECT_EQ(list.Widths.back(), 1700);
}

// College players with NBAFlag are listed before recruits, except the senior, who is not listed.
// Each sentence is prefixed with the first name taken by FirstNameWithSpace.
TEST_F(Lists, PlayersLeavingCollegePlayersThenRecruits) {
    const int junior = PlayerRow(game.UserSchool)
                           .Name("Ray Ortiz")
                           .Year("Junior")
                           .Overall(75)
                           .Set("NBAFlag", 1)
                           .Set("GPA", 2.5)
                           .Insert(db);
    PlayerRow(game.UserSchool).Name("Old Man").Year("Senior").Set("NBAFlag", 1).Insert(db);
    const int recruit =
        PlayerRow("East").Name("Kid Fast").Year("Recruit").Set("NBAFlag", 1).Insert(db);
    // The Recruit row supplies the region, the type and the GPA that choose the recruit's
    // sentence. Type Exc with GPA 1 gives the lottery-pick text.
    db.Execute("INSERT INTO Recruit (Id, Region, RecruitType, GPA) VALUES (?, 'East', 'Exc', 1)",
               {recruit});
    const SharedList list = PlayersLeavingList(game);
    EXPECT_EQ(list.Kind, SharedListKind::PlayersLeaving);
    EXPECT_EQ(list.Caption, "Message from Marcus: Players Leaving Early");
    EXPECT_EQ(list.Height, 4630);
    ASSERT_EQ(list.Rows.size(), 2u);
    EXPECT_EQ(list.Rows[0][0], std::to_string(junior));
    EXPECT_EQ(list.Rows[0][2], "Junior");
    EXPECT_EQ(list.Rows[0][4], "Ray " + LeavingSentence(2.5, 75, junior));
    EXPECT_EQ(list.Rows[1], (std::vector<std::string>{
                                std::to_string(recruit), "Kid Fast", "Recruit", "East Region",
                                "Kid was told by some GMs that he will be a lottery pick."}));
}

// Only suspended players of the user's conference are listed. The reason sentence appears for the
// GPA 1.5 player and is empty for the one at 2.5.
TEST_F(Lists, SuspensionsOfThePlayersConference) {
    const int poor =
        PlayerRow(game.UserSchool).Name("Ray Ortiz").Set("Suspended", 1).Set("GPA", 1.5).Insert(db);
    PlayerRow(game.UserSchool).Name("Good Student").Set("Suspended", 1).Set("GPA", 2.5).Insert(db);
    PlayerRow(OtherConferenceSchool()).Name("Far Away").Set("Suspended", 1).Insert(db);
    const SharedList list = SuspensionsList(game);
    EXPECT_EQ(list.Caption, "Players Suspended in the " + game.UserConference + " League");
    ASSERT_EQ(list.Rows.size(), 2u);
    EXPECT_EQ(list.Rows[0][0], std::to_string(poor));
    EXPECT_EQ(list.Rows[0][4], "Ray is suspended for four weeks because of academics.");
    EXPECT_EQ(list.Rows[1][4], "");
    EXPECT_EQ(list.Widths.back(), 6300);
}

}  // namespace

/*
 * Checks the head scout's recruiting reports by comparing the newest inbox message word for word.
 * The sentence helpers are tested first at the edges of their thresholds. The fixture sets week 3,
 * opens a progress window and loads the class by Overall. List then gives a chosen name to one
 * recruit, sets his three wished schools to placeholder names and ranks him on the player's list.
 * Each test then changes prestige, types, wishes or rival decisions and calls one report.
 */
#include <gtest/gtest.h>

#include "platform/ui/Progress.h"
#include "recruiting/RecruitingWorld.h"
#include "recruiting/ScoutReports.h"

namespace {

// The values sit on each side of a threshold: ambition 76 and 75, home 51 and 50, with 50, 25 and
// 30 as further bands.
TEST(ScoutWords, NamesAndSentencesAtTheirEdges) {
    EXPECT_EQ(JoinNames({}), "");
    EXPECT_EQ(JoinNames({"A"}), "A");
    EXPECT_EQ(JoinNames({"A", "B"}), "A and B");
    EXPECT_EQ(JoinNames({"A", "B", "C"}), "A, B and C");
    EXPECT_EQ(AmbitionSentence(76),
              " is looking to join a team that is a contender for the national championship.");
    EXPECT_EQ(AmbitionSentence(75),
              " hopes to go to a school that will vie for the conference championship.");
    EXPECT_EQ(AmbitionSentence(50),
              " cares more about playing time than the prestige of the school.");
    EXPECT_EQ(AmbitionSentence(25),
              " wants to play as soon as possible, even that means joining a losing program.");
    EXPECT_EQ(HomeSentence(51), "wants to stay close to home.");
    EXPECT_EQ(HomeSentence(50), "would like to stay in the same region as his family.");
    EXPECT_EQ(HomeSentence(30), "does not feel that location of the school is an issue.");
}

// The player's list of made-up recruits with names the tests choose.
class ReportsTest : public ::testing::Test {
protected:
    void SetUp() override {
        t.g().CurrentWeek = 3;
        StartProgress(t.g(), ProgressWindow::Message, "Checking Recruit Interest", 30);
        cls = t.ClassByOverall();
    }
    // `i` is the recruit's place in the class by Overall, and `rank` becomes his RecruitNo on the
    // player's list.
    int List(int i, const std::string& name, int rank) {
        const int id = cls[static_cast<std::size_t>(i)];
        t.db().Execute("UPDATE Player SET Name = ? WHERE Id = ?", {name, id});
        t.db().Execute("UPDATE Recruit SET Team1 = 'X', Team2 = 'Y', Team3 = 'Z' WHERE Id = ?",
                       {id});
        t.db().Execute("INSERT INTO RecruitDecision (Team, PlayerID, RecruitNo) VALUES (?, ?, ?)",
                       {t.user(), id, rank});
        return id;
    }
    const InboxMessage& Last() { return t.g().Inbox.back(); }
    RecruitingCareer t;
    std::vector<int> cls;
};

TEST_F(ReportsTest, RumorsAboutACourtedRecruit) {
    const int id = List(0, "Marcus Bell", 1);
    // A PlayWinner of 80 picks the contender sentence. A Homesick of 40 picks the family-region
    // sentence, and the two rival decisions produce "Ash College and Birch State".
    t.db().Execute("UPDATE Player SET PlayWinner = 80, Homesick = 40 WHERE Id = ?", {id});
    t.db().Execute(
        "INSERT INTO RecruitDecision (Team, PlayerID) VALUES ('Ash College', ?), "
        "('Birch State', ?)",
        {id, id});
    // The argument is a RecruitNo: the report is about the listed recruit with that rank.
    ReportRecruitRumors(t.g(), 1);
    const std::string text =
        "Our Scouts have found out that recruit Marcus Bell has received some interest from other "
        "schools. Ash College and Birch State have contacted him already.\r\n\r\nWe have also "
        "learned that Marcus is looking to join a team that is a contender for the national "
        "championship. Finally, he would like to stay in the same region as his family.";
    EXPECT_EQ(Last().From, "Head Scout");
    EXPECT_EQ(Last().Subject, "Recruit Marcus Bell");
    EXPECT_EQ(Last().Text, text);
    // The same text must also be stored in Messages for the current week.
    EXPECT_EQ(t.Text("SELECT Message FROM Messages WHERE Type = 'Recruits' AND Week = 3"), text);

    t.db().Execute("DELETE FROM RecruitDecision WHERE Team = 'Birch State'");
    // With one rival left, the sentence switches to the singular "has".
    ReportRecruitRumors(t.g(), 1);
    EXPECT_NE(Last().Text.find(" Ash College has contacted him already."), std::string::npos);
}

TEST_F(ReportsTest, RumorsWithNobodyElseAndPastTheListsEnd) {
    List(0, "Dee Ortiz", 2);
    List(1, "Sam Kerr", 1);
    // Rank 2 is Dee, not the first recruit listed. A rank with no recruit, as in the call after
    // this one, posts nothing.
    ReportRecruitRumors(t.g(), 2);
    EXPECT_EQ(Last().Text,
              "Our Scouts have found that there is little interest in recruit Dee Ortiz. There is "
              "a good chance Dee will sign with us.");
    const std::size_t before = t.g().Inbox.size();
    ReportRecruitRumors(t.g(), 3);
    EXPECT_EQ(t.g().Inbox.size(), before);
}

TEST_F(ReportsTest, InterestRoundsThePrestigeAndLeavesOutTheBarred) {
    const int exc = List(0, "Ann Exc", 1);
    const int good = List(1, "Ben Good", 2);
    const int avg = List(2, "Cal Avg", 3);
    const int nba = List(3, "Dan Nba", 4);
    const int juco = List(4, "Eli Juco", 5);
    // The NBA-bound recruit (InEligible 1) must be left out. The junior-college recruit,
    // ineligible only for a given year, is still named.
    t.db().Execute("UPDATE Recruit SET RecruitType = 'Exc' WHERE Id IN (?, ?)", {exc, juco});
    t.db().Execute("UPDATE Recruit SET RecruitType = 'Good' WHERE Id = ?", {good});
    t.db().Execute("UPDATE Recruit SET RecruitType = 'Average' WHERE Id = ?", {avg});
    t.db().Execute("UPDATE Recruit SET InEligible = 1 WHERE Id = ?", {nba});
    t.db().Execute("UPDATE Recruit SET InEligible = 2005 WHERE Id = ?", {juco});
    t.db().Execute("UPDATE Player SET PlayerYear = 'JCRecruit' WHERE Id = ?", {juco});
    // At 59.6 all four remaining recruits count as a fit, while at 44.4 below only the Average one
    // does.
    t.db().Execute("UPDATE Team SET Prestige = 59.6 WHERE SchoolName = ?", {t.user()});
    ReportRecruitInterest(t.g());
    const std::string& s = t.user();
    EXPECT_EQ(Last().Subject, "Recruit Interest");
    EXPECT_EQ(Last().Text,
              "Ann Exc, Ben Good, Cal Avg and Eli Juco feel that " + s + " could be a good fit.");

    t.db().Execute("UPDATE Team SET Prestige = 44.4 WHERE SchoolName = ?", {s});
    ReportRecruitInterest(t.g());
    EXPECT_EQ(Last().Text, "Cal Avg feels that " + s +
                               " could be a good fit.\r\n\r\nAnn Exc, "
                               "Ben Good and Eli Juco have little interest in attending " +
                               s + ".");

    // Naming the player's school as a wish makes the Exc recruit a fit despite the low prestige.
    t.db().Execute("UPDATE Recruit SET Team3 = ? WHERE Id = ?", {s, exc});
    t.db().Execute("DELETE FROM RecruitDecision WHERE PlayerID IN (?, ?, ?)", {avg, good, juco});
    ReportRecruitInterest(t.g());
    EXPECT_EQ(Last().Text, "Ann Exc feels that " + s + " could be a good fit.");

    t.db().Execute("DELETE FROM RecruitDecision WHERE Team = ?", {s});
    ReportRecruitInterest(t.g());
    EXPECT_EQ(Last().Text, "") << "posted though it says nothing";
    // The decision has no RecruitNo, yet the recruit is still reported.
    t.db().Execute("INSERT INTO RecruitDecision (Team, PlayerID) VALUES (?, ?)", {s, good});
    ReportRecruitInterest(t.g());
    EXPECT_EQ(Last().Text, "Ben Good has little interest in attending " + s + ".");
}

TEST_F(ReportsTest, DiamondOrLittleInterest) {
    const std::string& s = t.user();
    // No recruit wishes for the player, which gives the little-interest message.
    t.db().Execute("UPDATE Recruit SET Team1 = 'X', Team2 = 'X', Team3 = 'X'");
    FindDiamondInTheRough(t.g());
    EXPECT_EQ(Last().Subject, "Little Interest");
    EXPECT_EQ(
        Last().Text,
        "I have information from our staff that all of the recruits that are interested in "
        "attending " +
            s +
            " are being persued by atleast one school, with many having "
            "multiple schools interested in them. It looks more and more like this recruiting "
            "season is going to be a tough one.");

    // The best two wish for the player; the best is already on his list.
    const int listed = cls[0], diamond = cls[1];
    // Both recruits wish for the player. The best one is already listed, so the second is named.
    // Position 5 is shown as C with his region.
    t.db().Execute("UPDATE Recruit SET Team2 = ? WHERE Id IN (?, ?)", {s, listed, diamond});
    t.db().Execute("INSERT INTO RecruitDecision (Team, PlayerID) VALUES (?, ?)", {s, listed});
    t.db().Execute("UPDATE Player SET Name = 'Jo Diaz', PlayerPosition = 5 WHERE Id = ?",
                   {diamond});
    t.db().Execute("UPDATE Recruit SET Region = 'Midwest' WHERE Id = ?", {diamond});
    FindDiamondInTheRough(t.g());
    EXPECT_EQ(Last().Subject, "Diamond in the Rough");
    EXPECT_EQ(Last().Text,
              "After reviewing game tapes on some potential recruits, the staff and myself feel "
              "that Jo Diaz might be a diamond in the rough. He has received little interest from "
              "other teams and might even be available as a walkon. You can find him as a C "
              "in the Midwest Region.");
    EXPECT_EQ(t.Int("SELECT count(*) FROM Messages WHERE Type = 'Recruits'"), 2);
}

}  // namespace

/*
 * Tests the player's own recruiting actions against a RecruitingCareer database: adding and
 * removing recruits, weekly bids and their per-recruit, per-week and per-season caps, clearing a
 * decision, scholarship offers and ranking. The ActionsTest fixture gives the user four listed
 * recruits, 100 points, two scholarships and week 3. Each call's result code and last UI message
 * are checked together with the rows it wrote. Yes/no questions are answered from t.ui.answers in
 * order. BidRefusals runs every refusal case through one body that also proves nothing was
 * written.
 */
#include <gtest/gtest.h>

#include "recruiting/PlayerRecruiting.h"
#include "recruiting/RecruitingWorld.h"

namespace {

// The player with four recruits listed, 100 points and two scholarships, in week 3.
class ActionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        cls = t.ClassByOverall();
        for (int i = 0; i < 4; ++i)
            t.db().Execute("INSERT INTO RecruitDecision (Team, PlayerID) VALUES (?, ?)",
                           {t.user(), cls[static_cast<std::size_t>(i)]});
        // TeamRecruit is recreated so the season counters start from the table defaults and
        // PointsAvail is exactly 100.
        t.db().Execute("DELETE FROM TeamRecruit WHERE Team = ?", {t.user()});
        t.db().Execute("INSERT INTO TeamRecruit (Team, PointsAvail) VALUES (?, 100)", {t.user()});
        t.db().Execute("UPDATE Team SET Scholarships = 2 WHERE SchoolName = ?", {t.user()});
        t.g().CurrentWeek = 3;
    }
    int R(int i) { return cls[static_cast<std::size_t>(i)]; }
    // Returns an empty string when no message was shown, so a test can compare text without
    // checking the size first.
    std::string Last() { return t.ui.messages.empty() ? "" : t.ui.messages.back().text; }
    int Points() { return t.Int("SELECT PointsAvail FROM TeamRecruit WHERE Team = ?", {t.user()}); }
    // c is pasted into the SELECT, so it can be a column or a boolean expression that yields 1 or
    // 0 for the recruit's row.
    int Column(const char* c, int id) {
        return t.Int(
            std::string("SELECT ") + c + " FROM RecruitDecision WHERE Team = ? AND PlayerID = ?",
            {t.user(), id});
    }
    // Resets only the weekly state (WeekDecision, WeekBid and PointsAvail) for every team.
    // Per-recruit counters such as Visit and season totals such as Visits carry over, which is
    // what lets the season-cap test reach its limits.
    void NewWeek() {
        t.db().Execute("UPDATE RecruitDecision SET WeekDecision = 'none', WeekBid = 0");
        t.db().Execute("UPDATE TeamRecruit SET PointsAvail = 100");
    }
    RecruitingCareer t;
    std::vector<int> cls;
};

TEST_F(ActionsTest, AddingRefusesADuplicateAndASixth) {
    // R(0) is already listed from SetUp. The name argument only goes into the message text.
    EXPECT_EQ(AddRecruitToList(t.g(), R(0), "Al Duff"), AddRecruitResult::AlreadyListed);
    EXPECT_EQ(Last(),
              "Al Duff has already been added to your list of recruits. Please choose another "
              "recruit.");
    EXPECT_EQ(AddRecruitToList(t.g(), R(4), "Bo Hart"), AddRecruitResult::Added);
    EXPECT_EQ(Last(), "Bo Hart has been added to your list of recruits.");
    EXPECT_EQ(t.ui.messages.back().title, "Korvane");
    // A freshly added row starts with no decision, no points and rank 0.
    EXPECT_EQ(Column("WeekDecision = 'none' AND RecruitPoints = 0 AND RecruitNo = 0", R(4)), 1);
    // Bo Hart made five, so a sixth is refused.
    EXPECT_EQ(AddRecruitToList(t.g(), R(5), "Cy Moss"), AddRecruitResult::ListFull);
    EXPECT_EQ(Last(),
              "You have already chosen the maximum of five recruits this season. You may not "
              "chose another.");
    // A duplicate is told as one even when the list is full.
    EXPECT_EQ(AddRecruitToList(t.g(), R(1), "Al Duff"), AddRecruitResult::AlreadyListed);
    // None of the refused adds wrote a row: four from SetUp plus Bo Hart.
    EXPECT_EQ(t.Int("SELECT count(*) FROM RecruitDecision WHERE Team = ?", {t.user()}), 5);
}

TEST_F(ActionsTest, RecruitPlayerAsksFirstAndAddsOnlyByAWholeId) {
    auto listed = [&] {
        return t.Int("SELECT count(*) FROM RecruitDecision WHERE Team = ?", {t.user()});
    };
    const std::size_t asked = t.ui.questions.size();
    // Answers are used one per question: no to the first, yes to the empty one, yes to the last.
    t.ui.answers = {false, true, true};
    AskToAddRecruit(t.g(), std::to_string(R(4)), "Bo Hart");
    EXPECT_EQ(t.ui.questions.back().text, "Do you wish to add Bo Hart to your list of recruits?");
    EXPECT_EQ(listed(), 4);
    // No row chosen: the question is still asked, nobody is added.
    AskToAddRecruit(t.g(), "", "");
    EXPECT_EQ(t.ui.questions.back().text, "Do you wish to add  to your list of recruits?");
    EXPECT_EQ(listed(), 4);
    AskToAddRecruit(t.g(), std::to_string(R(4)), "Bo Hart");
    EXPECT_EQ(listed(), 5);
    EXPECT_EQ(Last(), "Bo Hart has been added to your list of recruits.");
    // Each call asked exactly once, including the call with an empty id.
    EXPECT_EQ(t.ui.questions.size(), asked + 3);
}

struct Refusal {
    const char* setup;  // SQL run first, ? = the school
    const char* action;
    BidResult result;
    const char* text;
};
// Combines the fixture's state with one Refusal per instance.
class BidRefusals : public ActionsTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(BidRefusals, TellTheExactTextAndWriteNothing) {
    const Refusal c = GetParam();
    // Every setup binds the school and R(0). The TeamRecruit setups use "AND ? > 0" only to take
    // that second parameter, and it holds for a positive id.
    if (*c.setup) t.db().Execute(c.setup, {t.user(), R(0)});
    // total_changes() counts rows changed on the connection so far, so an unchanged count after
    // the bid shows the refusal wrote nothing.
    const int before = t.Int("SELECT total_changes()");
    const int points = Points();
    EXPECT_EQ(MakeRecruitBid(t.g(), c.action, R(0), 10), c.result);
    EXPECT_EQ(Last(), c.text);
    EXPECT_EQ(t.Int("SELECT total_changes()"), before);
    EXPECT_EQ(Points(), points);
}

constexpr const char* kOnThis =
    "UPDATE RecruitDecision SET WeekDecision = 'Call' WHERE Team = ? AND PlayerID = ?";
// The first four cases refuse on R(0)'s own row: this week's decision, one campus visit, two home
// visits or three assistant visits per recruit. The next three fill the weekly slot through the
// other three listed recruits. The last three exhaust season totals or points (9 left against a
// bid of 10).
INSTANTIATE_TEST_SUITE_P(
    Texts, BidRefusals,
    ::testing::Values(
        Refusal{kOnThis, "Call", BidResult::AlreadyDecided,
                "You have already made your decision on this recruit this week."},
        Refusal{"UPDATE RecruitDecision SET CampusVisit = 1 WHERE Team = ? AND PlayerID = ?",
                "CampusVisit", BidResult::CampusVisitUsed,
                "You have already setup a campus visit for this recruit."},
        Refusal{"UPDATE RecruitDecision SET Visit = 2 WHERE Team = ? AND PlayerID = ?", "Visit",
                BidResult::HomeVisitsUsed,
                "You have already used the allotted number of home visits for this recruit."},
        Refusal{"UPDATE RecruitDecision SET Assistant = 3 WHERE Team = ? AND PlayerID = ?",
                "Assistant", BidResult::AssistantVisitsUsed,
                "You have already used the allotted number of visits by an assistant coach for "
                "this recruit."},
        Refusal{
            "UPDATE RecruitDecision SET WeekDecision = 'Visit' WHERE Team = ? AND PlayerID <> ?",
            "Visit", BidResult::WeeklyHomeVisitTaken,
            "You have already made the decision to use your allotted number of Player Visits "
            "this week. Make another selection."},
        Refusal{"UPDATE RecruitDecision SET WeekDecision = 'CampusVisit' WHERE Team = ? AND "
                "PlayerID <> ?",
                "CampusVisit", BidResult::WeeklyCampusVisitTaken,
                "You have already made the decision to use your allotted number of Campus Visits "
                "this week. Make another selection."},
        Refusal{"UPDATE RecruitDecision SET WeekDecision = 'Assistant' WHERE Team = ? AND "
                "PlayerID <> ?",
                "Assistant", BidResult::WeeklyAssistantsTaken,
                "You have already made the decision to use your allotted number of Assistant "
                "Coach Visits this week. Make another selection."},
        Refusal{"UPDATE TeamRecruit SET CampusVisits = 2 WHERE Team = ? AND ? > 0", "CampusVisit",
                BidResult::SeasonCampusVisitsUsed,
                "You have already used all your campus visits for this recruiting season."},
        Refusal{"UPDATE TeamRecruit SET Visits = 4 WHERE Team = ? AND ? > 0", "Visit",
                BidResult::SeasonHomeVisitsUsed,
                "You have already used all your head coach visits for this recruiting season."},
        Refusal{"UPDATE TeamRecruit SET PointsAvail = 9 WHERE Team = ? AND ? > 0", "Call",
                BidResult::NotEnoughPoints,
                "You don't have enough recruiting points left to make that bid."}));

TEST_F(ActionsTest, ABidWritesTheRowAndTheTotals) {
    // A visit bid of 30 raises the recruit's Visit count and the season Visits total, records 30
    // as both RecruitPoints and WeekBid, and takes 30 from 100.
    EXPECT_EQ(MakeRecruitBid(t.g(), "Visit", R(1), 30), BidResult::Made);
    EXPECT_EQ(Column("Visit", R(1)), 1);
    EXPECT_EQ(Column("RecruitPoints", R(1)), 30);
    EXPECT_EQ(Column("WeekBid", R(1)), 30);
    EXPECT_EQ(t.Text("SELECT WeekDecision FROM RecruitDecision WHERE PlayerID = ?", {R(1)}),
              "Visit");
    EXPECT_EQ(t.Int("SELECT Visits FROM TeamRecruit WHERE Team = ?", {t.user()}), 1);
    EXPECT_EQ(Points(), 70);
    // A successful bid shows no message.
    EXPECT_TRUE(t.ui.messages.empty());
}

TEST_F(ActionsTest, TwoAssistantsAWeekOneVisitOneCampusVisit) {
    EXPECT_EQ(MakeRecruitBid(t.g(), "Assistant", R(0), 0), BidResult::Made);
    EXPECT_EQ(MakeRecruitBid(t.g(), "Assistant", R(1), 0), BidResult::Made);
    // The weekly assistant limit is two, so the third is refused. The same recruit can still take
    // a home visit, and a campus visit goes to another recruit.
    EXPECT_EQ(MakeRecruitBid(t.g(), "Assistant", R(2), 0), BidResult::WeeklyAssistantsTaken);
    EXPECT_EQ(MakeRecruitBid(t.g(), "Visit", R(2), 0), BidResult::Made);
    EXPECT_EQ(MakeRecruitBid(t.g(), "CampusVisit", R(3), 0), BidResult::Made);
    EXPECT_EQ(Points(), 100) << "a bid of 0 points is an action all the same";
    EXPECT_EQ(t.Int("SELECT Assistants FROM TeamRecruit WHERE Team = ?", {t.user()}), 2);
}

TEST_F(ActionsTest, SeasonCapsOfTwoScholarships) {
    // Four home visits and two campus visits over the season, each recruit at most
    // twice and once.
    int visits = 0, campus = 0;
    // Home visits go to R0, R1, R2, R0, R1, R2, so no recruit passes two; the season cap of four
    // stops weeks 4 and 5. Campus visits go to R1, R2, R3, R0, R1, R2, and only the first two pass
    // the season cap of two.
    for (int week = 0; week < 6; ++week) {
        NewWeek();
        if (MakeRecruitBid(t.g(), "Visit", R(week % 3), 0) == BidResult::Made) ++visits;
        if (MakeRecruitBid(t.g(), "CampusVisit", R((week + 1) % 4), 0) == BidResult::Made) ++campus;
    }
    EXPECT_EQ(visits, 4);
    EXPECT_EQ(campus, 2);
    NewWeek();
    // Season home visits are already spent, yet the per-recruit refusal is the one reported, so
    // that check comes first.
    t.db().Execute("UPDATE RecruitDecision SET Visit = 2 WHERE PlayerID = ?", {R(3)});
    EXPECT_EQ(MakeRecruitBid(t.g(), "Visit", R(3), 0), BidResult::HomeVisitsUsed);
}

TEST_F(ActionsTest, NoScholarshipNoVisits) {
    // With no scholarships both kinds of visit fail on their season checks, while a call still
    // goes through.
    t.db().Execute("UPDATE Team SET Scholarships = 0 WHERE SchoolName = ?", {t.user()});
    EXPECT_EQ(MakeRecruitBid(t.g(), "Visit", R(0), 0), BidResult::SeasonHomeVisitsUsed);
    EXPECT_EQ(MakeRecruitBid(t.g(), "CampusVisit", R(0), 0), BidResult::SeasonCampusVisitsUsed);
    EXPECT_EQ(MakeRecruitBid(t.g(), "Call", R(0), 0), BidResult::Made);
}

TEST_F(ActionsTest, AllThePointsAndNotOneMore) {
    // 101 exceeds the 100 available. Exactly 100 is allowed and leaves 0.
    EXPECT_EQ(MakeRecruitBid(t.g(), "Call", R(0), 101), BidResult::NotEnoughPoints);
    EXPECT_EQ(MakeRecruitBid(t.g(), "Call", R(0), 100), BidResult::Made);
    EXPECT_EQ(Points(), 0);
    EXPECT_EQ(MakeRecruitBid(t.g(), "Call", cls[30], 0), BidResult::NotEnoughPoints)
        << "a recruit not on the list";
}

TEST_F(ActionsTest, ClearingGivesThePointsBackAndAllowsAnotherAction) {
    ASSERT_EQ(MakeRecruitBid(t.g(), "Assistant", R(0), 20), BidResult::Made);
    // One decision per recruit per week, whatever the action.
    EXPECT_EQ(MakeRecruitBid(t.g(), "Call", R(0), 5), BidResult::AlreadyDecided);
    // Clearing undoes the whole bid: the 20 points come back, and the recruit's Assistant count,
    // RecruitPoints, WeekBid and the season Assistants total all return to 0.
    EXPECT_EQ(ClearRecruitDecision(t.g(), R(0)), ClearResult::Cleared);
    EXPECT_EQ(Points(), 100);
    EXPECT_EQ(Column("Assistant", R(0)), 0);
    EXPECT_EQ(Column("RecruitPoints", R(0)), 0);
    EXPECT_EQ(Column("WeekBid", R(0)), 0);
    EXPECT_EQ(t.Int("SELECT Assistants FROM TeamRecruit WHERE Team = ?", {t.user()}), 0);
    // The second clear finds nothing to undo, and the recruit is then free for a new action.
    EXPECT_EQ(ClearRecruitDecision(t.g(), R(0)), ClearResult::NoDecision);
    EXPECT_EQ(MakeRecruitBid(t.g(), "Call", R(0), 5), BidResult::Made);
}

TEST_F(ActionsTest, RemovingRefundsNothing) {
    ASSERT_EQ(MakeRecruitBid(t.g(), "Visit", R(0), 30), BidResult::Made);
    // Removal deletes the row but keeps the 30 points spent and the season visit used.
    EXPECT_EQ(RemoveRecruitFromList(t.g(), R(0)), RemoveResult::Removed);
    EXPECT_EQ(Points(), 70);
    EXPECT_EQ(t.Int("SELECT Visits FROM TeamRecruit WHERE Team = ?", {t.user()}), 1);
    // Removing again finds no row.
    EXPECT_EQ(RemoveRecruitFromList(t.g(), R(0)), RemoveResult::NotListed);
}

TEST_F(ActionsTest, OfferLimitBeforeWeekThreeComesFromTheRoster) {
    const std::string& me = t.user();
    // Two seniors (one redshirting) among fourteen players: 2 + 13 - 14 = 1.
    t.db().Execute("UPDATE Player SET PlayerYear = 'Junior', Redshirt = 0 WHERE Team = ?", {me});
    while (t.Int("SELECT count(*) FROM Player WHERE Team = ?", {me}) < 14)
        t.db().Execute(
            "INSERT INTO Player (Id, Team, PlayerYear) VALUES ((SELECT max(Id) + 1 FROM "
            "Player), ?, 'Junior')",
            {me});
    while (t.Int("SELECT count(*) FROM Player WHERE Team = ?", {me}) > 14)
        t.db().Execute("DELETE FROM Player WHERE Id = (SELECT max(Id) FROM Player WHERE Team = ?)",
                       {me});
    // Two of the fourteen become seniors and the first one redshirts. The result of 1 shows the
    // offer limit counts the redshirting senior too.
    const std::vector<int> two = t.Ints("SELECT Id FROM Player WHERE Team = ? LIMIT 2", {me});
    t.db().Execute("UPDATE Player SET PlayerYear = 'Senior' WHERE Id IN (?, ?)", {two[0], two[1]});
    t.db().Execute("UPDATE Player SET Redshirt = 1 WHERE Id = ?", {two[0]});
    // Week 2 uses the roster formula. Week 3 returns the Scholarships value of 2.
    t.g().CurrentWeek = 2;
    EXPECT_EQ(OfferableScholarships(t.g()), 1);
    EXPECT_EQ(OfferScholarship(t.g(), R(0)), OfferResult::Offered);
    // The one allowed offer is already used, so the second is refused with the message below.
    EXPECT_EQ(OfferScholarship(t.g(), R(1)), OfferResult::NoScholarshipsLeft);
    EXPECT_EQ(Last(),
              "You have already used your allotted number of scholarships. You cannot offer any "
              "more this season.");
    t.g().CurrentWeek = 3;
    // With a limit of 2 in week 3, one more offer fits beside R(0)'s.
    EXPECT_EQ(OfferableScholarships(t.g()), 2);
    EXPECT_EQ(OfferScholarship(t.g(), R(1)), OfferResult::Offered);
    EXPECT_EQ(OfferScholarship(t.g(), R(2)), OfferResult::NoScholarshipsLeft);
    // Rescinding frees a place for R(2), and the Scholarship sum confirms two offers stand (R(0)
    // and R(2)).
    EXPECT_EQ(RescindScholarship(t.g(), R(1)), RescindResult::Rescinded);
    EXPECT_EQ(OfferScholarship(t.g(), R(2)), OfferResult::Offered);
    EXPECT_EQ(t.Int("SELECT sum(Scholarship) FROM RecruitDecision WHERE Team = ?", {me}), 2);

    // Thirteen players besides the seniors: none to offer in week 2.
    t.db().Execute(
        "INSERT INTO Player (Id, Team, PlayerYear) VALUES ((SELECT max(Id) + 1 FROM "
        "Player), ?, 'Junior')",
        {me});
    t.g().CurrentWeek = 2;
    EXPECT_EQ(OfferableScholarships(t.g()), 0);
}

TEST_F(ActionsTest, RanksMustBeOneToNEachOnce) {
    // Two players on rank 1 is refused, and so is every player on rank 2.
    EXPECT_EQ(SetRecruitRanks(t.g(), {{R(0), 1}, {R(1), 1}, {R(2), 3}}),
              RankResult::RanksNotDistinct);
    EXPECT_EQ(Last(), "Please use a different ranking for each player.");
    EXPECT_EQ(SetRecruitRanks(t.g(), {{R(0), 2}, {R(1), 2}, {R(2), 2}}),
              RankResult::RanksNotDistinct);
    // A refused ranking writes nothing: every RecruitNo is still 0.
    EXPECT_EQ(t.Int("SELECT max(RecruitNo) FROM RecruitDecision WHERE Team = ?", {t.user()}), 0);
    // Ranks 3, 1, 2 for three of the four listed are accepted and R(3) stays unranked, so reading
    // by RecruitNo gives R(1), R(2), R(0).
    EXPECT_EQ(SetRecruitRanks(t.g(), {{R(0), 3}, {R(1), 1}, {R(2), 2}}), RankResult::Ranked);
    EXPECT_EQ(t.Ints("SELECT PlayerID FROM RecruitDecision WHERE Team = ? AND RecruitNo > 0 "
                     "ORDER BY RecruitNo",
                     {t.user()}),
              (std::vector<int>{R(1), R(2), R(0)}));
}

}  // namespace

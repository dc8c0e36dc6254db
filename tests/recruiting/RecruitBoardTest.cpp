/*
 * Tests the recruiting board the player works from. BuildRecruitBoard turns the user's
 * RecruitDecision rows into captioned rows of text cells, with colours, column widths,
 * scholarship-slot pictures and command flags that change with the week. The rules behind it (row
 * colour, slot pictures, actions per period, bid choices and cell-id parsing) are tested directly
 * in BoardRules. The Board* commands ask a yes/no question, answered from t.ui.answers in order,
 * before acting, and BoardFinish decides whether the board may close.
 */
#include <gtest/gtest.h>

#include "recruiting/RecruitBoard.h"
#include "recruiting/RecruitingWorld.h"

namespace {

// The player with three recruits listed (the first a junior-college recruit who is
// ineligible, the second declared for the NBA), 100 points and two scholarships.
class BoardTest : public ::testing::Test {
protected:
    // R(0) is also the only listed recruit with a RecruitNo, which the row-order check relies on.
    void SetUp() override {
        cls = t.ClassByOverall();
        for (int i = 0; i < 3; ++i) List(R(i));
        t.db().Execute("UPDATE Player SET PlayerYear = 'JCRecruit' WHERE Id = ?", {R(0)});
        t.db().Execute("UPDATE Recruit SET InEligible = 2099 WHERE Id = ?", {R(0)});
        t.db().Execute("UPDATE Player SET NBAFlag = 1 WHERE Id = ?", {R(1)});
        t.db().Execute("UPDATE RecruitDecision SET TopBid = 44 WHERE PlayerID = ?", {R(2)});
        t.db().Execute("UPDATE RecruitDecision SET RecruitNo = 1 WHERE PlayerID = ?", {R(0)});
        t.db().Execute("DELETE FROM TeamRecruit WHERE Team = ?", {t.user()});
        t.db().Execute("INSERT INTO TeamRecruit (Team, PointsAvail) VALUES (?, 100)", {t.user()});
        t.db().Execute("UPDATE Team SET Scholarships = 2 WHERE SchoolName = ?", {t.user()});
        t.g().CurrentWeek = 3;
    }
    void List(int id) {
        t.db().Execute("INSERT INTO RecruitDecision (Team, PlayerID) VALUES (?, ?)",
                       {t.user(), id});
    }
    int R(int i) { return cls[static_cast<std::size_t>(i)]; }
    // Looks a row up by player id, because row order depends on ranking. Throwing makes a missing
    // row fail the test.
    const RecruitBoardRow& Row(const RecruitBoard& b, int id) {
        for (const auto& r : b.rows)
            if (r.playerId == id) return r;
        throw std::runtime_error("no row");
    }
    RecruitingCareer t;
    std::vector<int> cls;
};

TEST_F(BoardTest, ShowsTheListUnrankedFirstWithItsCells) {
    const RecruitBoard b = BuildRecruitBoard(t.g());
    EXPECT_EQ(b.caption, t.user() + "'s Recruits");
    EXPECT_EQ(b.team, t.user());
    ASSERT_EQ(b.rows.size(), 3u);
    EXPECT_EQ(b.rows.back().playerId, R(0));  // the only ranked one comes last
    const auto& c = Row(b, R(2)).cells;
    EXPECT_EQ(c[kBoardIdCol], std::to_string(R(2)));
    EXPECT_EQ(c[kBoardNameCol], t.Text("SELECT AbbrName FROM Player WHERE Id = ?", {R(2)}));
    EXPECT_EQ(c[kBoardDecisionCol], "none");
    EXPECT_EQ(c[10], "0");
    EXPECT_EQ(c[kBoardRankCol], "0");
    EXPECT_EQ(b.points, "100");
    EXPECT_EQ(b.headers[9], "Top Bid");
    // With a non-empty list in week 3, every command is enabled.
    EXPECT_TRUE(b.clearEnabled && b.orderEnabled && b.removeEnabled && b.offerEnabled &&
                b.rescindEnabled && b.recruitOpen);
    EXPECT_FALSE(b.failedStep);
}

TEST_F(BoardTest, FollowsTheWeek) {
    t.db().Execute("UPDATE RecruitDecision SET Scholarship = 1 WHERE PlayerID = ?", {R(2)});
    struct Case {
        int week;
        const char* topBidOfR2;
        const char* points;
        bool offers;
        int pointsWidth, topBidWidth;
    };
    // In the sampled weeks, Top Bid reads NA in weeks 3 and 6 and shows 44 from week 7. Points
    // read 0 from week 14, and offers and rescinds are closed by week 16. By week 21 the points
    // column is hidden and its 800 goes to Top Bid (800 + 1000 = 1800).
    const Case cases[] = {
        {3, "NA", "100", true, 800, 1000}, {6, "NA", "100", true, 800, 1000},
        {7, "44", "100", true, 800, 1000}, {13, "44", "100", true, 800, 1000},
        {14, "44", "0", true, 800, 1000},  {15, "44", "0", true, 800, 1000},
        {16, "44", "0", false, 800, 1000}, {21, "44", "0", false, 0, 1800},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.week);
        t.g().CurrentWeek = k.week;
        const RecruitBoard b = BuildRecruitBoard(t.g());
        EXPECT_EQ(Row(b, R(2)).cells[9], k.topBidOfR2);
        EXPECT_EQ(b.points, k.points);
        EXPECT_EQ(b.offerEnabled, k.offers);
        EXPECT_EQ(b.rescindEnabled, k.offers);
        EXPECT_EQ(b.widths[8], k.pointsWidth);
        EXPECT_EQ(b.widths[9], k.topBidWidth);
        // Two available, one offered: the first dark, the second bright.
        EXPECT_EQ(b.scholarshipSlots[0], SlotPicture::Dark);
        EXPECT_EQ(b.scholarshipSlots[1], SlotPicture::Bright);
        EXPECT_EQ(b.scholarshipSlots[2], SlotPicture::Empty);
    }
}

TEST_F(BoardTest, ShowsTheChoiceAndRenamesItsColumnFromWeek18) {
    t.db().Execute("UPDATE Recruit SET TeamChoice = 'Some School' WHERE Id = ?", {R(2)});
    t.g().CurrentWeek = 17;
    RecruitBoard b = BuildRecruitBoard(t.g());
    // With a TeamChoice set, cell 9 already shows the school in week 17, while the header changes
    // to Choice only in week 18.
    EXPECT_EQ(Row(b, R(2)).cells[9], "Some School");
    EXPECT_EQ(b.headers[9], "Top Bid");
    t.g().CurrentWeek = 18;
    b = BuildRecruitBoard(t.g());
    EXPECT_EQ(b.headers[9], "Choice");
    EXPECT_EQ(Row(b, R(1)).cells[9], "0");  // TopBid not set
}

TEST_F(BoardTest, ColoursRowsAndCountsTheRosterInTheFirstWeeks) {
    RecruitBoard b = BuildRecruitBoard(t.g());
    EXPECT_EQ(Row(b, R(0)).colour, RecruitColour::Green);  // junior college beats ineligible
    EXPECT_EQ(Row(b, R(1)).colour, RecruitColour::Blue);
    EXPECT_EQ(Row(b, R(2)).colour, RecruitColour::Black);

    // A roster of 13 with three seniors, one of them redshirting: two scholarships
    // (the offer rule would count three).
    t.db().Execute("UPDATE Player SET PlayerYear = 'Junior', Redshirt = 0 WHERE Team = ?",
                   {t.user()});
    const std::vector<int> roster =
        t.Ints("SELECT Id FROM Player WHERE Team = ? ORDER BY Id", {t.user()});
    ASSERT_GE(roster.size(), 3u);
    const int size = static_cast<int>(roster.size());
    for (int i = 0; i < 3; ++i)
        t.db().Execute("UPDATE Player SET PlayerYear = 'Senior', Redshirt = ? WHERE Id = ?",
                       {i == 0 ? 1 : 0, roster[static_cast<std::size_t>(i)]});
    // Week 2 switches the slots to the roster count and drops the NBA colour.
    t.g().CurrentWeek = 2;
    b = BuildRecruitBoard(t.g());
    EXPECT_EQ(Row(b, R(1)).colour, RecruitColour::Black);  // no blue in weeks 1 and 2
    EXPECT_EQ(Row(b, R(0)).colour, RecruitColour::Green);
    // Two non-redshirting seniors plus 13 minus the roster size, capped at 5, so a roster of 13
    // gives 2. No offers exist, so every available slot is Bright.
    const int available = std::min(5, 2 + 13 - size);
    for (int i = 0; i < kScholarshipSlots; ++i)
        EXPECT_EQ(b.scholarshipSlots[i], i < available ? SlotPicture::Bright : SlotPicture::Empty)
            << i;
}

TEST_F(BoardTest, AnEmptyListClosesTheCommands) {
    t.db().Execute("DELETE FROM RecruitDecision WHERE Team = ?", {t.user()});
    const RecruitBoard b = BuildRecruitBoard(t.g());
    // An empty list disables every command.
    EXPECT_TRUE(b.rows.empty());
    EXPECT_FALSE(b.clearEnabled || b.orderEnabled || b.removeEnabled || b.offerEnabled ||
                 b.rescindEnabled || b.recruitOpen);
}

TEST_F(BoardTest, AFailedRefreshTellsItsStep) {
    // Dropping the table makes the refresh fail, so failedStep and a single message both report
    // step 4.
    t.db().Execute("DROP TABLE RecruitDecision");
    const RecruitBoard b = BuildRecruitBoard(t.g());
    EXPECT_EQ(b.failedStep, 4);
    ASSERT_EQ(t.ui.messages.size(), 1u);
    EXPECT_EQ(t.ui.messages[0].text, "Error occured in UpdateTeamRecruit, the error code is 4");
}

TEST(BoardRules, ColourTable) {
    struct Case {
        int week;
        bool nba, jc;
        int inEligible;
        RecruitColour colour;
    };
    // From week 3 the order is NBA (Blue), then junior college (Green), then a non-zero InEligible
    // (Red), else Black. In weeks 1 and 2 only junior college changes the colour.
    const Case cases[] = {
        {1, true, false, 0, RecruitColour::Black},     {2, false, true, 0, RecruitColour::Green},
        {2, false, false, 2030, RecruitColour::Black}, {3, true, true, 2030, RecruitColour::Blue},
        {3, false, true, 2030, RecruitColour::Green},  {3, false, false, 2030, RecruitColour::Red},
        {3, false, false, 0, RecruitColour::Black},
    };
    for (const Case& k : cases)
        EXPECT_EQ(RecruitRowColour(k.week, k.nba, k.jc, k.inEligible), k.colour)
            << k.week << k.nba << k.jc << k.inEligible;
    EXPECT_EQ(ColourRgb(RecruitColour::Green).g, 128);
}

TEST(BoardRules, SlotsStopAtFive) {
    using S = SlotPicture;
    // The first argument is available and the second is offered. Offered slots are Dark even
    // beyond the available count, the rest of the available slots are Bright, the remainder are
    // Empty, and nothing goes past five.
    EXPECT_EQ(ScholarshipSlots(2, 1),
              (std::array{S::Dark, S::Bright, S::Empty, S::Empty, S::Empty}));
    EXPECT_EQ(ScholarshipSlots(-1, 0),
              (std::array{S::Empty, S::Empty, S::Empty, S::Empty, S::Empty}));
    EXPECT_EQ(ScholarshipSlots(9, 7), (std::array{S::Dark, S::Dark, S::Dark, S::Dark, S::Dark}));
    EXPECT_EQ(ScholarshipSlots(1, 3), (std::array{S::Dark, S::Dark, S::Dark, S::Empty, S::Empty}));
}

TEST(BoardRules, ActionsAndBidsByPeriod) {
    // Contact allows all four actions, Evaluation drops CampusVisit, Quiet leaves only Call, and
    // Dead and Signing allow none.
    EXPECT_EQ(BoardActions("Contact"),
              (std::vector<std::string>{"Call", "Assistant", "Visit", "CampusVisit"}));
    EXPECT_EQ(BoardActions("Evaluation"), (std::vector<std::string>{"Call", "Assistant", "Visit"}));
    EXPECT_EQ(BoardActions("Quiet"), std::vector<std::string>{"Call"});
    EXPECT_TRUE(BoardActions("Dead").empty());
    EXPECT_TRUE(BoardActions("Signing").empty());
    struct Case {
        const char* action;
        int points, count, preselected;
    };
    // Each action offers a fixed number of choices starting at 0: Call 11, Assistant 21, Visit 31,
    // CampusVisit 41, an unknown action none. The preselection follows the points but stops short
    // in these cases, so 100 points on a call preselects 10 and 50 on a campus visit preselects
    // 40.
    const Case cases[] = {{"Call", 7, 11, 7},          {"Call", 100, 11, 10},
                          {"Assistant", 15, 21, 15},   {"Visit", 25, 31, 25},
                          {"CampusVisit", 50, 41, 40}, {"CampusVisit", 0, 41, 0},
                          {"Other", 50, 0, 0}};
    for (const Case& k : cases) {
        const BidChoice c = BidValuesFor(k.action, k.points);
        EXPECT_EQ(static_cast<int>(c.values.size()), k.count) << k.action;
        EXPECT_EQ(c.preselected, k.preselected) << k.action;
        if (!c.values.empty()) {
            EXPECT_EQ(c.values.front(), 0);
        }
    }
    // CellId accepts only a whole decimal string. An empty string, trailing letters or letters
    // alone give no value.
    EXPECT_EQ(CellId("12"), 12);
    EXPECT_FALSE(CellId(""));
    EXPECT_FALSE(CellId("12x"));
    EXPECT_FALSE(CellId("x"));
}

TEST_F(BoardTest, RecruitRefusesWithoutPointsOrBid) {
    // An empty points cell does nothing, and a cell of 0 refuses with a message, even when a bid
    // value is given.
    EXPECT_EQ(BoardRecruit(t.g(), "Call", R(2), "", 5), BoardBidResult::NothingDone);
    EXPECT_EQ(BoardRecruit(t.g(), "Call", R(2), "0", 5), BoardBidResult::NoPoints);
    EXPECT_EQ(t.ui.messages.back().text,
              "You have no more recruiting points for this week. If you wish to change your "
              "allocation of points, you can click the Clear Decision button on a player.");
    // A missing point value is refused, and neither refusal took any points.
    EXPECT_EQ(BoardRecruit(t.g(), "Call", R(2), "100", std::nullopt), BoardBidResult::NoBidChosen);
    EXPECT_EQ(t.ui.messages.back().text, "Please select a point value before making a bid.");
    EXPECT_EQ(t.Int("SELECT PointsAvail FROM TeamRecruit WHERE Team = ?", {t.user()}), 100);
    // The 7 comes off the stored PointsAvail, leaving 93, and the rebuilt board shows the
    // decision.
    EXPECT_EQ(BoardRecruit(t.g(), "Call", R(2), "100", 7), BoardBidResult::Bid);
    EXPECT_EQ(t.Int("SELECT PointsAvail FROM TeamRecruit WHERE Team = ?", {t.user()}), 93);
    EXPECT_EQ(Row(BuildRecruitBoard(t.g()), R(2)).cells[kBoardDecisionCol], "Call");
}

TEST_F(BoardTest, QuestionsComeBeforeTheActions) {
    const std::string name = "Al O'Duff";
    // No decision this week: nothing asked.
    EXPECT_FALSE(BoardClearDecision(t.g(), R(2), name, "none"));
    EXPECT_TRUE(t.ui.questions.empty());

    // A no leaves the scholarship unoffered and a yes offers it. The name goes into the question
    // text unchanged, apostrophe included.
    t.ui.answers = {false, true};
    EXPECT_FALSE(BoardOfferScholarship(t.g(), R(2), name));
    EXPECT_TRUE(BoardOfferScholarship(t.g(), R(2), name));
    EXPECT_EQ(t.ui.questions.back().text,
              "Are you sure you wish to offer a scholarship to Al O'Duff?");
    EXPECT_EQ(t.Int("SELECT Scholarship FROM RecruitDecision WHERE PlayerID = ?", {R(2)}), 1);

    t.ui.answers = {true};
    EXPECT_TRUE(BoardRescindOffer(t.g(), R(2), name));
    EXPECT_EQ(t.ui.questions.back().text,
              "Are you sure you wish to rescind the scholarship to Al O'Duff?");
    EXPECT_EQ(t.Int("SELECT Scholarship FROM RecruitDecision WHERE PlayerID = ?", {R(2)}), 0);

    // A bid comes first so that clearing has something to undo and returns the 7 points.
    ASSERT_EQ(BoardRecruit(t.g(), "Call", R(2), "100", 7), BoardBidResult::Bid);
    t.ui.answers = {true};
    EXPECT_TRUE(BoardClearDecision(t.g(), R(2), name, "Call"));
    EXPECT_EQ(t.ui.questions.back().text,
              "Are you sure you wish to clear this week's recruiting decision for Al O'Duff?");
    EXPECT_EQ(t.Int("SELECT PointsAvail FROM TeamRecruit WHERE Team = ?", {t.user()}), 100);

    t.ui.answers = {false, true};
    // A no keeps the row; a yes deletes it.
    EXPECT_FALSE(BoardRemoveRecruit(t.g(), R(2), name));
    EXPECT_EQ(t.ui.questions.back().text,
              "Are you sure you wish to remove Al O'Duff from your recruiting list?");
    EXPECT_TRUE(BoardRemoveRecruit(t.g(), R(2), name));
    EXPECT_EQ(t.Int("SELECT count(*) FROM RecruitDecision WHERE PlayerID = ?", {R(2)}), 0);
}

TEST_F(BoardTest, FinishWantsAFullListRanked) {
    // Three listed, two unranked: the board closes.
    EXPECT_EQ(BoardFinish(t.g()), FinishResult::Close);
    List(R(3));
    List(R(4));
    // Five are listed with R(4) at rank 0, so closing is refused. Giving it 5 lets the board
    // close, even though the other four share rank 2.
    t.db().Execute("UPDATE RecruitDecision SET RecruitNo = 2 WHERE Team = ?", {t.user()});
    t.db().Execute("UPDATE RecruitDecision SET RecruitNo = 0 WHERE PlayerID = ?", {R(4)});
    EXPECT_EQ(BoardFinish(t.g()), FinishResult::RankFirst);
    EXPECT_EQ(t.ui.messages.back().text, "Please rank your recruits before exiting.");
    t.db().Execute("UPDATE RecruitDecision SET RecruitNo = 5 WHERE PlayerID = ?", {R(4)});
    EXPECT_EQ(BoardFinish(t.g()), FinishResult::Close);
}

}  // namespace

/*
 * Tests the check on typed recruit ranks and the update that writes them into the team's recruit
 * decisions. CheckRecruitRanks returns the ranks as integers only when the texts are exactly 1 to
 * n, each used once. UpdateRecruitRanks refuses such a list with a message, writes each accepted
 * rank to the decision row of the matching id, and writes nothing when a listed id has no decision
 * row.
 */
#include <gtest/gtest.h>

#include "recruiting/RecruitRankCheck.h"
#include "recruiting/RecruitingWorld.h"

namespace {
using Texts = std::vector<std::string>;

TEST(RankCheck, TakesOnlyOneToNEachOnce) {
    struct Case {
        Texts texts;
        bool accepted;
    };
    // Only plain digit strings count: blanks, words, decimals, signs and a leading space are
    // refused. So are zero, a gap such as 1 and 3, and any repeat.
    const Case cases[] = {
        {{"1"}, true},
        {{"3", "1", "2"}, true},
        {{"1", "1", "3"}, false},
        {{"2", "2", "2"}, false},
        {{"1", "2", ""}, false},
        {{"0", "1"}, false},
        {{"1", "3"}, false},
        {{"1", "two"}, false},
        {{"1", "2.0"}, false},
        {{"-1", "1"}, false},
        {{"1", " 2"}, false},
    };
    for (const Case& k : cases) {
        const auto ranks = CheckRecruitRanks(k.texts);
        EXPECT_EQ(ranks.has_value(), k.accepted) << ::testing::PrintToString(k.texts);
    }
    // The accepted ranks keep the order of the texts; they are not sorted.
    EXPECT_EQ(CheckRecruitRanks({"3", "1", "2"}), (std::vector<int>{3, 1, 2}));
}

class RankUpdateTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto cls = t.ClassByOverall();
        ids.assign(cls.begin(), cls.begin() + 3);
        // Each of the three best recruits gets a decision row for the player's team, and Ranks()
        // shows these start at RecruitNo 0.
        for (int id : ids)
            t.db().Execute("INSERT INTO RecruitDecision (Team, PlayerID) VALUES (?, ?)",
                           {t.user(), id});
    }
    std::vector<int> Ranks() {
        std::vector<int> out;
        for (int id : ids)
            out.push_back(t.Int("SELECT RecruitNo FROM RecruitDecision WHERE PlayerID = ?", {id}));
        return out;
    }
    RecruitingCareer t;
    std::vector<int> ids;
};

TEST_F(RankUpdateTest, WritesByIdOrRefuses) {
    // A refused list shows a message and leaves every RecruitNo at 0. An accepted one gives ids[0]
    // rank 3, ids[1] rank 1 and ids[2] rank 2.
    EXPECT_EQ(UpdateRecruitRanks(t.g(), ids, {"0", "1", "2"}), RankUpdateResult::Refused);
    EXPECT_EQ(t.ui.messages.back().text, "Please use a different ranking for each player.");
    EXPECT_EQ(Ranks(), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(UpdateRecruitRanks(t.g(), ids, {"3", "1", "2"}), RankUpdateResult::Ranked);
    EXPECT_EQ(Ranks(), (std::vector<int>{3, 1, 2}));
}

TEST_F(RankUpdateTest, AChangedListWritesNothing) {
    // With one id's decision row gone, the update reports ListChanged, writes no rank and shows no
    // message.
    t.db().Execute("DELETE FROM RecruitDecision WHERE PlayerID = ?", {ids[2]});
    t.ui.messages.clear();
    EXPECT_EQ(UpdateRecruitRanks(t.g(), ids, {"1", "2", "3"}), RankUpdateResult::ListChanged);
    EXPECT_TRUE(t.ui.messages.empty());
    EXPECT_EQ(t.Int("SELECT count(*) FROM RecruitDecision WHERE RecruitNo <> 0"), 0);
}
}  // namespace

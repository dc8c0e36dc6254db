// The NBA draft: scores, order, picks and what the picks leave behind.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/db/Recordset.h"
#include "support/CareerFixture.h"
#include "team/NbaDraft.h"

// Each case fixes overall 60 and potential 80. A college prospect at reach 75 scores 0.65 x 60 +
// 0.35 x 80 = 39 + 28 = 67, loses 2 at reach 74 and 72, and loses 5 at 71. A high-school prospect
// weighs 0.2 x 60 + 0.8 x 80 = 12 + 64 = 76, whole at reach 80, and loses 5 at 71.
TEST(NbaDraft, ScoresAndPickTexts) {
    struct Case {
        double overall;
        int potential, reach;
        bool highSchool;
        double score;
    };
    const Case cases[] = {{60, 80, 75, false, 39 + 28}, {60, 80, 74, false, 67 - 2},
                          {60, 80, 72, false, 67 - 2},  {60, 80, 71, false, 67 - 5},
                          {60, 80, 80, true, 12 + 64},  {60, 80, 71, true, 76 - 5}};
    for (const Case& c : cases)
        EXPECT_NEAR(DraftScore(c.overall, c.potential, c.reach, c.highSchool), c.score, 1e-9)
            << c.reach << (c.highSchool ? " high school" : "");

    // Picks 1 to 29 read as themselves twice. From 30 on, the first number counts within the
    // second round: 30 gives 1(30) and 58 gives 29(58), the pick less 29.
    EXPECT_EQ(PickText(7), "7(7)");
    EXPECT_EQ(PickText(29), "29(29)");
    EXPECT_EQ(PickText(30), "1(30)");
    EXPECT_EQ(PickText(58), "29(58)");

    // Ids 1 and 2 tie at score 5. The higher score goes first, and on the tie the later-listed Id
    // 2 stays ahead of Id 1.
    std::vector<ProspectRecord> p(3);
    p[0].DraftScore = 5;
    p[0].Id = 1;
    p[1].DraftScore = 5;
    p[1].Id = 2;
    p[2].DraftScore = 7;
    p[2].Id = 3;
    SortProspects(p);
    EXPECT_EQ(p[0].Id, 3);
    EXPECT_EQ(p[1].Id, 2);
    EXPECT_EQ(p[2].Id, 1);
}

namespace {

// Prospects(n) numbers Ids from 1. Odd indices (Ids 2, 4, ...) get the given school and even ones
// get "Elsewhere". Count reads a single integer result.
struct Draft : ::testing::Test {
    CareerGame c;
    Game& game = *c.game;
    Database& db = c.db();

    std::vector<ProspectRecord> Prospects(int n, const std::string& school) {
        std::vector<ProspectRecord> v(n);
        for (int i = 0; i < n; ++i) {
            v[i].Name = "P" + std::to_string(i + 1);
            v[i].School = i % 2 ? school : "Elsewhere";
            v[i].Id = i + 1;
        }
        return v;
    }
    int Count(const char* sql, const Params& params = {}) {
        return static_cast<int>(db.Scalar(sql, params).AsInt());
    }
};

}  // namespace

// The order has 29 entries with no repeats, matching NBASetup ids 1 to 29.
TEST_F(Draft, TheOrderIsEveryClubOnce) {
    const std::vector<std::string> order = DraftOrder(game);
    ASSERT_EQ(order.size(), 29u);
    EXPECT_EQ(std::set<std::string>(order.begin(), order.end()).size(), 29u);
    EXPECT_EQ(Count("SELECT count(*) FROM NBASetup WHERE id BETWEEN 1 AND 29"), 29);
}

// Sixty prospects yield only 58 picks, two rounds of 29, and the club at pick k also takes pick k
// + 29.
TEST_F(Draft, EachClubPicksOnceARoundAndOwnFirstRoundersCount) {
    // Alumni is emptied and FirstRound zeroed so the counts below come only from this draft.
    db.Execute("DELETE FROM Alumni");
    db.Execute("UPDATE HeadCoach SET FirstRound = 0");
    std::vector<ProspectRecord> prospects = Prospects(60, game.UserSchool);
    for (ProspectRecord& p : prospects) p.School = "Elsewhere";
    prospects[2].School = game.UserSchool;   // pick 3
    prospects[39].School = game.UserSchool;  // pick 40: second round
    // Pick 1 comes from high school, so only 28 of the 29 first-rounders leave an alumni row.
    prospects[0].FromHighSchool = true;      // pick 1: no alumni row
    prospects[0].School = "High School(OH)";
    const std::vector<std::string> order = DraftOrder(game);
    EXPECT_EQ(MakePicks(game, prospects, order), 58);

    EXPECT_EQ(Count("SELECT count(*) FROM NBADraft"), 58);
    EXPECT_EQ(db.Scalar("SELECT Team FROM NBADraft WHERE Pick = 1").AsText(),
              db.Scalar("SELECT Team FROM NBADraft WHERE Pick = 30").AsText());
    EXPECT_EQ(db.Scalar("SELECT Team FROM NBADraft WHERE Pick = 29").AsText(),
              db.Scalar("SELECT Team FROM NBADraft WHERE Pick = 58").AsText());
    EXPECT_EQ(Count("SELECT count(DISTINCT Team) FROM NBADraft"), 29);
    EXPECT_EQ(Count("SELECT max(n) FROM (SELECT count(*) n FROM NBADraft GROUP BY Team)"), 2);
    // First-round college picks only.
    EXPECT_EQ(Count("SELECT count(*) FROM Alumni"), 28);
    // The user school has picks 3 and 40, yet only one alumni row, so the second-round pick leaves
    // none.
    EXPECT_EQ(Count("SELECT count(*) FROM Alumni WHERE Team = ?", {game.UserSchool}), 1);
    EXPECT_EQ(db.Scalar("SELECT NBADraft FROM Alumni WHERE Team = ?", {game.UserSchool}).AsText(),
              "Taken with the No. 3 pick overall by " +
                  db.Scalar("SELECT Team FROM NBADraft WHERE Pick = 3").AsText() + ".");
    // FirstRound rises from 0 to 1 for the one first-round pick of the user school.
    EXPECT_EQ(Count("SELECT FirstRound FROM HeadCoach WHERE Team = ?", {game.UserSchool}), 1);
}

// With 20 prospects, the draft stops at 20 picks rather than filling both rounds.
TEST_F(Draft, FewProspectsGiveFewPicks) {
    db.Execute("DELETE FROM Alumni");
    EXPECT_EQ(MakePicks(game, Prospects(20, game.UserSchool), DraftOrder(game)), 20);
    EXPECT_EQ(Count("SELECT count(*) FROM NBADraft"), 20);
    // Prospects names every entry, so no alumni row may have an empty name.
    EXPECT_EQ(Count("SELECT count(*) FROM Alumni WHERE Name = '' OR Name IS NULL"), 0);
}

TEST_F(Draft, RankingReadsTheFlaggedPlayers) {
    // Flags are cleared everywhere, so only the two players set below can be ranked.
    db.Execute("UPDATE Player SET NBAFlag = 0");
    const Recordset two =
        db.Query("SELECT Id FROM Player WHERE Team = ? ORDER BY Id LIMIT 2", {game.UserSchool});
    const int college = two.Rows()[0][0].AsInt32();
    const int recruit = two.Rows()[1][0].AsInt32();
    db.Execute(
        "UPDATE Player SET NBAFlag = 1, Overall = 70, Potential = 70, Reach = 80 "
        "WHERE Id = ?",
        {college});
    // The recruit moves to team West with home town Akron,OH, and ranks as a high-school prospect
    // whose school takes the state after the comma.
    db.Execute(
        "UPDATE Player SET NBAFlag = 1, Overall = 40, Potential = 90, Reach = 80, "
        "Team = 'West', HomeTown = 'Akron,OH' WHERE Id = ?",
        {recruit});
    const std::vector<ProspectRecord> p = RankProspects(game);
    ASSERT_EQ(p.size(), 2u);
    // 0.2 x 40 + 0.8 x 90 = 80 before 0.65 x 70 + 0.35 x 70 = 70.
    EXPECT_EQ(p[0].Id, recruit);
    EXPECT_TRUE(p[0].FromHighSchool);
    EXPECT_EQ(p[0].School, "High School(OH)");
    EXPECT_EQ(p[1].School, game.UserSchool);
}

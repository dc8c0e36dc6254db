/*
 * Tests the end-of-season signing: the score formula, school lookup by name and the choosing runs.
 * SetUp marks every existing recruit NBA-bound and ineligible and sets every school's scholarships
 * to zero, so only recruits and places a test creates take part. `schools` holds every school but
 * the player's, most prestigious first. A RecruitsChooseSchools call with 1 decides by bids and
 * wishes. A call with 0 is the open run, which places leftovers and makes walk-ons.
 */
#include <gtest/gtest.h>

#include "league/Config.h"
#include "recruiting/RecruitingWorld.h"
#include "recruiting/Signing.h"

namespace {

TEST(SigningScore, PointsLessNeedPlusWishPlusPrestige) {
    struct Case {
        int points, need, bonus;
        double prestige;
        int score;
    };
    // The score is points minus need plus the wish bonus plus prestige, so 100 − 70 + 90 + 50 =
    // 170. A total of 0, as in 20 − 60 + 30 + 10, also comes out as 5.
    for (const Case& c : {Case{100, 70, 90, 50.0, 170}, Case{0, 80, 0, 68.0, 5},  // -12 counts 5
                          Case{10, 0, 0, 2.5, 12}, Case{10, 0, 0, 3.5, 14},       // halves to even
                          Case{20, 60, 30, 10.0, 5}, Case{0, 0, -15, 15.0, 5}})
        EXPECT_EQ(SigningScore(c.points, c.need, c.bonus, c.prestige), c.score)
            << c.points << " " << c.need << " " << c.bonus << " " << c.prestige;
}

TEST(FindTeamIndex, FindsByNameOrNothing) {
    SigningTeamTable table(3);
    table[0].SchoolName = "Alder";
    table[1].SchoolName = "Birch";
    table[2].SchoolName = "O'Hara Tech";
    EXPECT_EQ(FindTeamIndex("Birch", table), 1u);
    // The lookup ignores case and keeps the apostrophe.
    EXPECT_EQ(FindTeamIndex("o'hara tech", table), 2u);
    EXPECT_EQ(FindTeamIndex("Cedar", table), std::nullopt);
    // More schools than the old fixed table held are found all the same.
    SigningTeamTable big(200);
    big[150].SchoolName = "Far Down";
    EXPECT_EQ(FindTeamIndex("Far Down", big), 150u);
}

// The end of a season with a hand-made class: every recruit but the ones a test
// makes is signed already, every school but the ones a test opens is full.
class SigningTest : public ::testing::Test {
protected:
    void SetUp() override {
        t.g().CurrentStage = stage::kEndSeason;
        t.g().CurrentWeek = 21;
        t.db().Execute("UPDATE Recruit SET TeamChoice = 'NBA', InEligible = 1");
        t.db().Execute("UPDATE Team SET Scholarships = 0");
        schools = t.Texts(
            "SELECT SchoolName FROM Team WHERE SchoolName <> ? ORDER BY Prestige DESC", {t.user()});
    }
    int Recruit(double overall, const std::string& type, const std::string& t1,
                const std::string& t2 = "X", const std::string& t3 = "Y") {
        // Ids far above the counter's, so the walk-ons never meet them.
        const int id = 32000 - static_cast<int>(++made);
        t.db().Execute(
            "INSERT INTO Player (Id, Name, Team, Overall, PlayerPosition, PlayerYear, "
            "Homesick) VALUES (?, 'New Man', 'West', ?, 1, 'Recruit', 10)",
            {id, overall});
        t.db().Execute(
            "INSERT INTO Recruit (Id, Region, RecruitType, ScoutingReport, Team1, Team2, "
            "Team3, InEligible) VALUES (?, 'West', ?, 'Fine.', ?, ?, ?, 0)",
            {id, type, t1, t2, t3});
        return id;
    }
    void Court(const std::string& school, int id, int points, int offer) {
        t.db().Execute(
            "INSERT INTO RecruitDecision (Team, PlayerID, RecruitPoints, Scholarship) "
            "VALUES (?, ?, ?, ?)",
            {school, id, points, offer});
    }
    // A negative prestige, which is the default, leaves the school's prestige unchanged.
    void Open(const std::string& school, int n, double prestige = -1) {
        t.db().Execute("UPDATE Team SET Scholarships = ? WHERE SchoolName = ?", {n, school});
        if (prestige >= 0)
            t.db().Execute("UPDATE Team SET Prestige = ? WHERE SchoolName = ?", {prestige, school});
    }
    // An unsigned recruit's NULL choice reads back as "".
    std::string Choice(int id) {
        return t.Text("SELECT TeamChoice FROM Recruit WHERE Id = ?", {id});
    }
    RecruitingCareer t;
    std::vector<std::string> schools;
    std::size_t made = 0;
};

TEST_F(SigningTest, AnExcellentRecruitIgnoresAPlayerSchoolBelowSixty) {
    const std::string wish = schools[5];
    // His only wish is schools[5], and the player's school sits at 59.9 even though it bid 200
    // with an offer.
    const int id = Recruit(90, "Exc", wish);
    Open(t.user(), 2, 59.9);
    Open(wish, 1);
    Court(t.user(), id, 200, 1);
    RecruitsChooseSchools(t.g(), 1);
    EXPECT_EQ(Choice(id), wish) << "his wished school, though it never offered";
    EXPECT_EQ(t.Text("SELECT ScoutingReport FROM Recruit WHERE Id = ?", {id}),
              "Fine. He has signed with " + wish + ".");
}

TEST_F(SigningTest, AWishedPlayerSchoolIsACandidateAtAnyPrestige) {
    // The player is the second wish, and 10 prestige is still enough.
    const int id = Recruit(90, "Exc", "X", t.user());
    Open(t.user(), 2, 10);
    Open(schools[0], 1);
    Court(t.user(), id, 50, 1);
    RecruitsChooseSchools(t.g(), 1);
    EXPECT_EQ(Choice(id), t.user());
}

TEST_F(SigningTest, AnAverageRecruitWithoutAWishedSuitorWaitsWhenHisWishesAreFull) {
    const int id = Recruit(60, "Average", schools[3], schools[4], schools[6]);
    Open(schools[0], 1);
    // The 300-point offer comes from a school the recruit never wished for. Every wished school
    // has no place, so he stays unsigned until schools[4] opens one.
    Court(schools[0], id, 300, 1);
    RecruitsChooseSchools(t.g(), 1);
    EXPECT_EQ(Choice(id), "");
    Open(schools[4], 1);
    RecruitsChooseSchools(t.g(), 1);
    EXPECT_EQ(Choice(id), schools[4]);
}

TEST_F(SigningTest, EqualScoresGoToTheSchoolThatBidFewerPoints) {
    const int id = Recruit(80, "Good", "X");
    // Same need and prestige; the richer bid is offset by a stronger roster.
    const std::string a = schools[1], b = schools[2];
    // The school with a TopPG of 70 must come out with the same score despite bidding 10 more
    // points.
    t.db().Execute("UPDATE Team SET Prestige = 50, TopPG = 60 WHERE SchoolName = ?", {a});
    t.db().Execute("UPDATE Team SET Prestige = 50, TopPG = 70 WHERE SchoolName = ?", {b});
    Open(a, 1);
    Open(b, 1);
    Court(b, id, 110, 1);
    Court(a, id, 100, 1);
    RecruitsChooseSchools(t.g(), 1);
    EXPECT_EQ(Choice(id), a);
}

TEST_F(SigningTest, TheBestRecruitsTakeTheLastScholarships) {
    const std::string full = schools[0], other = schools[1];
    Open(full, 2);
    Open(other, 1);
    std::vector<int> ids;
    // The 90 and 85 recruits take full's two places. The 80 recruit, wanting full, falls back to
    // other, which bid only 10.
    for (double o : {90.0, 85.0, 80.0}) {
        const int id = Recruit(o, "Good", full);
        Court(full, id, 100, 1);
        Court(other, id, 10, 1);
        ids.push_back(id);
    }
    RecruitsChooseSchools(t.g(), 1);
    EXPECT_EQ(Choice(ids[0]), full);
    EXPECT_EQ(Choice(ids[1]), full);
    EXPECT_EQ(Choice(ids[2]), other);
}

TEST_F(SigningTest, TheOpenRunPlacesTheRestAndMakesWalkOns) {
    const std::string top = t.Text("SELECT SchoolName FROM Team ORDER BY Prestige DESC LIMIT 1");
    const std::string second =
        t.Text("SELECT SchoolName FROM Team ORDER BY Prestige DESC LIMIT 1 OFFSET 1");
    const int signedEarlier = Recruit(70, "Average", "X");
    t.db().Execute("UPDATE Recruit SET TeamChoice = ? WHERE Id = ?", {second, signedEarlier});
    // One of second's 4 places already belongs to signedEarlier.
    Open(second, 4);  // 3 left for the open run
    const int nobody = Recruit(50, "Average", "X");
    LoadConfig(t.g());
    const int nextId = t.g().NextPlayerId;
    const int counter = t.g().RecruitCounter;
    // Right after a season start the batch counter is full of the new class.
    t.g().PosCount = {4, 4, 4, 4, 4};

    // nobody takes one of the 3 places, and the other 2 become walk-ons in second's region. top
    // has no places and gets no one.
    RecruitsChooseSchools(t.g(), 0);
    EXPECT_EQ(Choice(nobody), second) << "the most prestigious school with room";
    EXPECT_EQ(t.Int("SELECT count(*) FROM Recruit WHERE TeamChoice = ?", {second}), 4);
    EXPECT_EQ(t.Int("SELECT count(*) FROM Recruit WHERE TeamChoice = ?", {top}), 0);
    // Two walk-ons, without the signing sentence, in the school's region.
    const std::vector<int> walkOns =
        t.Ints("SELECT Id FROM Recruit WHERE TeamChoice = ? AND Id NOT IN (?, ?)",
               {second, nobody, signedEarlier});
    EXPECT_EQ(walkOns.size(), 2u);
    for (int w : walkOns) {
        EXPECT_EQ(t.Text("SELECT ScoutingReport FROM Recruit WHERE Id = ?", {w}).find("signed"),
                  std::string::npos);
        EXPECT_EQ(t.Text("SELECT Region FROM Recruit WHERE Id = ?", {w}),
                  t.Text("SELECT Region FROM Team WHERE SchoolName = ?", {second}));
    }
    LoadConfig(t.g());
    // Both counters advance by the two walk-ons.
    EXPECT_EQ(t.g().NextPlayerId, nextId + 2);
    EXPECT_EQ(t.g().RecruitCounter, counter + 2);
}

TEST_F(SigningTest, NoScholarshipLeftLeavesTheRestUnsignedAndMakesNoWalkOns) {
    const int a = Recruit(70, "Average", "X");
    const int b = Recruit(60, "Average", "X");
    Open(schools[3], 1);
    const int players = t.Int("SELECT count(*) FROM Player");
    // The only place goes to the higher-rated recruit a. b stays NULL, and no Player rows are
    // added.
    RecruitsChooseSchools(t.g(), 0);
    EXPECT_EQ(Choice(a), schools[3]);
    EXPECT_EQ(Choice(b), "");
    EXPECT_TRUE(t.db().Scalar("SELECT TeamChoice FROM Recruit WHERE Id = ?", {b}).IsNull());
    EXPECT_EQ(t.Int("SELECT count(*) FROM Player"), players);
}

TEST_F(SigningTest, ASchoolNameWithAnApostrophe) {
    const std::string odd = "St. Mary's";
    const std::string old = schools[0];
    // Only Team is renamed, so the recruit's wish and the decision both carry the new name from
    // the start.
    for (const char* table : {"Team"})
        t.db().Execute(std::string("UPDATE ") + table + " SET SchoolName = ? WHERE SchoolName = ?",
                       {odd, old});
    const int id = Recruit(80, "Good", odd);
    Open(odd, 1);
    Court(odd, id, 40, 1);
    // The full run must also open its progress window with the caption "Recruits Choosing Schools"
    // and a maximum of 250.
    RunSigningDecisions(t.g());
    EXPECT_EQ(Choice(id), odd);
    EXPECT_EQ(t.Text("SELECT ScoutingReport FROM Recruit WHERE Id = ?", {id}),
              "Fine. He has signed with St. Mary's.");
    EXPECT_EQ(t.ui.captions.front(), "Recruits Choosing Schools");
    EXPECT_EQ(t.ui.maxima.front(), 250);
}

}  // namespace

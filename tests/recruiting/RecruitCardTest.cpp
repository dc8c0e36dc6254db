/*
 * Checks the recruit cards filled from four sources: a regional list row, a top list row, a board
 * id given as text, and a signed recruit's id. RankingLine is tested alone first. The fixture then
 * writes fixed values into two recruits so each card field can be compared with an exact string.
 * Each card is an optional, and it is empty for a blank row, a non-numeric or empty id, or an id
 * with no recruit.
 */
#include <gtest/gtest.h>

#include "recruiting/RecruitCard.h"
#include "recruiting/RecruitLists.h"
#include "recruiting/RecruitingWorld.h"

namespace {
// A rank appears only when it is nonzero. Both ranks give "No. 3 Point Guard, No. 12 Overall", a
// zero overall rank drops the second part, a zero position rank drops the first, and two zeros
// give an empty line. An unknown position code still prints its rank, with an empty position name,
// as "No. 4 ".
TEST(RecruitCardRanking, FourForms) {
    struct Case {
        const char* pos;
        int posRank, top50;
        const char* line;
    };
    const Case cases[] = {{"PG", 3, 12, "No. 3 Point Guard, No. 12 Overall"},
                          {"C", 2, 0, "No. 2 Center"},
                          {"SF", 0, 9, "No. 9 Overall"},
                          {"PF", 0, 0, ""},
                          {"XX", 4, 0, "No. 4 "}};
    for (const Case& k : cases) EXPECT_EQ(RankingLine(k.pos, k.posRank, k.top50), k.line) << k.pos;
}

// Two recruits with known values: a junior-college center declared for the NBA, and a
// high-school point guard.
class CardTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The first two recruits of the class by overall are used, so the class must hold at least
        // two.
        const auto cls = t.ClassByOverall();
        jc = cls[0];
        hs = cls[1];
        // The 'JCRecruit' year makes the regional and board cards join Area and HighSchool as
        // "Lakes JC (North Tech)", and NBAFlag 1 adds the draft notice to the report.
        t.db().Execute(
            "UPDATE Player SET PlayerYear = 'JCRecruit', NBAFlag = 1, PlayerPosition = 5, Name = "
            "'Moe Big', Height = '7-1', HighSchool = 'North Tech', HomeTown = 'Dune', Homesick = "
            "2, PlayWinner = 7, "
            "ShootingGrade = 'C', ScoreGrade = 'A', OutsideShootGrade = 'D', PerrDefenseGrade = "
            "'C-', PostDefenseGrade = 'B+', HandlingGrade = 'D', PassingGrade = 'C', "
            "ReboundGrade = 'A-', AthleticGrade = 'B', PotentialGrade = 'A' WHERE Id = ?",
            {jc});
        t.db().Execute(
            "UPDATE Recruit SET Area = 'Lakes', PPG = 18.25, APG = "
            "1.25, RPG = 11.75, SPG = 0.5, TOs = 2.25, GPA = 2.5, Team1 = 'A', Team2 = 'B', "
            "Team3 = 'C', ScoutingReport = 'Tall.', PosRank = 2, Top50Rank = 0 WHERE Id = ?",
            {jc});
        t.db().Execute(
            "UPDATE Player SET PlayerYear = 'Recruit', NBAFlag = 0, PlayerPosition = 1, "
            "HighSchool = 'Central' WHERE "
            "Id = ?",
            {hs});
        t.db().Execute(
            "UPDATE Recruit SET PosRank = 0, Top50Rank = 0, "
            "ScoutingReport = 'Quick.' WHERE Id = ?",
            {hs});
    }
    // A row as the regional list wrote it.
    std::vector<std::string> RegionRow(int id) {
        // The recruit is moved into a region of its own so the regional list holds it. Cell 0 of
        // each row is the id, and the row is found by it.
        t.db().Execute("UPDATE Recruit SET Region = 'Testland' WHERE Id = ?", {id});
        for (const auto& r : BuildRegionList(t.g(), "Testland", true).rows)
            if (r.cells[0] == std::to_string(id)) return r.cells;
        throw std::runtime_error("not listed");
    }
    std::vector<std::string> TopRow(int id) {
        // Clearing every Top50Rank and then giving this recruit rank 1 makes it the first row of
        // the top list.
        t.db().Execute("UPDATE Recruit SET Top50Rank = 0");
        t.db().Execute("UPDATE Recruit SET Top50Rank = 1 WHERE Id = ?", {id});
        return BuildTopList(t.g(), 50, "Top 50", 0).rows.at(0).cells;
    }
    RecruitingCareer t;
    int jc = 0, hs = 0;
};

TEST_F(CardTest, ThreeFillsOfAJuniorCollegeRecruit) {
    // The regional card is built before TopRow runs, because TopRow sets Top50Rank to 1. Here it
    // is still 0, so the ranking reads "No. 2 Center" alone.
    const auto regional = RegionalRecruitCard(t.g(), RegionRow(jc));
    ASSERT_TRUE(regional);
    EXPECT_EQ(regional->Id, std::to_string(jc));
    EXPECT_EQ(regional->Name, "Moe Big");
    EXPECT_EQ(regional->Height, "7-1");
    EXPECT_EQ(regional->Position, "C");
    EXPECT_EQ(regional->SchoolCaption, "Junior Col.:");
    EXPECT_EQ(regional->School, "Lakes JC (North Tech)");
    EXPECT_EQ(regional->PlayWinner, "7");
    EXPECT_EQ(regional->Homesick, "2");
    // The regional card rounds halves to the even digit: 18.25 gives 18.2, 1.25 gives 1.2, 11.75
    // gives 11.8 and 2.25 gives 2.2. The GPA keeps two decimals, so 2.5 shows as "2.50".
    EXPECT_EQ((std::vector<std::string>{regional->PPG, regional->APG, regional->RPG,
                                        regional->Steals, regional->Turnovers, regional->GPA}),
              (std::vector<std::string>{"18.2", "1.2", "11.8", "0.5", "2.2", "2.50"}));
    EXPECT_EQ((std::vector<std::string>{regional->Shooting, regional->InsideScoring,
                                        regional->PerimeterDefense, regional->PostDefense,
                                        regional->Rebounding, regional->Potential}),
              (std::vector<std::string>{"C", "A", "C-", "B+", "A-", "A"}));
    EXPECT_EQ(regional->Teams, "A, B, C");
    EXPECT_EQ(regional->Ranking, "No. 2 Center");
    EXPECT_EQ(regional->Report,
              "Tall. He is declaring for the NBA draft and forfeiting his college eligability.");

    const auto top = TopRecruitCard(t.g(), TopRow(jc));
    ASSERT_TRUE(top);
    EXPECT_FALSE(top->SchoolCaption);
    EXPECT_EQ(top->School, "North Tech");
    // TopRow left Top50Rank at 1, so both ranks now appear.
    EXPECT_EQ(top->Ranking, "No. 2 Center, No. 1 Overall");
    // The magazine rounds its halves away from zero.
    EXPECT_EQ(top->PPG, "18.3");

    const auto board = BoardRecruitCard(t.g(), std::to_string(jc));
    ASSERT_TRUE(board);
    EXPECT_FALSE(board->SchoolCaption);
    EXPECT_EQ(board->School, "Lakes JC (North Tech)");
    EXPECT_EQ(board->PPG, "18.2");
    EXPECT_EQ(board->Report, regional->Report);  // the notice once, whichever fill

    const auto signed_ = SignedRecruitCard(t.g(), jc);
    ASSERT_TRUE(signed_);
    // The signed card joins the favourite schools with bare commas and names only the high school,
    // even for a junior-college recruit.
    EXPECT_EQ(signed_->Teams, "A,B,C");
    EXPECT_EQ(signed_->School, "North Tech");
    EXPECT_EQ(signed_->Report,
              "Tall. He has decided to forfeit his eligibility and enter the NBA draft.");
}

TEST_F(CardTest, AHighSchoolRecruitAndRowsWithoutARecruit) {
    const auto regional = RegionalRecruitCard(t.g(), RegionRow(hs));
    ASSERT_TRUE(regional);
    EXPECT_EQ(regional->SchoolCaption, "High School:");
    EXPECT_EQ(regional->School, "Central");
    EXPECT_EQ(regional->Position, "PG");
    EXPECT_EQ(regional->Ranking, "");
    EXPECT_EQ(regional->Report, "Quick.");
    EXPECT_EQ(BoardRecruitCard(t.g(), std::to_string(hs))->School, "Central");
    EXPECT_EQ(SignedRecruitCard(t.g(), hs)->Report, "Quick.");
    // A blank row, a cell that is not a whole number, a recruit no longer there.
    EXPECT_FALSE(RegionalRecruitCard(t.g(), std::vector<std::string>(24)));
    EXPECT_FALSE(BoardRecruitCard(t.g(), "12; DROP TABLE Player"));
    EXPECT_FALSE(BoardRecruitCard(t.g(), ""));
    EXPECT_FALSE(SignedRecruitCard(t.g(), -5));
}
}  // namespace

/*
 * Tests the recruit lists. A regional list turns into an interest list of recruits naming the
 * player's school when it is given "Team1" to "Team3" instead of a region. The top list shows
 * national or position ranks. Each fixture test writes known values with bound SQL parameters,
 * builds a list, finds rows by the id in cell 0, and checks cells, colours, headers, widths and
 * grid sizes. The sort tests map a clicked column to the cells it sorts on, and record whether
 * that sort is numeric or descending.
 */
#include <gtest/gtest.h>

#include "recruiting/RecruitLists.h"
#include "recruiting/RecruitingWorld.h"

namespace {
// A region of its own ("Testland") holding the first recruits of the class, each with
// known grades, high-school line and favourite schools.
class ListsTest : public ::testing::Test {
protected:
    void SetUp() override {
        cls = t.ClassByOverall();
        // Every rank is cleared, so only ranks a test sets itself show up in a list or a ranking
        // cell.
        t.db().Execute("UPDATE Recruit SET PosRank = 0, Top50Rank = 0");
    }
    int R(int i) { return cls[static_cast<std::size_t>(i)]; }
    // Moves the first n recruits of the class into Testland, as plain eligible
    // high-school recruits.
    void Testland(int n) {
        // Each moved recruit gets the same area and favourite schools, InEligible 0, NBAFlag 0 and
        // the plain 'Recruit' year, which is the Black colour case unless a test changes them.
        for (int i = 0; i < n; ++i) {
            t.db().Execute(
                "UPDATE Recruit SET Region = 'Testland', InEligible = 0, Team1 = 'Alpha', "
                "Team2 = 'Beta', Team3 = 'Gamma', Area = 'Metro' WHERE Id = ?",
                {R(i)});
            t.db().Execute("UPDATE Player SET PlayerYear = 'Recruit', NBAFlag = 0 WHERE Id = ?",
                           {R(i)});
        }
    }
    // Rows are found by the id in cell 0, so the checks do not depend on list order. A missing id
    // throws and fails the test.
    const RecruitListRow& Row(const std::vector<RecruitListRow>& rows, int id) {
        for (const auto& r : rows)
            if (r.cells[0] == std::to_string(id)) return r;
        throw std::runtime_error("no row");
    }
    RecruitingCareer t;
    std::vector<int> cls;
};

TEST_F(ListsTest, RegionCellsFollowThePosition) {
    Testland(2);
    // Position 4 shows as PF, and for it cell 4 holds ScoreGrade and cell 6 holds
    // PostDefenseGrade. The position-1 guard below shows ShootingGrade and PerrDefenseGrade in the
    // same cells. The doubled quote is SQL escaping and is stored as "J. O'Hara".
    t.db().Execute(
        "UPDATE Player SET PlayerPosition = 4, ScoreGrade = 'A', ShootingGrade = 'F', "
        "PostDefenseGrade = 'B', PerrDefenseGrade = 'D', AbbrName = 'J. O''Hara', Height = "
        "'6-9' WHERE Id = ?",
        {R(0)});
    t.db().Execute(
        "UPDATE Player SET PlayerPosition = 1, ScoreGrade = 'A', ShootingGrade = 'F', "
        "PostDefenseGrade = 'B', PerrDefenseGrade = 'D' WHERE Id = ?",
        {R(1)});
    t.db().Execute(
        "UPDATE Recruit SET PPG = 12.25, APG = 3.75, RPG = 8, GPA = 3.1, TOs = 2.25, SPG = 1.04 "
        "WHERE Id = ?",
        {R(0)});
    // Traced for the big man: PPG 12.25 becomes "12.2" and APG 3.75 becomes "3.8", each half going
    // to the even digit. RPG 8 gains a decimal as "8.0", and GPA 3.1 shows two decimals as "3.10".
    const RegionList l = BuildRegionList(t.g(), "Testland", true);
    EXPECT_FALSE(l.interest);
    EXPECT_EQ(l.caption, "Testland Region Recruits");
    EXPECT_EQ(l.selectorLabel, "Region:");
    EXPECT_EQ(l.selectorEntries, (std::vector<std::string>{"East", "West", "South", "Midwest"}));
    ASSERT_EQ(l.rows.size(), 2u);
    const auto& big = Row(l.rows, R(0)).cells;
    EXPECT_EQ(big[1], "J. O'Hara");
    EXPECT_EQ(big[2], "PF");
    EXPECT_EQ(big[3], "6-9");
    EXPECT_EQ(big[4], "A");  // the big man's inside scoring
    EXPECT_EQ(big[6], "B");  // and post defense
    // One decimal, a half to the even neighbour; the GPA with two.
    EXPECT_EQ((std::vector<std::string>{big[12], big[13], big[14], big[15]}),
              (std::vector<std::string>{"12.2", "3.8", "8.0", "3.10"}));
    EXPECT_EQ(big[16], "Metro");
    EXPECT_EQ((std::vector<std::string>{big[17], big[18], big[19]}),
              (std::vector<std::string>{"Alpha", "Beta", "Gamma"}));
    // Cell 20 holds the position number, which the Pos column sorts on. Cells 21 and 22 are
    // turnovers and steals at one decimal (2.25 to "2.2", 1.04 to "1.0"). Cell 23 stays empty
    // outside an interest list.
    EXPECT_EQ(big[20], "4");
    EXPECT_EQ(big[21], "2.2");
    EXPECT_EQ(big[22], "1.0");
    EXPECT_EQ(big[23], "");
    const auto& guard = Row(l.rows, R(1)).cells;
    EXPECT_EQ(guard[4], "F");
    EXPECT_EQ(guard[6], "D");
    EXPECT_EQ(l.headers[3], "Ht.");
    EXPECT_EQ(l.widths[3], 450);
    // A screen 9000 twips high or less has no height column.
    const RegionList small = BuildRegionList(t.g(), "Testland", false);
    // The height column is hidden by an empty header and zero width, yet its cell is still filled.
    EXPECT_EQ(small.headers[3], "");
    EXPECT_EQ(small.widths[3], 0);
    EXPECT_EQ(Row(small.rows, R(0)).cells[3], "6-9");
}

TEST_F(ListsTest, RowColoursTakeTheFirstRuleThatHolds) {
    Testland(5);
    struct Case {
        int nba;
        const char* year;
        int inEligible;
        RecruitColour colour;
    };
    // NBAFlag set gives Blue. Otherwise a nonzero InEligible gives Green for a junior-college
    // recruit and Red for a high-school one, and a recruit with neither is Black. The first and
    // last cases show that NBAFlag wins over both the year and InEligible.
    const Case cases[] = {{1, "JCRecruit", 0, RecruitColour::Blue},
                          {0, "JCRecruit", 2099, RecruitColour::Green},
                          {0, "Recruit", 2099, RecruitColour::Red},
                          {0, "Recruit", 0, RecruitColour::Black},
                          {1, "Recruit", 2099, RecruitColour::Blue}};
    for (int i = 0; i < 5; ++i) {
        t.db().Execute("UPDATE Player SET NBAFlag = ?, PlayerYear = ? WHERE Id = ?",
                       {cases[i].nba, cases[i].year, R(i)});
        t.db().Execute("UPDATE Recruit SET InEligible = ? WHERE Id = ?",
                       {cases[i].inEligible, R(i)});
    }
    const RegionList l = BuildRegionList(t.g(), "Testland", true);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Row(l.rows, R(i)).colour, cases[i].colour) << i;
}

TEST_F(ListsTest, RegionSizesFollowTheCountAndScreen) {
    struct Case {
        int recruits;
        bool tall;
        int gridRows;
        std::optional<int> gridWidth, windowWidth;
    };
    // An empty region gives a single grid row and no size. Five to seventeen recruits give 18 grid
    // rows, and twenty give 21. The widths depend on both count and screen: seventeen recruits
    // widen the grid to 11980 on a tall screen but narrow it to 11520 on a short one, while five
    // (tall) and sixteen (short) both give 11820.
    const Case cases[] = {
        {0, true, 1, std::nullopt, std::nullopt},
        {5, true, 18, 11820, 12030},
        {16, false, 18, 11820, 12030},
        {17, true, 18, 11980, 12200},
        {17, false, 18, 11520, 11650},
        {20, false, 21, 11520, 11650},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.recruits);
        // Recruits left in Testland by the previous case are moved out first, so each case counts
        // only its own.
        t.db().Execute("UPDATE Recruit SET Region = 'East' WHERE Region = 'Testland'");
        Testland(k.recruits);
        const RegionList l = BuildRegionList(t.g(), "Testland", k.tall);
        EXPECT_EQ(static_cast<int>(l.rows.size()), k.recruits);
        EXPECT_EQ(l.gridRows, k.gridRows);
        ASSERT_EQ(l.size.has_value(), k.gridWidth.has_value());
        if (!l.size) continue;
        EXPECT_EQ(l.size->gridWidth, *k.gridWidth);
        EXPECT_EQ(l.size->windowWidth, *k.windowWidth);
        EXPECT_EQ(l.size->recruitLeft, 3720);
        EXPECT_EQ(l.size->exitLeft, 6720);
    }
}

TEST_F(ListsTest, InterestListNamesThePlayersSchoolAndKeysTheRanks) {
    // Five recruits name the school as their second favourite; two are ranked.
    for (int i = 0; i < 5; ++i)
        t.db().Execute("UPDATE Recruit SET Team2 = ? WHERE Id = ?", {t.user(), R(i)});
    // Any other recruit that already named the player's school second is moved to 'Elsewhere', so
    // exactly the five are listed.
    t.db().Execute(
        "UPDATE Recruit SET Team2 = 'Elsewhere' WHERE Team2 = ? AND Id NOT IN "
        "(?, ?, ?, ?, ?)",
        {t.user(), R(0), R(1), R(2), R(3), R(4)});
    // Three rank states are set up: R(1) has both ranks, R(2) has a position rank only, and the
    // rest have none.
    t.db().Execute("UPDATE Recruit SET PosRank = 3, Top50Rank = 12 WHERE Id = ?", {R(1)});
    t.db().Execute("UPDATE Recruit SET PosRank = 7 WHERE Id = ?", {R(2)});
    const RegionList l = BuildRegionList(t.g(), "Team2", true);
    EXPECT_TRUE(l.interest);
    EXPECT_EQ(l.caption, "Recruits Listing " + t.user() + " As Team2");
    EXPECT_EQ(l.selectorLabel, "Pref:");
    EXPECT_EQ(l.selectorEntries, (std::vector<std::string>{"Team1", "Team2", "Team3"}));
    // In an interest list, columns 17 and 18 show the ranks. Cells 19 and 23 are hidden keys
    // holding each rank, or 98 when it is zero, which places an unranked recruit after the ranked
    // ones in an ascending sort.
    EXPECT_EQ((std::vector<std::string>{l.headers[17], l.headers[18], l.headers[19]}),
              (std::vector<std::string>{"Pos Rank", "Top 50 Rank", ""}));
    EXPECT_EQ((std::vector<int>{l.widths[17], l.widths[18], l.widths[19], l.widths[23]}),
              (std::vector<int>{900, 1100, 0, 0}));
    ASSERT_EQ(l.rows.size(), 5u);
    EXPECT_EQ(l.gridRows, 18);  // 12 blank rows below the five
    ASSERT_TRUE(l.size);
    EXPECT_EQ(l.size->gridWidth, 10050);
    EXPECT_EQ(l.size->windowWidth, 10360);
    EXPECT_EQ(l.size->recruitLeft, 2650);
    // R(1) keeps 3 and 12 in both pairs. R(2) shows 0 for the missing national rank but 98 in its
    // key, and R(0) has 98 in both keys.
    const auto& ranked = Row(l.rows, R(1)).cells;
    EXPECT_EQ((std::vector<std::string>{ranked[17], ranked[18], ranked[19], ranked[23]}),
              (std::vector<std::string>{"3", "12", "3", "12"}));
    const auto& half = Row(l.rows, R(2)).cells;
    EXPECT_EQ((std::vector<std::string>{half[17], half[18], half[19], half[23]}),
              (std::vector<std::string>{"7", "0", "7", "98"}));
    const auto& none = Row(l.rows, R(0)).cells;
    EXPECT_EQ((std::vector<std::string>{none[19], none[23]}),
              (std::vector<std::string>{"98", "98"}));
    // Nobody names the school first: an empty list of 17 blank rows.
    t.db().Execute("UPDATE Recruit SET Team1 = 'Elsewhere' WHERE Team1 = ?", {t.user()});
    // An empty interest list still has 18 grid rows, while an empty regional list has one.
    const RegionList empty = BuildRegionList(t.g(), "Team1", true);
    EXPECT_TRUE(empty.rows.empty());
    EXPECT_EQ(empty.gridRows, 18);
}

TEST(RecruitListSorts, RegionHeadings) {
    struct Case {
        bool interest;
        int col;
        std::optional<std::vector<int>> keys;
        bool ascending, numeric;
    };
    // A heading maps to the cells to sort on, or to nothing for name and height. Pos sorts on
    // hidden cell 20, and points per game and GPA sort descending and numerically. In an interest
    // list the rank columns 17 and 18 sort on their keys 19 and 23, while column 19 itself does
    // not sort.
    const Case cases[] = {
        {false, 1, std::nullopt, true, false},
        {false, 3, std::nullopt, true, false},
        {false, 2, std::vector<int>{20}, true, false},
        {true, 4, std::vector<int>{4}, true, false},
        {false, 11, std::vector<int>{11}, true, false},
        {true, 12, std::vector<int>{12}, false, true},
        {false, 15, std::vector<int>{15}, false, true},
        {false, 16, std::vector<int>{16}, true, false},
        {true, 17, std::vector<int>{19}, true, false},
        {true, 18, std::vector<int>{23}, true, false},
        {true, 19, std::nullopt, true, false},
        {false, 17, std::vector<int>{17}, true, false},
        {false, 19, std::vector<int>{19}, true, false},
        {false, 20, std::nullopt, true, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.interest) + " " + std::to_string(k.col));
        const auto sort = RegionListSort(k.interest, k.col);
        ASSERT_EQ(sort.has_value(), k.keys.has_value());
        if (!sort) continue;
        EXPECT_EQ(sort->keys, *k.keys);
        EXPECT_EQ(sort->ascending, k.ascending);
        EXPECT_EQ(sort->numeric, k.numeric);
    }
}

TEST_F(ListsTest, TopFiftyListsByNationalRank) {
    // Ranks 1..50 given to the class in reverse order of strength.
    for (int i = 0; i < 50; ++i)
        t.db().Execute("UPDATE Recruit SET Top50Rank = ? WHERE Id = ?", {50 - i, R(i)});
    // R(43) holds Top50Rank 7 and is made an ineligible junior-college recruit, so its row shows
    // the JC school text, the joined favourites and the green colour.
    t.db().Execute(
        "UPDATE Player SET PlayerYear = 'JCRecruit', NBAFlag = 0, HighSchool = 'North Tech' "
        "WHERE Id = ?",
        {R(43)});
    t.db().Execute(
        "UPDATE Recruit SET Area = 'Lakes', Team1 = 'A', Team2 = 'B', "
        "Team3 = 'C', InEligible = 2099 WHERE Id = ?",
        {R(43)});
    const TopList l = BuildTopList(t.g(), 50, "Top 50", 0);
    EXPECT_EQ(l.caption, "Top 50 Recruits in the Nation");
    // The grid has one row per listed place plus one: 51 for fifty here, and 16 for the
    // fifteen-place position list below.
    EXPECT_EQ(l.gridRows, 51);
    EXPECT_TRUE(l.scrollBar);
    EXPECT_EQ(l.gridWidth, 10815);
    // The Pos column is 400 wide here and 0 wide in a position list. The last three headers are
    // empty.
    EXPECT_EQ(l.headers, (std::vector<std::string>{"", "", "Name", "Ht.", "Pos", "HomeTown",
                                                   "School", "College", "", "", ""}));
    EXPECT_EQ(l.widths[4], 400);
    ASSERT_EQ(l.rows.size(), 50u);
    const auto& seventh = l.rows[6].cells;  // Top50Rank 7: the 44th of the class
    EXPECT_EQ(seventh[0], std::to_string(R(43)));
    EXPECT_EQ(seventh[1], "7.");
    EXPECT_EQ(seventh[6], "Lakes JC (North Tech)");
    EXPECT_EQ(seventh[7], "A, B, C");
    // Hidden cells 9 and 10, here "A" and "7", are the two keys the College column sorts on.
    EXPECT_EQ(seventh[9], "A");
    EXPECT_EQ(seventh[10], "7");
    EXPECT_EQ(l.rows[6].colour, RecruitColour::Green);  // an ineligible JC recruit
}

TEST_F(ListsTest, APositionListShowsItsRankedRecruitsOnly) {
    // Twelve point guards of the class, taken in id order, are ranked 1 to 12, so a fifteen-place
    // list has three empty places.
    const std::vector<int> guards = t.Ints(
        "SELECT Recruit.Id FROM Recruit JOIN Player ON Player.Id = Recruit.Id WHERE "
        "PlayerPosition = 1 AND PlayerYear LIKE '%Recruit' ORDER BY Recruit.Id LIMIT 12");
    ASSERT_EQ(guards.size(), 12u);
    for (int i = 0; i < 12; ++i)
        t.db().Execute("UPDATE Recruit SET PosRank = ? WHERE Id = ?", {i + 1, guards[i]});
    t.db().Execute("UPDATE Player SET PlayerYear = 'Recruit', HighSchool = 'Central' WHERE Id = ?",
                   {guards[0]});
    const TopList l = BuildTopList(t.g(), 15, "Point Guard", 1);
    EXPECT_EQ(l.caption, "Top 15 Point Guard Recruits in the Nation");
    EXPECT_EQ(l.gridRows, 16);  // three blank rows below the twelve
    EXPECT_FALSE(l.scrollBar);
    EXPECT_EQ(l.gridWidth, 10800);
    EXPECT_EQ(l.widths[4], 0);
    EXPECT_EQ(l.widths[2], 1600);
    ASSERT_EQ(l.rows.size(), 12u);
    // Rows follow PosRank, so guards[0] with rank 1 comes first and the twelfth shows its rank as
    // "12.". The first row's school is the high school alone because its year is 'Recruit'.
    EXPECT_EQ(l.rows[0].cells[0], std::to_string(guards[0]));
    EXPECT_EQ(l.rows[0].cells[6], "Central");
    EXPECT_EQ(l.rows[11].cells[1], "12.");
    // TopListByName gives a list's count and position by its name, and is empty for a name it does
    // not know.
    EXPECT_EQ(TopListByName("Point Guard")->position, 1);
    EXPECT_EQ(TopListByName("Top 50")->count, 50);
    EXPECT_FALSE(TopListByName("Goalie"));
}

TEST(RecruitListSorts, TopHeadings) {
    struct Case {
        int col;
        std::optional<std::vector<int>> keys;
        bool numeric;
    };
    // Every sortable column sorts ascending. Pos sorts numerically on hidden cell 8, and College
    // sorts on cells 9 then 10. Name, Ht. and column 8 do not sort.
    const Case cases[] = {{1, std::vector<int>{1}, false},
                          {2, std::nullopt, false},
                          {3, std::nullopt, false},
                          {4, std::vector<int>{8}, true},
                          {5, std::vector<int>{5}, false},
                          {6, std::vector<int>{6}, false},
                          {7, std::vector<int>{9, 10}, false},
                          {8, std::nullopt, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.col);
        const auto sort = TopListSort(k.col);
        ASSERT_EQ(sort.has_value(), k.keys.has_value());
        if (!sort) continue;
        EXPECT_EQ(sort->keys, *k.keys);
        EXPECT_TRUE(sort->ascending);
        EXPECT_EQ(sort->numeric, k.numeric);
    }
}
}  // namespace

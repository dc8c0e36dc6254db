/*
 * Tests the Top 25 screens. It covers the row factor applied to poll points, the text for schools
 * receiving votes beyond the 25th, the NCT result wording and the captions. On a career database
 * it also checks the poll, class and coaches grids built from Ranking, TeamStats, ScrubTeam, Team,
 * Player, HeadCoach and NCTTourney rows. A grid holds optional rows, so a rank whose school is
 * found in no table keeps its place as an empty row. Each present row has six cells and one bold
 * flag per cell.
 */
#include <gtest/gtest.h>

#include "platform/Game.h"
#include "season/Top25.h"
#include "support/CareerFixture.h"

namespace {

TEST(Top25, ShownPointsUseTheRowFactorAndRoundHalvesToEven) {
    struct Case {
        double points;
        int row, shown;
    };
    // The cases give the row factors: 100 points shows 340 at row 1, 300 at row 5, 200 at row 10
    // and 40 at row 25. At row 19, 92.5 and 93.5 show as 92 and 94, so exact halves go to the even
    // integer.
    const Case cases[] = {{100, 1, 340},  {100, 5, 300},  {100, 10, 200}, {100, 25, 40},
                          {92.5, 19, 92}, {93.5, 19, 94}, {10, 13, 16}};
    for (const Case& c : cases)
        EXPECT_EQ(ShownPollPoints(c.points, c.row), c.shown) << c.points << " row " << c.row;
}

TEST(Top25, OthersReceivingVotes) {
    // Every school at 200, the 37th and later at 150.
    std::vector<double> points(21, 200);
    std::vector<std::string> names;
    // Names S26 to S46 stand for places 26 to 46, so index i is place 26 + i.
    for (int i = 0; i < 21; ++i) names.push_back("S" + std::to_string(26 + i));
    // Indices 11 to 20 are places 37 to 46. They get 150 points, while places 26 to 36 keep 200.
    for (std::size_t i = 11; i < points.size(); ++i) points[i] = 150;
    const std::string text = OthersReceivingVotes(points, names);
    // 26th: 200 x 0.35 = 70; 27th: 200 x 0.33 x 22 / 27 = 53.8; 28th: 200 x 4 / 28 = 28.6;
    // 32nd: 25; 33rd: 200 x 2.4 / 33 = 14.5 -> 15; 35th: 13.7 -> 14; 36th: 10;
    // 37th (after 36th's 200 points): 10 - 2 = 8.
    EXPECT_EQ(text.substr(0, 32), "S26 70, S27 54, S28 29, S29 28, ");
    EXPECT_NE(text.find("S32 25, S33 15, S34 14, S35 14, S36 10, S37 8, "), std::string::npos)
        << text;
    // 200 is not above 210.9: twenty schools, the 46th left out.
    EXPECT_EQ(text.find("S46"), std::string::npos);
    // S45 is the twentieth school listed, the last one the 200-point leader lets in.
    EXPECT_NE(text.find("S45 "), std::string::npos);
    // Entries are joined with ", " and the whole text ends with a full stop.
    EXPECT_EQ(text.back(), '.');

    std::vector<double> rich(21, 150);
    // A leading total of 210.95 lets the twenty-first school, S46, in, while 210.9 leaves it out.
    // The bound is strictly greater than 210.9.
    rich[0] = 210.95;
    EXPECT_NE(OthersReceivingVotes(rich, names).find("S46 "), std::string::npos);
    rich[0] = 210.9;
    EXPECT_EQ(OthersReceivingVotes(rich, names).find("S46"), std::string::npos);
    // With no schools at all the text is just the full stop.
    EXPECT_EQ(OthersReceivingVotes({}, {}), ".");
}

TEST(Top25, VotesCountDownThreeSchoolsAtATime) {
    // From the 36th on: 10, then 10 - 1 = 9 each time at 100 points, down to 4; below 5
    // each value stays for three schools, and 1 stays.
    std::vector<double> points(21, 100);
    std::vector<std::string> names;
    for (int i = 0; i < 21; ++i) names.push_back("S" + std::to_string(26 + i));
    const std::string text = OthersReceivingVotes(points, names);
    // From 10 at S36 the value drops by one per school down to 5 at S41. Below 5 each value covers
    // three schools: S42 to S44 get 4, and S45 starts the 3s.
    EXPECT_NE(text.find("S36 10, S37 9, S38 8, S39 7, S40 6, S41 5, S42 4, S43 4, S44 4, S45 3."),
              std::string::npos)
        << text;
}

TEST(Top25, NctResultTexts) {
    const std::pair<int, const char*> cases[] = {
        {-1, "Finished close to .500"}, {0, "Made the NCT"},         {1, "Won a game in the NCT"},
        {2, "Made the NCT Sweet 16"},   {3, "Made the NCT Elite 8"}, {4, "Made the NCT Final Four"},
        {5, "Made the NCT Finals"},     {6, "Was NCT Champion"},     {7, "Finished close to .500"}};
    // Values outside 0 to 6, here -1 and 7, give the same .500 text as a school with no tournament
    // result.
    for (const auto& [won, text] : cases) EXPECT_EQ(NctResultText(won), text) << won;
    // Only the coaches caption carries the year; the poll caption has none.
    EXPECT_EQ(Top25Caption(Top25View::Coaches, 2004), "Top 10 Coaches for 2004");
    EXPECT_EQ(Top25Caption(Top25View::Poll, 2004), "Top 25 Poll");
}

class Top25Test : public ::testing::Test {
protected:
    Database& db() { return t.db(); }
    // Returns the first n TeamStats schools in rowid order, which gives each test the same schools
    // on the same database.
    std::vector<std::string> LeagueSchools(int n) {
        std::vector<std::string> names;
        db().ForEach("SELECT SchoolName FROM TeamStats ORDER BY rowid LIMIT ?", {n},
                     [&](const auto& r) { names.push_back(r[0].AsText()); });
        return names;
    }
    CareerGame t;
};

TEST_F(Top25Test, PollRowsRecordsAndBold) {
    db().Execute("DELETE FROM Ranking");
    const auto schools = LeagueSchools(2);
    // The poll takes a ScrubTeam school's record from Wins and Losses and a league school's from
    // TotalWins and TotalLosses. 'Nowhere State' is in neither table.
    const std::string scrub = db().Scalar("SELECT SchoolName FROM ScrubTeam LIMIT 1").AsText();
    db().Execute("UPDATE TeamStats SET TotalWins = 18, TotalLosses = 7 WHERE SchoolName = ?",
                 {schools[1]});
    db().Execute("UPDATE ScrubTeam SET Wins = 3, Losses = 2 WHERE SchoolName = ?", {scrub});
    db().Execute(
        "INSERT INTO Ranking (SchoolName, TeamRanking, Previous, TeamPoints, CoachRank) "
        "VALUES (?, 1, 4, 100, 0), ('Nowhere State', 2, 0, 90, 0), (?, 3, 2, 80, 0)",
        {scrub, schools[1]});
    t.game->UserSchool = schools[1];
    const Top25Grid grid = BuildTop25Poll(*t.game);
    ASSERT_EQ(grid.Rows.size(), 3u);
    ASSERT_TRUE(grid.Rows[0]);
    EXPECT_EQ(grid.Rows[0]->Cells[0], "1.");
    EXPECT_EQ(grid.Rows[0]->Cells[2], "3-2");
    // 100 points × 3.4 at row 1 shows as 340. Cell 4 shows the Previous rank.
    EXPECT_EQ(grid.Rows[0]->Cells[3], "340");
    EXPECT_EQ(grid.Rows[0]->Cells[4], "4");
    EXPECT_FALSE(grid.Rows[1]);  // in neither table: its place is used up
    ASSERT_TRUE(grid.Rows[2]);
    EXPECT_EQ(grid.Rows[2]->Cells[1], schools[1]);
    EXPECT_EQ(grid.Rows[2]->Cells[2], "18-7");
    EXPECT_EQ(grid.Rows[2]->Cells[3], "256");  // 80 x 3.2
    // The player's school is bold in cells 1 to 4 but not in the rank cell or the last cell.
    const std::array<bool, 6> bold{false, true, true, true, true, false};
    EXPECT_EQ(grid.Rows[2]->Bold, bold);
    EXPECT_EQ(grid.Rows[0]->Bold, (std::array<bool, 6>{}));
    // No school ranks past 25th, so the votes text is only the full stop.
    EXPECT_EQ(grid.Votes, ".");
}

TEST_F(Top25Test, ClassesKeepEachFreshmansId) {
    // Every ClassRank is cleared so that only the two schools ranked here form rows. Making both
    // schools' players seniors leaves only the freshmen set below to count.
    db().Execute("UPDATE Team SET ClassRank = 0");
    const auto schools = LeagueSchools(2);
    db().Execute("UPDATE Team SET ClassRank = 1 WHERE SchoolName = ?", {schools[1]});
    db().Execute("UPDATE Team SET ClassRank = 2 WHERE SchoolName = ?", {schools[0]});
    db().Execute("UPDATE Player SET PlayerYear = 'Senior' WHERE Team IN (?, ?)",
                 {schools[0], schools[1]});
    std::vector<int> ids;
    db().ForEach("SELECT Id FROM Player WHERE Team = ? ORDER BY Id LIMIT 3", {schools[1]},
                 [&](const auto& r) { ids.push_back(r[0].AsInt32()); });
    ASSERT_EQ(ids.size(), 3u);
    // Two freshmen of the same short name; a third whose redshirt is over is left out.
    db().Execute(
        "UPDATE Player SET PlayerYear = 'Freshman', AbbrName = 'J. Doe', Redshirt = 0, "
        "Overall = ? WHERE Id = ?",
        {50, ids[0]});
    db().Execute(
        "UPDATE Player SET PlayerYear = 'Freshman', AbbrName = 'J. Doe', Redshirt = 0, "
        "Overall = ? WHERE Id = ?",
        {60, ids[1]});
    db().Execute("UPDATE Player SET PlayerYear = 'Freshman', Redshirt = 2 WHERE Id = ?", {ids[2]});
    const Top25Grid grid = BuildTopClasses(*t.game);
    ASSERT_EQ(grid.Rows.size(), 2u);
    EXPECT_EQ(grid.Rows[0]->Cells[0], "1.");
    EXPECT_EQ(grid.Rows[0]->Cells[1], schools[1]);
    EXPECT_EQ(grid.Rows[0]->Cells[3], "J. Doe");
    EXPECT_EQ(grid.Rows[0]->Cells[4], "J. Doe");
    // Cell 5 shows '-' because this school has no third eligible freshman.
    EXPECT_EQ(grid.Rows[0]->Cells[5], "-");
    // PickedFreshman maps a grid row and cell back to a player id. The 60-overall freshman fills
    // cell 3 ahead of the 50, even though both show as 'J. Doe'. Cells with no freshman, or cells
    // outside the freshman columns, give 0.
    EXPECT_EQ(PickedFreshman(grid, 1, 3), ids[1]);  // the better one first
    EXPECT_EQ(PickedFreshman(grid, 1, 4), ids[0]);
    EXPECT_EQ(PickedFreshman(grid, 1, 5), 0);
    EXPECT_EQ(PickedFreshman(grid, 1, 2), 0);
    // The second school has no freshmen, so its first freshman cell shows '-'.
    EXPECT_EQ(grid.Rows[1]->Cells[3], "-");
}

TEST_F(Top25Test, CoachesWithTheirNctResult) {
    const auto schools = LeagueSchools(3);
    db().Execute("DELETE FROM Ranking");
    db().Execute("DELETE FROM NCTTourney");
    // CoachRank orders this grid, not TeamRanking, so schools[1] with CoachRank 1 heads the list.
    db().Execute(
        "INSERT INTO Ranking (SchoolName, TeamRanking, Previous, TeamPoints, CoachRank) "
        "VALUES (?, 1, 1, 10, 2), (?, 2, 2, 9, 1), (?, 3, 3, 8, 3)",
        {schools[0], schools[1], schools[2]});
    db().Execute("UPDATE TeamStats SET TotalWins = 25, TotalLosses = 6 WHERE SchoolName = ?",
                 {schools[1]});
    // schools[1]: seed 3, two games won; schools[2] has no first-round row.
    db().Execute(
        "INSERT INTO NCTTourney (SchoolName, Seed, Conference) VALUES (?, 3, 'East'), "
        "(?, 0, 'East'), (?, 0, 'East')",
        {schools[1], "3. " + schools[1], "3. " + schools[1]});
    // As the player's school, schools[1] gets bold cells 0 to 4 on its coach row.
    t.game->UserSchool = schools[1];
    const std::string coach =
        db().Scalar("SELECT Name FROM HeadCoach WHERE Team = ?", {schools[1]}).AsText();
    const Top25Grid grid = BuildTopCoaches(*t.game);
    ASSERT_EQ(grid.Rows.size(), 3u);
    EXPECT_EQ(grid.Rows[0]->Cells[0], "1.");
    EXPECT_EQ(grid.Rows[0]->Cells[1], coach);
    EXPECT_EQ(grid.Rows[0]->Cells[3], "25-6");
    EXPECT_EQ(grid.Rows[0]->Cells[4], "Made the NCT Sweet 16");
    EXPECT_EQ(grid.Rows[0]->Bold, (std::array<bool, 6>{true, true, true, true, true, false}));
    // The coach of schools[0] is shown as the school name plus ' Head Coach', not as a HeadCoach
    // name.
    EXPECT_EQ(grid.Rows[1]->Cells[1], schools[0] + " Head Coach");
    // A school without a first-round NCTTourney row falls back to the .500 text.
    EXPECT_EQ(grid.Rows[1]->Cells[4], "Finished close to .500");
    EXPECT_EQ(grid.Rows[2]->Cells[4], "Finished close to .500");
}

}  // namespace

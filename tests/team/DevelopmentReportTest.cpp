// The development report's rows, headings, letters and words.

#include "team/DevelopmentReport.h"

#include <gtest/gtest.h>

#include "support/TestGame.h"
#include "team/TeamRoster.h"

namespace {
// Ridgecrest's players with their development rows, a player without one and a
// developed player of another school.
struct ReportWorld : TestGame {
    // Five players: ids 10 to 12 have a development row each; 13 gets study -1 and so has none; 14
    // belongs to Oakmont. Their positions (5, 1, 3) set the order the report must list them in.
    ReportWorld() {
        Player(10, "Ridgecrest", "C Big", 5, "6-11", "Senior", "B", "C", 2);
        Player(11, "Ridgecrest", "P Quick", 1, "6-1", "Freshman", "A", "A", 13);
        Player(12, "Ridgecrest", "S Wing", 3, "6-6", "Sophomore", "D", "C", 7);
        Player(13, "Ridgecrest", "N Report", 2, "6-4", "Junior", "C", "C", -1);
        Player(14, "Oakmont", "O Other", 1, "6-0", "Junior", "C", "C", 5);
    }
    // Every letter of the player is `now`, every letter before his development `before`;
    // a StudyInc below 0 gives him no development row.
    void Player(int id, const char* team, const char* abbr, int pos, const char* height,
                const char* year, const char* before, const char* now, int study) {
        // All nine grade columns take the same `now` letter, so any skill column of the row shows
        // it.
        db().Execute(
            "INSERT INTO Player (Id, Team, AbbrName, PlayerPosition, Height, PlayerYear, "
            "ShootingGrade, ScoreGrade, OutsideShootGrade, PerrDefenseGrade, PostDefenseGrade, "
            "ReboundGrade, PassingGrade, HandlingGrade, AthleticGrade) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {id, team, abbr, pos, height, year, now, now, now, now, now, now, now, now, now});
        // Returning here means no Development row at all, not one with empty grades.
        if (study < 0) return;
        db().Execute(
            "INSERT INTO Development (PlayerId, StudyInc, PreShootingGrade, PreScoreGrade, "
            "PreOutsideShootGrade, PrePerrDefenseGrade, PrePostDefenseGrade, PreReboundGrade, "
            "PrePassingGrade, PreHandlingGrade, PreAthleticGrade) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {id, study, before, before, before, before, before, before, before, before, before});
    }
};
}  // namespace

TEST(DevelopmentReport, HeadingsNameLastYearAndThisYear) {
    ReportWorld w;
    // With 2004 as this year, each skill's pair of headings reads 03 then 04.
    const DevelopmentReport report = BuildDevelopmentReport(*w.game, "Ridgecrest", 2004);
    EXPECT_EQ(report.caption, "Ridgecrest Player Development Report");
    EXPECT_EQ(report.headings[1], "Name");
    EXPECT_EQ(report.headings[4], "Year");
    // Columns 5 to 22 hold nine pairs: the odd column is last year's letter, the even one this
    // year's.
    for (int c = 5; c <= 21; c += 2) {
        EXPECT_EQ(report.headings[c], "03") << c;
        EXPECT_EQ(report.headings[c + 1], "04") << c;
    }
    EXPECT_EQ(report.headings[23], "Summer 04");
    EXPECT_EQ(TwoDigitYear(2010), "10");
    // The 2010 call shows that last year's label comes from the year passed in.
    EXPECT_EQ(BuildDevelopmentReport(*w.game, "Ridgecrest", 2010).headings[5], "09");

    // Each group's heading stands in each of its columns; the window spans them.
    EXPECT_EQ(report.groupHeadings[0], "");
    for (int c = 1; c <= 4; ++c) EXPECT_EQ(report.groupHeadings[c], "Player Info");
    EXPECT_EQ(report.groupHeadings[13], "PostDef");
    EXPECT_EQ(report.groupHeadings[14], "PostDef");
    EXPECT_EQ(report.groupHeadings[23], "Study Inc");
    // Only column 0, the Id, lies outside every group, so the groups' widths add up to one less
    // than the column count.
    int spanned = 0;
    for (const DevelopmentGroup& g : DevelopmentGroups()) spanned += g.cols;
    EXPECT_EQ(spanned, kDevelopmentCols - 1);
}

TEST(DevelopmentReport, RowsInPositionOrderWithSpacedLetters) {
    ReportWorld w;
    const DevelopmentReport report = BuildDevelopmentReport(*w.game, "Ridgecrest", 2004);
    // The player without a development row and the other school's player are left out.
    ASSERT_EQ(report.players.size(), 3u);
    // Ordered by position: 11 (PG, position 1) comes first, then 12 (position 3), then 10 (C,
    // position 5).
    const DevelopmentLine& guard = report.players[0];
    EXPECT_EQ(guard[0], "11");
    EXPECT_EQ(guard[1], "P Quick");
    EXPECT_EQ(guard[2], "PG");
    EXPECT_EQ(guard[3], "6-1");
    EXPECT_EQ(guard[4], "Fresh");
    // An unchanged letter still reads differently in its two cells.
    EXPECT_EQ(guard[5], "  A  ");
    EXPECT_EQ(guard[6], "   A   ");
    EXPECT_EQ(guard[7], "  A ");
    EXPECT_EQ(guard[8], "   A   ");
    EXPECT_EQ(guard[21], "  A  ");
    EXPECT_EQ(guard[22], "   A   ");
    EXPECT_EQ(guard[23], "Excellent");
    EXPECT_EQ(report.players[1][4], "Soph");
    // For player 12, column 9 shows the pre-development D from his Development row and column 10
    // shows his current C.
    EXPECT_EQ(report.players[1][9], "  D  ");
    EXPECT_EQ(report.players[1][10], "   C   ");
    EXPECT_EQ(report.players[2][2], "C");
    EXPECT_EQ(report.players[2][4], "Senior");

    // A school with no players gives an empty report rather than an error.
    EXPECT_TRUE(BuildDevelopmentReport(*w.game, "Nowhere", 2004).players.empty());
}

TEST(DevelopmentReport, StudyWordsAndClasses) {
    // The pairs test each band at both of its ends: 13 Excellent, 10 to 12 Very Good, 7 to 9 Good,
    // 4 to 6 Fair, 0 to 3 Poor.
    const std::pair<int, const char*> words[] = {
        {13, "Excellent"}, {12, "Very Good"}, {10, "Very Good"}, {9, "Good"}, {7, "Good"},
        {6, "Fair"},       {4, "Fair"},       {3, "Poor"},       {0, "Poor"}};
    for (const auto& [inc, word] : words) EXPECT_EQ(StudyWord(inc), word) << inc;
    const std::pair<const char*, const char*> classes[] = {
        {"Freshman", "Fresh"}, {"Sophomore", "Soph"}, {"Junior", "Junior"}, {"Senior", "Senior"}};
    for (const auto& [year, shown] : classes) EXPECT_EQ(ClassWord(year), shown);
}

TEST(DevelopmentReport, AlternateSkillGroupsAreBlue) {
    auto blue = [](int col) {
        const ShadeRgb s = DevelopmentShade(col);
        return s.r == 171 && s.g == 201 && s.b == 253;
    };
    // Blue falls on the pairs 5-6, 9-10, 13-14, 17-18 and 21-22, so every other skill group is
    // blue. The info columns, the other skill pairs and the study column all have red 224.
    for (int col : {5, 6, 9, 10, 13, 14, 17, 18, 21, 22}) EXPECT_TRUE(blue(col)) << col;
    for (int col : {1, 2, 3, 4, 7, 8, 11, 12, 15, 16, 19, 20, 23}) {
        EXPECT_FALSE(blue(col)) << col;
        EXPECT_EQ(DevelopmentShade(col).r, 224);
    }
}

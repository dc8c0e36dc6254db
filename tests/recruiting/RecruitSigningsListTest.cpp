/*
 * Checks that ShowRecruitSignings opens a single shared list of the stored TeamChoice values, with
 * fixed caption, size, headers and column widths, and one row per recruit whose choice is set and
 * non-empty.
 */
#include <gtest/gtest.h>

#include "platform/ui/SharedList.h"
#include "recruiting/RecruitingWorld.h"
#include "recruiting/Signing.h"

namespace {
TEST(RecruitSignings, ListsTheStoredChoicesByChoice) {
    RecruitingCareer t;
    const auto cls = t.ClassByOverall();
    // All choices are cleared so that only the three set here count. cls[0] gets an empty string
    // to show it is skipped just like NULL.
    t.db().Execute("UPDATE Recruit SET TeamChoice = NULL");
    t.db().Execute("UPDATE Recruit SET TeamChoice = ''  WHERE Id = ?", {cls[0]});
    t.db().Execute(
        "UPDATE Recruit SET TeamChoice = 'Zephyr State', PosRank = 3, Top50Rank = 12 "
        "WHERE Id = ?",
        {cls[1]});
    t.db().Execute("UPDATE Recruit SET TeamChoice = 'NBA', PosRank = 0, Top50Rank = 0 WHERE Id = ?",
                   {cls[2]});
    // The doubled quote in the SQL literal stores a single apostrophe, which row 1 must show.
    t.db().Execute(
        "UPDATE Player SET PlayerPosition = 5, Height = '7-0', Name = 'Dan O''Neil' "
        "WHERE Id = ?",
        {cls[2]});

    ShowRecruitSignings(t.g());
    ASSERT_EQ(t.ui.lists.size(), 1u);
    const SharedList& l = t.ui.lists[0];
    EXPECT_EQ(l.Kind, SharedListKind::RecruitSignings);
    EXPECT_EQ(l.Caption, "National recruit signings");
    EXPECT_EQ(l.Width, 10600);
    EXPECT_EQ(l.Height, 7870);
    EXPECT_EQ(l.Headers,
              (std::vector<std::string>{"", "Name", "Height", "Pos.", "Hometown", "HighSchool",
                                        "Choice", "", "Pos Rank", "Top 50", "", ""}));
    EXPECT_EQ(l.Widths, (std::vector<int>{0, 1700, 700, 450, 2000, 2600, 1200, 0, 820, 700, 0, 0}));
    ASSERT_EQ(l.Rows.size(), 2u);  // the empty and unset choices are not listed
    // "NBA" sorts before "Zephyr State", so this order follows the choice.
    const auto& nba = l.Rows[0];
    EXPECT_EQ(nba[0], std::to_string(cls[2]));
    EXPECT_EQ(nba[1], "Dan O'Neil");
    EXPECT_EQ(nba[2], "7-0");
    EXPECT_EQ(nba[3], "C");
    EXPECT_EQ(nba[6], "NBA");
    // The hidden column keeps the raw position number 5, while column 3 shows its letter.
    EXPECT_EQ(nba[7], "5");
    // Ranks of 0 show as "-" in the visible columns, while the hidden columns hold 99. The
    // school's real ranks 3 and 12 appear in both.
    EXPECT_EQ((std::vector<std::string>{nba[8], nba[9], nba[10], nba[11]}),
              (std::vector<std::string>{"-", "-", "99", "99"}));
    const auto& school = l.Rows[1];
    EXPECT_EQ(school[6], "Zephyr State");
    EXPECT_EQ((std::vector<std::string>{school[8], school[9], school[10], school[11]}),
              (std::vector<std::string>{"3", "12", "3", "12"}));
    for (const auto& row : l.Rows) EXPECT_EQ(row.size(), l.Headers.size());
}
}  // namespace

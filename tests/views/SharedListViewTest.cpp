/*
 * Tests the shared list window's helpers that need no screen. SharedListOpens decides which card,
 * if any, a double-clicked row opens and with what Id. SharedListSort gives hidden sort keys only
 * for the recruit signings. PlaceSharedList centres the window by fixed fractions of the spare
 * space.
 */
#include <gtest/gtest.h>

#include "views/SharedListView.h"

namespace {
// Builds a list with only Kind and Headers set, leaving every other member at its default.
SharedList Of(SharedListKind kind, std::vector<std::string> headers = {}) {
    SharedList l;
    l.Kind = kind;
    l.Headers = std::move(headers);
    return l;
}

TEST(SharedListView, ADoubleClickOpensTheCardOfTheRowsKind) {
    // The "Year" heading is the third cell; the two PlayersLeaving cases differ only there, so
    // "Junior" opens a player card and "Recruit" opens a recruit card.
    const std::vector<std::string> leaving = {"", "Name", "Year", "Team", "Reason"};
    struct Case {
        SharedList list;
        std::vector<std::string> row;
        ListOpens opens;
    };
    const Case cases[] = {
        {Of(SharedListKind::RecruitSignings), {"41", "Al"}, ListOpens::RecruitCard},
        {Of(SharedListKind::TestScores), {"41", "Al"}, ListOpens::RecruitCard},
        {Of(SharedListKind::Leaders), {"41", "Al"}, ListOpens::PlayerCard},
        {Of(SharedListKind::Suspensions), {"41", "Al"}, ListOpens::PlayerCard},
        {Of(SharedListKind::PlayersLeaving, leaving),
         {"41", "Al", "Junior"},
         ListOpens::PlayerCard},
        {Of(SharedListKind::PlayersLeaving, leaving),
         {"41", "Al", "Recruit"},
         ListOpens::RecruitCard},
        {Of(SharedListKind::Injuries), {"41", "Al"}, ListOpens::Nothing},
        {Of(SharedListKind::NBADraft), {"41", "Al"}, ListOpens::Nothing},
        // Rows without a whole-number Id: a school's board row, a blank row, a word.
        {Of(SharedListKind::Leaders), {"", "Team"}, ListOpens::Nothing},
        {Of(SharedListKind::RecruitSignings), {}, ListOpens::Nothing},
        {Of(SharedListKind::RecruitSignings), {"4x", "Al"}, ListOpens::Nothing},
    };
    // Every case that opens a card must parse Id 41 from the first cell and pass grades 0.
    for (const Case& k : cases) {
        const ListOpen open = SharedListOpens(k.list, k.row);
        EXPECT_EQ(open.opens, k.opens) << static_cast<int>(k.list.Kind);
        if (open.opens != ListOpens::Nothing) {
            EXPECT_EQ(open.id, 41);
            EXPECT_EQ(open.grades, 0);
        }
    }
}

TEST(SharedListView, OnlyTheSigningsSortByTheirHiddenKeys) {
    const SharedList signings = Of(SharedListKind::RecruitSignings);
    struct Case {
        int col;
        std::optional<std::vector<int>> keys;
        bool numeric;
    };
    // Each case gives a column, its expected hidden keys or nullopt, and whether the sort is
    // numeric; for example, column 3 sorts numerically by key 7, while columns 1, 10 and 11 have
    // no hidden sort.
    const Case cases[] = {{1, std::nullopt, false},         {2, std::vector<int>{2}, false},
                          {3, std::vector<int>{7}, true},   {6, std::vector<int>{6}, false},
                          {8, std::vector<int>{10}, false}, {9, std::vector<int>{11}, false},
                          {10, std::nullopt, false},        {11, std::nullopt, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.col);
        const auto sort = SharedListSort(signings, k.col);
        ASSERT_EQ(sort.has_value(), k.keys.has_value());
        if (!sort) continue;
        EXPECT_EQ(sort->keys, *k.keys);
        EXPECT_TRUE(sort->ascending);
        EXPECT_EQ(sort->numeric, k.numeric);
    }
    // The same column 2 that sorts the signings by key 2 gives no sort on a Leaders list.
    EXPECT_FALSE(SharedListSort(Of(SharedListKind::Leaders), 2));
}

TEST(SharedListView, StandsAThirdAcrossAndAFourteenthDown) {
    SharedList l = Of(SharedListKind::RecruitSignings);
    l.Width = 10600;
    l.Height = 7870;
    // Integer division truncates: 4760 / 3 is 1586.67 and 3650 / 14 is 260.7, so both results
    // round down.
    const ListPlace at = PlaceSharedList(l, 15360, 11520);
    EXPECT_EQ(at.left, 1586);  // (15360 - 10600) / 3
    EXPECT_EQ(at.top, 260);    // (11520 - 7870) / 14
}
}  // namespace

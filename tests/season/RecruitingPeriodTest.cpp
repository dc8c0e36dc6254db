/*
 * Checks how recruiting periods are named. RecruitingPeriodOfWeek maps a season week to a period,
 * RecruitingPeriodOf lets the career stage override the week, and MainCaption builds the window
 * caption from a period.
 */
#include <gtest/gtest.h>

#include "career/GameState.h"
#include "platform/Game.h"
#include "season/RecruitingPeriod.h"

TEST(RecruitingPeriod, FollowsTheCalendarWeekByWeek) {
    const char* expected[] = {
        "Contact",                                         // week 0 and before
        "Dead",                                            // 1
        "Contact",    "Contact",                           // 2, 3
        "Quiet",      "Quiet",                             // 4, 5
        "Contact",                                         // 6
        "Evaluation", "Evaluation",                        // 7, 8
        "Contact",                                         // 9
        "Evaluation",                                      // 10
        "Quiet",                                           // 11
        "Contact",                                         // 12
        "Dead",       "Dead",       "Dead",                // 13-15
        "Signing",    "Signing",    "Signing", "Signing",  // 16-19
        "Signing",    "Signing",                           // 20, 21
    };
    // The table's index is the week, so each row reads directly. Negative weeks also give Contact.
    for (int week = 0; week <= 21; ++week)
        EXPECT_EQ(RecruitingPeriodOfWeek(week), expected[week]) << "week " << week;
    EXPECT_EQ(RecruitingPeriodOfWeek(-3), "Contact");
}

TEST(RecruitingPeriod, TheStageDecidesPastTheSeason) {
    // In the season stage the week decides, even at week 21. Once the season is over, weeks 20 and
    // 21 read OffSeason while week 19 still reads Signing. The end-of-season and draft stages read
    // "End of Season" whatever the week.
    EXPECT_EQ(RecruitingPeriodOf(stage::kSeason, 4), "Quiet");
    EXPECT_EQ(RecruitingPeriodOf(stage::kSeasonOver, 21), "OffSeason");
    EXPECT_EQ(RecruitingPeriodOf(stage::kSeasonOver, 20), "OffSeason");
    EXPECT_EQ(RecruitingPeriodOf(stage::kSeasonOver, 19), "Signing");
    EXPECT_EQ(RecruitingPeriodOf(stage::kSeason, 21), "Signing");
    EXPECT_EQ(RecruitingPeriodOf(stage::kEndSeason, 21), "End of Season");
    EXPECT_EQ(RecruitingPeriodOf(stage::kNBADraft, 21), "End of Season");
    EXPECT_EQ(RecruitingPeriodOf(stage::kBeginOffSeason, 21), "OffSeason");
    EXPECT_EQ(RecruitingPeriodOf(stage::kPostTraining, 1), "OffSeason");
}

TEST(RecruitingPeriod, CaptionNamesThePeriod) {
    // Most periods get "Period" appended, but "End of Season" is shown as it is.
    EXPECT_EQ(MainCaption("Dead"), "Korvane (Dead Period)");
    EXPECT_EQ(MainCaption("OffSeason"), "Korvane (OffSeason Period)");
    EXPECT_EQ(MainCaption("End of Season"), "Korvane (End of Season)");
}

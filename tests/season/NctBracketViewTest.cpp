/*
 * Checks the NCT bracket view helpers. SecondSiteLabel and RegionalSiteLabel map a region, a site
 * and a layout to a label number. MakeNctLabels turns an NctBracket's region slots, finals slots
 * and site names into the labels a layout shows.
 */
#include <gtest/gtest.h>

#include "season/NctBracketView.h"

namespace {

TEST(NctBracketView, SiteLabelsByRegionAndLayout) {
    struct Case {
        Region region;
        int site;
        int large, small;
    };
    // Each row gives the expected label under both layouts, and the two layouts place the same
    // site differently. For example, West site 1 is label 3 in Large and 7 in Small.
    const Case cases[] = {{Region::West, 1, 3, 7},
                          {Region::West, 2, 4, 8},
                          {Region::Midwest, 1, 7, 1},
                          {Region::South, 2, 2, 4},
                          {Region::East, 1, 5, 5}};
    for (const Case& c : cases) {
        EXPECT_EQ(SecondSiteLabel(c.region, c.site, BracketLayout::Large), c.large);
        EXPECT_EQ(SecondSiteLabel(c.region, c.site, BracketLayout::Small), c.small);
    }
    EXPECT_EQ(RegionalSiteLabel(Region::Midwest, BracketLayout::Large), 4);
    EXPECT_EQ(RegionalSiteLabel(Region::Midwest, BracketLayout::Small), 1);
    EXPECT_EQ(RegionalSiteLabel(Region::West, BracketLayout::Large), 2);
    EXPECT_EQ(RegionalSiteLabel(Region::West, BracketLayout::Small), 4);
}

TEST(NctBracketView, SeedsCarryTheirNumberLaterSlotsTheirText) {
    NctBracket b;
    const auto west = static_cast<std::size_t>(RegionIndex(Region::West));
    b.regions[west][7] = "Ridgecrest";
    b.regions[west][31] = "7. Ridgecrest";
    b.finals[62] = "7. Ridgecrest";
    b.finals[71] = "1. Alpha";
    b.sites.second[west][0] = "Reno,NV";
    b.sites.final = "Austin,TX";
    // Slot 7 holds a bare name and comes back with its seed prefix, while slot 31 already has its
    // text and keeps it. Finals slot 62 comes back as label 2 and slot 71 as label 3, which leaves
    // label 1 empty.
    const NctLabels large = MakeNctLabels(b, BracketLayout::Large);
    EXPECT_EQ(large.regions[west].at(7), "7. Ridgecrest");
    EXPECT_EQ(large.regions[west].at(31), "7. Ridgecrest");
    EXPECT_EQ(large.finals[1], "");
    EXPECT_EQ(large.finals[2], "7. Ridgecrest");
    EXPECT_EQ(large.finals[3], "1. Alpha");
    // West's first second-round site takes the label SecondSiteLabel gives West site 1: 3 in Large
    // and 7 in Small.
    EXPECT_EQ(large.second[3], "Reno,NV");
    EXPECT_EQ(MakeNctLabels(b, BracketLayout::Small).second[7], "Reno,NV");
    EXPECT_EQ(large.finalSite, "Austin,TX");
}

}  // namespace

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "season/NctBracketLayout.h"

namespace {

struct Named {
    std::string what;
    TwipRect at;
};

std::string Where(const TwipRect& r) {
    return "(" + std::to_string(r.Left) + "," + std::to_string(r.Top) + " " +
           std::to_string(r.Width) + "x" + std::to_string(r.Height) + ")";
}

// Every name the bracket shows: each region's 31 slots, the finalists, the champion
// and the final site.
std::vector<Named> Names(BracketLayout layout) {
    std::vector<Named> names;
    for (Region region : kRegionOrder) {
        const std::string r(RegionName(region));
        for (int seed = 1; seed <= 16; ++seed)
            names.push_back({r + " " + std::to_string(seed), NctSlotRect(layout, region, seed)});
        for (int slot : kNctLaterSlots)
            names.push_back({r + " " + std::to_string(slot), NctSlotRect(layout, region, slot)});
    }
    for (int label = 1; label <= 4; ++label)
        names.push_back({"centre " + std::to_string(label), NctCentreRect(layout, label)});
    return names;
}

std::vector<Named> Captions(BracketLayout layout) {
    std::vector<Named> captions;
    for (Region region : kRegionOrder) {
        const std::string r(RegionName(region));
        const NctCaptions c = NctCaptionRects(layout, region);
        captions.push_back({r + " site 1", c.Second[0]});
        captions.push_back({r + " site 2", c.Second[1]});
        captions.push_back({r + " regional", c.Regional});
        captions.push_back({r + " name", c.Name});
    }
    return captions;
}

TEST(NctBracketLayout, SitesAndRegionNamesStandWhereNoNameStands) {
    for (BracketLayout layout : {BracketLayout::Large, BracketLayout::Small}) {
        SCOPED_TRACE(layout == BracketLayout::Large ? "large" : "small");
        const BracketGeometry& g = NctGeometry(layout);
        const std::vector<Named> names = Names(layout), captions = Captions(layout);
        for (std::size_t i = 0; i < captions.size(); ++i) {
            const Named& c = captions[i];
            // Room for a city's name: nearly a name label's width.
            EXPECT_GE(c.at.Width, g.LabelWidth * 5 / 6) << c.what << Where(c.at);
            EXPECT_GE(c.at.Left, 0) << c.what;
            EXPECT_GE(c.at.Top, 0) << c.what;
            EXPECT_LE(c.at.Right(), g.Width) << c.what;
            EXPECT_LE(c.at.Bottom(), g.Height) << c.what;
            for (const Named& n : names)
                EXPECT_FALSE(c.at.Overlaps(n.at))
                    << c.what << Where(c.at) << " on " << n.what << Where(n.at);
            for (std::size_t j = i + 1; j < captions.size(); ++j)
                EXPECT_FALSE(c.at.Overlaps(captions[j].at)) << c.what << " on " << captions[j].what;
        }
    }
}

TEST(NctBracketLayout, EachSiteStandsLevelWithTheHalfOfTheQuarterItHosts) {
    for (BracketLayout layout : {BracketLayout::Large, BracketLayout::Small})
        for (Region region : kRegionOrder) {
            const NctCaptions c = NctCaptionRects(layout, region);
            auto y = [&](int slot) { return NctSlotRect(layout, region, slot).Top; };
            // Site 1 hosts the pairs of seeds 1, 8, 5 and 4 (slots 21 to 24).
            EXPECT_GE(c.Second[0].Top, y(1));
            EXPECT_LE(c.Second[0].Bottom(), y(13) + NctGeometry(layout).LabelHeight);
            EXPECT_GE(c.Second[1].Top, y(6));
            EXPECT_LE(c.Second[1].Bottom(), y(15) + NctGeometry(layout).LabelHeight);
            // The regional site beside the region's champion, on its half of the window.
            const TwipRect champion = NctSlotRect(layout, region, 51);
            EXPECT_LE(std::abs(c.Regional.Top - champion.Top), 2 * champion.Height);
            EXPECT_EQ(c.Regional.Left < NctGeometry(layout).Width / 2, LeftHalf(region));
        }
}

// A slot stands midway between the two that feed it.
TEST(NctBracketLayout, LaterSlotsStandMidwayBetweenTheirFeeders) {
    const std::pair<int, double> cases[] = {{1, 480},   {16, 730},  {21, 605}, {31, 855},
                                            {41, 1355}, {42, 3355}, {51, 2355}};
    for (const auto& [slot, top] : cases)
        EXPECT_EQ(NctSlotRect(BracketLayout::Large, Region::Midwest, slot).Top, top) << slot;
    EXPECT_EQ(NctSlotRect(BracketLayout::Large, Region::West, 51).Top, 2355 + 4755);
    EXPECT_EQ(NctSlotRect(BracketLayout::Large, Region::East, 1).Width, 12900 - 11640);
}

}  // namespace

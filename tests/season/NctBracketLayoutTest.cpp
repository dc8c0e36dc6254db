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
            EXPECT_GE(c.at.Width, kNctRoundWidth * 5 / 6) << c.what << Where(c.at);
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

// A slot's line stands midway between the lines of the two that feed it.
TEST(NctBracketLayout, LaterSlotsStandMidwayBetweenTheirFeeders) {
    const std::pair<int, double> cases[] = {{1, 720},   {16, 970},  {21, 845}, {31, 1095},
                                            {41, 1595}, {42, 3595}, {51, 2595}};
    for (const auto& [slot, line] : cases)
        EXPECT_EQ(NctSlotRect(BracketLayout::Large, Region::Midwest, slot).Bottom(), line) << slot;
    EXPECT_EQ(NctSlotRect(BracketLayout::Large, Region::West, 51).Bottom(), 2595 + 4755);
    const TwipRect eastSeed = NctSlotRect(BracketLayout::Large, Region::East, 1);
    EXPECT_EQ(eastSeed.Right(), kNctWidth - kNctMargin);
    EXPECT_EQ(eastSeed.Width, kNctSeedWidth);
}

// The upright line that joins a game's two slots, one twip inside the feeders' inner edge.
std::vector<Named> Joins(BracketLayout layout) {
    std::vector<Named> joins;
    for (Region region : kRegionOrder)
        for (int slot : kNctLaterSlots) {
            const auto [a, b] = NctFeeders(slot);
            const TwipRect ra = NctSlotRect(layout, region, a), rb = NctSlotRect(layout, region, b);
            const int x = LeftHalf(region) ? ra.Right() - 1 : ra.Left;
            joins.push_back({std::string(RegionName(region)) + " join " + std::to_string(slot),
                             {x, ra.Bottom() - 1, 1, rb.Bottom() - ra.Bottom() + 1}});
        }
    return joins;
}

// Every name has its own place: none runs over another, a line or the window's edge,
// and a later round's two lines stand clear of the seeds' and rounds' lines above.
TEST(NctBracketLayout, EveryNameStandsClearOfTheOthersAndOfTheLines) {
    for (BracketLayout layout : {BracketLayout::Large, BracketLayout::Small}) {
        SCOPED_TRACE(layout == BracketLayout::Large ? "large" : "small");
        const BracketGeometry& g = NctGeometry(layout);
        const std::vector<Named> names = Names(layout), joins = Joins(layout);
        for (std::size_t i = 0; i < names.size(); ++i) {
            const Named& n = names[i];
            EXPECT_GE(n.at.Left, 0) << n.what;
            EXPECT_GE(n.at.Top, 0) << n.what;
            EXPECT_LE(n.at.Right(), g.Width) << n.what;
            EXPECT_LE(n.at.Bottom(), g.Height) << n.what;
            for (std::size_t j = i + 1; j < names.size(); ++j)
                EXPECT_FALSE(n.at.Overlaps(names[j].at))
                    << n.what << Where(n.at) << " on " << names[j].what << Where(names[j].at);
            // The text keeps a pixel from its label's sides.
            const TwipRect text{n.at.Left + 15, n.at.Top, n.at.Width - 30, n.at.Height};
            for (const Named& j : joins)
                EXPECT_FALSE(text.Overlaps(j.at)) << n.what << Where(n.at) << " on " << j.what;
        }
        // A seed's line holds one line of type, a later round's two.
        EXPECT_EQ(NctSlotRect(layout, Region::South, 9).Height, g.LabelHeight);
        EXPECT_EQ(NctSlotRect(layout, Region::South, 33).Height, 2 * g.LabelHeight);
    }
}

}  // namespace

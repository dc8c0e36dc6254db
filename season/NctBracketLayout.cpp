#include "season/NctBracketLayout.h"

#include <algorithm>
#include <vector>

namespace {
const BracketGeometry kLargeBracket{"National Championship Tournament",
                                    kNctWidth,
                                    9375,
                                    240,
                                    480,
                                    4230,
                                    5235,
                                    8985,
                                    {{{-930, 2925}, {-510, 6390}, {-990, 4590}, {-810, 3840}}},
                                    8.25,
                                    12,
                                    9,
                                    9.75,
                                    12900};
const BracketGeometry kSmallBracket{"NCT Field of 64",
                                    kNctWidth,
                                    7545,
                                    195,
                                    360,
                                    3400,
                                    4230,
                                    7280,
                                    {{{-810, 2370}, {-570, 5160}, {-795, 3720}, {-810, 3240}}},
                                    8.25,
                                    9,
                                    8.25,
                                    9,
                                    11250};

constexpr int kFinalsWidth = 1800;
// Two pixels between a caption and what stands next to it, so rounding to pixels
// never lets them touch.
constexpr int kGap = 30;

// A slot's column: seeds 0, then one per round.
int Column(int slot) {
    return slot <= 16 ? 0 : slot == 51 ? 4 : slot / 10 - 1;
}

// What a caption must keep clear of: every name of the bracket, and the upright line
// that joins each game's two slots.
std::vector<TwipRect> Obstacles(BracketLayout layout) {
    std::vector<TwipRect> taken;
    for (Region region : kRegionOrder) {
        const bool left = LeftHalf(region);
        for (int seed = 1; seed <= 16; ++seed) taken.push_back(NctSlotRect(layout, region, seed));
        for (int slot : kNctLaterSlots) {
            taken.push_back(NctSlotRect(layout, region, slot));
            const auto [a, b] = NctFeeders(slot);
            const TwipRect ra = NctSlotRect(layout, region, a), rb = NctSlotRect(layout, region, b);
            taken.push_back({left ? ra.Right() - 1 : ra.Left, ra.Bottom() - 1, 2,
                             rb.Bottom() - ra.Bottom() + 2});
        }
    }
    for (int label = 1; label <= 4; ++label) taken.push_back(NctCentreRect(layout, label));
    return taken;
}

// A caption's band at one height, from the edge nearest its own bracket (`anchor`)
// towards the centre, cut short before the first thing in its way.
TwipRect Band(const std::vector<TwipRect>& taken, bool left, int anchor, int centre, int top,
              int height) {
    TwipRect band = left ? TwipRect{anchor, top, centre - kGap - anchor, height}
                         : TwipRect{centre + kGap, top, anchor - centre - kGap, height};
    for (const TwipRect& t : taken) {
        if (!band.Overlaps(t)) continue;
        if (left) {
            band.Width = std::max(0, t.Left - kGap - band.Left);
        } else {
            const int right = band.Right();
            band.Left = std::min(right, t.Right() + kGap);
            band.Width = right - band.Left;
        }
    }
    return band;
}
}  // namespace

bool TwipRect::Overlaps(const TwipRect& other) const {
    return Left < other.Right() && other.Left < Right() && Top < other.Bottom() &&
           other.Top < Bottom();
}

const BracketGeometry& NctGeometry(BracketLayout layout) {
    return layout == BracketLayout::Large ? kLargeBracket : kSmallBracket;
}

std::pair<int, int> NctFeeders(int slot) {
    if (slot == 51) return {41, 42};
    const int round = slot / 10, i = slot % 10;  // 21..28, 31..34, 41..42
    if (round == 2)
        return {kNctSeedLines[static_cast<std::size_t>(2 * (i - 1))],
                kNctSeedLines[static_cast<std::size_t>(2 * (i - 1) + 1)]};
    const int below = (round - 1) * 10;
    return {below + 2 * i - 1, below + 2 * i};
}

double BracketSlotY(std::span<const int> seedLines,
                    const std::function<std::pair<int, int>(int)>& feeders, int slot, int top,
                    int bottom) {
    const auto line = std::find(seedLines.begin(), seedLines.end(), slot);
    if (line != seedLines.end()) {
        const double step = (bottom - top) / static_cast<double>(seedLines.size() - 1);
        return top + step * static_cast<double>(line - seedLines.begin());
    }
    const auto [a, b] = feeders(slot);
    return (BracketSlotY(seedLines, feeders, a, top, bottom) +
            BracketSlotY(seedLines, feeders, b, top, bottom)) /
           2;
}

TwipRect NctSlotRect(BracketLayout layout, Region region, int slot) {
    const BracketGeometry& g = NctGeometry(layout);
    const bool left = LeftHalf(region);
    const bool upper = UpperQuarter(region);
    const double y = BracketSlotY(kNctSeedLines, NctFeeders, slot, upper ? g.UpperTop : g.LowerTop,
                                  upper ? g.UpperBottom : g.LowerBottom);
    const int col = Column(slot);
    const int width = col == 0 ? kNctSeedWidth : kNctRoundWidth;
    // Each column starts where the one outside it ends, at the line joining its games.
    const int fromEdge = kNctMargin + (col == 0 ? 0 : kNctSeedWidth + (col - 1) * kNctRoundWidth);
    const int x = left ? fromEdge : g.Width - fromEdge - width;
    const int line = static_cast<int>(y) + g.LabelHeight;
    const int height = col == 0 ? g.LabelHeight : 2 * g.LabelHeight;
    return {x, line - height, width, height};
}

TwipRect NctCentreRect(BracketLayout layout, int label) {
    const BracketGeometry& g = NctGeometry(layout);
    const auto [fromCentre, top] = g.Finals[static_cast<std::size_t>(label - 1)];
    return {g.Width / 2 + fromCentre, top, kFinalsWidth, g.LabelHeight * 2};
}

NctCaptions NctCaptionRects(BracketLayout layout, Region region) {
    const BracketGeometry& g = NctGeometry(layout);
    const std::vector<TwipRect> taken = Obstacles(layout);
    const bool left = LeftHalf(region);
    const int centre = g.Width / 2;
    auto slot = [&](int s) { return NctSlotRect(layout, region, s); };
    // The sites and the name start past the third column's names; the regional site
    // past the line that joins the fourth column's two games.
    const int third = left ? slot(31).Right() + kGap : slot(31).Left - kGap;
    const int fourth = left ? slot(41).Right() + kGap : slot(41).Left - kGap;
    const int nameHeight = g.LabelHeight * 4 / 3;
    NctCaptions c;
    c.Second[0] = Band(taken, left, third, centre, slot(31).Top, g.LabelHeight);
    c.Second[1] = Band(taken, left, third, centre, slot(34).Top, g.LabelHeight);
    c.Name = Band(taken, left, third, centre, slot(31).Top - kGap - nameHeight, nameHeight);
    // Above the region's champion in an upper quarter, below it in a lower one: away
    // from the finals in the centre.
    const TwipRect champion = slot(51);
    const int regionalTop =
        UpperQuarter(region) ? champion.Top - kGap - g.LabelHeight : champion.Bottom() + kGap;
    c.Regional = Band(taken, left, fourth, centre, regionalTop, g.LabelHeight);
    return c;
}

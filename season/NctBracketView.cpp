/*
 * Turns a national bracket's texts into the texts of its window labels. Seed slots gain their
 * number prefix, the finals are placed by slot, and each region's second-round and regional site
 * names go to label numbers that depend on the layout, so one region can land on different labels
 * in the large and small windows.
 */
#include "season/NctBracketView.h"

namespace {
// Per region (Midwest, South, East, West): the offset of its second-round site labels
// and its regional site label, in each layout.
struct SiteLabels {
    int secondOffset, regional;
};
// Indexed by RegionIndex. A region's two second-round sites take labels offset + 1 and offset + 2,
// so each layout covers 1 to 8, and its regionals cover 1 to 4. In the large layout the Midwest
// gets 7, 8 and 4; in the small one it gets 1, 2 and 1.
constexpr std::array<SiteLabels, 4> kLargeSites{{{6, 4}, {0, 1}, {4, 3}, {2, 2}}};
constexpr std::array<SiteLabels, 4> kSmallSites{{{0, 1}, {2, 2}, {4, 3}, {6, 4}}};

const SiteLabels& Sites(Region region, BracketLayout layout) {
    const auto& table = layout == BracketLayout::Large ? kLargeSites : kSmallSites;
    return table[static_cast<std::size_t>(RegionIndex(region))];
}

constexpr std::array<std::pair<int, int>, 3> kFinalSlots{{{61, 1}, {62, 2}, {71, 3}}};
constexpr int kLastSeed = 16;
}  // namespace

int SecondSiteLabel(Region region, int site, BracketLayout layout) {
    return site + Sites(region, layout).secondOffset;
}

int RegionalSiteLabel(Region region, BracketLayout layout) {
    return Sites(region, layout).regional;
}

std::array<std::string, 4> FinalLabels(const std::map<int, std::string>& finals) {
    std::array<std::string, 4> labels;
    for (const auto& [slot, label] : kFinalSlots) {
        const auto it = finals.find(slot);
        // Label 0 stays empty, and so does the label of any slot the rows lack.
        if (it != finals.end()) labels[static_cast<std::size_t>(label)] = it->second;
    }
    return labels;
}

NctLabels MakeNctLabels(const NctBracket& bracket, BracketLayout layout) {
    NctLabels labels;
    // Slots 1 to 16 are seeds: slot 7 holding "Name" becomes "7. Name".
    for (std::size_t r = 0; r < 4; ++r)
        for (const auto& [slot, text] : bracket.regions[r])
            labels.regions[r][slot] = slot <= kLastSeed ? std::to_string(slot) + ". " + text : text;
    labels.finals = FinalLabels(bracket.finals);
    for (Region region : kRegionOrder) {
        const auto i = static_cast<std::size_t>(RegionIndex(region));
        for (int site = 1; site <= 2; ++site)
            labels.second[static_cast<std::size_t>(SecondSiteLabel(region, site, layout))] =
                bracket.sites.second[i][static_cast<std::size_t>(site - 1)];
        labels.regional[static_cast<std::size_t>(RegionalSiteLabel(region, layout))] =
            bracket.sites.regional[i];
    }
    labels.finalSite = bracket.sites.final;
    return labels;
}

#pragma once
#include <array>
#include <map>
#include <string>

#include "season/Postseason.h"
#include "season/PostseasonSetup.h"

// The two layouts of the national brackets: the large one, and the small one for a
// screen at most 9000 twips high.
enum class BracketLayout { Large, Small };

// The texts of a national bracket's labels.
struct NctLabels {
    std::array<std::map<int, std::string>, 4> regions;  // by RegionIndex: slot -> text
    std::array<std::string, 4> finals;                  // 1, 2 the finalists, 3 the champion
    std::array<std::string, 9> second;                  // second-round sites, 1..8
    std::array<std::string, 5> regional;                // regional sites, 1..4
    std::string finalSite;
};

// The label of a region's second-round site (1 or 2) and of its regional site.
int SecondSiteLabel(Region region, int site, BracketLayout layout);
int RegionalSiteLabel(Region region, BracketLayout layout);

// A seed shows its number before the name ("7. " + name); every later slot already
// holds its seeded text. The finals by slot: 61 and 62 the finalists, 71 the champion.
NctLabels MakeNctLabels(const NctBracket& bracket, BracketLayout layout);

// The finals' labels of a national bracket (NCT or ACT) from its rows by slot: 1 and 2
// the finalists (slots 61, 62), 3 the champion (slot 71), whatever order the rows came in.
std::array<std::string, 4> FinalLabels(const std::map<int, std::string>& finals);

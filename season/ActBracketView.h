#pragma once
#include <array>
#include <map>
#include <string>

#include "season/PostseasonSetup.h"

// The ACT is played without host cities: its centre carries this text alone.
inline constexpr const char* kActFinalsSite = " FINALS - NEW YORK CITY";

// The texts of the ACT bracket's labels: per region the seeds at 21..28 (20 + seed)
// and the later slots at their numbers, every name as stored, without a seed.
struct ActLabels {
    std::array<std::map<int, std::string>, 4> regions;  // by RegionIndex: slot -> text
    std::array<std::string, 4> finals;                  // 1, 2 the finalists, 3 the champion
    std::string finalSite = kActFinalsSite;
};

// The finals by slot (61 and 62 the finalists, 71 the champion), whatever order the
// rows were stored in.
ActLabels MakeActLabels(const ActBracket& bracket);

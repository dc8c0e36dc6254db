/*
 * Maps position codes, heights, quality words, class numbers and team names to the text and table
 * indexes the player code stores and compares.
 */
#include "people/Positions.h"

std::string PositionName(int code) {
    switch (code) {
        case position::kPG:
            return "PG";
        case position::kSG:
            return "SG";
        case position::kSF:
            return "SF";
        case position::kPF:
            return "PF";
        // Every code outside 1 to 4, including 0 and negative codes, is named a center.
        default:
            return "C";
    }
}

std::string FormatHeight(int inches) {
    return std::to_string(inches / 12) + "-" + std::to_string(inches % 12);
}

int QualityColumn(std::string_view quality) {
    const char* words[] = {quality::kExc, quality::kGood, quality::kAverage, quality::kPoor};
    for (int i = 0; i < 4; ++i)
        if (quality == words[i]) return i;
    return -1;
}

const char* ClassName(int playerClass) {
    static constexpr const char* kNames[] = {"Recruit", "Freshman", "Sophomore", "Junior",
                                             "Senior"};
    if (playerClass < 0 || playerClass > 4) return nullptr;
    return kNames[playerClass];
}

bool IsRegionName(const std::string& team) {
    for (const char* region : kRegions)
        if (team == region) return true;
    return false;
}

#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// Position codes as stored in PlayerPosition.
namespace position {
inline constexpr std::int16_t kPG = 1;
inline constexpr std::int16_t kSG = 2;
inline constexpr std::int16_t kSF = 3;
inline constexpr std::int16_t kPF = 4;
inline constexpr std::int16_t kC = 5;
}  // namespace position

// Row 0..4 of a table by position: codes 1 to 4 have their own rows, any other code
// is a center's, as PositionName has it.
inline int PositionRow(int code) {
    return code >= position::kPG && code <= position::kPF ? code - 1 : 4;
}

// "PG", "SG", "SF", "PF"; any other code is a center, "C".
std::string PositionName(int code);

// Feet, "-", remaining inches: 77 gives "6-5", 84 gives "7-0".
std::string FormatHeight(int inches);

// The quality words people are drawn with, best first.
namespace quality {
inline constexpr const char* kExc = "Exc";
inline constexpr const char* kGood = "Good";
inline constexpr const char* kAverage = "Average";
inline constexpr const char* kPoor = "Poor";
}  // namespace quality

// The column of a quality word in the tables laid out "Exc", "Good", "Average",
// "Poor"; -1 for any other word (case counts).
int QualityColumn(std::string_view quality);

// The class names by class number: 0 "Recruit", 1 "Freshman" .. 4 "Senior".
// Returns nullptr for any other number.
const char* ClassName(int playerClass);

// The four recruiting regions.
inline constexpr const char* kRegions[] = {"West", "Midwest", "East", "South"};
// True when `team` is exactly one of the region names (case counts): the Team of an
// unsigned recruit.
bool IsRegionName(const std::string& team);

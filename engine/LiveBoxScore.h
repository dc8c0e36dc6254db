#pragma once
#include <array>
#include <filesystem>
#include <string>
#include <vector>

// The box-score file of a game read back for the live console's box-score tab: the
// column headings and each side's rows (the players, then the totals), cell by cell.
struct LiveBoxScore {
    std::vector<std::string> Headings;
    std::array<std::vector<std::vector<std::string>>, 2> Sections;  // home, away
};

// An empty box score when the file cannot be read.
LiveBoxScore ReadLiveBoxScore(const std::filesystem::path& file);

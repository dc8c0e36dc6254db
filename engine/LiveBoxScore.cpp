#include "engine/LiveBoxScore.h"

#include <fstream>
#include <sstream>

#include "engine/BoxScore.h"
#include "platform/Numeric.h"

namespace {

std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// A player row: the name and position in their fields, then the figures; the totals
// row: the school in its wider field, no position.
std::vector<std::string> Row(const std::string& line, bool totals) {
    const size_t nameWidth = totals ? 20 : 16;
    std::vector<std::string> cells{Trim(line.substr(0, std::min(nameWidth, line.size())))};
    if (totals)
        cells.emplace_back();
    else
        cells.push_back(Trim(line.size() > 16 ? line.substr(16, 4) : std::string()));
    const std::vector<std::string> figures =
        Words(line.size() > nameWidth ? line.substr(totals ? nameWidth : 20) : std::string());
    cells.insert(cells.end(), figures.begin(), figures.end());
    return cells;
}

}  // namespace

LiveBoxScore ReadLiveBoxScore(const std::filesystem::path& file) {
    LiveBoxScore box;
    std::ifstream in(file, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    box.Headings = Words(kBoxScoreHeading);
    // Two score lines and an empty one, then each side: heading, rule, twelve player
    // lines, rule, totals, and an empty line.
    constexpr size_t kFirstSection = 3;
    constexpr size_t kSectionLines = 17;
    for (int side = 0; side < 2; ++side) {
        const size_t start = kFirstSection + side * kSectionLines;
        if (lines.size() < start + 16) break;
        for (size_t k = start + 2; k < start + 14; ++k)
            if (!Trim(lines[k]).empty()) box.Sections[side].push_back(Row(lines[k], false));
        box.Sections[side].push_back(Row(lines[start + 15], true));
    }
    return box;
}

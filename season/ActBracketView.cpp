#include "season/ActBracketView.h"

namespace {
constexpr std::array<std::pair<int, int>, 3> kFinalSlots{{{61, 1}, {62, 2}, {71, 3}}};
}  // namespace

ActLabels MakeActLabels(const ActBracket& bracket) {
    ActLabels labels;
    labels.regions = bracket.regions;
    for (const auto& [slot, label] : kFinalSlots) {
        const auto it = bracket.finals.find(slot);
        if (it != bracket.finals.end()) labels.finals[static_cast<std::size_t>(label)] = it->second;
    }
    return labels;
}

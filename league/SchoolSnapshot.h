#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

class Database;

// The short portrait of a school the new-career windows show: seven rows of a
// caption and a value (the last row holds the expectations code).
struct SchoolSnapshot {
    static constexpr std::array<std::string_view, 7> kCaptions = {
        "Location:", "Population:",   "Arena Cap.:", "Colors:",
        "Prestige:", "Expectations:", "Exp. Code:"};
    std::array<std::string, 7> values;
    int expectationsCode = 0;
};

// Where a snapshot's school comes from: a selectable league's template row (its
// template prestige) or a school of the career (its starting prestige).
enum class SnapshotSource { Template, Career };

// The snapshot of a school; nothing when the school is not found.
std::optional<SchoolSnapshot> LoadSchoolSnapshot(Database& db, SnapshotSource source,
                                                 std::string_view school);

#pragma once
#include <span>
#include <string_view>
#include <vector>

// One entry of the main window's menu bar. A top entry has no parent; a separator
// has the caption "-". An ampersand in the caption marks the access key.
struct MenuEntry {
    std::string_view name;
    std::string_view parent;
    std::string_view caption;
    std::string_view shortcut;  // "Ctrl+N", or empty
    bool hidden = false;        // created invisible; nothing ever shows it
    bool createdOff = false;    // created disabled
};

// The whole menu tree, each parent before its children, in the order the menus show.
std::span<const MenuEntry> MenuTree();

// The entry of that name, or nullptr.
const MenuEntry* FindMenuEntry(std::string_view name);

// The entry and every menu above it, the entry first; empty for an unknown entry.
std::vector<std::string_view> MenuPath(std::string_view name);

inline bool IsSeparator(const MenuEntry& e) {
    return e.caption == "-";
}

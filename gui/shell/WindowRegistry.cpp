/*
 * Keeps named window commands in a name-sorted map and start-up setups in a list that the main
 * window runs in order once every area has registered.
 */
#include "gui/shell/WindowRegistry.h"

#include <stdexcept>

void WindowRegistry::Add(std::string_view name, Command run, bool whileBusy) {
    // emplace leaves an existing entry in place and reports false, so a second registration of a
    // name throws instead of replacing the first command.
    if (!entries_.emplace(std::string(name), Entry{std::move(run), whileBusy}).second)
        throw std::logic_error("A window command is registered twice: " + std::string(name));
}

const WindowRegistry::Entry* WindowRegistry::Find(std::string_view name) const {
    auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : &it->second;
}

std::vector<std::string> WindowRegistry::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, entry] : entries_) names.push_back(name);
    return names;
}

void WindowRegistry::AddSetup(Command setup) {
    setups_.push_back(std::move(setup));
}

void WindowRegistry::RunSetups(frmMDI& mdi) const {
    for (const Command& setup : setups_) setup(mdi);
}

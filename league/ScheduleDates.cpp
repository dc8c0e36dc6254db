/*
 * Maps a date slot to its week and day and keeps, for each slot, the list of schools still free.
 * Every entry point checks the slot first and throws std::out_of_range for anything outside 1 to
 * 30.
 */
#include "league/ScheduleDates.h"

#include <stdexcept>

namespace {
void CheckSlot(int slot) {
    if (slot < 1 || slot > kDateSlots)
        throw std::out_of_range("No such date slot: " + std::to_string(slot));
}
}  // namespace

GameDate DateOfSlot(int slot) {
    CheckSlot(slot);
    // Slot 7 gives week 4 Thursday and slot 8 gives week 4 Saturday.
    if (slot % 2 == 1) return {slot / 2 + 1, gameday::kThursday};
    return {slot / 2, gameday::kSaturday};
}

void OpenDateLists::Clear() {
    for (auto& list : slots_) list.clear();
}

void OpenDateLists::Append(int slot, std::string_view school, std::string_view conference) {
    CheckSlot(slot);
    slots_[slot].push_back({std::string(school), std::string(conference)});
}

const std::vector<OpenDate>& OpenDateLists::operator[](int slot) const {
    CheckSlot(slot);
    return slots_[slot];
}

#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

// The regular season's game dates are numbered 1 to 30, two a week from week 1 to
// week 15: an odd slot is the Thursday of week slot / 2 + 1, an even slot the
// Saturday of week slot / 2. Week 5 (slots 9 and 10) is the break and never
// gets a game.
inline constexpr int kDateSlots = 30;

namespace gameday {
inline constexpr std::string_view kThursday = "Thursday";
inline constexpr std::string_view kFriday = "Friday";
inline constexpr std::string_view kSaturday = "Saturday";
inline constexpr std::string_view kSunday = "Sunday";
}  // namespace gameday

struct GameDate {
    int Week = 0;
    std::string_view Day;
};

// The week and day of a date slot (1 to 30); anything else is refused.
GameDate DateOfSlot(int slot);

// One league school that the conference tables leave free on a date.
struct OpenDate {
    std::string SchoolName;
    std::string Conference;
};

// Per date slot, the league schools still free on that date, in the order the
// conference generators named them (league by league, within a league by slot,
// then the schools a table frees after its games). The open-date filling gives
// each of them a non-conference game.
class OpenDateLists {
public:
    void Clear();
    void Append(int slot, std::string_view school, std::string_view conference);
    const std::vector<OpenDate>& operator[](int slot) const;

private:
    std::array<std::vector<OpenDate>, kDateSlots + 1> slots_;
};

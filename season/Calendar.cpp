/*
 * Moves the game's calendar a day at a time. NextDay finds the following day from each week's list
 * of days. AdvanceWithinWeek stores that day and saves it, while AdvanceToNextWeek stores it and
 * moves on a week, leaving the save to its caller.
 */
#include "season/Calendar.h"

#include "league/Config.h"
#include "platform/Game.h"

namespace {
using namespace day;

int IndexOf(const std::vector<const char*>& days, std::string_view day) {
    for (size_t i = 0; i < days.size(); ++i)
        if (day == days[i]) return static_cast<int>(i);
    return -1;
}
}  // namespace

bool IsLastDayOfWeek(std::string_view day, int week) {
    // Week 20 leads straight to the season's end, without a close.
    if (week < 1 || week >= kFinalWeek) return false;
    const auto& days = DaysOfWeek(week);
    return !days.empty() && day == days.back();
}

std::string NextDay(int week, std::string_view day) {
    if (week < 1 || week >= kFinalWeek) return std::string(day);
    const auto& days = DaysOfWeek(week);
    // The break is only ever played as its Saturday, but a Thursday may be named.
    if (week >= 2 && week <= kLastRegularWeek) return day == kThursday ? kSaturday : kThursday;
    const int i = IndexOf(days, day);
    if (i < 0) return std::string(day);
    if (i + 1 < static_cast<int>(days.size())) return days[i + 1];
    return DaysOfWeek(week + 1).front();
}

void AdvanceWithinWeek(Game& game, std::string_view simDay) {
    if (game.CurrentWeek == kFinalWeek && simDay == kMonday)
        game.CurrentWeek = kSeasonOverWeek;
    else
        game.CurrentDayName = NextDay(game.CurrentWeek, simDay);
    SaveDayAndWeek(game);
}

void AdvanceToNextWeek(Game& game, std::string_view simDay) {
    // The day is found before the week is bumped, because NextDay reads the current week's list of
    // days; the other order would look in the wrong week.
    game.CurrentDayName = NextDay(game.CurrentWeek, simDay);
    ++game.CurrentWeek;
}

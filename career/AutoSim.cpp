#include "career/AutoSim.h"

#include "career/DayDriver.h"
#include "league/Config.h"
#include "platform/Game.h"
#include "season/Calendar.h"

namespace {
// After a stop (or a run that could not go on), both AutoSim and the player's recruit
// board are his again.
void Stopped(Game& game) {
    game.AutoSimRunning = false;
    game.Notices.SetMenuEnabled("mnuStartAutoSim", true);
    game.Notices.SetMenuEnabled("mnuRecruitViewTeam", true);
}
}  // namespace

void AutoSimNextDay(Game& game) {
    LoadCalendar(game, false);
    if (game.CurrentWeek == kBreakWeek && game.CurrentDayName == day::kThursday) {
        game.CurrentDayName = day::kSaturday;
        SaveDayAndWeek(game);
    }
}

void AutoSimSeason(Game& game) {
    // A start once the regular season is done plays nothing and leaves nothing running.
    if (game.CurrentWeek >= kAutoSimLastWeek) {
        Stopped(game);
        return;
    }
    game.AutoSimRunning = true;
    if (game.CurrentDayName.empty()) game.CurrentDayName = day::kThursday;
    while (game.CurrentWeek < kAutoSimLastWeek && game.AutoSimRunning) {
        game.Notices.SetMenuEnabled("mnuRecruitViewTeam", false);
        const DayResult day = AutoSimDay(game);
        if (day != DayResult::Played) {
            // The day was undone (and the player told), or it cannot be played at all:
            // the run ends as after a stop rather than trying the same day for ever.
            game.AutoSimRunning = false;
            break;
        }
        AutoSimNextDay(game);
    }
    if (!game.AutoSimRunning) {
        Stopped(game);
        return;
    }
    if (game.CurrentWeek == kAutoSimLastWeek) {
        game.AutoSimRunning = false;
        game.Notices.SetMenuEnabled("mnuRecruitViewTeam", true);
    }
}

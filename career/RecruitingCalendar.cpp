#include "career/RecruitingCalendar.h"

#include "career/GameState.h"
#include "engine/SeasonStatsStore.h"
#include "platform/Game.h"
#include "platform/ui/Progress.h"
#include "season/Calendar.h"
#include "season/RecruitingPeriod.h"
#include "team/ScrubStats.h"

namespace {
constexpr int kYearTurnsAtClose = 6;

void UpdateBackgroundLines(Game& game, int closingWeek) {
    const int games = ScrubStatGamesAtWeekClose(closingWeek);
    if (games == 0) return;
    StartProgress(
        game, ProgressWindow::Message, "Updating Stats",
        closingWeek == kYearTurnsAtClose ? kWeekSixProgressMax : kUpdatingStatsProgressMax);
    UpdateScrubPlayers(game, games,
                       [&game](std::string_view school, int id, const ScrubStatLine& line) {
                           return SetBackgroundSeasonLine(game, school, id, line);
                       });
}

// The coming week's period, as the calendar's table gives it; the closes after the
// regular season leave "Signing" as it is.
void SetComingPeriod(Game& game, int closingWeek) {
    if (closingWeek > kLastRegularWeek) return;
    game.RecruitingPeriod = RecruitingPeriodOfWeek(closingWeek + 1);
    game.Notices.SetCaption(MainCaption(game.RecruitingPeriod));
}
}  // namespace

void RunRecruitingCalendar(Game& game, int closingWeek) {
    game.ProgressCount = 0;
    UpdateBackgroundLines(game, closingWeek);
    SetComingPeriod(game, closingWeek);
    if (closingWeek == kYearTurnsAtClose) ++game.CurrentYear;
}

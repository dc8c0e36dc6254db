/*
 * Rebuilds the open career's in-memory mirrors from the database and sets the caption and menus to
 * match. RefreshGameState follows the head coach's team to its conference and then to the league
 * number, and stops at the first missing link with the no-career or no-schedule menus. A full pass
 * loads the calendar, recruiting period, caption, player statistics, career menus and SeasonOver,
 * then starts an empty inbox. A calendar that fails to load ends the program.
 */
#include "career/GameState.h"

#include <cstdint>

#include "engine/SeasonStatsStore.h"
#include "league/Config.h"
#include "league/Schema.h"
#include "platform/Game.h"
#include "platform/Inbox.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Progress.h"
#include "season/RecruitingPeriod.h"
#include "team/CoachReview.h"
#include "team/JobChange.h"

namespace {

// Shows the message, asks the UI to end the program, and still returns so callers can pass the
// result on.
RefreshResult StartError(Game& game) {
    game.Ui.ShowMessage("Start Error");
    game.Ui.EndProgram();
    return RefreshResult::StartError;
}

// Only "Season" still has games to play.
void SetSeasonOver(Game& game) {
    // Stages named in neither branch leave SeasonOver as it was.
    const std::string& s = game.CurrentStage;
    if (s == stage::kSeason)
        game.SeasonOver = 0;
    else if (s == stage::kSeasonOver || s == stage::kEndSeason || s == stage::kNBADraft ||
             s == stage::kBeginOffSeason || s == stage::kPostTraining)
        game.SeasonOver = 1;
}
}  // namespace

// A period word such as "Recruiting" gives the title followed by " (Recruiting Period)"; only the
// end-of-season word gets its own wording.
std::string MainCaption(std::string_view word) {
    const std::string title(kNoCareerCaption);
    if (word == period::kEndOfSeason) return title + " (End of Season)";
    return title + " (" + std::string(word) + " Period)";
}

void ClearCareerMirrors(Game& game) {
    game.Notices.SetCaption(kNoCareerCaption);
    ResetInbox(game);
    game.UserSchool.clear();
    game.UserConference.clear();
    game.UserScheduleTable.clear();
}

void ApplyMenuState(Game& game, const MenuState& menus) {
    for (const auto& [entry, enabled] : menus) game.Notices.SetMenuEnabled(entry, enabled);
}

MenuState OpenCareerMenus(Game& game) {
    return ComputeMenuState(
        {CareerFound::Open, game.CurrentStage, game.CurrentWeek, JobChangeTaken(game)});
}

void ResetMenus(Game& game) {
    ApplyMenuState(game, ComputeMenuState({CareerFound::None, "", 0}));
}

RefreshResult RefreshGameState(Game& game) {
    Database& db = game.Db();

    Recordset coach = db.Query("SELECT Team FROM HeadCoach ORDER BY rowid LIMIT 1");
    std::string school;
    if (!coach.Eof()) {
        game.UserSchool = coach["Team"].AsText();
        // UserSchool keeps the stored team, while the Team lookup below uses the name
        // SchoolBeforeFiring returns for it.
        school = SchoolBeforeFiring(game.UserSchool);
    }

    Recordset team = db.Query("SELECT Conference FROM Team WHERE SchoolName = ?", {school});
    // With no matching Team row, the menus go to the no-career state and the calendar is still
    // loaded, with false as its second argument.
    if (team.Eof()) {
        ApplyMenuState(game, ComputeMenuState({CareerFound::None, "", 0}));
        if (!LoadCalendar(game, false)) return StartError(game);
        return RefreshResult::NoCareer;
    }
    game.UserConference = team["Conference"].AsText();

    Recordset league =
        db.Query("SELECT Id FROM League WHERE Conference = ?", {game.UserConference});
    // The schedule table's name is built from the league's number, so a number outside
    // the schedule tables counts as no schedule at all.
    // The whole stored number: cut to 32 bits, 4294967297 would pass as league 1.
    const std::int64_t leagueId = league.Eof() ? 0 : league["Id"].AsInt();
    // The check runs on the full 64-bit value, and a missing League row counts as 0, so both fail
    // it.
    if (leagueId < 1 || leagueId > kLeagueCount) {
        game.Ui.ShowMessage("Error, cannot Load schedule.");
        ApplyMenuState(game, ComputeMenuState({CareerFound::NoSchedule, "", 0}));
        if (!LoadCalendar(game, false)) return StartError(game);
        return RefreshResult::NoSchedule;
    }
    game.UserScheduleTable = LeagueScheduleTable(static_cast<int>(leagueId));

    if (!LoadCalendar(game, true)) return StartError(game);

    // The period is derived from the stage and the week just loaded, which is why it follows
    // LoadCalendar.
    game.RecruitingPeriod = RecruitingPeriodOf(game.CurrentStage, game.CurrentWeek);
    game.Notices.SetCaption(MainCaption(game.RecruitingPeriod));

    // The players' season statistics live in memory while the career runs.
    LoadPlayerStats(game);

    ApplyMenuState(game, OpenCareerMenus(game));
    SetSeasonOver(game);

    // Setting InboxWeek to 0 means the next day played in any other week resets the inbox again
    // and records that week.
    ResetInbox(game);
    game.InboxWeek = 0;
    game.Notices.ShowInbox(InboxCaption(game));

    HideProgress(game, ProgressWindow::Message);
    HideProgress(game, ProgressWindow::Games);
    return RefreshResult::Open;
}

/*
 * Moves the career through the season's main-menu commands. Each command first asks a yes/no
 * question, and a No returns the default outcome, Declined. It then runs any checks that must
 * hold, where a failed check shows its message and returns Refused. Only after that does it hand
 * over to the stage step, whose StepResult is wrapped in a Ran outcome.
 */
#include "career/SeasonCommands.h"

#include "career/AutoSim.h"
#include "career/EndSeason.h"
#include "career/Offseason.h"
#include "platform/Game.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace {
CommandOutcome Ran(StepResult step) {
    return {CommandResult::Ran, step};
}

// The message is shown before returning; Step keeps its default value and matters only when the
// result is Ran.
CommandOutcome Refuse(Game& game, const char* message) {
    game.Ui.ShowMessage(message);
    return {CommandResult::Refused};
}

// The player's school is the only bound parameter, so the SQL must refer to it as ?1, and it may
// do so more than once. An empty result set counts as 0.
int CountOf(Game& game, const std::string& sql) {
    Recordset rs = game.Db().Query(sql, {game.UserSchool});
    return rs.Eof() ? 0 : rs[0].AsInt32();
}
}  // namespace

// The week 1 wording omits the warning about listing recruits, since the computer recruits from
// week 1 onward.
std::string AutoSimQuestion(int week) {
    std::string text = "If you choose this option, the CPU will handle your team's ";
    if (week == 1)
        return text +
               "recruiting and lineups from this point on until stopped or Week 15. Are you sure "
               "you want to start the auto sim?";
    return text +
           "lineups and recruiting from this point on until stopped or you reach Week 15. Also, "
           "make sure you have chosen your recruits because the CPU will not recruit after week "
           "1 unless you have recruits listed. So, are you sure you want to start the auto sim?";
}

CommandOutcome StartAutoSimCommand(Game& game) {
    if (!game.Ui.AskYesNo(AutoSimQuestion(game.CurrentWeek))) return {};
    // The Start AutoSim item is switched off before the run begins. The run's own outcome is not
    // examined, so the command always reports Done.
    game.Notices.SetMenuEnabled("mnuStartAutoSim", false);
    AutoSimSeason(game);
    return Ran(StepResult::Done);
}

CommandOutcome StopAutoSimCommand(Game& game) {
    if (!game.Ui.AskYesNo(kStopAutoSimQuestion)) return {};
    game.AutoSimRunning = false;
    game.Ui.ShowMessage(kAutoSimStopsMessage);
    return Ran(StepResult::Done);
}

CommandOutcome EndSeasonCommand(Game& game) {
    if (!game.Ui.AskYesNo(kEndSeasonQuestion)) return {};
    return Ran(EndSeason(game));
}

CommandOutcome RunDraftCommand(Game& game) {
    if (!game.Ui.AskYesNo(kRunDraftQuestion)) return {};
    return Ran(RunDraft(game));
}

CommandOutcome BeginOffseasonCommand(Game& game) {
    // A fired coach reads "Fired-" and his old school until he takes a new job.
    if (game.UserSchool.compare(0, 5, "Fired") == 0) return Refuse(game, kFiredMessage);
    if (!game.Ui.AskYesNo(kBeginOffseasonQuestion)) return {};
    return Ran(BeginOffseason(game));
}

CommandOutcome TrainPlayersCommand(Game& game) {
    if (!game.Ui.AskYesNo(kTrainPlayersQuestion)) return {};
    // The players without a plan of their own train by the default one inside the step.
    return Ran(TrainPlayers(game));
}

CommandOutcome StartNextSeasonCommand(Game& game) {
    if (!game.Ui.AskYesNo(kStartSeasonQuestion)) return {};
    // Games numbered 0 are not counted, and the school may be home or away. With three such games,
    // 3 < 4, so the step is refused and the staff count is never queried.
    if (CountOf(game,
                "SELECT COUNT(GameNo) FROM NonConfSchedule WHERE GameNo > 0 AND (HomeTeam = ?1 "
                "OR AwayTeam = ?1)") < kNonConfGamesNeeded)
        return Refuse(game, kFourGamesMessage);
    if (CountOf(game, "SELECT COUNT(Id) FROM Coach WHERE Team = ?1") < kCoachesNeeded)
        return Refuse(game, kThreeCoachesMessage);
    return Ran(StartNextSeason(game));
}

/*
 * Drives a test career through the stages of a season without a player, and each function returns
 * an empty string when its steps ran or a message naming the step that failed and where. After
 * each step that ran, Stored checks the save's Config row with CheckConfigRow, so a career left at
 * that point would load again. PlayToSeasonOver, EndTheSeason, RunOffseason and StartSeason each
 * expect the stage that the previous one leaves. SimOneDay and SimDaysUntilWeek advance a day at a
 * time, and they set the user's depth chart before each day.
 */
#include "support/SeasonRunner.h"

#include <vector>

#include "career/AutoSim.h"
#include "career/DayDriver.h"
#include "career/EndSeason.h"
#include "career/Offseason.h"
#include "league/Config.h"
#include "platform/Game.h"
#include "platform/db/Recordset.h"
#include "team/CoachReview.h"
#include "team/CpuRoster.h"
#include "team/DepthChart.h"
#include "team/JobChange.h"
#include "team/Staff.h"

namespace {

// More days than any season has: a loop that never ends is a fault.
constexpr int kMostDays = 80;

// Formats the calendar position for failure messages, for example "week 3 Thursday".
std::string Where(const Game& game) {
    return "week " + std::to_string(game.CurrentWeek) + " " + game.CurrentDayName;
}

// A career the game left must load again: its Config row passes the load's check.
std::string Stored(const Game& game, const std::string& after) {
    // Returns an empty string when the row passes the check; otherwise the message names the step,
    // the stage and the calendar position.
    return CheckConfigRow(*game.SaveDatabase)
               ? ""
               : "the Config row after " + after + " would not load: " + game.CurrentStage + ", " +
                     Where(game);
}

std::string Step(const Game& game, StepResult result, const char* step) {
    // Only a Done result goes on to the load check; any other result is reported as the step not
    // running, and the Config row is not read.
    return result == StepResult::Done ? Stored(game, step) : std::string(step) + " did not run";
}

void HireBestCandidate(Game& game) {
    Database& db = game.Db();
    // Counts the coaches now on the user's school; at kAssistantCoaches or more nobody is hired.
    const auto staff =
        db.Scalar("SELECT count(*) FROM Coach WHERE Team = ?", {game.UserSchool}).AsInt();
    if (staff >= kAssistantCoaches) return;
    // Candidates are rows whose Team is 'Looking at ' followed by the school's name; the highest
    // OffCoach wins, and the lowest Id breaks a tie.
    const Value best = db.Scalar(
        "SELECT Id FROM Coach WHERE Team = 'Looking at ' || ? ORDER BY OffCoach DESC, Id LIMIT 1",
        {game.UserSchool});
    // With no candidate or a hire that did not go through, the staff stays as it was and the coach
    // points are not set again.
    if (best.IsNull() || HireCoach(game, best.AsInt32()) != HireResult::Hired) return;
    SetCPUCoachPoints(game, game.UserSchool);
}

}  // namespace

std::string SimOneDay(Game& game) {
    SetTeamDepthChart(game, game.UserSchool, 0);
    // Taken before RunSimDay moves the calendar, so a message names the day that was attempted
    // rather than the next one.
    const std::string where = Where(game);
    return RunSimDay(game) == DayResult::Played ? Stored(game, "Sim Day at " + where)
                                                : "Sim Day refused at " + where;
}

std::string SimDaysUntilWeek(Game& game, int week) {
    // The loop ends when the stage leaves kSeason or the calendar reaches Thursday of `week`;
    // PlayToSeasonOver passes week 0 and afterwards checks that the stage is kSeasonOver.
    for (int days = 0; game.CurrentStage == stage::kSeason &&
                       !(game.CurrentWeek == week && game.CurrentDayName == "Thursday");
         ++days) {
        // `days` counts the days already simulated, so the loop gives up on its 82nd pass, after
        // 81 days without reaching the target.
        if (days > kMostDays) return "no end of days at " + Where(game);
        if (std::string failed = SimOneDay(game); !failed.empty()) return failed;
    }
    return "";
}

std::string PlayToSeasonOver(Game& game) {
    AutoSimSeason(game);
    // AutoSim must stop on kAutoSimLastWeek; any other week means it stopped early.
    if (game.CurrentWeek != kAutoSimLastWeek) return "AutoSim stopped at " + Where(game);
    if (std::string refused = Stored(game, "AutoSim"); !refused.empty()) return refused;
    if (std::string failed = SimDaysUntilWeek(game, 0); !failed.empty()) return failed;
    // The day loop also ends on a stage other than kSeasonOver, and that case is reported here.
    return game.CurrentStage == stage::kSeasonOver ? "" : "the season is not over";
}

std::string EndTheSeason(Game& game) {
    return Step(game, EndSeason(game), "End Season");
}

std::string RunOffseason(Game& game) {
    // The draft runs first; if it fails, no job change or later step is tried.
    if (std::string failed = Step(game, RunDraft(game), "the draft"); !failed.empty())
        return failed;
    // A fired coach takes the first offer from LoadCoachOptions before Begin Offseason; having no
    // offers counts as a failure.
    if (IsFired(game.UserSchool)) {
        const std::vector<CoachOffer> offers = LoadCoachOptions(game);
        if (offers.empty()) return "a fired coach has no offer";
        if (SendResume(game, offers.front().School) != JobChangeResult::Changed)
            return "the job change failed";
    }
    if (std::string failed = Step(game, BeginOffseason(game), "Begin Offseason"); !failed.empty())
        return failed;
    if (std::string failed = Step(game, TrainPlayers(game), "Train Players"); !failed.empty())
        return failed;
    // HireBestCandidate returns nothing, so the offseason reports success whether or not someone
    // was hired.
    HireBestCandidate(game);
    return "";
}

std::string StartSeason(Game& game) {
    if (std::string failed = Step(game, StartNextSeason(game), "Start Next Season");
        !failed.empty())
        return failed;
    // Even when Start Next Season ran and the save loads, the stage must now be kSeason.
    return game.CurrentStage == stage::kSeason ? "" : "the season did not start";
}

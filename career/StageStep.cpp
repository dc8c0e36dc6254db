#include "career/StageStep.h"

#include <exception>
#include <string>
#include <vector>

#include "career/GameState.h"
#include "platform/Game.h"
#include "platform/LongJob.h"
#include "platform/ui/Progress.h"
#include "season/RecruitingPeriod.h"

namespace {

// What a step may change in memory besides the database, kept to put back.
struct Mirrors {
    std::string stage, school, conference, scheduleTable, period;
    int week, year;
    std::int16_t nextPlayerId, recruitCounter;
    int gameCounter;
    std::vector<InboxMessage> inbox;

    explicit Mirrors(const Game& g)
        : stage(g.CurrentStage),
          school(g.UserSchool),
          conference(g.UserConference),
          scheduleTable(g.UserScheduleTable),
          period(g.RecruitingPeriod),
          week(g.CurrentWeek),
          year(g.CurrentYear),
          nextPlayerId(g.NextPlayerId),
          recruitCounter(g.RecruitCounter),
          gameCounter(g.GameCounter),
          inbox(g.Inbox) {}

    void Restore(Game& g) const {
        g.CurrentStage = stage;
        g.UserSchool = school;
        g.UserConference = conference;
        g.UserScheduleTable = scheduleTable;
        g.RecruitingPeriod = period;
        g.CurrentWeek = week;
        g.CurrentYear = year;
        g.NextPlayerId = nextPlayerId;
        g.RecruitCounter = recruitCounter;
        g.GameCounter = gameCounter;
        g.Inbox = inbox;
    }
};

}  // namespace

void ApplyStageState(Game& game) {
    game.RecruitingPeriod = RecruitingPeriodOf(game.CurrentStage, game.CurrentWeek);
    game.Notices.SetCaption(MainCaption(game.RecruitingPeriod));
    ApplyMenuState(game,
                   ComputeMenuState({CareerFound::Open, game.CurrentStage, game.CurrentWeek}));
}

StepResult RunStageStep(Game& game, std::string_view stage, std::string_view failure,
                        const std::function<void()>& work) {
    if (game.CurrentStage != stage) return StepResult::WrongStage;
    if (game.JobRunning) return StepResult::Busy;
    LongJob job(game);
    const Mirrors before(game);
    try {
        Transaction tx(game.Db());
        work();
        tx.Commit();
    } catch (const std::exception&) {
        before.Restore(game);
        game.Notices.InboxChanged();
        HideProgress(game, ProgressWindow::Message);
        HideProgress(game, ProgressWindow::Games);
        game.Ui.ShowMessage(failure);
        return StepResult::Failed;
    }
    ApplyStageState(game);
    return StepResult::Done;
}

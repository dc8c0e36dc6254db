/*
 * Captures the game's in-memory mirrors, the season player statistics and the inbox into members
 * when constructed, and Restore writes each one back to the game it is given. After writing them
 * back it refreshes the stage display and the inbox and hides both progress windows.
 */
#include "career/GameSnapshot.h"

#include "career/StageStep.h"
#include "platform/ui/Progress.h"

GameSnapshot::GameSnapshot(const Game& g)
    : stats_(g.SeasonPlayerStats),
      week_(g.CurrentWeek),
      year_(g.CurrentYear),
      inboxWeek_(g.InboxWeek),
      seasonOver_(g.SeasonOver),
      gameCounter_(g.GameCounter),
      day_(g.CurrentDayName),
      stage_(g.CurrentStage),
      period_(g.RecruitingPeriod),
      school_(g.UserSchool),
      conference_(g.UserConference),
      scheduleTable_(g.UserScheduleTable),
      nextPlayerId_(g.NextPlayerId),
      recruitCounter_(g.RecruitCounter),
      inbox_(g.Inbox) {}

void GameSnapshot::Restore(Game& g) const {
    g.SeasonPlayerStats = stats_;
    g.CurrentWeek = week_;
    g.CurrentYear = year_;
    g.InboxWeek = inboxWeek_;
    g.SeasonOver = seasonOver_;
    g.GameCounter = gameCounter_;
    g.CurrentDayName = day_;
    g.CurrentStage = stage_;
    g.RecruitingPeriod = period_;
    g.UserSchool = school_;
    g.UserConference = conference_;
    g.UserScheduleTable = scheduleTable_;
    g.NextPlayerId = nextPlayerId_;
    g.RecruitCounter = recruitCounter_;
    g.Inbox = inbox_;
    // ShowStageState and the inbox notice run only after every field is written back, so whatever
    // they read sees the restored values.
    ShowStageState(g);
    g.Notices.InboxChanged();
    HideProgress(g, ProgressWindow::Message);
    HideProgress(g, ProgressWindow::Games);
}

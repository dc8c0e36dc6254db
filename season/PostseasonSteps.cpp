/*
 * Runs the post-season steps of the day cycle. OpenPostseasonStep, inside one transaction, updates
 * the rankings, sets up the NCT and then the ACT under their own progress captions, and loads the
 * player's invitation messages. PostseasonDayStep books one tournament day's results and schedules
 * the next round when the kNext table names that day. Both functions enable the bracket menus and
 * signal BracketsChanged only after committing.
 */
#include "season/PostseasonSteps.h"

#include "platform/Inbox.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Progress.h"
#include "season/CRI.h"
#include "season/Calendar.h"
#include "season/PostseasonRounds.h"
#include "season/PostseasonSetup.h"
#include "season/Rankings.h"

namespace {

constexpr int kRankingSteps = 300;
constexpr int kSetupSteps = 80;
constexpr int kRoundSteps = 80;

// The ACT plays on Tuesday and Wednesday of week 17 and Monday and Wednesday of
// weeks 18 and 19; every other tournament day is the NCT's.
bool ActDay(int week, std::string_view day) {
    if (week == 17) return day == "Tuesday" || day == "Wednesday";
    return day == "Monday" || day == "Wednesday";
}

void EnableBracketMenus(Game& game) {
    game.Notices.SetMenuEnabled("mnuPostseasonNCT", true);
    game.Notices.SetMenuEnabled("mnuPostseasonACT", true);
}

}  // namespace

std::string NctInvitationText(int seed, std::string_view region, std::string_view hostCity) {
    return "It has been announced that we made the NCT! We will be the No " + std::to_string(seed) +
           " seed in the " + std::string(region) +
           " region. We better get travel plans ready for " + std::string(hostCity) + "!";
}

std::string ActInvitationText() {
    return std::string("The bad news is we didn't make the NCT. The good news is we ") +
           " made the ACT. So, let's get ready for a run to be the 65th best team in the nation!";
}

// Looks the school up by SchoolName and takes the lowest-id NCT row, whose Conference column holds
// the region name. A school in both tables gets both messages.
std::vector<InboxMessage> PostseasonInvitations(Game& game) {
    Database& db = game.Db();
    std::vector<InboxMessage> messages;
    Recordset nct = db.Query(
        "SELECT Seed, Conference, HostCity FROM NCTTourney WHERE SchoolName = ? ORDER BY id LIMIT "
        "1",
        {game.UserSchool});
    if (!nct.Eof())
        messages.push_back({"Assistant", "Made the NCT!",
                            NctInvitationText(nct[0].AsInt32(), nct[1].AsText(), nct[2].AsText())});
    if (db.Scalar("SELECT count(*) FROM ACTTourney WHERE SchoolName = ?", {game.UserSchool})
            .AsInt() > 0)
        messages.push_back({"Assistant", "Made the ACT.", ActInvitationText()});
    return messages;
}

void OpenPostseasonStep(Game& game) {
    Transaction tx(game.Db());
    StartProgress(game, ProgressWindow::Message, "Updating Rankings", kRankingSteps);
    // CalculateCRI runs before RankTeams, which from week 5 on weighs each school's record by its
    // SchedStrength in CRIRank.
    CalculateCRI(game);
    RankTeams(game);
    FinishProgress(game, ProgressWindow::Message);

    StartProgress(game, ProgressWindow::Message, "Setting up NCT", kSetupSteps);
    SetupNCT(game);
    EnableBracketMenus(game);
    FinishProgress(game, ProgressWindow::Message);
    HideProgress(game, ProgressWindow::Message);

    StartProgress(game, ProgressWindow::Message, "Setting up ACT", kSetupSteps);
    SetupACT(game);
    game.Notices.SetMenuEnabled("mnuPostseasonACT", true);
    FinishProgress(game, ProgressWindow::Message);
    HideProgress(game, ProgressWindow::Message);

    for (const InboxMessage& m : PostseasonInvitations(game))
        LoadAssistantMessage(game, m.From, m.Subject, m.Text);
    FinishProgress(game, ProgressWindow::Message);
    HideProgress(game, ProgressWindow::Message);
    tx.Commit();
    // This signal comes after the commit, so an exception earlier means the bracket windows are
    // never told to redraw.
    game.Notices.BracketsChanged();
}

void PostseasonDayStep(Game& game, int week, std::string_view day) {
    // Outside the post-season weeks, nothing is shown or written.
    if (week < kFirstPostseasonWeek || week > kFinalWeek) return;
    StartProgress(game, ProgressWindow::Message,
                  week == 20 ? "Finalizing NCT" : "Setting up next round", kRoundSteps);
    Transaction tx(game.Db());
    // Week 20 is always an NCT day, whatever the weekday. Below it, ActDay splits the days: week
    // 18 Monday goes to the ACT and week 18 Friday to the NCT.
    const bool act = week < 20 && ActDay(week, day);
    // Weeks 17 and 18 advance the regional round numbered week - 16, that is 1 or 2. Weeks 19 and
    // 20 advance the finals instead.
    if (week <= 18) {
        if (act)
            AdvanceACTRound(game, week - 16, day);
        else
            AdvanceNCTRound(game, week - 16, day);
    } else if (act) {
        AdvanceACTFinals(game, day);
    } else {
        AdvanceNCTFinals(game, day);
    }

    // Each row names a day that closes a round; once that day's results are booked, schedule(game,
    // round) sets up the next round. Every week and day pair appears once, so at most one round is
    // scheduled per day. Days not listed, such as week 17 Thursday or any day of week 20, schedule
    // nothing.
    struct Next {
        int week;
        std::string_view day;
        void (*schedule)(Game&, int);
        int round;
    };
    static constexpr Next kNext[] = {
        {17, "Wednesday", ScheduleACTRound, 1},      {17, "Friday", ScheduleNCTSecondRound, 1},
        {17, "Saturday", ScheduleNCTSecondRound, 2}, {17, "Sunday", ScheduleNCTRegionals, 1},
        {18, "Monday", ScheduleACTRound, 2},         {18, "Wednesday", ScheduleACTFinalFour, 1},
        {18, "Friday", ScheduleNCTRegionals, 2},     {18, "Sunday", ScheduleNCTFinalFour, 1},
        {19, "Monday", ScheduleACTFinalFour, 2},     {19, "Saturday", ScheduleNCTFinalFour, 2},
    };
    for (const Next& n : kNext)
        if (n.week == week && n.day == day) n.schedule(game, n.round);
    // Booking and scheduling share this one transaction, which is committed only after both have
    // run.
    tx.Commit();

    EnableBracketMenus(game);
    FinishProgress(game, ProgressWindow::Message);
    HideProgress(game, ProgressWindow::Message);
    game.Ui.Yield();
    game.Notices.BracketsChanged();
}

/*
 * Runs the events that belong to the close of one week of the season. Events builds a static table
 * of CalendarEvent entries once, each keyed by a closing week and listed in run order.
 * RunRecruitingCalendar walks the whole table for every call. For each entry of the week it opens
 * a progress caption when the entry has one, then runs it. Entries of one week run in table order:
 * at week 3, for example, the academic check comes before the period is set and the interest is
 * reported, and week 15 hands the whole postseason setup to SetUpPostseason.
 */
#include "career/RecruitingCalendar.h"

#include <functional>
#include <string>
#include <vector>

#include "career/GameState.h"
#include "engine/SeasonStatsStore.h"
#include "league/Config.h"
#include "people/RecruitClass.h"
#include "platform/Game.h"
#include "platform/Inbox.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Progress.h"
#include "recruiting/CpuRecruitingWeek.h"
#include "recruiting/RecruitReports.h"
#include "recruiting/ScoutReports.h"
#include "season/Academics.h"
#include "season/Calendar.h"
#include "season/ConfTourney.h"
#include "season/RecruitingPeriod.h"
#include "team/EarlyEntries.h"
#include "team/ScrubStats.h"
#include "views/AwardTeams.h"

namespace {

constexpr int kTestScoresClose = 10;
constexpr int kPostseasonClose = 15;

// One event of a week's close: shown under a progress caption (with its range, or the
// range already shown when 0), or quietly when it has none.
struct CalendarEvent {
    // Matched against the closingWeek passed to RunRecruitingCalendar.
    int closingWeek;
    // Null means the event runs without touching the progress window.
    const char* caption;
    // Zero keeps the range already shown for the Message window.
    int maximum;
    std::function<void(Game&)> run;
};

void Message(Game& game, const char* from, const char* subject, const std::string& text) {
    LoadAssistantMessage(game, from, subject, text);
}

// The number of games a background line covers comes from the closing week, and every player's
// line is stored through SetBackgroundSeasonLine, whose result goes back to UpdateScrubPlayers.
void UpdateBackgroundLines(Game& game, int closingWeek) {
    UpdateScrubPlayers(game, ScrubStatGamesAtWeekClose(closingWeek),
                       [&game](std::string_view school, int id, const ScrubStatLine& line) {
                           return SetBackgroundSeasonLine(game, school, id, line);
                       });
}

// The coming week's period, as the calendar's table gives it.
void SetComingPeriod(Game& game, int closingWeek) {
    // The period is that of the next week: the close of week 3 sets week 4's period, and the
    // caption follows it.
    game.RecruitingPeriod = RecruitingPeriodOfWeek(closingWeek + 1);
    game.Notices.SetCaption(MainCaption(game.RecruitingPeriod));
}

// The close of the regular season: suspensions lifted, every league's tournament
// seeded and its award teams named, then the nation's, and the player's bracket shown.
void SetUpPostseason(Game& game) {
    LiftAcademicSuspensions(game);
    SetupPostseasonAtWeek15(game);
    // Leagues are taken in rowid order, each getting an All team and a Freshman team before the
    // national teams are named.
    const Recordset leagues = game.Db().Query("SELECT Conference FROM League ORDER BY rowid");
    for (const auto& league : leagues.Rows()) {
        CalculateAllConfTeam(game, league[0].AsText(), "All");
        CalculateAllConfTeam(game, league[0].AsText(), "Freshman");
    }
    CalculateAllAmericans(game);
    CalculateAllConfTeam(game, kNationalScope, "Freshman");
    // The headline menus open only once their teams exist.
    game.Notices.SetMenuEnabled("mnuHeadlinesAllAmerica", true);
    game.Notices.SetMenuEnabled("mnuHeadlineConf", true);
    // kPostseasonClose is 15, so this sets week 16's period.
    SetComingPeriod(game, kPostseasonClose);
    OpenPlayerConfBracket(game);
    Message(game, "Dazurov Gazette", "All-America Voting in!",
            "The All-America votes have been tallied and the results are in. Check to see if "
            "any " +
                game.UserSchool +
                " players made it by selecting the All America Team option from the Headlines "
                "menu option.");
}

// January. A career already in the last year a saved career can hold (only a hand-edited
// save gets there) stays in it: the season plays on, and its save still loads.
void TurnTheYear(Game& game) {
    // kLastCareerYear is the cap: at or above it the year is left as it is.
    if (game.CurrentYear < kLastCareerYear) ++game.CurrentYear;
}

// The season's recruiting calendar: every week's events in their order.
const std::vector<CalendarEvent>& Events() {
    auto period = [](int week) {
        // A period entry has no caption, so it never changes the progress window.
        return CalendarEvent{week, nullptr, 0, [week](Game& g) { SetComingPeriod(g, week); }};
    };
    auto interest = [](int week) {
        return CalendarEvent{week, "Checking Recruit Interest", 30, ReportRecruitInterest};
    };
    auto academics = [](int week) {
        return CalendarEvent{week, "Checking Academic eligibility", 300, GPACheck};
    };
    auto background = [](int week, int maximum) {
        return CalendarEvent{week, "Updating Stats", maximum,
                             [week](Game& g) { UpdateBackgroundLines(g, week); }};
    };
    // Static, so the table is built on the first call and reused by every later call.
    static const std::vector<CalendarEvent> events = {
        period(1),
        {1, nullptr, 0,
         [](Game& g) {
             // At the first close the three Staff hiring entries are disabled.
             for (const char* entry :
                  {"mnuStaffHireCoaches", "mnuStaffHireScout", "mnuStaffHireTrainer"})
                 g.Notices.SetMenuEnabled(entry, false);
         }},
        background(1, 1300),

        {2, "Players Declaring for NBA draft", 300, FlagRecruitsToNBA},
        {2, nullptr, 0,
         [](Game& g) {
             // The scholarships are stored before the Players Leaving menu opens and the scout's
             // message goes out.
             StoreScholarships(g);
             g.Notices.SetMenuEnabled("mnuNewsPlayersLeaving", true);
             Message(g, "Head Scout", "NBA Draft List",
                     "The list of underclassmen and recuits declaring for the NBA draft has been "
                     "released. Click News and Players Leaving Early from the main menu for the "
                     "full list.");
         }},

        {3, "Gathering info on top recruit", 300, [](Game& g) { ReportRecruitRumors(g, 1); }},
        academics(3),
        period(3),
        interest(3),

        {4, "Updating High School Scouting Reports", 500,
         [](Game& g) {
             // The second report refresh; the one at week 8 passes 3 and is called the final
             // update.
             RefreshRecruitReports(g, 2);
             Message(g, "Head Scout", "Recruit Update",
                     "Our Scouts have updated the stats of the high school prospects. Check out "
                     "our five guys via the team recruiting option or the full pool in the "
                     "regional recruiting screen.");
         }},

        {6, "Gathering info on second recruit", 1600, [](Game& g) { ReportRecruitRumors(g, 2); }},
        background(6, 0),
        period(6),
        {kYearTurnsAtClose, nullptr, 0, TurnTheYear},
        interest(6),

        {7, "Gathering info on third recruit", 300, [](Game& g) { ReportRecruitRumors(g, 3); }},
        academics(7),

        {8, "Updating High School Scouting Reports", 500,
         [](Game& g) {
             RefreshRecruitReports(g, 3);
             Message(g, "Head Scout", "Recruit Update",
                     "Our Scouts have made a final update on the stats of the high school "
                     "prospects. Don't forget that you can only setup one campus visit per "
                     "Scholarship. So, keep that in mind when assigning Scholarships and "
                     "visits.");
         }},
        period(8),

        {9, "Scouts looking for a backup recruit", 300, FindDiamondInTheRough},
        period(9),
        interest(9),

        {kTestScoresClose, "Checking High School Test scores", 300,
         [](Game& g) {
             RecruitChooseEligibility(g, 1);
             // The Test Scores menu opens only after the eligibility choices are made.
             g.Notices.SetMenuEnabled("mnuNewsTestScores", true);
             Message(g, "Compliance Dir", "Recruit Test Scores",
                     "We have received a list of each low GPA recruit's final test scores. To "
                     "view them, select News and Recruit Test Scores from the main menu.");
         }},
        period(kTestScoresClose),

        academics(11),
        interest(11),
        period(11),

        background(12, 1300),
        period(12),
        period(13),
        period(14),

        {kPostseasonClose, nullptr, 0, SetUpPostseason},
    };
    return events;
}

}  // namespace

void RunRecruitingCalendar(Game& game, int closingWeek) {
    // The counter starts from zero at every week's close.
    game.ProgressCount = 0;
    for (const CalendarEvent& e : Events()) {
        if (e.closingWeek != closingWeek) continue;
        // A caption without a range keeps the range already shown.
        const int shown = game.ProgressMax[static_cast<int>(ProgressWindow::Message)];
        if (e.caption)
            StartProgress(game, ProgressWindow::Message, e.caption,
                          e.maximum > 0 ? e.maximum : shown);
        // Runs whether or not a caption was shown; no progress is finished or hidden here.
        e.run(game);
    }
}

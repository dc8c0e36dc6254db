#include "career/DayDriver.h"

#include <string>
#include <vector>

#include "career/CannotWrite.h"
#include "career/GameSnapshot.h"
#include "career/GameState.h"
#include "career/RecruitingCalendar.h"
#include "engine/DayResults.h"
#include "league/Config.h"
#include "platform/Game.h"
#include "platform/Inbox.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Progress.h"
#include "recruiting/CpuRecruitingWeek.h"
#include "season/CRI.h"
#include "season/Calendar.h"
#include "season/ConfTourney.h"
#include "season/DayGames.h"
#include "season/GameRunner.h"
#include "season/Injuries.h"
#include "season/PostseasonSteps.h"
#include "season/RecruitingPeriod.h"
#include "season/WeeklyAward.h"
#include "team/CpuRoster.h"
#include "team/DepthChart.h"
#include "team/DepthEligibility.h"

namespace {

// One day in progress.
struct Day {
    Day(Game& g, std::string d, bool a, const SimDayOptions& o)
        : game(g), simDay(std::move(d)), autoSim(a), options(o) {}
    Game& game;
    std::string simDay;
    bool autoSim = false;
    SimDayOptions options;
    const char* step = "";
    DayResults results;
    PlayedConferences played;
};

void Lineups(Day& d, const char* caption) {
    d.step = "SetCPURoster";
    StartProgress(d.game, ProgressWindow::Message, caption, kDayProgressMax);
    SetCPURoster(d.game);
    FinishProgress(d.game, ProgressWindow::Message);
    HideProgress(d.game, ProgressWindow::Message);
}

// The week-5 break: no games, the injuries heal, the computer recruits, the CRI is
// released, and the calendar moves to week 6.
void AdvanceWeek(Day& d);

void RunBreakWeek(Day& d) {
    Game& game = d.game;
    d.step = "HealInjuries";
    HealInjuries(game);
    d.step = "RecruitingBreakStep";
    StartProgress(game, ProgressWindow::Message, "CPU Recruiting", kDayProgressMax);
    RecruitingBreakStep(game);
    d.step = "CalculateCRI";
    CalculateCRI(game);
    FinishProgress(game, ProgressWindow::Message);
    HideProgress(game, ProgressWindow::Message);
    game.Ui.Yield();
    d.step = "RunBreakWeek";
    LoadAssistantMessage(
        game, "Dazurov Gazette", "CRI Ranking",
        "A News Service has just released the current College Rating Index (CRI) for this "
        "season. In this index, each team is judged on factors like winning percentage and "
        "strength of schedule. Click National and View CRI to see these rankings.");
    game.Notices.SetMenuEnabled("mnuNationalCRI", true);
    game.Notices.SetMenuEnabled("mnuHeadlineBubble", true);
    game.RecruitingPeriod = RecruitingPeriodOfWeek(kBreakWeek + 1);
    game.Notices.SetCaption(MainCaption(game.RecruitingPeriod));
    AdvanceWeek(d);
}

// The computer's lineups and the day's games. False when the day ends early: a listed
// game the engine refused, or (AutoSim) the player's school has no row.
bool PlayTodaysGames(Day& d, DayResult& early) {
    Game& game = d.game;
    Database& db = game.Db();
    if (!d.autoSim) game.Notices.UnloadDayForms();
    Lineups(d, "Setting up CPU lineups");
    if (d.autoSim) {
        d.step = "SetTeamDepthChart";
        if (db.Scalar("SELECT 1 FROM Team WHERE SchoolName = ?", {game.UserSchool}).IsNull()) {
            early = DayResult::Refused;
            return false;
        }
        SetTeamDepthChart(game, game.UserSchool, 0);
    }
    d.played.clear();
    // The inbox holds one week's messages.
    if (game.InboxWeek != game.CurrentWeek) {
        ResetInbox(game);
        game.InboxWeek = game.CurrentWeek;
    }
    if (!d.autoSim) {
        d.step = "SimGame";
        DayGameList list = ListDayGames(game, game.CurrentWeek, d.simDay, false);
        if (!list.Empty() &&
            !SimGame(game, d.results, list.Games, d.options.CoachLive, d.options.Live, d.played)) {
            early = DayResult::GameRefused;
            return false;
        }
        game.Notices.UnloadDayForms();
    }
    if (game.CurrentWeek < kFirstPostseasonWeek) {
        d.step = d.autoSim ? "AutoSimGames" : "SimOtherGames";
        const TableRun run = d.autoSim ? TableRun::AutoSim : TableRun::SimDay;
        std::vector<std::string> tables{"NonConference"};
        db.ForEach("SELECT Conference FROM League ORDER BY rowid", {},
                   [&](const RowView& r) { tables.push_back(r[0].AsText()); });
        bool refused = false;
        for (const std::string& table : tables) {
            bool skip = false;
            for (const std::string& p : d.played) skip = skip || EqualsNoCase(p, table);
            // A refused game stops the day: it is played again, from that game on.
            if (!skip && !refused)
                refused =
                    PlayTableGames(game, d.results, table, d.simDay, game.CurrentWeek, run).Refused;
        }
        HideProgress(game, ProgressWindow::Games);
        if (refused) {
            early = DayResult::GameRefused;
            return false;
        }
    }
    if (!d.autoSim) {
        d.step = "RunConfTourneyDay";
        ConfTourneyDayStep(game, d.simDay);
        d.step = "RunPostseasonDay";
        PostseasonDayStep(game, game.CurrentWeek, d.simDay);
    }
    // The week-1 tournaments' brackets follow their games.
    if (game.CurrentWeek == 1) game.Notices.BracketsChanged();
    return true;
}

// The calendar names the next week's first day; the player's recruiting week starts;
// the position is saved.
void AdvanceWeek(Day& d) {
    Game& game = d.game;
    d.step = "AdvanceToNextWeek";
    AdvanceToNextWeek(game, d.simDay);
    d.step = "StartRecruitingWeek";
    StartRecruitingWeekStep(game, game.CurrentWeek);
    d.step = "AdvanceToNextWeek";
    SaveCalendar(game);
}

void CloseWeek(Day& d) {
    Game& game = d.game;
    const int closing = game.CurrentWeek;
    d.step = "HealInjuries";
    HealInjuries(game);
    if (d.simDay == day::kSunday && closing == kConfTourneyWeek) {
        d.step = "OpenPostseason";
        OpenPostseasonStep(game);
    } else {
        if (closing < kFirstPostseasonWeek) {
            d.step = "RunWeeklyAward";
            RunWeeklyAward(game);
            d.step = "UpdateWeeklyRankings";
            UpdateWeeklyRankings(game);
        }
        d.step = "RunRecruitingCalendar";
        RunRecruitingCalendar(game, closing);
        d.step = "RunCPURecruitingWeek";
        CpuRecruitingWeekStep(game, closing);
    }
    AdvanceWeek(d);
    HideProgress(game, ProgressWindow::Message);
}

void FinishDay(Day& d) {
    Game& game = d.game;
    d.step = "PostInjuryNews";
    PostInjuryNews(game);
    if (!d.autoSim) Lineups(d, "Updating Lineups");
    game.Notices.UnloadDayForms();
    if (!d.autoSim && d.simDay == day::kMonday && game.CurrentWeek == kSeasonOverWeek) {
        d.step = "FinishDay";
        for (const char* entry : {"mnuOutputDraft", "mnuProgress", "mnuProgressEnd"})
            game.Notices.SetMenuEnabled(entry, true);
        SaveStage(game, stage::kSeasonOver);
        SaveCalendar(game);
        game.SeasonOver = 1;
        // The season over, the caption shows the off-season as a load would.
        game.RecruitingPeriod = RecruitingPeriodOf(game.CurrentStage, game.CurrentWeek);
        game.Notices.SetCaption(MainCaption(game.RecruitingPeriod));
    }
}

// The day's phases after the break test, inside the day's transaction.
DayResult PlayDay(Day& d) {
    Game& game = d.game;
    if (game.CurrentWeek == kBreakWeek && d.simDay == day::kSaturday) {
        RunBreakWeek(d);
    } else {
        DayResult early = DayResult::Played;
        if (!PlayTodaysGames(d, early)) return early;
        // The day's files are written while the rest of the day runs.
        d.results.Files.Flush();
        d.step = "AdvanceWithinWeek";
        if (IsLastDayOfWeek(d.simDay, game.CurrentWeek))
            CloseWeek(d);
        else
            AdvanceWithinWeek(game, d.simDay);
    }
    FinishDay(d);
    return DayResult::Played;
}

// What the player reads when a step of the day failed on something he cannot mend.
std::string FailedStepText(const Day& d, const std::exception& e) {
    return std::string("An error occured in ") + d.step +
           ". The day was not played and nothing of it was kept. (" + e.what() + ")";
}

DayResult RunDay(Game& game, bool autoSim, const SimDayOptions& options) {
    Day d(game, game.CurrentDayName, autoSim, options);
    GameSnapshot before(game);
    DayResult result = DayResult::Failed;
    std::string message;
    try {
        Transaction tx(game.Db());
        result = PlayDay(d);
        // A refused game keeps what was played before it; a day without the
        // player's school changes nothing. A day is kept only with all its files.
        if (result != DayResult::Refused) {
            d.results.Files.Finish();
            tx.Commit();
        }
    } catch (const DayStepError& e) {
        message = e.what();
    } catch (const GameFileError&) {
        message = DayFilesNotWrittenMessage(game);
    } catch (const DbError& e) {
        message = e.kind() == DbErrorKind::DiskFull ? kCannotWriteText : FailedStepText(d, e);
    } catch (const std::exception& e) {
        message = FailedStepText(d, e);
    }
    if (!message.empty()) {
        before.Restore(game);
        d.results.Files.RemoveAll();
        game.Ui.ShowMessage(message);
        return DayResult::Failed;
    }
    if (result == DayResult::Refused) before.Restore(game);
    game.Notices.DayPlayed();
    return result;
}

// Week 5 is played as its Saturday, the break: a Thursday named there moves on to it.
void SkipToBreakDay(Game& game) {
    if (game.CurrentWeek == kBreakWeek && game.CurrentDayName == day::kThursday) {
        game.CurrentDayName = day::kSaturday;
        SaveDayAndWeek(game);
    }
}
}  // namespace

bool CheckSimDayReady(Game& game, std::string_view simDay) {
    Database& db = game.Db();
    const std::string& school = game.UserSchool;
    if (simDay == day::kSaturday && game.CurrentWeek < 13) {
        const Value points =
            db.Scalar("SELECT PointsAvail FROM TeamRecruit WHERE Team = ?", {school});
        if (!points.IsNull() && points.AsInt() > 0 &&
            !game.Ui.AskYesNo("You still have some recruiting points left, are you sure you "
                              "wish to sim games and advance to the next week?"))
            return false;
    }
    Recordset team = db.Query(
        "SELECT PG1, PG2, PG3, SG1, SG2, SG3, SF1, SF2, SF3, PF1, PF2, PF3, C1, C2, C3, Inactive "
        "FROM Team WHERE SchoolName = ?",
        {school});
    if (team.Eof()) return false;
    std::vector<int> depth;
    for (int i = 0; i < 16; ++i) {
        const long long id = team[i].AsInt();
        if (id == 0) {
            game.Ui.ShowMessage("Please set the depth chart for " + school +
                                " before trying to sim this day.");
            return false;
        }
        if (i < 15) depth.push_back(static_cast<int>(id));
    }
    // The chart's places are held only by players of the school who may play, by the
    // one rule the depth chart's own checks use; a school short of five such players
    // may list the others too, as AutoSet lists them, or it could never play again.
    if (!ChartPlayersEligible(LoadDepthStates(game, school), depth, 0)) {
        game.Ui.ShowMessage(
            "You have a redshirt, suspended, injured or inactive player listed in your "
            "depth chart. Please correct this before simming games.");
        return false;
    }
    for (const auto& [column, word] :
         {std::pair{"OffPoints", "an offensive"}, std::pair{"DefPoints", "a defensive"}}) {
        if (db.Query(std::string("SELECT id FROM Coach WHERE ") + column + " = 1 AND Team = ?",
                     {school})
                .Eof()) {
            game.Ui.ShowMessage(std::string("Please assign ") + word + " coach for " + school +
                                " before trying to sim this day. You can do this by going to "
                                "Staff, view coaches and selecting Change Roles.");
            return false;
        }
    }
    if (simDay == day::kSaturday && game.CurrentWeek == kLastRegularWeek) {
        const long long offered =
            db.Scalar(
                  "SELECT count(Scholarship) FROM RecruitDecision WHERE Team = ? AND "
                  "Scholarship = 1",
                  {school})
                .AsInt();
        const Value allowed =
            db.Scalar("SELECT Scholarships FROM Team WHERE SchoolName = ?", {school});
        if (allowed.AsInt() != offered &&
            !game.Ui.AskYesNo("Scholarships must be assigned by the end of week 15. Do you "
                              "wish to proceed without selecting all of your Scholarship "
                              "players? (This decision cannot be reversed)"))
            return false;
    }
    return true;
}

DayResult RunSimDay(Game& game, const SimDayOptions& options) {
    if (game.CurrentWeek >= kSeasonOverWeek) return DayResult::SeasonIsOver;
    SkipToBreakDay(game);
    if (!CheckSimDayReady(game, game.CurrentDayName)) return DayResult::Refused;
    return RunDay(game, false, options);
}

DayResult AutoSimDay(Game& game) {
    if (game.CurrentWeek >= kSeasonOverWeek) return DayResult::SeasonIsOver;
    return RunDay(game, true, {});
}

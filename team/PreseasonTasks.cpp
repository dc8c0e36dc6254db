/*
 * Closes the off-season setup. PreseasonTasksText builds the assistant's notice, and
 * ShowPreseasonTasks posts it and asks whether the user's school takes its preseason tournament
 * place. On a refusal it calls DeclinePreseasonTournament, which moves the school into another
 * week-1 game and hands the tournament place to that game's school. All those schedule edits and
 * the PreSeasonTourney change share one transaction, committed only when both games are found.
 */
#include "team/PreseasonTasks.h"

#include <string_view>
#include <utility>

#include "platform/Game.h"
#include "platform/Inbox.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Progress.h"

namespace {

// Paragraphs are separated by a blank line in CRLF form; the first sentence gets no leading break.
constexpr const char* kNewParagraph = "\r\n\r\n";

// The bar stands full at the end of the long jobs that end here.
constexpr int kFinishedBar = 3200;

}  // namespace

std::string PreseasonTasksText() {
    std::string text = "Before starting the season, there are some coaching actions you can take.";
    for (const char* paragraph :
         {"1. You need to schedule your eight preseason and additional inseason non-conference "
          "opponents by using the Set NonConference Schedule option under the OffSeason menu "
          "option.",
          "2. You can make changes in your coaching staff by clicking on the hire/fire option "
          "under the Staff menu option.",
          "3. You may assign redshirt players, or even cut players from your team. You can do this "
          "by selecting the Manage Roster option from the Management menu. Bare in mind, though, "
          "that you must have atleast 11 active players on your roster before the season starts.",
          "4. You can decide to switch a player's position if you feel that player can be a better "
          "asset at a different spot. This can also be done in the manage roster screen.",
          "Once you have completed these four tasks you can Start the season and continue on with "
          "your game."}) {
        text += kNewParagraph;
        text += paragraph;
    }
    return text;
}

bool DeclinePreseasonTournament(Game& game) {
    Database& db = game.Db();
    const std::string& school = game.UserSchool;
    const std::string& conference = game.UserConference;
    // Both early returns come before any edit, so a missing game leaves the schedule as it was.
    Transaction tx(db);
    Recordset tourney = db.OpenTable(
        "NonConfSchedule",
        "WHERE GameType <> 'NonConference' AND (HomeTeam = ?1 OR AwayTeam = ?1) ORDER BY rowid",
        {school});
    if (tourney.Eof()) return false;
    Recordset swap = db.OpenTable(
        "NonConfSchedule",
        "WHERE GameType = 'NonConference' AND HomeConf <> ?1 AND AwayConf <> ?1 AND Week = 1 "
        "AND GameDay = 'Thursday' ORDER BY rowid",
        {conference});
    if (swap.Eof()) return false;

    // The replacement school stands on the same side of its game as the player's
    // school in the tournament game.
    const bool home = EqualsNoCase(tourney["HomeTeam"].AsText(), school);
    const char* team = home ? "HomeTeam" : "AwayTeam";
    const char* conf = home ? "HomeConf" : "AwayConf";
    // These are read before either game is edited, because the swap game's team and conference are
    // overwritten next.
    const std::string replacement = swap[team].AsText();
    const std::string replacementConf = swap[conf].AsText();

    tourney.Edit();
    tourney.Set(team, replacement);
    tourney.Set(conf, replacementConf);
    tourney.Update();
    swap.Edit();
    swap.Set(team, school);
    swap.Set(conf, conference);
    swap.Update();

    // The player's school also takes the replacement school's Saturday game.
    Recordset saturday = db.OpenTable(
        "NonConfSchedule",
        "WHERE GameType = 'NonConference' AND (HomeTeam = ?1 OR AwayTeam = ?1) AND Week = 1 "
        "AND GameDay = 'Saturday' ORDER BY rowid",
        {replacement});
    // If the replacement has no week-1 Saturday game, this step is skipped and the user's school
    // takes no Saturday game from it.
    if (!saturday.Eof()) {
        const bool rHome = EqualsNoCase(saturday["HomeTeam"].AsText(), replacement);
        saturday.Edit();
        saturday.Set(rHome ? "HomeTeam" : "AwayTeam", school);
        saturday.Set(rHome ? "HomeConf" : "AwayConf", conference);
        saturday.Update();
    }
    // Every PreSeasonTourney row naming the user's school passes to the replacement, along with
    // its conference.
    db.Execute("UPDATE PreSeasonTourney SET SchoolName = ?, Conference = ? WHERE SchoolName = ?",
               {replacement, replacementConf, school});
    tx.Commit();
    return true;
}

void ShowPreseasonTasks(Game& game) {
    LoadAssistantMessage(game, "Assistant", "Final Offseason Tasks", PreseasonTasksText());

    // The first non-ordinary game in rowid order names the tournament. A Null result means no
    // invitation and no question.
    const Value tournament = game.Db().Scalar(
        "SELECT GameType FROM NonConfSchedule WHERE GameType <> 'NonConference' "
        "AND (HomeTeam = ?1 OR AwayTeam = ?1) ORDER BY rowid LIMIT 1",
        {game.UserSchool});
    // The decline's result is not used: if no replacement game exists, the school stays in the
    // tournament without a notice.
    if (!tournament.IsNull() &&
        !game.Ui.AskYesNo("You have been invited to attend the " + tournament.AsText() +
                          " Tournament. Do you wish to accept?"))
        DeclinePreseasonTournament(game);

    game.Notices.UnloadGameForms();
    game.Ui.SetProgressValue(ProgressWindow::Message, kFinishedBar);
    HideProgress(game, ProgressWindow::Message);
}

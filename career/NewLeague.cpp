/*
 * Builds a new career from a chosen school and coach. ChooseSchool and MakeNewCareer both end by
 * writing the head coach's row. BeginNewGame then runs SetupNewGame under the progress window and
 * turns a DbError into the no-career state. SetupNewGame holds one Transaction for the whole
 * build: staff pools, rosters, background teams, ratings, schedules and the coach's first history
 * row are committed together at its end. MakeNewCareer first empties the game tables in a
 * separately committed transaction, then adds the fixed and the chosen leagues, so the chosen
 * school must be among the teams those added.
 */
#include "career/NewLeague.h"

#include <stdexcept>

#include "career/CannotWrite.h"
#include "career/GameState.h"
#include "history/Records.h"
#include "league/Config.h"
#include "league/LeagueSetup.h"
#include "league/ResetDatabase.h"
#include "league/SchoolSnapshot.h"
#include "league/SeasonSchedule.h"
#include "league/TeamRatings.h"
#include "people/Rosters.h"
#include "people/StaffGeneration.h"
#include "platform/Game.h"
#include "platform/LongJob.h"
#include "platform/Numeric.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Progress.h"
#include "shell/MenuGating.h"
#include "team/BackgroundTeams.h"
#include "team/PreseasonTasks.h"

namespace {

// A new career's staff pools start from nothing (the off-season refresh passes 1 and 3).
constexpr int kNewCareerStaffStart = 0;

// One step of the setup under its own caption: the bar runs from 0 to `maximum`.
template <typename Work>
void SetupStep(Game& game, const char* caption, int maximum, bool fillBar, Work&& work) {
    // Every step reuses the Message progress window with its own caption and range; the ranges
    // below (330, 540, 330, 1400, 1500) are that step's bar maximum.
    StartProgress(game, ProgressWindow::Message, caption, maximum);
    work();
    // Background Teams passes false, so its bar is hidden where the work left it, without being
    // filled first.
    if (fillBar) FinishProgress(game, ProgressWindow::Message);
    HideProgress(game, ProgressWindow::Message);
}

// Reads the school from the career's rows; an unknown school throws before any HeadCoach row is
// written, and a known one copies its expectations code onto the coach.
void WriteHeadCoach(Game& game, const std::string& school, const std::string& coachName) {
    const auto snapshot = LoadSchoolSnapshot(game.Db(), SnapshotSource::Career, school);
    if (!snapshot) throw std::runtime_error("The chosen school is not a school of the league");
    game.Db().Execute("INSERT INTO HeadCoach (Name, Team, Expectations) VALUES (?, ?, ?)",
                      {coachName, school, snapshot->expectationsCode});
}

}  // namespace

void StartNewCareerLeagues(Game& game) {
    LoadLeagueSetup(game);
    LoadTeamSetup(game);
}

ChooseSchoolResult ChooseSchool(Game& game, const std::string& conference,
                                const std::string& school, const std::string& coachName) {
    // School and conference are set before the question, so they stay set on Declined and on
    // NoCoachName as well.
    game.UserConference = conference;
    game.UserSchool = school;
    if (!game.Ui.AskYesNo("Do you wish to select " + school + "?"))
        return ChooseSchoolResult::Declined;
    // Trim makes a name of only blanks count as missing; no coach row is written then.
    if (Trim(coachName).empty()) {
        game.Ui.ShowMessage("Please enter the coach's name before proceeding.", kProgramTitle);
        return ChooseSchoolResult::NoCoachName;
    }
    WriteHeadCoach(game, school, coachName);
    return ChooseSchoolResult::Started;
}

NewGameResult BeginNewGame(Game& game) {
    // The window opens here with kSetupProgressMax; SetupNewGame's steps then restart it under
    // their own captions.
    StartProgress(game, ProgressWindow::Message, "Setting up Teams", kSetupProgressMax);
    try {
        SetupNewGame(game);
    } catch (const DbError&) {
        // Nothing of the career was kept, and New had erased the old one before: the
        // player is back where the program starts, and reads why.
        HideProgress(game, ProgressWindow::Message);
        // Only a DbError becomes NotBuilt; any other exception passes on to the caller. The game
        // forms go first, then the mirrors, then the menus.
        game.Notices.UnloadGameForms();
        ClearCareerMirrors(game);
        ResetMenus(game);
        game.Ui.ShowMessage(kCannotWriteText);
        return NewGameResult::NotBuilt;
    }
    return NewGameResult::Built;
}

void SetupNewGame(Game& game) {
    LongJob job(game);
    Database& db = game.Db();
    // The career is built from nothing, so undoing it costs nothing: it is made whole in
    // one unit, or not at all.
    Transaction career(db);

    // kNewCareerStaffStart is 0 for all three pools, so every pool is built up from empty.
    SetupStep(game, "Creating Scouts", 330, true,
              [&] { CreateScouts(game, kNewCareerStaffStart); });
    SetupStep(game, "Creating Coaches", 540, true,
              [&] { CreateCoaches(game, kNewCareerStaffStart); });
    SetupStep(game, "Creating Trainers", 330, true,
              [&] { CreateTrainers(game, kNewCareerStaffStart); });
    // The record books first, while no player exists; player ids go on from Config.
    SetupStep(game, "Creating Players", 1400, true, [&] {
        InitRecords(game);
        LoadConfig(game);
        CreateAllRosters(game);
        // The ids advanced by the new players are written back to Config, so the background step's
        // LoadConfig continues from them instead of reusing them.
        SaveConfigIds(game);
    });
    SetupStep(game, "Creating Background Teams", 1500, false, [&] {
        // Every background row tied to a school is removed first, so CreateBackgroundTeams starts
        // with none of them.
        db.Execute("DELETE FROM ScrubTeam WHERE SchoolName IS NOT NULL");
        LoadConfig(game);
        CreateBackgroundTeams(game);
        UpdateBackgroundTeams(game);
        SaveConfigIds(game);
    });

    SaveStage(game, stage::kPostTraining);
    // The school set by ChooseSchool or MakeNewCareer is the one marked Human.
    db.Execute("UPDATE Team SET Owner = 'Human' WHERE SchoolName = ?", {game.UserSchool});

    // The finishing steps get a fresh range of 5000 rather than the earlier steps' ranges.
    StartProgress(game, ProgressWindow::Message, "Finalizing Season Setup", 5000);
    // The copies made a statistics row per school already; the season's come fresh.
    db.Execute("DELETE FROM TeamStats WHERE SchoolName IS NOT NULL");
    UpdateTeamRatings(game);
    AddTeamStatRows(game);
    UpdateScrubTeamRatings(game);
    SetupSchedules(game);
    // Runs before Commit, so it reads the career from inside the still-open unit; its
    // RefreshResult is not looked at here.
    RefreshGameState(game);
    // The coach's history starts at season 1, with game.CurrentYear and the player's school.
    db.Execute("INSERT INTO CoachHistory (Season, Year, Team) VALUES (1, ?, ?)",
               {game.CurrentYear, game.UserSchool});
    FinishProgress(game, ProgressWindow::Message);
    HideProgress(game, ProgressWindow::Message);
    ApplyMenuSet(game, MenuSet::Preseason);
    ShowPreseasonTasks(game);
    // Commit is the last step, after the pre-season tasks, so a DbError anywhere above reaches
    // BeginNewGame before anything is kept.
    career.Commit();
}

void MakeNewCareer(Game& game, const NewCareerChoice& choice) {
    // The seed is pinned before any table is reset or built, so every draw of the build follows
    // from it.
    if (choice.seed) game.Rng.Pin(*choice.seed);
    Database& db = game.Db();
    {
        // The reset is committed on its own: the emptied tables stay emptied even when a later
        // step throws.
        Transaction tx(db);
        ResetDatabase(db);
        tx.Commit();
    }
    StartNewCareerLeagues(game);
    // A league result other than Added throws, with the tables already reset.
    if (AddChosenLeagues(game, choice.leagues) != ChosenLeaguesResult::Added)
        throw std::invalid_argument("A chosen league is not a league of the template");
    AddChosenLeagueTeams(game);
    // The school is looked up among the teams just added, and its name and conference are read
    // back from that row.
    Recordset school =
        db.Query("SELECT SchoolName, Conference FROM Team WHERE SchoolName = ?", {choice.school});
    if (school.Eof())
        throw std::invalid_argument("The chosen school is not a school of the league");
    game.UserSchool = school["SchoolName"].AsText();
    game.UserConference = school["Conference"].AsText();
    WriteHeadCoach(game, game.UserSchool, choice.coachName);
    // NotBuilt becomes an exception here; BeginNewGame has already put the menus and mirrors into
    // the no-career state.
    if (BeginNewGame(game) != NewGameResult::Built)
        throw std::runtime_error("The new career could not be set up");
}

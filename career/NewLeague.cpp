#include "career/NewLeague.h"

#include <stdexcept>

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

// One step of the setup under its own caption: the bar runs from 0 to `maximum`,
// the step's work is one transaction.
template <typename Work>
void SetupStep(Game& game, const char* caption, int maximum, bool fillBar, Work&& work) {
    StartProgress(game, ProgressWindow::Message, caption, maximum);
    Database& db = game.Db();
    Transaction tx(db);
    work();
    tx.Commit();
    if (fillBar) FinishProgress(game, ProgressWindow::Message);
    HideProgress(game, ProgressWindow::Message);
}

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
    game.UserConference = conference;
    game.UserSchool = school;
    if (!game.Ui.AskYesNo("Do you wish to select " + school + "?"))
        return ChooseSchoolResult::Declined;
    if (Trim(coachName).empty()) {
        game.Ui.ShowMessage("Please enter the coach's name before proceeding.", kApplicationTitle);
        return ChooseSchoolResult::NoCoachName;
    }
    WriteHeadCoach(game, school, coachName);
    return ChooseSchoolResult::Started;
}

void BeginNewGame(Game& game) {
    StartProgress(game, ProgressWindow::Message, "Setting up Teams", kSetupProgressMax);
    SetupNewGame(game);
}

void SetupNewGame(Game& game) {
    LongJob job(game);
    Database& db = game.Db();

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
        SaveConfigIds(game);
    });
    SetupStep(game, "Creating Background Teams", 1500, false, [&] {
        db.Execute("DELETE FROM ScrubTeam WHERE SchoolName IS NOT NULL");
        LoadConfig(game);
        CreateBackgroundTeams(game);
        UpdateBackgroundTeams(game);
        SaveConfigIds(game);
    });

    {
        Transaction tx(db);
        SaveStage(game, stage::kPostTraining);
        db.Execute("UPDATE Team SET Owner = 'Human' WHERE SchoolName = ?", {game.UserSchool});
        tx.Commit();
    }

    StartProgress(game, ProgressWindow::Message, "Finalizing Season Setup", 5000);
    {
        Transaction tx(db);
        // The copies made a statistics row per school already; the season's come fresh.
        db.Execute("DELETE FROM TeamStats WHERE SchoolName IS NOT NULL");
        UpdateTeamRatings(game);
        AddTeamStatRows(game);
        UpdateScrubTeamRatings(game);
        SetupSchedules(game);
        RefreshGameState(game);
        db.Execute("INSERT INTO CoachHistory (Season, Year, Team) VALUES (1, ?, ?)",
                   {game.CurrentYear, game.UserSchool});
        tx.Commit();
    }
    FinishProgress(game, ProgressWindow::Message);
    HideProgress(game, ProgressWindow::Message);
    ApplyMenuSet(game, MenuSet::Preseason);
    ShowPreseasonTasks(game);
}

void MakeNewCareer(Game& game, const NewCareerChoice& choice) {
    if (choice.seed) game.Rng.Pin(*choice.seed);
    Database& db = game.Db();
    {
        Transaction tx(db);
        ResetDatabase(db);
        tx.Commit();
    }
    StartNewCareerLeagues(game);
    if (AddChosenLeagues(game, choice.leagues) != ChosenLeaguesResult::Added)
        throw std::invalid_argument("A chosen league is not a league of the template");
    AddChosenLeagueTeams(game);
    Recordset school =
        db.Query("SELECT SchoolName, Conference FROM Team WHERE SchoolName = ?", {choice.school});
    if (school.Eof())
        throw std::invalid_argument("The chosen school is not a school of the league");
    game.UserSchool = school["SchoolName"].AsText();
    game.UserConference = school["Conference"].AsText();
    WriteHeadCoach(game, game.UserSchool, choice.coachName);
    BeginNewGame(game);
}

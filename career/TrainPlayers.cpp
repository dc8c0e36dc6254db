/*
 * Runs the off-season training step, allowed only at the begin-off-season stage and as a single
 * transaction. It develops every league player by school and position, then the junior-college
 * recruits. It then frees spent redshirts, saves the post-training stage and replaces the departed
 * staff. Finally it rebuilds the background teams, schedules and lineups. Each phase has its own
 * progress window, opened by Phase and closed by EndPhase.
 */
#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "career/GameState.h"
#include "career/Offseason.h"
#include "league/Config.h"
#include "league/LeagueSetup.h"
#include "league/ResetDatabase.h"
#include "league/SeasonSchedule.h"
#include "league/TeamRatings.h"
#include "people/Rosters.h"
#include "people/StaffGeneration.h"
#include "platform/Game.h"
#include "platform/Numeric.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Progress.h"
#include "team/AdvanceRecruits.h"
#include "team/BackgroundTeams.h"
#include "team/CoachesLeaving.h"
#include "team/CpuRoster.h"
#include "team/DepthChart.h"
#include "team/Development.h"
#include "team/PreseasonTasks.h"
#include "team/Training.h"

namespace {

// Junior-college recruits grow as an average staff would make them, and a year away
// adds 4 to 6 points of Intelligence on top.
constexpr int kRecruitFactor = 20;

void Phase(Game& game, const char* caption, int maximum) {
    StartProgress(game, ProgressWindow::Message, caption, maximum);
}
void EndPhase(Game& game) {
    FinishProgress(game, ProgressWindow::Message);
    HideProgress(game, ProgressWindow::Message);
}

// Each school's development factor of each position, in the league's order: a tenth
// of its assistants' ratings for the position.
struct SchoolFactors {
    std::string school;
    // Slots 1 to 5 match PlayerPosition 1 to 5; slot 0 stays 0.
    std::array<int, 6> factors{};
};
// The LEFT JOIN with coalesce gives a school without coaches factors of 0. Ordering by Team rowid
// matches the player query's order. For example, assistant PGDev ratings of 48 and 37 sum to 85,
// and 8.5 rounds half-even to 8; a sum of 95 gives 9.5, which rounds to 10.
std::vector<SchoolFactors> LeagueFactors(Database& db) {
    std::vector<SchoolFactors> schools;
    db.ForEach(
        "SELECT t.SchoolName, coalesce(sum(c.PGDev), 0), coalesce(sum(c.SGDev), 0), "
        "coalesce(sum(c.SFDev), 0), coalesce(sum(c.PFDev), 0), coalesce(sum(c.CDev), 0) "
        "FROM Team t LEFT JOIN Coach c ON c.Team = t.SchoolName GROUP BY t.rowid "
        "ORDER BY t.rowid",
        {}, [&](const RowView& r) {
            SchoolFactors s{r[0].AsText(), {}};
            for (int p = 1; p <= 5; ++p)
                s.factors[p] = static_cast<int>(RoundHalfEven(r[p].AsInt32() / 10.0));
            schools.push_back(std::move(s));
        });
    return schools;
}

// School by school in the league's order, each roster by position: the order of the
// draws. One record set holds them all, and the reports are stored together.
void DevelopLeaguePlayers(Game& game) {
    Database& db = game.Db();
    const std::vector<SchoolFactors> schools = LeagueFactors(db);
    // Players are sorted by their school's rowid, the same order LeagueFactors uses, so the school
    // cursor below only ever moves forward. Players whose Team is not a league school are left
    // out.
    Recordset players = db.OpenTable(
        "Player",
        "WHERE Team IN (SELECT SchoolName FROM Team) ORDER BY "
        "(SELECT t.rowid FROM Team t WHERE t.SchoolName = Player.Team), PlayerPosition, rowid");
    std::vector<DevelopmentNote> notes;
    std::size_t school = 0;
    for (; !players.Eof(); players.MoveNext()) {
        const std::string team = players["Team"].AsText();
        while (school < schools.size() && !EqualsNoCase(schools[school].school, team)) ++school;
        if (school == schools.size()) throw std::logic_error("A player's school is out of order");
        const int position = players["PlayerPosition"].AsInt32();
        // A position outside 1 to 5 develops with a factor of 0.
        DevelopPlayer(game, players,
                      position >= 1 && position <= 5 ? schools[school].factors[position] : 0, false,
                      &notes);
        players.Update();
        StepProgress(game);
    }
    // The reports are stored once, after every player has been developed and written back.
    StoreDevelopmentNotes(game, notes);
}

void DevelopJuniorCollegeRecruits(Game& game) {
    Database& db = game.Db();
    Recordset recruits = db.OpenTable("Player", "WHERE PlayerYear = 'JCRecruit' ORDER BY rowid");
    std::vector<DevelopmentNote> notes;
    for (; !recruits.Eof(); recruits.MoveNext()) {
        DevelopPlayer(game, recruits, kRecruitFactor, false, &notes);
        // The Intelligence bonus is added after DevelopPlayer, on top of whatever development
        // already set.
        recruits.Set("Intelligence", recruits["Intelligence"].AsInt32() + game.Rng.Int(3, 4));
        recruits.Update();
        const std::string name = recruits["Name"].AsText();
        // The first name is the text before the first space; a name with no space is used whole.
        const std::string first = name.substr(0, name.find(' '));
        db.Execute("UPDATE Recruit SET ScoutingReport = ? WHERE Id = ?",
                   {first + " is coming back this season as a JC Recruit.", recruits["Id"]});
    }
    StoreDevelopmentNotes(game, notes);
}

// Next season's line of the coach's history; the first line a career adds is season 2.
void OpenCoachHistory(Game& game) {
    Database& db = game.Db();
    // An empty table gives a NULL maximum, so the first season written is 1 + 1 = 2. Otherwise a
    // last season of 7 gives 8.
    const Value last = db.Scalar("SELECT max(Season) FROM CoachHistory");
    const int season = (last.IsNull() ? 1 : last.AsInt32()) + 1;
    db.Execute("INSERT INTO CoachHistory (Season, Year, Team) VALUES (?, ?, ?)",
               {season, game.CurrentYear, game.UserSchool});
}

void Train(Game& game) {
    Database& db = game.Db();
    AddDefaultTrainingPlans(game);

    Phase(game, "Training Players", 2500);
    SetCPUTraining(game);
    DevelopLeaguePlayers(game);
    DevelopJuniorCollegeRecruits(game);
    // This season's redshirts are spent; they play again.
    db.Execute("UPDATE Player SET Redshirt = 2, Inactive = 0 WHERE Redshirt = 1");
    // The stage is saved midway through the work but inside the transaction, so a failure in any
    // later phase undoes it too.
    SaveStage(game, stage::kPostTraining);
    AdvanceRecruits(game);
    for (const char* table : {"Scout", "Trainer", "Coach"})
        db.Execute(std::string("DELETE FROM ") + table + " WHERE Team LIKE 'Looking%'");
    // The non-conference schedule is emptied here, so it must be set up again;
    // StartNextSeasonCommand requires four games.
    db.Execute("DELETE FROM NonConfSchedule");
    OpenCoachHistory(game);
    EndPhase(game);

    Phase(game, "Adding New Scouts", 250);
    CreateScouts(game, 1);
    EndPhase(game);
    Phase(game, "Adding New Coaches", 250);
    CreateCoaches(game, 3);
    EndPhase(game);
    Phase(game, "Adding New Trainers", 250);
    CreateTrainers(game, 1);
    EndPhase(game);

    Phase(game, "Creating Background Teams", 1500);
    db.Execute("DELETE FROM ScrubTeam");
    LoadConfig(game);
    // After LoadConfig, an id past kMaxPlayerId starts again at 1 before the background teams are
    // created. SaveConfigIds then stores the ids.
    if (game.NextPlayerId > kMaxPlayerId) game.NextPlayerId = 1;
    CreateBackgroundTeams(game);
    UpdateBackgroundTeams(game);
    SaveConfigIds(game);
    EndPhase(game);

    Phase(game, "Updating Rosters", 250);
    db.Execute("DELETE FROM TeamStats");
    AddTeamStatRows(game);
    UpdateScrubTeamRatings(game);
    EndPhase(game);

    Phase(game, "Setting up Schedules", 1800);
    ClearSchedules(db);
    db.Execute("DELETE FROM CRIRank");
    SetupSchedules(game);
    EndPhase(game);

    Phase(game, "Updating Team Lineups", 3200);
    RefreshGameState(game);
    // Every school's PG1 is cleared before the computer's schools are readied and the player's
    // depth chart is set.
    db.Execute("UPDATE Team SET PG1 = 0");
    // Inside the step's one transaction: a school that cannot be readied fails the
    // whole step rather than leaving the league half set up.
    ReadyCpuSchools(game);
    SetTeamDepthChart(game, game.UserSchool, 0);
    CheckCoachesLeaving(game);
    ShowPreseasonTasks(game);
}

}  // namespace

StepResult TrainPlayers(Game& game) {
    // The step runs only at stage::kBeginOffSeason; on failure it shows this message after the
    // rollback.
    return RunStageStep(game, stage::kBeginOffSeason,
                        "The players could not be trained, and nothing has been changed.",
                        [&] { Train(game); });
}

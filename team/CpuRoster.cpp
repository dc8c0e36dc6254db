#include "team/CpuRoster.h"

#include <optional>

#include "platform/Game.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Progress.h"
#include "team/DepthChart.h"

namespace {

constexpr std::string_view kNoAssistantsText =
    "These schools have no assistant coaches and play without an offensive or a defensive "
    "coach: ";

struct Assistant {
    int Id = 0;
    int OffCoach = 0;
    int DefCoach = 0;
    int OffPoints = 0;
    int DefPoints = 0;
};

// The best rating seen so far and the one behind it. Ties keep the earlier
// assistant in front.
struct RoleRace {
    int Best = 0;
    int BestId = 0;
    int RunnerUp = 0;
    int RunnerUpId = 0;

    void Offer(int rating, int id) {
        if (rating > Best) {
            if (Best >= 1 && Best > RunnerUp) {
                RunnerUp = Best;
                RunnerUpId = BestId;
            }
            Best = rating;
            BestId = id;
        } else if (rating > RunnerUp) {
            RunnerUp = rating;
            RunnerUpId = id;
        }
    }
    int Lead() const { return Best - RunnerUp; }
};

// Error steps of the run: how far it got.
enum RosterStep { kOpening = 0, kTeamsOpen = 1, kSchoolTaken = 2 };

}  // namespace

CoachRolesResult SetCPUCoachPoints(Game& game, std::string_view school) {
    Database& db = game.Db();
    std::vector<Assistant> staff;
    db.ForEach(
        "SELECT Id, OffCoach, DefCoach, OffPoints, DefPoints FROM Coach WHERE Team = ? "
        "ORDER BY Id",
        {school}, [&](const RowView& r) {
            staff.push_back(
                {r[0].AsInt32(), r[1].AsInt32(), r[2].AsInt32(), r[3].AsInt32(), r[4].AsInt32()});
        });

    // An assistant who holds both flags counts only as the offensive specialist.
    bool hasOffence = false, hasDefence = false;
    for (const auto& a : staff) {
        if (a.OffPoints == 1)
            hasOffence = true;
        else if (a.DefPoints == 1)
            hasDefence = true;
    }
    if (hasOffence && hasDefence) return CoachRolesResult::Kept;
    if (staff.empty()) return CoachRolesResult::NoAssistants;

    RoleRace offence, defence;
    for (const auto& a : staff) {
        offence.Offer(a.OffCoach, a.Id);
        defence.Offer(a.DefCoach, a.Id);
        db.Execute("UPDATE Coach SET RecPoints = 2 WHERE Id = ?", {a.Id});
    }

    int offId = offence.BestId;
    int defId = defence.BestId;
    if (offId == defId) {
        if (offence.Lead() >= defence.Lead())
            defId = defence.RunnerUpId;
        else
            offId = offence.RunnerUpId;
    }
    // A role nobody else can take goes to the other specialist, so a school with a
    // lone assistant still has both.
    if (offId == 0 && defId == 0)
        offId = defId = staff.front().Id;
    else if (offId == 0)
        offId = defId;
    else if (defId == 0)
        defId = offId;

    db.Execute("UPDATE Coach SET OffPoints = 1, RecPoints = 1 WHERE Id = ?", {offId});
    db.Execute("UPDATE Coach SET DefPoints = 1, RecPoints = 1 WHERE Id = ?", {defId});
    return CoachRolesResult::Chosen;
}

namespace {

// The run itself; `step` follows how far it got. A failure propagates.
void ReadySchools(Game& game, CpuRosterReport& report, int& step) {
    Database& db = game.Db();
    // Settled: both coaching roles are named, as SetCPUCoachPoints judges it (an
    // assistant holding both flags counts as the offensive specialist). Only a school's
    // own run changes its assistants, so the start of the run tells for every school.
    Recordset teams = db.Query(
        "SELECT SchoolName, Owner, PG1, (SELECT max(coalesce(c.OffPoints, 0) = 1) AND "
        "max(coalesce(c.OffPoints, 0) <> 1 AND coalesce(c.DefPoints, 0) = 1) FROM Coach c "
        "WHERE c.Team = Team.SchoolName) AS Settled FROM Team ORDER BY rowid");
    step = kTeamsOpen;
    if (teams.Eof()) return;
    while (!teams.Eof()) {
        // The flag is read afresh: Stop AutoSim may run during a progress step.
        if (!game.AutoSimRunning && EqualsNoCase(teams["Owner"].AsText(), "Human")) {
            teams.MoveNext();
            continue;
        }
        step = kSchoolTaken;
        // Roles named and a chart set: both would be kept, nothing is written.
        const bool ready = teams["Settled"].AsInt() != 0 && teams["PG1"].AsInt() != 0;
        if (!ready) {
            const std::string school = teams["SchoolName"].AsText();
            // A school is set up whole or not at all.
            Transaction one(db);
            if (SetCPUCoachPoints(game, school) == CoachRolesResult::NoAssistants)
                report.SchoolsWithoutAssistants.push_back(school);
            SetTeamDepthChart(game, teams, 1);
            one.Commit();
        }
        teams.MoveNext();
        ++report.SchoolsHandled;
        StepProgress(game);
    }
    Recordset background = db.Query("SELECT SchoolName, PG1 FROM ScrubTeam ORDER BY rowid");
    while (!background.Eof()) {
        SetScrubDepthChart(game, background);
        ++report.SchoolsHandled;
        StepProgress(game);
    }
}

}  // namespace

CpuRosterReport ReadyCpuSchools(Game& game) {
    CpuRosterReport report;
    int step = kOpening;
    Transaction run(game.Db());
    ReadySchools(game, report, step);
    run.Commit();
    return report;
}

void ShowSchoolsWithoutAssistants(Game& game, const CpuRosterReport& report) {
    if (report.SchoolsWithoutAssistants.empty()) return;
    std::string text(kNoAssistantsText);
    for (std::size_t i = 0; i < report.SchoolsWithoutAssistants.size(); ++i) {
        if (i > 0) text += ", ";
        text += report.SchoolsWithoutAssistants[i];
    }
    text += ".";
    game.Ui.ShowMessage(text);
}

CpuRosterReport SetCPURoster(Game& game, NoAssistantsNotice notice) {
    CpuRosterReport report;
    int step = kOpening;
    std::optional<Transaction> run;
    try {
        run.emplace(game.Db());
        ReadySchools(game, report, step);
        run->Commit();
    } catch (const std::exception&) {
        // What was done before the failure stays.
        if (run) {
            try {
                run->Commit();
            } catch (const std::exception&) {
            }
        }
        report.ErrorStep = step;
        game.Ui.ShowMessage(std::string(kCpuRosterErrorText) + std::to_string(step),
                            kApplicationTitle);
    }
    if (notice == NoAssistantsNotice::Show) ShowSchoolsWithoutAssistants(game, report);
    return report;
}

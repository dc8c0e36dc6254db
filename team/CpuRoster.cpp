#include "team/CpuRoster.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <unordered_map>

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

// What the daily readying needs to know of every school, kept with the connection:
// a league school's owner, whether its chart is set, and whether its assistants hold
// both coaching roles; a background school's chart. Most days no school's readiness
// changes, so each run reads again only the rows changed since the last one.
class SchoolReadiness : public KeptByConnection {
public:
    struct LeagueSchool {
        std::int64_t RowId = 0;
        std::string Name;
        std::string Key;  // NoCaseKey: the staff's Team compares as the database does
        bool Human = false;
        bool Charted = false;  // PG1 is set
    };
    struct BackgroundSchool {
        std::int64_t RowId = 0;
        std::string Name;
        bool Charted = false;
    };

    explicit SchoolReadiness(Database& db)
        : teamRows_(db.WatchRows("Team")),
          coachRows_(db.WatchRows("Coach")),
          scrubRows_(db.WatchRows("ScrubTeam")) {}

    // The league schools in stored order, brought up to date.
    const std::vector<LeagueSchool>& League(Database& db) {
        Refresh(db, coachRows_, coachesStale_,
                [&](bool all, const std::vector<std::int64_t>& rows) {
                    if (all) {
                        coaches_.clear();
                        staff_.clear();
                        db.ForEach(kCoachSql, {},
                                   [&](const RowView& r) { Enter(r.Int(0), ReadCoach(r)); });
                        return;
                    }
                    for (std::int64_t row : rows) {
                        Leave(row);
                        db.ForEach(kCoachByRowSql, {row},
                                   [&](const RowView& r) { Enter(row, ReadCoach(r)); });
                    }
                });
        Refresh(db, teamRows_, teamsStale_, [&](bool all, const std::vector<std::int64_t>& rows) {
            if (all) {
                league_.clear();
                db.ForEach(kTeamSql, {},
                           [&](const RowView& r) { league_.push_back(ReadTeam(r.Int(0), r)); });
                return;
            }
            for (std::int64_t row : rows) {
                std::optional<LeagueSchool> now;
                db.ForEach(kTeamByRowSql, {row}, [&](const RowView& r) { now = ReadTeam(row, r); });
                Place(league_, row, std::move(now));
            }
        });
        return league_;
    }

    // Both coaching roles are named, as SetCPUCoachPoints judges it: an assistant holding
    // both flags counts as the offensive specialist.
    bool Settled(const LeagueSchool& school) const {
        auto it = staff_.find(school.Key);
        return it != staff_.end() && it->second.Offence > 0 && it->second.DefenceOnly > 0;
    }

    // The background schools in stored order, brought up to date.
    const std::vector<BackgroundSchool>& Background(Database& db) {
        Refresh(db, scrubRows_, scrubsStale_, [&](bool all, const std::vector<std::int64_t>& rows) {
            if (all) {
                background_.clear();
                db.ForEach(kScrubSql, {}, [&](const RowView& r) {
                    background_.push_back({r.Int(0), r.Text(1), r.Int(2) != 0});
                });
                return;
            }
            for (std::int64_t row : rows) {
                std::optional<BackgroundSchool> now;
                db.ForEach(kScrubByRowSql, {row}, [&](const RowView& r) {
                    now = BackgroundSchool{row, r.Text(0), r.Int(1) != 0};
                });
                Place(background_, row, std::move(now));
            }
        });
        return background_;
    }

private:
    static constexpr const char* kTeamSql =
        "SELECT rowid, SchoolName, Owner, PG1 FROM Team ORDER BY rowid";
    static constexpr const char* kTeamByRowSql =
        "SELECT rowid, SchoolName, Owner, PG1 FROM Team WHERE rowid = ?";
    static constexpr const char* kCoachSql =
        "SELECT rowid, Team, coalesce(OffPoints, 0) = 1, coalesce(DefPoints, 0) = 1 FROM Coach";
    static constexpr const char* kCoachByRowSql =
        "SELECT rowid, Team, coalesce(OffPoints, 0) = 1, coalesce(DefPoints, 0) = 1 FROM Coach "
        "WHERE rowid = ?";
    static constexpr const char* kScrubSql =
        "SELECT rowid, SchoolName, PG1 FROM ScrubTeam ORDER BY rowid";
    static constexpr const char* kScrubByRowSql =
        "SELECT SchoolName, PG1 FROM ScrubTeam WHERE rowid = ?";

    // An assistant's part in his school's roles.
    struct Coach {
        std::string TeamKey;
        bool Offence = false;      // holds the offensive flag
        bool DefenceOnly = false;  // holds the defensive flag and not the offensive one
    };
    struct Staff {
        int Offence = 0;
        int DefenceOnly = 0;
    };

    static LeagueSchool ReadTeam(std::int64_t row, const RowView& r) {
        LeagueSchool s;
        s.RowId = row;
        s.Name = r.Text(1);
        s.Key = NoCaseKey(s.Name);
        s.Human = EqualsNoCase(r.Text(2), "Human");
        s.Charted = r.Int(3) != 0;
        return s;
    }
    static Coach ReadCoach(const RowView& r) {
        const bool offence = r.Int(2) != 0;
        return {NoCaseKey(r.Text(1)), offence, !offence && r.Int(3) != 0};
    }

    void Enter(std::int64_t row, Coach coach) {
        Staff& staff = staff_[coach.TeamKey];
        staff.Offence += coach.Offence;
        staff.DefenceOnly += coach.DefenceOnly;
        coaches_[row] = std::move(coach);
    }
    void Leave(std::int64_t row) {
        auto it = coaches_.find(row);
        if (it == coaches_.end()) return;
        Staff& staff = staff_[it->second.TeamKey];
        staff.Offence -= it->second.Offence;
        staff.DefenceOnly -= it->second.DefenceOnly;
        coaches_.erase(it);
    }

    // Puts the row read now (none when it is gone) in its place among the rows kept.
    template <typename School>
    static void Place(std::vector<School>& kept, std::int64_t row, std::optional<School> now) {
        auto it = std::lower_bound(kept.begin(), kept.end(), row,
                                   [](const School& s, std::int64_t r) { return s.RowId < r; });
        const bool found = it != kept.end() && it->RowId == row;
        if (now && found)
            *it = std::move(*now);
        else if (now)
            kept.insert(it, std::move(*now));
        else if (found)
            kept.erase(it);
    }

    // Takes the table's changes and applies them; a failure half way leaves the copy
    // to be read whole next time.
    template <typename Apply>
    static void Refresh(Database& db, RowWatch watch, bool& stale, Apply apply) {
        RowChanges changes = db.TakeRowChanges(watch);
        const bool all = changes.All || stale;
        if (!all && changes.Rows.empty()) return;
        std::vector<std::int64_t>& rows = changes.Rows;
        std::sort(rows.begin(), rows.end());
        rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
        stale = true;
        apply(all, rows);
        stale = false;
    }

    RowWatch teamRows_, coachRows_, scrubRows_;
    bool teamsStale_ = true, coachesStale_ = true, scrubsStale_ = true;
    std::vector<LeagueSchool> league_;
    std::vector<BackgroundSchool> background_;
    std::unordered_map<std::int64_t, Coach> coaches_;  // by rowid
    std::unordered_map<std::string, Staff> staff_;     // by the school's key
};

// The run itself; `step` follows how far it got. A failure propagates.
void ReadySchools(Game& game, CpuRosterReport& report, int& step) {
    Database& db = game.Db();
    SchoolReadiness& readiness = db.Kept<SchoolReadiness>();
    // Only a school's own run changes its assistants and its chart, so the start of the
    // run tells for every school. The walk reads the kept lists, which change only when
    // the next run brings them up to date.
    const std::vector<SchoolReadiness::LeagueSchool>& league = readiness.League(db);
    step = kTeamsOpen;
    if (league.empty()) return;
    for (const SchoolReadiness::LeagueSchool& school : league) {
        // The flag is read afresh: Stop AutoSim may run during a progress step.
        if (!game.AutoSimRunning && school.Human) continue;
        step = kSchoolTaken;
        // Roles named and a chart set: both would be kept, nothing is written.
        if (!readiness.Settled(school) || !school.Charted) {
            // A school is set up whole or not at all.
            Transaction one(db);
            if (SetCPUCoachPoints(game, school.Name) == CoachRolesResult::NoAssistants)
                report.SchoolsWithoutAssistants.push_back(school.Name);
            SetTeamDepthChart(game, school.Name, 1);
            one.Commit();
        }
        ++report.SchoolsHandled;
        StepProgress(game);
    }
    for (const SchoolReadiness::BackgroundSchool& school : readiness.Background(db)) {
        if (!school.Charted) SetScrubDepthChart(game, school.Name);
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

/*
 * Decides which players and recruits leave for the NBA, with one draw per candidate. Both flaggers
 * work in the same order: read every candidate in a fixed SQL order, reseed the game's generator,
 * draw for each candidate, then write the flags and commit in one transaction. Because reads,
 * draws and writes are kept apart, the data alone fixes the sequence of draws.
 */
#include "team/EarlyEntries.h"

#include <string>
#include <vector>

#include "people/RecruitClass.h"
#include "platform/Game.h"
#include "platform/ui/Progress.h"

// Overall 82 with Potential 70 leaves on r below 45. Overall 78 with Potential 74 leaves on r
// below 30 with GPA under 2, and on r below 9 otherwise. Overall 78 with Potential 73 never
// leaves.
bool LeavesEarly(double overall, int potential, double gpa, int r) {
    if (overall > 86) return true;
    if (overall > 80) {
        if (potential > 74) return r < 65;
        if (potential > 64) return r < 45;
        return false;
    }
    if (overall > 75 && potential > 73) return gpa < 2 ? r < 30 : r < 9;
    return false;
}

int FlagEarlyEntries(Game& game, const std::string& region) {
    Database& db = game.Db();
    Transaction tx(db);
    struct Candidate {
        int id;
        double overall;
        int potential;
        double gpa;
    };
    // Candidates arrive lowest Overall first, ties in table order, and that order is the order of
    // the draws.
    std::vector<Candidate> candidates;
    // School by school through the region's schools, not a walk of the whole league.
    db.ForEach(
        "SELECT p.Id, p.Overall, p.Potential, p.GPA FROM Team t CROSS JOIN Player p "
        "ON p.Team = t.SchoolName WHERE p.Overall > 75 AND p.PlayerYear <> 'Senior' "
        "AND t.Region = ? ORDER BY p.Overall, p.rowid",
        {region}, [&](const RowView& r) {
            candidates.push_back({static_cast<int>(r[0].AsInt()), r[1].AsDouble(),
                                  static_cast<int>(r[2].AsInt()), r[3].AsDouble()});
        });
    game.Rng.Randomize();
    // Every candidate draws, whatever follows, so the draws stay in step.
    std::vector<int> flagged;
    for (const Candidate& c : candidates) {
        const int r = game.Rng.Int(100, 1);
        if (LeavesEarly(c.overall, c.potential, c.gpa, r)) flagged.push_back(c.id);
    }
    // Every senior of the region counts toward the loss, whatever his ratings.
    const auto seniors =
        db.Scalar(
              "SELECT count(p.Id) FROM Player p JOIN Team t ON p.Team = t.SchoolName "
              "WHERE p.PlayerYear = 'Senior' AND t.Region = ?",
              {region})
            .AsInt();
    for (int id : flagged) db.Execute("UPDATE Player SET NBAFlag = 1 WHERE Id = ?", {id});
    tx.Commit();
    // 3 flagged and 12 seniors give 20.
    return static_cast<int>(flagged.size() + seniors) + 5;
}

bool RecruitGoesToNBA(double gpa, double overall, int r) {
    // GPA 1.9 with Overall 68 goes on r 50, while GPA 2.5 with Overall 70 never goes.
    if (gpa < 2) return overall > 67 && r < 70;
    return overall > 71 && r < 40;
}

void FlagRecruitsToNBA(Game& game) {
    Database& db = game.Db();
    Transaction tx(db);
    struct Candidate {
        int id;
        bool excellent;
        double gpa;
        Value overall;
    };
    std::vector<Candidate> recruits;
    // The LEFT JOIN keeps recruits with no Player row; their Overall comes back null, and they are
    // skipped after drawing.
    db.ForEach(
        "SELECT Recruit.Id, RecruitType, Recruit.GPA, Player.Overall FROM Recruit LEFT JOIN "
        "Player ON Player.Id = Recruit.Id WHERE " +
            std::string(kInThisClass) + " ORDER BY RankPoints DESC, Recruit.rowid",
        {RecruitSigningYear(game)}, [&](const RowView& r) {
            recruits.push_back({static_cast<int>(r[0].AsInt()), EqualsNoCase(r[1].AsText(), "Exc"),
                                r[2].AsDouble(), r[3]});
        });
    // With no recruit in the class, nothing is reseeded and nothing is written.
    if (recruits.empty()) return;
    game.Rng.Randomize();
    // Every recruit draws, whatever his type, so the draws stay in step.
    std::vector<int> going;
    for (const Candidate& c : recruits) {
        const int r = game.Rng.Int(100, 1);
        if (!c.excellent || c.overall.IsNull()) continue;
        if (RecruitGoesToNBA(c.gpa, c.overall.AsDouble(), r)) going.push_back(c.id);
    }
    for (int id : going) {
        db.Execute("UPDATE Player SET NBAFlag = 1 WHERE Id = ?", {id});
        db.Execute("UPDATE Recruit SET InEligible = 1, TeamChoice = 'NBA' WHERE Id = ?", {id});
        StepProgress(game);
    }
    tx.Commit();
}

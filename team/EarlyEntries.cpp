#include "team/EarlyEntries.h"

#include <vector>

#include "platform/Game.h"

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
    std::vector<Candidate> candidates;
    db.ForEach(
        "SELECT p.Id, p.Overall, p.Potential, p.GPA FROM Player p JOIN Team t "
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
    const auto seniors =
        db.Scalar(
              "SELECT count(p.Id) FROM Player p JOIN Team t ON p.Team = t.SchoolName "
              "WHERE p.PlayerYear = 'Senior' AND t.Region = ?",
              {region})
            .AsInt();
    for (int id : flagged) db.Execute("UPDATE Player SET NBAFlag = 1 WHERE Id = ?", {id});
    tx.Commit();
    return static_cast<int>(flagged.size() + seniors) + 5;
}

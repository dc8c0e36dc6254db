#include "recruiting/RecruitRanking.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "people/RecruitClass.h"
#include "platform/Game.h"
#include "platform/ui/Progress.h"

namespace {
constexpr int kOverallSpread = 10;
constexpr int kPotentialSpread = 15;
constexpr int kRankedPerPosition = 15;
constexpr int kRankedNationally = 50;
constexpr int kRankedClasses = 10;
}  // namespace

double ShiftedRating(double rating, int spread, Random& rng) {
    const bool up = rng.Int(10, 1) > 5;
    const float upDraw = rng.Rnd();
    const float downDraw = rng.Rnd();
    if (up) return rating + static_cast<int>(std::floor(upDraw * spread + 5));
    return rating - static_cast<int>(std::floor(downDraw * spread + 5));
}

double RankingPoints(double overall, int potential, Random& rng) {
    const double o = ShiftedRating(overall, kOverallSpread, rng);
    const double p = ShiftedRating(potential, kPotentialSpread, rng);
    return std::round((p * 0.5 + o * 0.5) * 100.0) / 100.0;
}

void RankRecruitsByPosition(Game& game, int position) {
    Database& db = game.Db();
    Transaction tx(db);
    game.Rng.Randomize();
    const int year = RecruitSigningYear(game);
    std::vector<std::pair<int, double>> points;
    db.ForEach(std::string("SELECT Recruit.Id, p.Overall, p.Potential FROM Player p JOIN Recruit "
                           "ON p.Id = Recruit.Id WHERE p.PlayerPosition = ? AND ") +
                   kInThisClass + " ORDER BY Recruit.rowid",
               {position, year}, [&](const RowView& r) {
                   points.emplace_back(
                       static_cast<int>(r[0].AsInt()),
                       RankingPoints(r[1].AsDouble(), static_cast<int>(r[2].AsInt()), game.Rng));
               });
    for (const auto& [id, value] : points) {
        db.Execute("UPDATE Recruit SET RankPoints = ? WHERE Id = ?", {value, id});
        StepProgress(game);
    }
    // The places are this class's alone: a rank kept from an earlier season (a
    // junior-college recruit's, or one past the fifteenth) would stand beside the new ones.
    // Each recruit looks up his own player: the league's whole roster is no list to build.
    db.Execute(
        "UPDATE Recruit SET PosRank = 0 WHERE PosRank <> 0 AND EXISTS (SELECT 1 FROM Player p "
        "WHERE p.Id = Recruit.Id AND p.PlayerPosition = ?)",
        {position});
    // Recruit by recruit, each finding his own player: left to itself the engine walks
    // every player of the league for his position.
    std::vector<int> best;
    db.ForEach(std::string("SELECT Recruit.Id FROM Recruit CROSS JOIN Player p ON p.Id = "
                           "Recruit.Id WHERE p.PlayerPosition = ? AND ") +
                   kInThisClass + " ORDER BY Recruit.RankPoints DESC, Recruit.rowid LIMIT ?",
               {position, year, kRankedPerPosition},
               [&](const RowView& r) { best.push_back(static_cast<int>(r[0].AsInt())); });
    for (std::size_t k = 0; k < best.size(); ++k)
        db.Execute("UPDATE Recruit SET PosRank = ? WHERE Id = ?",
                   {static_cast<int>(k + 1), best[k]});
    tx.Commit();
}

void RankTop50Recruits(Game& game) {
    Database& db = game.Db();
    Transaction tx(db);
    db.Execute("UPDATE Recruit SET Top50Rank = 0 WHERE Top50Rank <> 0");
    std::vector<int> best;
    db.ForEach(std::string("SELECT Recruit.Id FROM Recruit WHERE ") + kInThisClass +
                   " ORDER BY Recruit.RankPoints DESC, Recruit.rowid LIMIT ?",
               {RecruitSigningYear(game), kRankedNationally},
               [&](const RowView& r) { best.push_back(static_cast<int>(r[0].AsInt())); });
    for (std::size_t k = 0; k < best.size(); ++k) {
        db.Execute("UPDATE Recruit SET Top50Rank = ? WHERE Id = ?",
                   {static_cast<int>(k + 1), best[k]});
        StepProgress(game);
    }
    tx.Commit();
}

void RankRecruitingClasses(Game& game) {
    Database& db = game.Db();
    Transaction tx(db);
    db.Execute("UPDATE Team SET ClassRank = 0 WHERE ClassRank > 0");
    std::vector<std::string> schools;
    db.ForEach("SELECT SchoolName FROM Team ORDER BY rowid", {},
               [&](const RowView& r) { schools.push_back(r[0].AsText()); });
    game.Rng.Randomize();
    for (const std::string& school : schools) {
        double sum = 0;
        int n = 0;
        // Found by the school (a few rows), not by the class: without the unary plus the
        // engine walks every freshman of the league for each school.
        db.ForEach(
            "SELECT Id, Overall, Potential FROM Player WHERE Team = ? AND +PlayerYear = 'Freshman' "
            "AND Redshirt <> 2 ORDER BY rowid",
            {school}, [&](const RowView& r) {
                sum += RankingPoints(r[1].AsDouble(), static_cast<int>(r[2].AsInt()), game.Rng);
                ++n;
            });
        // Divided by one more than the class size: a lone star does not make a class.
        db.Execute("UPDATE Team SET ClassPoints = ? WHERE SchoolName = ?", {sum / (n + 1), school});
    }
    std::vector<std::string> best;
    db.ForEach("SELECT SchoolName FROM Team ORDER BY ClassPoints DESC, rowid LIMIT ?",
               {kRankedClasses}, [&](const RowView& r) { best.push_back(r[0].AsText()); });
    for (std::size_t k = 0; k < best.size(); ++k) {
        db.Execute("UPDATE Team SET ClassRank = ? WHERE SchoolName = ?",
                   {static_cast<int>(k + 1), best[k]});
        StepProgress(game);
    }
    tx.Commit();
}

#include "league/TeamRatings.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "platform/Game.h"
#include "platform/Numeric.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Progress.h"

namespace {

// The rating counts a school's seven best players.
constexpr int kRatedPlayers = 7;
constexpr int kMaxScholarships = 5;
// The team rating a league school's prestige is measured against; background
// schools are measured against a higher one.
constexpr int kLeagueRatingPar = 373;
constexpr int kBackgroundRatingPar = 400;
constexpr double kMaxPrestige = 100.0;

// One condition of a season-result row: when the share of games won is below
// (a drop) or above (a rise) `w`, prestige moves by Int(k * Rnd + b).
struct StepRule {
    bool drop;
    double w;
    float k;
    float b;
};

// The rows by prestige band, highest band first; a band is "above `floor`". The
// first condition of the band that holds gives the step.
struct StepBand {
    double floor;
    std::vector<StepRule> rules;
};

const std::vector<StepBand>& SeasonStepTable() {
    static const std::vector<StepBand> table = {
        {95, {{true, 0.65, 10, 5}, {true, 0.75, 6, 3}, {true, 0.85, 5, 2}}},
        {90, {{true, 0.65, 10, 5}, {true, 0.7, 6, 2}, {true, 0.8, 4, 1}}},
        {75, {{true, 0.6, 8, 3}, {true, 0.7, 4, 2}, {true, 0.75, 3, 1}}},
        {65, {{true, 0.6, 8, 3}, {false, 0.8, 3, 0}, {false, 0.75, 2, 0}}},
        {50, {{true, 0.45, 9, 1}, {false, 0.75, 6, 0}, {false, 0.6, 5, 0}, {false, 0.5, 3, 0}}},
        {30, {{true, 0.3, 6, 1}, {false, 0.75, 9, 0}, {false, 0.6, 8, 0}, {false, 0.4, 6, 0}}},
        {-1e300,
         {{true, 0.2, 6, 1}, {false, 0.75, 10, 0}, {false, 0.6, 8, 0}, {false, 0.35, 6, 0}}},
    };
    return table;
}

std::int16_t RatingFromQuery(Database& db, const char* sql, const std::string& school) {
    std::vector<double> overalls;
    db.ForEach(sql, {school}, [&](const RowView& r) {
        if (overalls.size() < kRatedPlayers) overalls.push_back(r[0].AsDouble());
    });
    return TeamRatingOf(overalls);
}

struct SchoolEntry {
    std::string name;
    int initialPrestige = 0;
};

std::vector<SchoolEntry> ReadSchools(Database& db, const char* sql) {
    std::vector<SchoolEntry> schools;
    db.ForEach(sql, {}, [&](const RowView& r) {
        schools.push_back({r[0].AsText(), static_cast<int>(CInt(r[1].AsDouble()))});
    });
    return schools;
}

// The base of a school's prestige: mostly last season's, partly its current team.
double BasePrestige(int initialPrestige, int rating, int par, Random& rng) {
    const int d = rng.Int(5, 1);
    return 0.85 * initialPrestige + 0.15 * (d + static_cast<double>(rating - par) / 2.0);
}

}  // namespace

std::int16_t TeamRatingOf(std::span<const double> overalls) {
    std::int16_t total = 0;
    const std::size_t n = std::min<std::size_t>(overalls.size(), kRatedPlayers);
    for (std::size_t i = 0; i < n; ++i) total = CInt(total + overalls[i]);
    return total;
}

int OpenScholarships(int players, int leaving) {
    return std::min(kRosterSize + leaving - players, kMaxScholarships);
}

double SeasonResultStep(double p, double w, Random& rng) {
    for (const StepBand& band : SeasonStepTable()) {
        if (!(p > band.floor)) continue;
        for (const StepRule& rule : band.rules) {
            const bool holds = rule.drop ? w < rule.w : w > rule.w;
            if (!holds) continue;
            const int step = rng.Int(rule.k, rule.b);
            return rule.drop ? -step : step;
        }
        return 0;
    }
    return 0;
}

void UpdateTeamRatings(Game& game) {
    Database& db = game.Db();
    Transaction tx(db);
    const std::vector<SchoolEntry> schools =
        ReadSchools(db, "SELECT SchoolName, InitialPrestige FROM Team ORDER BY rowid");
    const int years = game.CurrentYear - 2001;

    for (const SchoolEntry& school : schools) {
        // One read of the roster, best first: the rating's seven, the best Overall per
        // position among the players who stay, and the heads for the scholarships.
        std::vector<double> best;
        std::array<int, 6> top{};
        std::int64_t players = 0;
        std::int64_t leaving = 0;
        db.ForEach(
            "SELECT PlayerPosition, Overall, NBAFlag FROM Player WHERE Team = ? "
            "ORDER BY Overall DESC",
            {school.name}, [&](const RowView& r) {
                const double overall = r.Double(1);
                if (best.size() < kRatedPlayers) best.push_back(overall);
                ++players;
                const std::int64_t nbaFlag = r.Int(2);
                if (nbaFlag == 1) ++leaving;
                const auto pos = r.Int(0);
                if (nbaFlag == 0 && pos >= 1 && pos <= 5 && overall > top[pos])
                    top[pos] = static_cast<int>(RoundHalfEven(overall));
            });
        const std::int16_t rating = TeamRatingOf(best);

        const double base =
            BasePrestige(school.initialPrestige, rating, kLeagueRatingPar, game.Rng);
        double p = base;
        Recordset row = db.Query(
            "SELECT NCTChamps, ConfChamps, NCTApps, NCTWins, NCTFinalFourApps FROM Team "
            "WHERE SchoolName = ?",
            {school.name});
        if (!row.Eof() && years >= 1) {
            const double y = years;
            p = base + row["NCTChamps"].AsDouble() + row["ConfChamps"].AsDouble() / y +
                (row["NCTApps"].AsDouble() + row["NCTWins"].AsDouble()) / (2.0 * y) +
                1.5 * row["NCTFinalFourApps"].AsDouble() / y;
            // The engine keeps the share of games won divided by 100.
            Recordset stats =
                db.Query("SELECT WinPercent FROM TeamStats WHERE SchoolName = ?", {school.name});
            if (!stats.Eof()) p += SeasonResultStep(p, 100.0 * stats[0].AsDouble(), game.Rng);
        }
        // Former players in the NBA lift the program; there are none before the first
        // draft, so a school without seasons played never divides by zero here.
        const auto alumni =
            db.Scalar("SELECT count(Id) FROM Alumni WHERE Team = ?", {school.name}).AsInt();
        if (alumni > 0 && years >= 1) p += static_cast<double>(alumni) / years;

        const double prestige = std::min(0.7 * base + 0.3 * p, kMaxPrestige);
        const std::int16_t tvGames = CInt(game.Rng.Int(5, 1) + prestige / 10.0);

        db.Execute(
            "UPDATE Team SET TeamRating = ?, TopPG = ?, TopSG = ?, TopSF = ?, TopPF = ?, TopC = ?, "
            "Scholarships = ?, Prestige = ?, TVGames = ? WHERE SchoolName = ?",
            {static_cast<int>(rating), top[1], top[2], top[3], top[4], top[5],
             OpenScholarships(static_cast<int>(players), static_cast<int>(leaving)), prestige,
             static_cast<int>(tvGames), school.name});
        StepProgress(game);
    }
    tx.Commit();
}

void UpdateScrubTeamRatings(Game& game) {
    Database& db = game.Db();
    Transaction tx(db);
    const std::vector<SchoolEntry> schools =
        ReadSchools(db, "SELECT SchoolName, InitialPrestige FROM ScrubTeam ORDER BY rowid");
    for (const SchoolEntry& school : schools) {
        const std::int16_t rating = RatingFromQuery(
            db, "SELECT Overall FROM ScrubPlayer WHERE Team = ? ORDER BY Overall DESC",
            school.name);
        const double prestige =
            BasePrestige(school.initialPrestige, rating, kBackgroundRatingPar, game.Rng);
        db.Execute("UPDATE ScrubTeam SET TeamRating = ?, Prestige = ? WHERE SchoolName = ?",
                   {static_cast<int>(rating), prestige, school.name});
        // The weekly poll ranks only schools with a poll row, and rebuilds the rows
        // itself; one already there stays.
        db.Execute("INSERT OR IGNORE INTO Ranking (SchoolName) VALUES (?)", {school.name});
        StepProgress(game);
    }
    tx.Commit();
}

/*
 * Makes random season lines for the players of the scrub teams and hands them to a caller's store.
 * MakeScrubStatLine turns one player's ratings into points, assists, rebounds, turnovers, steals,
 * blocks, minutes and two shooting percentages, drawing uniform numbers from rnd in a fixed order.
 * UpdateScrubPlayers reads every player first, then reseeds game.Rng before each line, passes the
 * line to the store and counts the lines the store accepts. ScrubStatGamesAtWeekClose gives the
 * number of games a line covers at each refresh week.
 */
#include "team/ScrubStats.h"

#include <cmath>
#include <string>

#include "platform/Game.h"
#include "platform/ui/Progress.h"

namespace {

// Background lines are refreshed three times a season.
struct StatWeek {
    int ClosingWeek;
    int Games;
};
// Weeks 1, 6 and 12 close with lines for 2, 12 and 24 games; any other week gives 0.
constexpr StatWeek kStatWeeks[] = {{1, 2}, {6, 12}, {12, 24}};

// A coin comes up on a draw of 51 to 100 out of 100.
bool Coin(const UniformDraw& rnd) {
    // floor(100r + 1) runs from 1 to 100 for r in [0, 1), so the coin comes up true half the time.
    return std::floor(100.0f * rnd() + 1.0f) > 50.0f;
}

// Int(k * Rnd + b), in single precision as the formulas are written.
double IntOf(const UniformDraw& rnd, float k, float b) {
    // Example: k 10 and b 5 give a whole number from 5 to 14.
    return std::floor(k * rnd() + b);
}

double Draw(const UniformDraw& rnd) {
    return static_cast<double>(rnd());
}

double ShootingBase(const ScrubRatings& r) {
    // Codes 1 and 2 lean on the jumpshot and the three, code 3 adds half of inside scoring, and
    // every other code mixes inside scoring with half the jumpshot.
    switch (r.PlayerPosition) {
        case 1:
        case 2:
            return (r.Jumpshot + r.ThreePoint) / 2.0;
        case 3:
            return (r.Jumpshot + 0.5 * r.ThreePoint + 0.5 * r.InScoring) / 2.0;
        default:
            return (r.InScoring + 0.5 * r.Jumpshot) / 1.5;
    }
}

// Percentages by a bound: the first row whose bound the value is above gives
// (Spread * r + Floor) / 100.
struct PercentBand {
    double Above;
    float Spread;
    float Floor;
};
// Example: a ThreePoint of 80 is above 75 and gives 25 to 45 percent; a 50 falls to the 45 row and
// gives 15 to 30.
constexpr PercentBand kThreeBands[] = {
    {75, 20, 25}, {65, 20, 20}, {55, 20, 15}, {45, 15, 15}, {-1e9, 20, 10}};
// The field-goal bands are keyed on points per game, not on a rating: 21 points gives 45 to 65
// percent.
constexpr PercentBand kFieldGoalBands[] = {
    {20, 20, 45}, {17, 20, 40}, {14, 20, 35}, {10, 20, 30}, {-1e9, 30, 25}};

template <std::size_t N>
double Percent(const PercentBand (&bands)[N], double value, const UniformDraw& rnd) {
    for (const auto& b : bands)
        if (value > b.Above) return (b.Spread * Draw(rnd) + b.Floor) / 100.0;
    return 0;
}

}  // namespace

ScrubStatLine MakeScrubStatLine(const ScrubRatings& r, int games, const UniformDraw& rnd) {
    ScrubStatLine line;

    double ppg = ShootingBase(r);
    // Example: a code-1 player with Jumpshot 70 and ThreePoint 80 has a base of 75, which gives 21
    // to 31 points on heads and 20 on tails.
    ppg = Coin(rnd) ? ppg + 10.0 * Draw(rnd) + 1.0 - 55.0 : ppg - 55.0;
    // A result of 10 or less is replaced by a draw from 5 to 9.
    if (ppg <= 10) ppg = 4.0 * Draw(rnd) + 5.0;

    const double playmaking = (r.Handling + r.Passing) / 2.0;
    // Example: playmaking 70 gives 25 to 34 on heads. Position 1 then divides by 2.5 (10 to 13.6)
    // and every other position by 4.5.
    double apg = Coin(rnd) ? playmaking + IntOf(rnd, 10, 5) - 50.0 : playmaking - 50.0;
    if (apg <= 5)
        apg = 4.0 * Draw(rnd) + 1.0;
    else
        apg /= r.PlayerPosition == 1 ? 2.5 : 4.5;

    const double boards = (r.OffRebounding + r.DefRebounding) / 5.0;
    double rpg = Coin(rnd) ? boards + IntOf(rnd, 5, 5) - 50.0 : boards - IntOf(rnd, 5, 5) - 50.0;
    if (rpg <= 5)
        rpg = 2.0 * Draw(rnd) + 1.0;
    else
        rpg /= 2.5;

    const double care = (r.Handling + r.Passing + r.OffAware) / 3.0;
    // Example: care 70 gives (30 + 1..5)/12, about 2.6 to 2.9, on heads and (30 - 5..9)/12 on
    // tails.
    const double topg = Coin(rnd) ? (100.0 - care + IntOf(rnd, 5, 1)) / 12.0
                                  : (100.0 - care - IntOf(rnd, 5, 5)) / 12.0;

    // Example: Steal 70 gives 25 to 34 on heads and 10 to 19 on tails, then divided by 10.5; a raw
    // value of 5 or less becomes 0.3 to 1.8.
    double spg =
        Coin(rnd) ? r.Steal + IntOf(rnd, 10, 5) - 50.0 : r.Steal - IntOf(rnd, 10, 1) - 50.0;
    if (spg <= 5)
        spg = 1.5 * Draw(rnd) + 0.3;
    else
        spg /= 10.5;

    line.ThreePercent = Percent(kThreeBands, r.ThreePoint, rnd);
    // This uses the final ppg, after the low-score replacement.
    line.FGPercent = Percent(kFieldGoalBands, ppg, rnd);
    line.Games = games;
    line.PPG = ppg;
    line.APG = apg;
    line.RPG = rpg;
    line.SPG = spg;
    line.TOPG = topg;
    // Code 5 blocks 1 to 3 a game and every other code 0 to 1.5; minutes run from 15 to 30.
    line.BPG = r.PlayerPosition == 5 ? 2.0 * Draw(rnd) + 1.0 : 1.5 * Draw(rnd);
    line.MPG = 15.0 * Draw(rnd) + 15.0;
    return line;
}

int UpdateScrubPlayers(Game& game, int games, const ScrubStatStore& store) {
    struct Entry {
        std::string School;
        int Id;
        ScrubRatings Ratings;
    };
    std::vector<Entry> players;
    // Rows arrive in ScrubTeam rowid order, then by player Id. All of them are read before any
    // store call, so the store runs with no query open.
    game.Db().ForEach(
        "SELECT s.SchoolName, p.Id, p.PlayerPosition, p.Jumpshot, p.ThreePoint, p.InScoring, "
        "p.Handling, p.Passing, p.OffRebounding, p.DefRebounding, p.OffAware, p.Steal "
        "FROM ScrubTeam s JOIN ScrubPlayer p ON p.Team = s.SchoolName "
        "ORDER BY s.rowid, p.Id",
        {}, [&](const RowView& v) {
            Entry e{v[0].AsText(), v[1].AsInt32(), {}};
            // The pointers follow the SELECT's columns 2 to 11 in order, so changing one list
            // means changing the other.
            int* fields[] = {&e.Ratings.PlayerPosition, &e.Ratings.Jumpshot,
                             &e.Ratings.ThreePoint,     &e.Ratings.InScoring,
                             &e.Ratings.Handling,       &e.Ratings.Passing,
                             &e.Ratings.OffRebounding,  &e.Ratings.DefRebounding,
                             &e.Ratings.OffAware,       &e.Ratings.Steal};
            for (int i = 0; i < 10; ++i) *fields[i] = v[i + 2].AsInt32();
            players.push_back(std::move(e));
        });

    const UniformDraw rnd = [&game] { return game.Rng.Rnd(); };
    int given = 0;
    for (const auto& p : players) {
        // The generator is reseeded before each player's line.
        game.Rng.Randomize();
        // A line the store refuses is neither counted nor stepped on the progress bar.
        if (!store(p.School, p.Id, MakeScrubStatLine(p.Ratings, games, rnd))) continue;
        ++given;
        StepProgress(game);
    }
    return given;
}

int ScrubStatGamesAtWeekClose(int closingWeek) {
    for (const auto& w : kStatWeeks)
        if (w.ClosingWeek == closingWeek) return w.Games;
    return 0;
}

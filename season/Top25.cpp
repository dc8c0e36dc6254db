/*
 * Turns the Ranking, TeamStats, ScrubTeam, Team, Player, HeadCoach and NCTTourney tables into the
 * three grids of the Top 25 window, each with its fixed layout. The poll reads Ranking in place
 * order, fills 25 grid rows with records and scaled points, and hands every later school to the
 * others-receiving-votes line. The classes view lists up to ten ranked classes with each school's
 * three best freshmen. The coaches view lists up to ten ranked coaches with their record and
 * tournament result, and PickedFreshman maps a clicked classes cell back to the player id stored
 * with its row.
 */
#include "season/Top25.h"


#include "platform/Game.h"
#include "platform/Numeric.h"
#include "platform/db/Database.h"

namespace {
// Indexed by grid row minus one: row 1 scales by 3.4 and row 25 by 0.4, so 100 points show as 340
// at the top and 40 at the foot.
constexpr std::array<double, kPollRows> kPollFactors{3.4, 3.3, 3.2, 3.1, 3.0, 2.8, 2.6, 2.5, 2.3,
                                                     2.0, 1.9, 1.7, 1.6, 1.5, 1.4, 1.3, 1.2, 1.1,
                                                     1.0, 0.9, 0.8, 0.7, 0.6, 0.5, 0.4};
// Twenty others receive votes, or 21 when the first of them has more than this.
constexpr double kExtraVoteBar = 210.9;

// Values follow Top25Layout's field order; the poll's sixth column has no heading and width 0, to
// match its five columns.
constexpr Top25Layout kPoll{"TOP 25 Media Poll",
                            150,
                            150,
                            3300,
                            true,
                            5,
                            {"", "Team", "Record", "Points", "Previous", ""},
                            {750, 2000, 800, 800, 1040, 0},
                            true,
                            1500,
                            5605,
                            4320,
                            6140,
                            8200,
                            7100};
constexpr Top25Layout kClasses{"TOP 10 Recruiting Classes",
                               2000,
                               2000,
                               7000,
                               false,
                               6,
                               {"", "Team", "League", "Player1", "Player2", "Player3"},
                               {500, 2200, 1700, 1700, 1700, 1700},
                               false,
                               1225,
                               9400,
                               2950,
                               9700,
                               5170,
                               4300};
constexpr Top25Layout kCoaches{"TOP 10 Coaches",
                               2200,
                               2000,
                               7000,
                               false,
                               5,
                               {"", "Coach", "Team", "Record", "Team Result", ""},
                               {400, 3400, 1800, 800, 3000, 0},
                               false,
                               1225,
                               9400,
                               2950,
                               9700,
                               5170,
                               4300};

// Indexed by NCT games won: 0 means the school made the field and lost its first game, and 6 means
// it won the title.
constexpr std::array<const char*, 7> kNctResults{
    "Made the NCT",         "Won a game in the NCT",   "Made the NCT Sweet 16",
    "Made the NCT Elite 8", "Made the NCT Final Four", "Made the NCT Finals",
    "Was NCT Champion"};
constexpr const char* kNoNct = "Finished close to .500";

std::string Place(long long n) {
    return std::to_string(n) + ".";
}
std::string Record(long long wins, long long losses) {
    return std::to_string(wins) + "-" + std::to_string(losses);
}
}  // namespace

// Coaches, and any value outside the three, fall through to the coaches layout.
const Top25Layout& LayoutOf(Top25View view) {
    switch (view) {
        case Top25View::Poll:
            return kPoll;
        case Top25View::Classes:
            return kClasses;
        case Top25View::Coaches:
            break;
    }
    return kCoaches;
}

std::string Top25Caption(Top25View view, int currentYear) {
    switch (view) {
        case Top25View::Poll:
            return "Top 25 Poll";
        case Top25View::Classes:
            return "Top Incoming Recruiting Classes";
        case Top25View::Coaches:
            break;
    }
    return "Top 10 Coaches for " + std::to_string(currentYear);
}

// gridRow must be 1 to 25, since it indexes the factor table directly. Example: 150.5 points on
// row 2 give 496.65, shown as 497.
int ShownPollPoints(double teamPoints, int gridRow) {
    return static_cast<int>(
        RoundHalfEven(teamPoints * kPollFactors[static_cast<std::size_t>(gridRow - 1)]));
}

// Reads each name at the same index as its points, so names needs at least as many entries as the
// points that are read. Rows 26 to 35 show the school's own points scaled down by row. From row 36
// on, the shown number is a counter that starts at 10 and, while above 4, drops by the school's
// points divided by 100 plus 0.1, truncated. It then holds each value from 4 down to 2 for three
// schools in a row and stays at 1. Example: 200 points at row 26 show 70.
std::string OthersReceivingVotes(const std::vector<double>& points,
                                 const std::vector<std::string>& names) {
    std::string text;
    const int limit = !points.empty() && points[0] > kExtraVoteBar ? 47 : 46;
    int votes = 10, step = 1;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const int r = kPollRows + 1 + static_cast<int>(i);
        if (r >= limit) break;
        const double p = points[i];
        long long shown;
        if (r == 26) {
            shown = RoundHalfEven(p * 0.35);
        } else if (r == 27) {
            shown = RoundHalfEven(p * 0.33 * 22 / r);
        } else if (r <= 32) {
            // Example: 180 points at row 28 give 180 × 0.2 × 20 / 28 ≈ 25.7, shown as 26.
            shown = RoundHalfEven(p * 0.2 * 20 / r);
        } else if (r <= 35) {
            shown = RoundHalfEven(p * 0.12 * 20 / r);
        } else {
            shown = votes;
            if (votes < 2) {
                votes = 1;
            } else if (votes <= 4) {
                if (step == 3) {
                    --votes;
                    step = 1;
                } else {
                    ++step;
                }
            } else {
                votes -= static_cast<int>(p / 100 + 0.1);
            }
        }
        // The first name has no comma before it; with no points at all the line is just ".".
        if (r > 26) text += ", ";
        text += names[i] + " " + std::to_string(shown);
    }
    return text + ".";
}

std::string NctResultText(int gamesWon) {
    if (gamesWon < 0 || gamesWon >= static_cast<int>(kNctResults.size())) return kNoNct;
    return kNctResults[static_cast<std::size_t>(gamesWon)];
}

// Only places below 50 are read, in place order with rowid breaking ties. A school found in
// TeamStats counts as a league school and shows its TotalWins record, even if it also has a
// ScrubTeam row. A school found in neither still takes a grid place, as an empty row.
Top25Grid BuildTop25Poll(Game& game) {
    Top25Grid grid;
    std::vector<double> others;
    std::vector<std::string> otherNames;
    game.Db().ForEach(
        "SELECT R.SchoolName, R.TeamRanking, R.Previous, R.TeamPoints, "
        "T.TotalWins, T.TotalLosses, S.Wins, S.Losses, T.SchoolName IS NOT NULL, "
        "S.SchoolName IS NOT NULL FROM Ranking R "
        "LEFT JOIN TeamStats T ON T.SchoolName = R.SchoolName "
        "LEFT JOIN ScrubTeam S ON S.SchoolName = R.SchoolName "
        "WHERE R.TeamRanking < 50 ORDER BY R.TeamRanking, R.rowid",
        {}, [&](const auto& r) {
            // Empty rows count toward the 25, so each unmatched school pushes one more school down
            // into the votes line.
            if (static_cast<int>(grid.Rows.size()) >= kPollRows) {
                others.push_back(r[3].AsDouble());
                otherNames.push_back(r[0].AsText());
                return;
            }
            const int gridRow = static_cast<int>(grid.Rows.size()) + 1;
            const bool league = r[8].AsInt() != 0, background = r[9].AsInt() != 0;
            if (!league && !background) {
                grid.Rows.emplace_back();  // the place is used up, the row stays as it is
                return;
            }
            Top25Row row;
            row.Cells[0] = Place(r[1].AsInt());
            row.Cells[1] = r[0].AsText();
            row.Cells[2] =
                league ? Record(r[4].AsInt(), r[5].AsInt()) : Record(r[6].AsInt(), r[7].AsInt());
            // The factor follows the grid position, not the stored TeamRanking.
            row.Cells[3] = std::to_string(ShownPollPoints(r[3].AsDouble(), gridRow));
            row.Cells[4] = std::to_string(r[2].AsInt());
            // The player's school is bold in every cell but the place.
            if (EqualsNoCase(row.Cells[1], game.UserSchool))
                for (int c = 1; c <= 4; ++c) row.Bold[static_cast<std::size_t>(c)] = true;
            grid.Rows.push_back(std::move(row));
        });
    grid.Votes = OthersReceivingVotes(others, otherNames);
    return grid;
}

// Lists up to ten schools with ClassRank above 0, by rank then rowid. Each gets its three
// highest-rated freshmen, leaving out Redshirt 2 (a null Redshirt counts as 0). Any player column
// left unfilled keeps "-" and id 0.
Top25Grid BuildTopClasses(Game& game) {
    Top25Grid grid;
    std::vector<std::pair<int, std::string>> schools;
    std::vector<std::string> conferences;
    game.Db().ForEach(
        "SELECT ClassRank, SchoolName, Conference FROM Team WHERE ClassRank > 0 "
        "ORDER BY ClassRank, rowid LIMIT ?",
        {kTopTenRows}, [&](const auto& r) {
            schools.emplace_back(r[0].AsInt32(), r[1].AsText());
            conferences.push_back(r[2].AsText());
        });
    for (std::size_t i = 0; i < schools.size(); ++i) {
        Top25Row row;
        row.Cells[0] = Place(schools[i].first);
        row.Cells[1] = schools[i].second;
        row.Cells[2] = conferences[i];
        for (int c = 3; c <= 5; ++c) row.Cells[static_cast<std::size_t>(c)] = "-";
        // c starts at the first player column; LIMIT 3 keeps it within columns 3 to 5 and
        // PlayerIds 0 to 2.
        int c = 3;
        game.Db().ForEach(
            "SELECT Id, AbbrName FROM Player WHERE Team = ? AND PlayerYear = 'Freshman' AND "
            "COALESCE(Redshirt, 0) <> 2 ORDER BY Overall DESC, Id LIMIT 3",
            {schools[i].second}, [&](const auto& r) {
                row.PlayerIds[static_cast<std::size_t>(c - 3)] = r[0].AsInt32();
                row.Cells[static_cast<std::size_t>(c++)] = r[1].AsText();
            });
        grid.Rows.push_back(std::move(row));
    }
    return grid;
}

// Lists up to ten coaches with CoachRank above 0 whose school has a TeamStats row, by rank then
// rowid. Only the player's own school shows a coach's name, taken from its first HeadCoach row;
// the cell stays empty when there is none. Every other school gets a generic title.
Top25Grid BuildTopCoaches(Game& game) {
    Top25Grid grid;
    struct Coach {
        int rank;
        std::string school;
        long long wins, losses;
    };
    std::vector<Coach> coaches;
    game.Db().ForEach(
        "SELECT R.CoachRank, R.SchoolName, T.TotalWins, T.TotalLosses FROM Ranking R "
        "JOIN TeamStats T ON T.SchoolName = R.SchoolName WHERE R.CoachRank > 0 "
        "ORDER BY R.CoachRank, R.rowid LIMIT ?",
        {kTopTenRows}, [&](const auto& r) {
            coaches.push_back({r[0].AsInt32(), r[1].AsText(), r[2].AsInt(), r[3].AsInt()});
        });
    Database& db = game.Db();
    for (const Coach& coach : coaches) {
        Top25Row row;
        row.Cells[0] = Place(coach.rank);
        if (EqualsNoCase(coach.school, game.UserSchool)) {
            db.ForEach("SELECT Name FROM HeadCoach WHERE Team = ? ORDER BY rowid LIMIT 1",
                       {coach.school}, [&](const auto& r) { row.Cells[1] = r[0].AsText(); });
            for (int c = 0; c <= 4; ++c) row.Bold[static_cast<std::size_t>(c)] = true;
        } else {
            row.Cells[1] = coach.school + " Head Coach";
        }
        row.Cells[2] = coach.school;
        row.Cells[3] = Record(coach.wins, coach.losses);
        // The school's first-round row carries its region (never its own conference)
        // and its seed; each game won adds a row under the seeded name.
        int seed = 0;
        db.ForEach(
            "SELECT N.Seed FROM NCTTourney N, Team T WHERE N.SchoolName = ? AND "
            "T.SchoolName = N.SchoolName AND N.Conference <> T.Conference ORDER BY N.rowid "
            "LIMIT 1",
            {coach.school}, [&](const auto& r) { seed = r[0].AsInt32(); });
        // Without a seed, -1 gives the no-tournament text. Otherwise the count of rows named like
        // "4. School" is the games won, so two such rows read "Made the NCT Sweet 16".
        int won = -1;
        if (seed > 0)
            won = static_cast<int>(db.Scalar("SELECT COUNT(*) FROM NCTTourney WHERE SchoolName = ?",
                                             {std::to_string(seed) + ". " + coach.school})
                                       .AsInt());
        row.Cells[4] = NctResultText(won);
        grid.Rows.push_back(std::move(row));
    }
    return grid;
}

// row is 1-based over the grid rows and col is a player column; out-of-range input or an empty row
// gives 0.
int PickedFreshman(const Top25Grid& grid, int row, int col) {
    if (row < 1 || row > static_cast<int>(grid.Rows.size()) || col < 3 || col > 5) return 0;
    const auto& r = grid.Rows[static_cast<std::size_t>(row - 1)];
    return r ? r->PlayerIds[static_cast<std::size_t>(col - 3)] : 0;
}

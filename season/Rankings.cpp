#include "season/Rankings.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "league/Schema.h"
#include "platform/Game.h"
#include "platform/Numeric.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Progress.h"

namespace {
// Weeks after which the poll weighs results by the CRI's schedule strength, and
// from which background schools play their made-up games.
constexpr int kLastEarlyWeek = 4;
constexpr int kLastWeekWithoutMadeUpGames = 2;
}  // namespace

void SortRankArray(std::vector<RankEntry>& list, int count, int mode) {
    auto key = [&](int i) { return mode == 1 ? list[i].Key1 : list[i].Key2; };
    for (int i = 1; i <= count - 1; ++i) {
        int best = i;
        for (int j = i + 1; j <= count; ++j)
            if (key(j) > key(best)) best = j;
        std::swap(list[i], list[best]);
    }
}

void CalculateScheduleStrength(Game& game) {
    Database& db = game.Db();
    Transaction tx(db);
    struct School {
        std::string name;
        std::string conference;
    };
    std::vector<School> schools;
    db.ForEach("SELECT SchoolName, Conference FROM Team ORDER BY Conference ASC, rowid", {},
               [&](const RowView& r) {
                   schools.push_back({r[0].AsText(), r[1].AsText()});
               });
    // The league schools' ratings, by name as the table compares them; a school
    // without a rating is no opponent that counts.
    std::unordered_map<std::string, std::int64_t> ratings;
    db.ForEach("SELECT SchoolName, TeamRating FROM Team WHERE TeamRating IS NOT NULL", {},
               [&](const RowView& r) { ratings.emplace(NoCaseKey(r.Text(0)), r.Int(1)); });
    // Each league's games, read once for all its schools.
    struct Fixture {
        std::string home, away;
    };
    std::unordered_map<std::string, std::vector<Fixture>> fixtures;
    for (const School& school : schools) {
        const Value id =
            db.Scalar("SELECT Id FROM League WHERE Conference = ?", {school.conference});
        if (id.IsNull())
            throw DbError(DbErrorKind::Sql, "No league for the conference " + school.conference);
        const std::string table = LeagueScheduleTable(static_cast<int>(id.AsInt()));
        auto [league, unread] = fixtures.try_emplace(table);
        if (unread)
            db.ForEach("SELECT HomeTeam, AwayTeam FROM " + table +
                           " WHERE HomeTeam IS NOT NULL AND AwayTeam IS NOT NULL",
                       {}, [&](const RowView& r) {
                           league->second.push_back({NoCaseKey(r.Text(0)), NoCaseKey(r.Text(1))});
                       });
        // Every game counts, played or not; an opponent that is not a league school
        // is passed over. The ratings are whole numbers, so their sum is exact.
        const std::string key = NoCaseKey(school.name);
        std::int64_t sum = 0;
        std::int64_t count = 0;
        const auto add = [&](const std::string& opponent) {
            if (const auto rating = ratings.find(opponent); rating != ratings.end()) {
                sum += rating->second;
                ++count;
            }
        };
        for (const Fixture& fixture : league->second) {
            if (fixture.home == key) add(fixture.away);
            if (fixture.away == key) add(fixture.home);
        }
        // A school without a league game against a league school has no average; it
        // gets 0 rather than a failed season start.
        const double strength =
            count > 0 ? std::round(sum / static_cast<double>(count) * 10.0) / 10.0 : 0.0;
        db.Execute("UPDATE Team SET ScheduleStrength = ? WHERE SchoolName = ?",
                   {strength, school.name});
        StepProgress(game);
    }
    tx.Commit();
}

double PollPoints(const PollInput& in) {
    const int games = in.wins + in.losses;
    const double wp = games > 0 ? static_cast<double>(in.wins) / games : 0.0;
    if (games > 0 && in.week > kLastEarlyWeek)
        return 140.0 * wp + (in.prestige + in.teamRating / 6.75) / 2.0 + 110.0 * in.criStrength;
    if (!in.background) {
        if (games > 0)
            return 70.0 * wp + (in.prestige + in.teamRating / 6.75) / 1.5 +
                   in.scheduleStrength / 10.0;
        return in.prestige + in.teamRating / 7.0 + in.scheduleStrength / 7.0;
    }
    // A background school's early results have no formula of their own: it keeps
    // its standing from prestige and team until the CRI weighs its schedule.
    return in.prestige + in.teamRating / 6.75 + 60.0;
}

bool BackgroundGameWon(int previousPlace, int game, int r) {
    struct Thresholds {
        int first;
        int second;
    };
    const Thresholds t = previousPlace < 25   ? Thresholds{15, 20}
                         : previousPlace < 40 ? Thresholds{29, 24}
                                              : Thresholds{24, 30};
    return r > (game == 1 ? t.first : t.second);
}

void RankTeams(Game& game) {
    Database& db = game.Db();
    Transaction tx(db);
    const int week = game.CurrentWeek;
    std::vector<RankEntry> list(1);  // entry 0 is never used

    // The CRI's schedule strength of each school, read once: the first row of a name
    // counts, as a lookup by name finds it.
    std::unordered_map<std::string, double> criStrengths;
    if (week > kLastEarlyWeek)
        db.ForEach("SELECT SchoolName, SchedStrength FROM CRIRank ORDER BY rowid", {},
                   [&](const RowView& r) {
                       criStrengths.emplace(NoCaseKey(r[0].AsText()), r[1].AsDouble());
                   });
    auto criStrength = [&](const std::string& school) {
        const auto it = criStrengths.find(NoCaseKey(school));
        return it == criStrengths.end() ? 0.0 : it->second;
    };

    db.ForEach(
        "SELECT t.SchoolName, t.Prestige, t.TeamRating, r.TeamRanking, t.ScheduleStrength, "
        "s.TotalWins, s.TotalLosses FROM Team t "
        "JOIN Ranking r ON t.SchoolName = r.SchoolName "
        "JOIN TeamStats s ON t.SchoolName = s.SchoolName ORDER BY t.Prestige DESC, t.rowid",
        {}, [&](const RowView& r) {
            PollInput in;
            in.prestige = r[1].AsDouble();
            in.teamRating = r[2].AsDouble();
            in.scheduleStrength = r[4].AsDouble();
            in.wins = static_cast<int>(r[5].AsInt());
            in.losses = static_cast<int>(r[6].AsInt());
            in.week = week;
            const std::string name = r[0].AsText();
            if (in.wins + in.losses > 0 && week > kLastEarlyWeek)
                in.criStrength = criStrength(name);
            list.push_back({PollPoints(in), name, CInt(r[3].AsDouble()), 0, 0});
        });

    game.Rng.Randomize();
    struct Result {
        std::string school;
        int wins;
        int losses;
    };
    std::vector<Result> results;
    db.ForEach(
        "SELECT s.SchoolName, s.Prestige, s.TeamRating, r.TeamRanking, s.Wins, s.Losses "
        "FROM ScrubTeam s JOIN Ranking r ON s.SchoolName = r.SchoolName "
        "ORDER BY s.Prestige DESC, s.rowid",
        {}, [&](const RowView& r) {
            PollInput in;
            in.background = true;
            in.prestige = r[1].AsDouble();
            in.teamRating = r[2].AsDouble();
            in.wins = static_cast<int>(r[4].AsInt());
            in.losses = static_cast<int>(r[5].AsInt());
            in.week = week;
            const std::string name = r[0].AsText();
            const std::int16_t previous = CInt(r[3].AsDouble());
            if (in.wins + in.losses > 0 && week > kLastEarlyWeek)
                in.criStrength = criStrength(name);
            list.push_back({PollPoints(in), name, previous, 0, 0});
            if (week > kLastWeekWithoutMadeUpGames) {
                Result res{name, in.wins, in.losses};
                for (int g = 1; g <= 2; ++g) {
                    const int draw = game.Rng.Int(100, 1);
                    if (BackgroundGameWon(previous, g, draw))
                        ++res.wins;
                    else
                        ++res.losses;
                }
                results.push_back(std::move(res));
            }
        });
    for (const Result& res : results)
        db.Execute("UPDATE ScrubTeam SET Losses = ?, Wins = ? WHERE SchoolName = ?",
                   {res.losses, res.wins, res.school});

    const int n = static_cast<int>(list.size()) - 1;
    SortRankArray(list, n, 1);

    db.Execute("DELETE FROM Ranking WHERE SchoolName IS NOT NULL");
    for (int j = 1; j <= n; ++j) {
        RankEntry& e = list[j];
        if (e.SecondRank == 0) e.SecondRank = static_cast<std::int16_t>(j);
        db.Execute(
            "INSERT INTO Ranking (TeamRanking, Previous, TeamPoints, SchoolName) "
            "VALUES (?, ?, ?, ?)",
            {j, static_cast<int>(e.SecondRank), e.Key1, e.SchoolName});
        StepProgress(game);
    }
    tx.Commit();
}

#include "season/Rankings.h"

#include <algorithm>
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

namespace {
// A school as the poll reads it.
struct PollRow {
    std::int64_t RowId = 0;
    bool HasPrestige = false;
    double Prestige = 0;
    std::string Name;
    double TeamRating = 0;
    double ScheduleStrength = 0;
    double Place = 0;  // in the previous poll
    int Wins = 0;
    int Losses = 0;
};

// The schools of `select` (rowid, Prestige, SchoolName, TeamRating, ScheduleStrength and,
// without `records`, Wins and Losses) that have a place in the poll and, given
// `records`, a record there: best prestige first, a school without one last, then in
// stored order.
std::vector<PollRow> ReadPollRows(
    Database& db, const char* select, const std::unordered_map<std::string, double>& places,
    const std::unordered_map<std::string, std::pair<int, int>>* records) {
    std::vector<PollRow> rows;
    db.ForEach(select, {}, [&](const RowView& r) {
        PollRow row;
        row.Name = r.Text(2);
        const std::string key = NoCaseKey(row.Name);
        const auto place = places.find(key);
        if (place == places.end()) return;
        if (records) {
            const auto record = records->find(key);
            if (record == records->end()) return;
            row.Wins = record->second.first;
            row.Losses = record->second.second;
        } else {
            row.Wins = static_cast<int>(r.Int(5));
            row.Losses = static_cast<int>(r.Int(6));
        }
        row.RowId = r.Int(0);
        row.HasPrestige = !r[1].IsNull();
        row.Prestige = r.Double(1);
        row.TeamRating = r.Double(3);
        row.ScheduleStrength = r.Double(4);
        row.Place = place->second;
        rows.push_back(std::move(row));
    });
    std::sort(rows.begin(), rows.end(), [](const PollRow& a, const PollRow& b) {
        if (a.HasPrestige != b.HasPrestige) return a.HasPrestige;
        if (a.Prestige != b.Prestige) return a.Prestige > b.Prestige;
        return a.RowId < b.RowId;
    });
    return rows;
}
}  // namespace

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

    // Each school's row joined with its poll place and, for a league school, its record.
    // The tables are read once each and joined here: the poll weighs every school, and
    // a lookup per school costs more than the rows.
    std::unordered_map<std::string, double> places;
    db.ForEach("SELECT SchoolName, TeamRanking FROM Ranking", {},
               [&](const RowView& r) { places.emplace(NoCaseKey(r.Text(0)), r.Double(1)); });
    std::unordered_map<std::string, std::pair<int, int>> records;
    db.ForEach(
        "SELECT SchoolName, TotalWins, TotalLosses FROM TeamStats", {}, [&](const RowView& r) {
            records.emplace(NoCaseKey(r.Text(0)),
                            std::pair{static_cast<int>(r.Int(1)), static_cast<int>(r.Int(2))});
        });

    for (const PollRow& row : ReadPollRows(db,
                                           "SELECT rowid, Prestige, SchoolName, TeamRating, "
                                           "ScheduleStrength FROM Team",
                                           places, &records)) {
        PollInput in;
        in.prestige = row.Prestige;
        in.teamRating = row.TeamRating;
        in.scheduleStrength = row.ScheduleStrength;
        in.wins = row.Wins;
        in.losses = row.Losses;
        in.week = week;
        if (in.wins + in.losses > 0 && week > kLastEarlyWeek)
            in.criStrength = criStrength(row.Name);
        list.push_back({PollPoints(in), row.Name, CInt(row.Place), 0, 0});
    }

    game.Rng.Randomize();
    struct Result {
        std::string school;
        int wins;
        int losses;
    };
    std::vector<Result> results;
    for (const PollRow& row : ReadPollRows(
             db, "SELECT rowid, Prestige, SchoolName, TeamRating, 0, Wins, Losses FROM ScrubTeam",
             places, nullptr)) {
        PollInput in;
        in.background = true;
        in.prestige = row.Prestige;
        in.teamRating = row.TeamRating;
        in.wins = row.Wins;
        in.losses = row.Losses;
        in.week = week;
        const std::int16_t previous = CInt(row.Place);
        if (in.wins + in.losses > 0 && week > kLastEarlyWeek)
            in.criStrength = criStrength(row.Name);
        list.push_back({PollPoints(in), row.Name, previous, 0, 0});
        if (week > kLastWeekWithoutMadeUpGames) {
            Result res{row.Name, in.wins, in.losses};
            for (int g = 1; g <= 2; ++g) {
                const int draw = game.Rng.Int(100, 1);
                if (BackgroundGameWon(previous, g, draw))
                    ++res.wins;
                else
                    ++res.losses;
            }
            results.push_back(std::move(res));
        }
    }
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

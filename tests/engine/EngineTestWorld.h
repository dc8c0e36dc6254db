#pragma once
// Schools for engine tests and benchmarks, written straight into the save database:
// a Team row from the template's school list, thirteen rated players with a depth
// chart, two assistants and a trainer. Ratings follow the game's position shapes
// (guards handle and shoot, big men rebound and defend the post) at a "Good" level.
#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "platform/Game.h"
#include "platform/Random.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "support/PlayerRowBuilder.h"

namespace engine_test {

struct SchoolOptions {
    int players = 13;
    int inactive = 1;  // how many of the last players sit out
    std::string subPattern = "Normal";
    int avoidInjury = 95;
    bool withOffenseCoach = true;
    bool withDefenseCoach = true;
    bool withTrainer = true;
    int teamRating = 480;
    bool depthChart = true;
};

inline int Draw(Random& rng, int lo, int hi) {
    return rng.Int(static_cast<float>(hi - lo + 1), static_cast<float>(lo));
}

// Adds one rated player of a position to a school; returns his Id.
inline int AddPlayer(Database& db, Random& rng, int id, const std::string& school, int position,
                     const SchoolOptions& o, int inactive) {
    struct Shape {
        int handling, passing, quickness, perr, three, jump, offAware, defAware, inside, offReb,
            defReb, post, strength, jumping, rangeLo, rangeHi, heightLo, heightHi;
    };
    // Good-level ranges (lo of each band; each rating is drawn from lo to lo + 16).
    static const std::array<Shape, 6> shapes = {{
        {},
        {60, 60, 60, 60, 55, 55, 45, 40, 40, 30, 30, 25, 30, 35, 20, 23, 70, 75},
        {55, 55, 60, 60, 60, 60, 45, 40, 45, 35, 35, 30, 35, 40, 21, 23, 73, 78},
        {50, 50, 45, 50, 45, 50, 50, 55, 45, 50, 50, 45, 35, 55, 19, 21, 76, 80},
        {40, 50, 40, 50, 30, 55, 60, 55, 60, 60, 60, 60, 40, 55, 18, 20, 78, 82},
        {30, 50, 30, 30, 25, 50, 60, 55, 60, 60, 60, 60, 60, 55, 12, 19, 80, 85},
    }};
    const Shape& s = shapes[position];
    auto r = [&](int lo) { return Draw(rng, lo, lo + 16); };
    const int height = Draw(rng, s.heightLo, s.heightHi);
    const int handling = r(s.handling), passing = r(s.passing), quickness = r(s.quickness);
    const int perr = r(s.perr), three = r(s.three), jump = r(s.jump);
    const int offAware = r(s.offAware), defAware = r(s.defAware), inside = r(s.inside);
    const int offReb = r(s.offReb), defReb = r(s.defReb), post = r(s.post);
    const int strength = r(s.strength), jumping = r(s.jumping);
    const int range = Draw(rng, s.rangeLo, s.rangeHi);
    const int freeThrow = jump > 70   ? Draw(rng, 60, 94)
                          : jump > 50 ? Draw(rng, 55, 84)
                                      : Draw(rng, 50, 74);
    const int endurance = Draw(rng, 1800, 2149);
    const int reach = height;
    auto round = [](double v) { return static_cast<int>(std::nearbyint(v)); };
    const int shotBlock = round(0.75 * post + 0.25 * jumping + reach - 76);
    const int steal = round(0.75 * perr + 0.25 * quickness);
    const int offRebounding =
        round(0.75 * jumping + offReb + 0.5 * strength + 0.5 * quickness + reach - 76);
    const int defRebounding =
        round(0.75 * jumping + defReb + 0.5 * strength + 0.5 * quickness + reach - 76);
    const double overall = (jump + three + perr + handling + passing + inside + post) / 7.0;
    PlayerRow row(school);
    row.Id(id).Name(school + " Player" + std::to_string(id)).Position(position).Overall(overall);
    const std::pair<const char*, int> columns[] = {{"AvoidInjury", o.avoidInjury},
                                                   {"Reach", reach},
                                                   {"Jumpshot", jump},
                                                   {"InScoring", inside},
                                                   {"Range", range},
                                                   {"ThreePoint", three},
                                                   {"FreeThrow", freeThrow},
                                                   {"PerrDefense", perr},
                                                   {"PostDefense", post},
                                                   {"DefReb", defReb},
                                                   {"OffReb", offReb},
                                                   {"ShotBlock", shotBlock},
                                                   {"Steal", steal},
                                                   {"OffRebounding", offRebounding},
                                                   {"DefRebounding", defRebounding},
                                                   {"Handling", handling},
                                                   {"OffAware", offAware},
                                                   {"DefAware", defAware},
                                                   {"Passing", passing},
                                                   {"Jumping", jumping},
                                                   {"Quickness", quickness},
                                                   {"Endurance", endurance},
                                                   {"Strength", strength},
                                                   {"Inactive", inactive}};
    for (const auto& [column, value] : columns) row.Set(column, value);
    row.Set("SubPattern", o.subPattern).Insert(db);
    db.Execute("INSERT INTO PlayerStats (Id) VALUES (?)", {id});
    return id;
}

// Writes a chart: starters are the first five players, the second string the next
// five; the third string takes the remaining players and then the second string
// again (nobody holds more than two places).
inline void WriteChart(Database& db, const std::string& school, const std::vector<int>& ids) {
    std::array<int, 15> chart{};
    const int n = static_cast<int>(ids.size());
    for (int s = 0; s < 15 && n > 0; ++s) {
        const int pick = s < n ? s : s - 5;
        chart[s] = pick >= 0 && pick < n ? ids[pick] : ids[s % n];
    }
    db.Execute(
        "UPDATE Team SET PG1 = ?, SG1 = ?, SF1 = ?, PF1 = ?, C1 = ?, PG2 = ?, SG2 = ?, SF2 = ?, "
        "PF2 = ?, C2 = ?, PG3 = ?, SG3 = ?, SF3 = ?, PF3 = ?, C3 = ? WHERE SchoolName = ?",
        {chart[0], chart[1], chart[2], chart[3], chart[4], chart[5], chart[6], chart[7], chart[8],
         chart[9], chart[10], chart[11], chart[12], chart[13], chart[14], school});
}

// A stand-in for the computer's depth chart: the school's able players by Id,
// positions in turn.
inline void RebuildChart(Game& game, const std::string& school) {
    std::vector<int> ids;
    game.Db().ForEach(
        "SELECT Id FROM Player WHERE Team = ? AND Inactive = 0 AND Suspended = 0 AND "
        "TimeInjured = 0 AND Redshirt <> 1 ORDER BY PlayerPosition, Id",
        {school}, [&](const RowView& r) { ids.push_back(static_cast<int>(r[0].AsInt())); });
    // Interleave by position so that the first five are one of each.
    std::vector<int> ordered;
    std::vector<std::vector<int>> byPosition(6);
    game.Db().ForEach(
        "SELECT Id, PlayerPosition FROM Player WHERE Team = ? AND Inactive = 0 AND "
        "Suspended = 0 AND TimeInjured = 0 AND Redshirt <> 1 ORDER BY Id",
        {school}, [&](const RowView& r) {
            const int pos = static_cast<int>(r[1].AsInt());
            byPosition[pos >= 1 && pos <= 5 ? pos : 5].push_back(static_cast<int>(r[0].AsInt()));
        });
    for (size_t round = 0; ordered.size() < ids.size(); ++round)
        for (int pos = 1; pos <= 5; ++pos)
            if (round < byPosition[pos].size()) ordered.push_back(byPosition[pos][round]);
    WriteChart(game.Db(), school, ordered);
}

// Adds a league school from the template's school list with a full roster and
// staff; `nextId` hands out player ids. Returns the ids of the dressed players in
// roster order.
inline std::vector<int> AddSchool(Database& db, Random& rng, const std::string& school, int& nextId,
                                  const SchoolOptions& o = {}) {
    db.Execute(
        "INSERT INTO Team (SchoolName, Conference, Region, Prestige, TeamRating) "
        "SELECT SchoolName, Conference, Region, Prestige, ? FROM TeamSetup WHERE SchoolName = ?",
        {o.teamRating, school});
    if (db.Scalar("SELECT count(*) FROM Team WHERE SchoolName = ?", {school}).AsInt() == 0)
        db.Execute(
            "INSERT INTO Team (SchoolName, Conference, Prestige, TeamRating) VALUES "
            "(?, 'Test', 50, ?)",
            {school, o.teamRating});
    db.Execute("INSERT INTO TeamStats (SchoolName) VALUES (?)", {school});
    std::vector<int> ids;
    for (int i = 0; i < o.players; ++i) {
        const int position = i % 5 + 1;
        const int inactive = i >= o.players - o.inactive ? 1 : 0;
        const int id = AddPlayer(db, rng, nextId++, school, position, o, inactive);
        if (!inactive) ids.push_back(id);
    }
    if (o.depthChart) WriteChart(db, school, ids);
    const int staffId = static_cast<int>(db.Scalar("SELECT count(*) FROM Coach").AsInt()) + 1;
    if (o.withOffenseCoach)
        db.Execute(
            "INSERT INTO Coach (Id, Name, Team, OffCoach, DefCoach, OffPoints) VALUES "
            "(?, 'Off Coach', ?, ?, 55, 1)",
            {staffId, school, Draw(rng, 55, 90)});
    if (o.withDefenseCoach)
        db.Execute(
            "INSERT INTO Coach (Id, Name, Team, OffCoach, DefCoach, DefPoints) VALUES "
            "(?, 'Def Coach', ?, 55, ?, 1)",
            {staffId + 1, school, Draw(rng, 55, 90)});
    if (o.withTrainer)
        db.Execute(
            "INSERT INTO Trainer (Id, Name, Ability, Team) VALUES (?, 'Trainer', ?, ?)",
            {db.Scalar("SELECT count(*) FROM Trainer").AsInt() + 1, Draw(rng, 45, 89), school});
    return ids;
}

// The template's league schools of a conference, in template order.
inline std::vector<std::string> TemplateSchools(Database& db, const std::string& conference) {
    std::vector<std::string> schools;
    db.ForEach("SELECT SchoolName FROM TeamSetup WHERE Conference = ? ORDER BY rowid", {conference},
               [&](const RowView& r) { schools.push_back(r[0].AsText()); });
    return schools;
}

}  // namespace engine_test

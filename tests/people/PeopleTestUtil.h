#pragma once
#include <array>
#include <string>

#include "league/Config.h"
#include "people/PlayerRecord.h"
#include "platform/Game.h"
#include "platform/db/Database.h"
#include "support/LeagueWorld.h"
#include "support/TestGame.h"

// A test game holding a new career's league world, its id counters loaded, and a
// count of rows by query.
struct PeopleWorld : TestGame {
    explicit PeopleWorld(std::uint64_t seed = 12345) : TestGame(seed) {
        CopyLeagueWorld(*game);
        LoadConfig(*game);
    }
    long long Count(const std::string& sql, const Params& params = {}) {
        return db().Scalar(sql, params).AsInt();
    }
};

// Gives a school a head scout with the given skills.
inline void AddScout(Database& db, const std::string& team, int potential, int scoring,
                     int defending, int handling, int rebounding) {
    db.Execute(
        "INSERT INTO Scout (Name, Potential, Scoring, Defending, Handling, Rebounding, Team) "
        "VALUES ('Hal Wren', ?, ?, ?, ?, ?, ?)",
        {potential, scoring, defending, handling, rebounding, team});
}

inline void AddScout(Database& db, const std::string& team, int skill) {
    AddScout(db, team, skill, skill, skill, skill, skill);
}

// A player with every rating set, all different, so a wrong column shows.
inline PlayerRecord SamplePlayer(int position, const std::string& team) {
    PlayerRecord r;
    r.Id = 41;
    r.Name = "Dale Kerrigan";
    r.AbbrName = "D. Kerrigan";
    r.Team = team;
    r.PlayerPosition = static_cast<std::int16_t>(position);
    r.Jumpshot = 70;
    r.ThreePoint = 60;
    r.InScoring = 65;
    r.PerrDefense = 80;
    r.PostDefense = 55;
    r.OffReb = 50;
    r.DefReb = 58;
    r.Handling = 90;
    r.Passing = 85;
    r.Quickness = 75;
    r.Strength = 62;
    r.Jumping = 68;
    r.Endurance = 1990;
    r.Reach = 79;
    r.Potential = 72;
    r.OffAware = 66;
    r.DefAware = 61;
    r.Intelligence = 57;
    r.Range = 21;
    r.FreeThrow = 77;
    return r;
}

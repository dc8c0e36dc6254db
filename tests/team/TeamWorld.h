/*
 * Build fills an open game database in one transaction. It copies school rows from the setup
 * tables into Team and ScrubTeam, reads the names back in insertion order, and then gives each
 * school a drawn roster through DrawPositions, DrawPlayer and the Insert helpers. World's NextId
 * is shared by Player and ScrubPlayer rows, so ids stay distinct across both tables. Coaches count
 * from their own id of 1.
 */
#pragma once
// A career world for the team logic tests and benchmark: the template's schools of
// the six fixed leagues and three chosen ones as league schools, the 111 strongest
// of the rest as background schools, and rosters and staff made up with the game's
// generator. Injuries, suspensions and redshirts are sprinkled in so that the depth
// charts have players to leave out.
#include <string>
#include <vector>

#include "platform/Game.h"
#include "platform/db/Recordset.h"

namespace teamworld {

// Build's exclusion list binds exactly the first three entries, so the list needs three names, and
// any name past the third would also be drawn among the background schools.
inline const std::vector<std::string> kChosenLeagues = {"Cascade Athletic", "Golden Coast",
                                                        "Desert Sun"};
inline constexpr int kBackgroundSchools = 111;
// The position cap in DrawPositions changes at index 12, so the thirteenth player is the only one
// that can be a fourth of his position.
inline constexpr int kRosterSize = 13;
inline constexpr int kAssistants = 3;

// The defaults describe a healthy, eligible junior. DrawPlayer overwrites all but Health,
// Suspended and Redshirt, and it sets at most one of those three.
struct PlayerSpec {
    int Position = 1;
    double Overall = 50;
    double ScoutOverall = 50;
    int Reach = 60;
    std::string Health = "Good";
    int Suspended = 0;
    int Redshirt = 0;
    int Intelligence = 60;
    std::string PlayerYear = "Junior";
};

// Name and AbbrName come from the id, so id 42 becomes Player 42 and P. 42.
inline void InsertPlayer(Database& db, int id, const std::string& team, const PlayerSpec& p) {
    db.Execute(
        "INSERT INTO Player (Id, Name, AbbrName, Team, PlayerPosition, Overall, ScoutOverall, "
        "Reach, Health, Suspended, Redshirt, Intelligence, PlayerYear) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {id, "Player " + std::to_string(id), "P. " + std::to_string(id), team, p.Position,
         p.Overall, p.ScoutOverall, p.Reach, p.Health, p.Suspended, p.Redshirt, p.Intelligence,
         p.PlayerYear});
}

// One rating fills all nine skill columns. The spec's ScoutOverall, Suspended, Redshirt,
// Intelligence and PlayerYear are not stored for a background player.
inline void InsertScrubPlayer(Database& db, int id, const std::string& team, const PlayerSpec& p,
                              int rating = 60) {
    db.Execute(
        "INSERT INTO ScrubPlayer (Id, Name, Team, PlayerPosition, Overall, Reach, Health, "
        "Jumpshot, ThreePoint, InScoring, Handling, Passing, OffRebounding, DefRebounding, "
        "OffAware, Steal) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {id, "Scrub " + std::to_string(id), team, p.Position, p.Overall, p.Reach, p.Health, rating,
         rating, rating, rating, rating, rating, rating, rating, rating});
}

inline void InsertCoach(Database& db, int id, const std::string& team, int off, int def,
                        int offPoints = 0, int defPoints = 0) {
    db.Execute(
        "INSERT INTO Coach (Id, Name, Team, OffCoach, DefCoach, OffPoints, DefPoints) "
        "VALUES (?, ?, ?, ?, ?, ?, ?)",
        {id, "Coach " + std::to_string(id), team, off, def, offPoints, defPoints});
}

// Positions of a made-up roster: at most three of a kind among the first twelve,
// four in all.
inline std::vector<int> DrawPositions(Random& rng) {
    // Counts are indexed by the drawn position value itself.
    int count[6] = {};
    std::vector<int> out;
    for (int i = 0; i < kRosterSize; ++i) {
        const int cap = i < 12 ? 3 : 4;
        int p;
        // The loop keeps drawing until it hits a position still below the cap, so it ends only
        // once the generator yields such a position.
        do p = rng.Int(5, 1);
        while (count[p] >= cap);
        ++count[p];
        out.push_back(p);
    }
    return out;
}

inline PlayerSpec DrawPlayer(Random& rng, int position) {
    PlayerSpec p;
    p.Position = position;
    // A draw of 0.5 gives an Overall of 57.5. A second draw of 0.2 then puts the scouted value 3
    // below it.
    p.Overall = 35 + 45 * rng.Rnd();
    p.ScoutOverall = p.Overall + 10 * (rng.Rnd() - 0.5);
    p.Reach = rng.Int(45, 50);
    p.Intelligence = rng.Int(65, 30);
    // One roll picks at most one status by bands: under 0.05 injured, then suspended below 0.08, a
    // redshirt of 1 below 0.11 and a redshirt of 2 below 0.16. A roll of 0.10 gives Redshirt 1,
    // and anything from 0.16 up leaves the player eligible.
    const float roll = rng.Rnd();
    if (roll < 0.05f)
        p.Health = "Sprained Ankle";
    else if (roll < 0.08f)
        p.Suspended = 1;
    else if (roll < 0.11f)
        p.Redshirt = 1;
    else if (roll < 0.16f)
        p.Redshirt = 2;
    static const char* years[] = {"Freshman", "Sophomore", "Junior", "Senior"};
    p.PlayerYear = years[rng.Int(4, 0)];
    return p;
}

struct World {
    std::vector<std::string> LeagueSchools;
    std::vector<std::string> BackgroundSchools;
    // The next free player id once Build returns, for tests that add players of their own.
    int NextId = 1;
};

// Builds the world on the open database of `game`; the first league school is the
// player's.
inline World Build(Game& game) {
    Database& db = game.Db();
    Random& rng = game.Rng;
    World w;
    // Every insert below is committed together at the end.
    Transaction tx(db);
    // Prestige is copied into both Prestige and InitialPrestige.
    db.Execute(
        "INSERT INTO Team (SchoolName, Conference, Region, Area, Prestige, InitialPrestige) "
        "SELECT SchoolName, Conference, Region, Area, Prestige, Prestige FROM TeamSetup");
    // One statement per chosen league, so their schools follow the TeamSetup schools in the list's
    // order.
    for (const auto& league : kChosenLeagues)
        db.Execute(
            "INSERT INTO Team (SchoolName, Conference, Region, Area, Prestige, InitialPrestige) "
            "SELECT SchoolName, Conference, Region, Area, Prestige, Prestige FROM LowLeagueSetup "
            "WHERE Conference = ?",
            {league});
    // The remaining low-league schools, most prestigious first, capped at kBackgroundSchools.
    db.Execute(
        "INSERT INTO ScrubTeam (SchoolName, Conference, Region, InitialPrestige) "
        "SELECT SchoolName, Conference, Region, Prestige FROM LowLeagueSetup "
        "WHERE Conference NOT IN (?, ?, ?) ORDER BY Prestige DESC LIMIT ?",
        {kChosenLeagues[0], kChosenLeagues[1], kChosenLeagues[2], kBackgroundSchools});
    // Reading back by rowid keeps insertion order, which makes front() the first TeamSetup school.
    db.ForEach("SELECT SchoolName FROM Team ORDER BY rowid", {},
               [&](const RowView& r) { w.LeagueSchools.push_back(r[0].AsText()); });
    db.ForEach("SELECT SchoolName FROM ScrubTeam ORDER BY rowid", {},
               [&](const RowView& r) { w.BackgroundSchools.push_back(r[0].AsText()); });

    // Coach ids start at 1, independently of NextId.
    int coachId = 1;
    for (const auto& school : w.LeagueSchools) {
        for (int pos : DrawPositions(rng))
            InsertPlayer(db, w.NextId++, school, DrawPlayer(rng, pos));
        for (int k = 0; k < kAssistants; ++k)
            InsertCoach(db, coachId++, school, rng.Int(50, 40), rng.Int(50, 40));
    }
    for (const auto& school : w.BackgroundSchools)
        for (int pos : DrawPositions(rng)) {
            PlayerSpec p = DrawPlayer(rng, pos);
            // The rating drawn here fills every skill column of the scrub player.
            InsertScrubPlayer(db, w.NextId++, school, p, rng.Int(50, 40));
        }
    // Junior-college recruits still in their region.
    for (int k = 0; k < 6; ++k) {
        // Positions here are drawn one at a time, without the caps DrawPositions keeps.
        PlayerSpec p = DrawPlayer(rng, rng.Int(5, 1));
        p.PlayerYear = "JCRecruit";
        InsertPlayer(db, w.NextId++, "West", p);
    }
    // The Owner column and game.UserSchool both name the same first school.
    db.Execute("UPDATE Team SET Owner = 'Human' WHERE SchoolName = ?", {w.LeagueSchools.front()});
    game.UserSchool = w.LeagueSchools.front();
    tx.Commit();
    return w;
}

}  // namespace teamworld

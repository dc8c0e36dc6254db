/*
 * Creates the players and the background schools of a new league. CreateAllRosters reads every
 * Team row and gives each school a roster through CreateTeamRoster. It does this in one
 * transaction, with one NewPlayerPools shared by the whole run. CreateTeamRoster holds one
 * PositionBatch while it makes its five groups of players. CreateBackgroundTeams fills ScrubTeam
 * from LowLeagueSetup, and CreateScrubPlayer stores background players as ScrubPlayer rows. The
 * overloads without a pool argument build their own pools for that one call.
 */
#include "people/Rosters.h"

#include <stdexcept>
#include <vector>

#include "league/Config.h"
#include "people/NamePool.h"
#include "people/PlayerCreation.h"
#include "people/PlayerRows.h"
#include "people/PositionDraw.h"
#include "people/Positions.h"
#include "people/QualityWord.h"
#include "people/ScoutedGrades.h"
#include "platform/Game.h"
#include "platform/db/Recordset.h"

namespace {

// A roster: four classes of three with at most three of a position, then one
// player of a random class with at most four.
constexpr int kPlayersPerClass = 3;
// The position cap handed to CreatePlayer for each class group of three.
constexpr int kClassCap = 3;
// Four for the last player only, so that he can be a fourth at a position already filled three
// times.
constexpr int kLastPlayerCap = 4;

// One LowLeagueSetup row, in the column order that both background queries select.
struct BackgroundSchool {
    std::string name;
    std::string conference;
    std::string region;
    int prestige;
};

// Columns are read by index, so `sql` must select name, conference, region and prestige in that
// order.
std::vector<BackgroundSchool> UnchosenSchools(Game& game, const char* sql) {
    std::vector<BackgroundSchool> schools;
    game.Db().ForEach(sql, {}, [&](const RowView& r) {
        schools.push_back({r[0].AsText(), r[1].AsText(), r[2].AsText(), r[3].AsInt32()});
    });
    return schools;
}

// Staff ratings of a background school: a champion's are drawn lower than those of
// the schools taken for their prestige.
struct StaffDraw {
    float offLo, offSpan, defLo, defSpan, trainerLo, trainerSpan;
};
// The fields are passed to Rng.Int as (span, low). A champion's coaching lows are 45 against 50,
// with spans of 35 against 50, and his trainer's low is 45 against 60.
constexpr StaffDraw kChampionStaff{45, 35, 45, 35, 45, 30};
constexpr StaffDraw kPrestigeStaff{50, 50, 50, 50, 60, 30};

void AddBackgroundSchool(Game& game, const BackgroundSchool& s, const StaffDraw& staff,
                         bool champion) {
    // The three staff ratings are drawn independently and bound straight into the insert.
    const double off = game.Rng.Int(staff.offSpan, staff.offLo);
    const double def = game.Rng.Int(staff.defSpan, staff.defLo);
    const double trainer = game.Rng.Int(staff.trainerSpan, staff.trainerLo);
    // Winner holds 1 for a conference champion and 0 for a school taken by prestige.
    game.Db().Execute(
        "INSERT INTO ScrubTeam (SchoolName, Conference, Region, InitialPrestige, OffCoach, "
        "DefCoach, Trainer, Winner) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
        {s.name, s.conference, s.region, s.prestige, off, def, trainer, champion ? 1 : 0});
}

}  // namespace

void CreateAllRosters(Game& game) {
    Transaction tx(game.Db());
    struct School {
        std::string name, region;
        int prestige;
    };
    std::vector<School> schools;
    // All schools are read into memory first, in table order, and only then are their rosters
    // created.
    game.Db().ForEach("SELECT SchoolName, Region, InitialPrestige FROM Team ORDER BY rowid", {},
                      [&](const RowView& r) {
                          schools.push_back({r[0].AsText(), r[1].AsText(), r[2].AsInt32()});
                      });
    // One pool set serves every school, so names and player ids for the whole run come from the
    // same pools.
    NewPlayerPools pools(game, PlayerRun::Many);
    for (const auto& s : schools) CreateTeamRoster(game, pools, s.name, s.region, s.prestige);
    tx.Commit();
}

// A single-school call builds fresh pools just for this roster.
void CreateTeamRoster(Game& game, const std::string& school, const std::string& region,
                      int prestige) {
    NewPlayerPools pools(game);
    CreateTeamRoster(game, pools, school, region, prestige);
}

void CreateTeamRoster(Game& game, NewPlayerPools& pools, const std::string& school,
                      const std::string& region, int prestige) {
    // The batch lives across all five CreatePlayer calls, so the position caps count the whole
    // 13-player roster.
    PositionBatch batch(game);
    for (int playerClass = 1; playerClass <= 4; ++playerClass)
        CreatePlayer(game, pools, school, region, prestige, kPlayersPerClass, playerClass,
                     kClassCap);
    // The extra player's class is drawn anew for each school.
    const int lastClass = game.Rng.Int(4, 1);
    CreatePlayer(game, pools, school, region, prestige, 1, lastClass, kLastPlayerCap);
}

void CreateBackgroundTeams(Game& game) {
    Transaction tx(game.Db());
    game.Rng.Randomize();

    // The schools of the leagues the player did not choose (League rows above 6).
    constexpr const char* kByConference =
        "SELECT SchoolName, Conference, Region, Prestige FROM LowLeagueSetup "
        "WHERE Conference NOT IN (SELECT Conference FROM League WHERE Id > 6 "
        "AND Conference IS NOT NULL) ORDER BY Conference ASC";
    constexpr const char* kByPrestige =
        "SELECT SchoolName, Conference, Region, Prestige FROM LowLeagueSetup "
        "WHERE Conference NOT IN (SELECT Conference FROM League WHERE Id > 6 "
        "AND Conference IS NOT NULL) ORDER BY Prestige DESC";

    // One champion drawn at random in every background conference.
    int added = 0;
    // The rows are ordered by conference, so each conference forms one contiguous run. The loop
    // steps run by run.
    const std::vector<BackgroundSchool> byConference = UnchosenSchools(game, kByConference);
    for (std::size_t first = 0; first < byConference.size();) {
        std::size_t end = first;
        while (end < byConference.size() &&
               EqualsNoCase(byConference[end].conference, byConference[first].conference))
            ++end;
        // n is at least 1, because the scan starts on `first`, which always matches itself.
        const int n = static_cast<int>(end - first);
        // k is used as a position from 1 to n within the run. For a conference of 8 schools, a k
        // of 3 picks the third school in the run.
        const int k = game.Rng.Int(static_cast<float>(n), 1);
        AddBackgroundSchool(game, byConference[first + static_cast<std::size_t>(k - 1)],
                            kChampionStaff, true);
        ++added;
        first = end;
    }

    // Then the strongest of the rest, up to the limit.
    for (const auto& s : UnchosenSchools(game, kByPrestige)) {
        // Champions count toward kMaxBackgroundTeams. If there are already that many champions, no
        // school is added by prestige.
        if (added >= kMaxBackgroundTeams) break;
        // A school already stored as a champion is skipped by name, so no school appears twice.
        const bool taken =
            game.Db()
                .Scalar("SELECT count(*) FROM ScrubTeam WHERE SchoolName = ?", {s.name})
                .AsInt() > 0;
        if (taken) continue;
        AddBackgroundSchool(game, s, kPrestigeStaff, false);
        ++added;
    }
    tx.Commit();
}

void CreateScrubPlayer(Game& game, const std::string& school, int prestige, int count,
                       int playerClass, int cap) {
    // A zero or negative count returns before any pools are built.
    if (count <= 0) return;
    NewPlayerPools pools(game);
    CreateScrubPlayer(game, pools, school, prestige, count, playerClass, cap);
}

void CreateScrubPlayer(Game& game, NewPlayerPools& pools, const std::string& school, int prestige,
                       int count, int playerClass, int cap) {
    if (count <= 0) return;
    const char* className = ClassName(playerClass);
    // An unknown class throws before the transaction starts, so nothing is written.
    if (!className) throw std::invalid_argument("No such class: " + std::to_string(playerClass));

    Transaction tx(game.Db());
    game.Rng.Randomize();
    // The school's scout, which may be empty, is passed through to the rating draw.
    const std::optional<ScoutSkills>& scout = pools.ScoutOf(school);
    for (int made = 0; made < count; ++made) {
        PlayerRecord r;
        const NamePool::Name name = pools.Names().Draw();
        r.Name = name.Full();
        r.AbbrName = name.Abbreviated();
        r.PlayerYear = className;
        r.Team = school;
        r.AvoidInjury = static_cast<std::int16_t>(game.Rng.Int(55, 45));
        r.TimeInjured = 0;
        r.Health = "Good";
        // Ids come from the shared pools, so consecutive calls on one pool set keep taking new
        // ids.
        r.Id = static_cast<std::int16_t>(pools.TakePlayerId());

        // The quality word is drawn separately for each player, so players of one call can fall in
        // different bands.
        const std::string quality = BackgroundQualityWord(game, prestige);
        DrawClassRatings(game, Physique::Background, cap, quality, playerClass, scout, r);
        SaveScrubPlayer(game, r);
    }
    tx.Commit();
}

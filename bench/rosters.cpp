// People for a whole league world: every league school's 13 players, the background
// schools and their 13 players each, all in one transaction as a new career does it.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "league/Config.h"
#include "people/Rosters.h"
#include "people/StaffGeneration.h"
#include "platform/db/Database.h"
#include "support/LeagueWorld.h"
#include "support/TestGame.h"

namespace {

// The league world is copied into the test game once; each round then rebuilds only the people.
struct WorldGame {
    WorldGame() : t(11) { CopyLeagueWorld(*t.game); }
    // These tables are emptied so that each round starts from no people, and the configuration is
    // loaded into the game again afterwards.
    void Clear() {
        Database& db = t.db();
        for (const char* table : {"Player", "PlayerStats", "Recruit", "ScrubPlayer", "ScrubTeam",
                                  "Coach", "Scout", "Trainer"})
            db.Execute(std::string("DELETE FROM ") + table);
        LoadConfig(*t.game);
    }
    TestGame t;
};

// Every background school gets the roster the upkeep gives an empty one.
void CreateBackgroundRosters(Game& game) {
    // The schools are read into a list first, so the player-creating calls run only after the
    // query has finished.
    std::vector<std::pair<std::string, int>> schools;
    game.Db().ForEach(
        "SELECT SchoolName, InitialPrestige FROM ScrubTeam", {},
        [&](const RowView& r) { schools.emplace_back(r[0].AsText(), r[1].AsInt32()); });
    for (const auto& [school, prestige] : schools) {
        // Position counts restart at zero for each school rather than carrying over from the
        // previous one.
        game.PosCount.fill(0);
        // Five calls per school: c from 1 through 4, then one more whose fourth argument comes
        // from game.Rng.Int(4, 1).
        for (int c = 1; c <= 4; ++c) CreateScrubPlayer(game, school, prestige, 3, c, 3);
        CreateScrubPlayer(game, school, prestige, 1, game.Rng.Int(4, 1), 4);
    }
}

void BM_LeagueRosters(benchmark::State& state) {
    WorldGame w;
    for (auto _ : state) {
        state.PauseTiming();
        w.Clear();
        state.ResumeTiming();
        // All of a round's inserts go into one transaction, committed at the end of the round.
        Transaction tx(w.t.db());
        CreateAllRosters(*w.t.game);
        tx.Commit();
    }
    // The count is read after the loop, so it reflects the last round's roster.
    state.counters["players"] =
        static_cast<double>(w.t.db().Scalar("SELECT count(*) FROM Player").AsInt());
}
BENCHMARK(BM_LeagueRosters)->Unit(benchmark::kMillisecond);

void BM_WholeWorld(benchmark::State& state) {
    WorldGame w;
    for (auto _ : state) {
        state.PauseTiming();
        w.Clear();
        state.ResumeTiming();
        Transaction tx(w.t.db());
        CreateScouts(*w.t.game, 0);
        CreateCoaches(*w.t.game, 0);
        CreateTrainers(*w.t.game, 0);
        CreateAllRosters(*w.t.game);
        // The background teams must exist before CreateBackgroundRosters runs, because it reads
        // ScrubTeam, and Clear emptied that table.
        CreateBackgroundTeams(*w.t.game);
        CreateBackgroundRosters(*w.t.game);
        tx.Commit();
    }
    Database& db = w.t.db();
    state.counters["players"] =
        static_cast<double>(db.Scalar("SELECT count(*) FROM Player").AsInt());
    state.counters["background"] =
        static_cast<double>(db.Scalar("SELECT count(*) FROM ScrubPlayer").AsInt());
}
BENCHMARK(BM_WholeWorld)->Unit(benchmark::kMillisecond);

}  // namespace

#pragma once
// Shared pieces of the engine tests: a world of schools and a recorder of lines.
#include <string>
#include <vector>

#include "engine/EngineTestWorld.h"
#include "engine/GameLoader.h"
#include "engine/MatchEngine.h"
#include "engine/RunEngine.h"
#include "support/TestGame.h"

namespace engine_test {

struct RecordedLine {
    LineKind kind;
    int side;
    int period;
    int gameClock;
    std::string player;
    std::string text;
    int homeScore;
    int awayScore;
    bool operator==(const RecordedLine&) const = default;
};

class LineRecorder : public PlayByPlaySink {
public:
    void OnLine(const PlayLine& l) override {
        // A free throw's pacing point is no line of the game.
        if (l.Kind == LineKind::Subs) return;
        lines.push_back({l.Kind, l.Side, l.Period, l.GameClock, std::string(l.Player),
                         std::string(l.Text), l.HomeScore, l.AwayScore});
    }
    std::vector<RecordedLine> lines;
};

// The ACC schools of the template with rosters and staff.
struct World {
    explicit World(std::uint64_t seed = 11, const SchoolOptions& options = {}) : t(seed) {
        schools = TemplateSchools(t.db(), "ACC");
        Transaction tx(t.db());
        for (const auto& s : schools) AddSchool(t.db(), t.game->Rng, s, nextId, options);
        tx.Commit();
    }
    Game& game() { return *t.game; }
    Database& db() { return t.db(); }
    GameSetup Setup(const std::string& home, const std::string& away) {
        GameSetup setup;
        if (!LoadGameSetup(*t.game, home, away, 0, setup, RebuildChart))
            throw std::runtime_error("setup");
        return setup;
    }
    GameSetup Setup(int home = 0, int away = 1) { return Setup(schools[home], schools[away]); }

    TestGame t;
    std::vector<std::string> schools;
    int nextId = 1;
};

// Charts that list only the first `listed` dressed players of every school by Id, so
// that starters stand again in bench places (a computer chart may list a starter as
// a second or third string at another position); the others wait on the deep bench.
inline void ChartsListingOnlyTheFirst(World& w, int listed) {
    for (const std::string& school : w.schools) {
        std::vector<int> ids;
        w.db().ForEach("SELECT Id FROM Player WHERE Team = ? AND Inactive = 0 ORDER BY Id",
                       {school},
                       [&](const RowView& r) { ids.push_back(static_cast<int>(r[0].AsInt())); });
        if (static_cast<int>(ids.size()) < listed) throw std::runtime_error("too few players");
        ids.resize(listed);
        WriteChart(w.db(), school, ids);
    }
}

// One game of each school at home against the next.
inline std::vector<GameSetup> EachSchoolAtHome(World& w) {
    const int n = static_cast<int>(w.schools.size());
    std::vector<GameSetup> setups;
    for (int h = 0; h < n; ++h) setups.push_back(w.Setup(h, (h + 1) % n));
    return setups;
}

inline int PeriodsPlayed(const GameStatLine& totals) {
    return 2 + (totals.SecondsPlayed - 5 * 2 * 1200) / (5 * 300);
}

}  // namespace engine_test

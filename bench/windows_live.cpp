// The live console's windows on a career after ten seasons: opponent scouting and
// the substitution rates opened, and each tab of a live game refreshed as the
// player's click refreshes it, in the first half of a game of the player's school.
#include <benchmark/benchmark.h>

#include "WindowBench.h"
#include "engine/LiveGame.h"
#include "engine/MatchEngine.h"
#include "engine/RunEngine.h"
#include "gui/engine/frmPlayByPlay2.h"
#include "gui/engine/frmSub.h"
#include "gui/team/frmRoster.h"
#include "gui/widgets/FlexGrid.h"
#include "platform/db/Database.h"

namespace {

struct StillClock : LiveClock {
    double Now() override { return 0; }
};

// The player's school at home to the first other school, well into the first half.
struct LiveBench : WindowBench {
    LiveBench() {
        Game& g = *game;
        const std::string opponent =
            g.Db()
                .Scalar("SELECT SchoolName FROM Team WHERE SchoolName <> ? ORDER BY rowid",
                        {g.UserSchool})
                .AsText();
        LoadGameSetup(g, g.UserSchool, opponent, 0, setup);
        setup.UserSchool = g.UserSchool;
        engine = std::make_unique<MatchEngine>(g.Rng, setup, /*coachLive=*/true);
        for (int i = 0; i < 250 && !engine->Finished(); ++i) engine->Step();
        std::filesystem::create_directories(g.File("log"));
        form = mdi->Form<frmPlayByPlay2>();
        live = std::make_unique<LiveGame>(
            g, *engine, LiveGameFiles{(g.File("log") / "LiveBench.txt").string(), 1, 1}, clock,
            *form);
        form->Attach(live.get());
        mdi->ShowForm(form);
    }
    ~LiveBench() { form->Attach(nullptr); }

    GameSetup setup;
    std::unique_ptr<MatchEngine> engine;
    StillClock clock;
    frmPlayByPlay2* form = nullptr;
    std::unique_ptr<LiveGame> live;
};

void RefreshLiveTab(benchmark::State& state, int tab) {
    LiveBench bench;
    for (auto _ : state) {
        bench.live->TabSelected(tab);
        QCoreApplication::processEvents();
    }
    // The rows the tab's grid shows, so a refresh that failed is seen.
    const frmPlayByPlay2& f = *bench.form;
    const FlexGrid* grids[] = {nullptr, f.MSFlexPlayer, f.MSFlexHomeBox, f.MSFlexSub};
    if (grids[tab]) state.counters["rows"] = grids[tab]->Rows();
}

void OpenSubRates(benchmark::State& state) {
    WindowBench bench;
    bench.mdi->Choose("mnuManagementRoster");
    const std::vector<SubRateRow> rows = bench.mdi->Loaded<frmRoster>()->SubRateRows();
    for (auto _ : state) {
        bench.mdi->OpenSubRates(rows);
        QCoreApplication::processEvents();
        state.PauseTiming();
        if (frmSub* sub = bench.mdi->Loaded<frmSub>()) bench.mdi->Unload(sub);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}

}  // namespace

BENCHMARK_CAPTURE(OpenThroughMenu, ScoutOpponents, "mnuSeasonScout")->Unit(benchmark::kMillisecond);
BENCHMARK(OpenSubRates)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RefreshLiveTab, PlayByPlay, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RefreshLiveTab, Lineups, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RefreshLiveTab, BoxScore, 2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RefreshLiveTab, Gameplan, 3)->Unit(benchmark::kMillisecond);

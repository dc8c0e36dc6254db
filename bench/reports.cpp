// The text reports and the draft-pool exports on a career of ten seasons (target:
// each under 50 ms).
#include <benchmark/benchmark.h>

#include <memory>

#include "support/SeasonFixture.h"
#include "views/DraftPoolExport.h"
#include "views/TeamReports.h"

namespace {
// One ten-season career, built on first use and shared by every benchmark in this file, so it is
// built only once per run.
TenSeasonGame& Career() {
    static auto career = [] {
        auto c = std::make_unique<TenSeasonGame>();
        // The fixture's interface is set to answer yes by default, so a report that asks a
        // question does not stop the run.
        c->ui.defaultAnswer = true;
        return c;
    }();
    return *career;
}
}  // namespace

static void BM_TeamStatsReport(benchmark::State& state) {
    Game& game = *Career().game;
    // Each round writes the user school's report again over the same career, so rounds differ only
    // in the writing.
    for (auto _ : state) WriteTeamStatsReport(game, game.UserSchool);
}
BENCHMARK(BM_TeamStatsReport)->Unit(benchmark::kMillisecond);

static void BM_TeamRosterReport(benchmark::State& state) {
    Game& game = *Career().game;
    for (auto _ : state) WriteTeamRosterReport(game, game.UserSchool);
}
BENCHMARK(BM_TeamRosterReport)->Unit(benchmark::kMillisecond);

static void BM_MockDraftReport(benchmark::State& state) {
    Game& game = *Career().game;
    for (auto _ : state) WriteMockDraftReport(game);
}
BENCHMARK(BM_MockDraftReport)->Unit(benchmark::kMillisecond);

static void BM_ExportDraftPoolQLY(benchmark::State& state) {
    Game& game = *Career().game;
    for (auto _ : state) ExportDraftPoolQLY(game);
}
BENCHMARK(BM_ExportDraftPoolQLY)->Unit(benchmark::kMillisecond);

static void BM_ExportDraftPoolMRB(benchmark::State& state) {
    Game& game = *Career().game;
    for (auto _ : state) ExportDraftPoolMRB(game);
}
BENCHMARK(BM_ExportDraftPoolMRB)->Unit(benchmark::kMillisecond);

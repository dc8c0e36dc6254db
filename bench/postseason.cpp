// The post-season's own work on the shared career: the CRI and the poll at a week
// close, the opening of the NCT and ACT on Sunday of week 16, and the conference
// tournaments through the NCT final with scripted results (the match engine's share
// is the day driver's and is measured with it).

#include <benchmark/benchmark.h>

#include <memory>

#include "league/ScheduleGames.h"
#include "platform/ui/Progress.h"
#include "season/CRI.h"
#include "season/PostseasonSteps.h"
#include "season/Rankings.h"
#include "support/CareerFixture.h"
#include "support/ScriptedDays.h"

namespace {

void BM_CalculateCRIAndRankTeams(benchmark::State& state) {
    CareerGame t;
    t.game->CurrentWeek = 9;
    for (auto _ : state) {
        StartProgress(*t.game, ProgressWindow::Message, "Updating Rankings", 300);
        CalculateCRI(*t.game);
        RankTeams(*t.game);
    }
}
BENCHMARK(BM_CalculateCRIAndRankTeams)->Unit(benchmark::kMillisecond);

void BM_OpenPostseason(benchmark::State& state) {
    CareerGame t;
    Database& db = t.db();
    db.Execute(
        "UPDATE Team SET Winner = 1 WHERE rowid IN "
        "(SELECT min(rowid) FROM Team GROUP BY Conference)");
    t.game->CurrentWeek = 16;
    const std::string table = ConferenceScheduleTable(db, t.game->UserConference);
    for (auto _ : state) {
        state.PauseTiming();
        for (const char* sql :
             {"DELETE FROM NCTTourney", "DELETE FROM ACTTourney", "DELETE FROM NCTHistory",
              "DELETE FROM ACTHistory", "UPDATE Cities SET Second = 0, Regional = 0, Final = 0"})
            db.Execute(sql);
        db.Execute("DELETE FROM " + table + " WHERE Week = 17");
        t.game->Inbox.clear();
        state.ResumeTiming();
        OpenPostseasonStep(*t.game);
    }
}
BENCHMARK(BM_OpenPostseason)->Unit(benchmark::kMillisecond);

void BM_PostseasonWithScriptedResults(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto t = std::make_unique<CareerGame>();
        state.ResumeTiming();
        PlayPostseasonThrough(*t->game, 20, "Monday", HomeWins());
        state.PauseTiming();
        t.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PostseasonWithScriptedResults)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

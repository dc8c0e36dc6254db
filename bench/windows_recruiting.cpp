// The recruiting lists and windows on a long career: each list computed, and each
// window opened through its menu entry.
#include <benchmark/benchmark.h>

#include "WindowBench.h"
#include "career/Offseason.h"
#include "platform/ui/SharedList.h"
#include "recruiting/PlayerRecruiting.h"
#include "recruiting/RecruitBoard.h"
#include "recruiting/RecruitCard.h"
#include "recruiting/RecruitLists.h"
#include "recruiting/Signing.h"
#include "shell/MenuTree.h"

namespace {
// The long career in its eleventh season, with its class of recruits, five of them on
// the player's list, and the last season's signings still stored.
struct RecruitingBench : WindowBench {
    RecruitingBench() {
        // The career stopped before its eleventh season: start it, with its new class.
        if (game->CurrentStage == stage::kPostTraining) StartNextSeason(*game);
        Database& db = game->Db();
        game->CurrentWeek = 3;
        db.ForEach("SELECT Id FROM Recruit ORDER BY Id LIMIT 5", {}, [&](const RowView& r) {
            db.Execute("INSERT INTO RecruitDecision (Team, PlayerID) VALUES (?, ?)",
                       {game->UserSchool, r[0]});
            first = r[0].AsInt32();
        });
        for (const MenuEntry& e : MenuTree()) mdi->SetMenuEnabled(e.name, true);
    }
    int first = 0;
};

void BM_RegionList(benchmark::State& state) {
    RecruitingBench b;
    for (auto _ : state) benchmark::DoNotOptimize(BuildRegionList(*b.game, "East", true));
}
BENCHMARK(BM_RegionList)->Unit(benchmark::kMillisecond);

void BM_InterestList(benchmark::State& state) {
    RecruitingBench b;
    for (auto _ : state) benchmark::DoNotOptimize(BuildRegionList(*b.game, "Team1", true));
}
BENCHMARK(BM_InterestList)->Unit(benchmark::kMillisecond);

void BM_TopList(benchmark::State& state) {
    RecruitingBench b;
    for (auto _ : state) benchmark::DoNotOptimize(BuildTopList(*b.game, 50, "Top 50", 0));
}
BENCHMARK(BM_TopList)->Unit(benchmark::kMillisecond);

void BM_RecruitBoard(benchmark::State& state) {
    RecruitingBench b;
    for (auto _ : state) benchmark::DoNotOptimize(BuildRecruitBoard(*b.game));
}
BENCHMARK(BM_RecruitBoard)->Unit(benchmark::kMillisecond);

void BM_RecruitCard(benchmark::State& state) {
    RecruitingBench b;
    for (auto _ : state)
        benchmark::DoNotOptimize(BoardRecruitCard(*b.game, std::to_string(b.first)));
}
BENCHMARK(BM_RecruitCard)->Unit(benchmark::kMillisecond);

void BM_SigningsList(benchmark::State& state) {
    RecruitingBench b;
    for (auto _ : state) benchmark::DoNotOptimize(RecruitSigningsList(*b.game));
}
BENCHMARK(BM_SigningsList)->Unit(benchmark::kMillisecond);

// Opens a window through its menu entry, closing every game window between rounds.
void OpenByMenu(benchmark::State& state, const char* entry) {
    RecruitingBench b;
    OpenEachRound(state, b, entry);
}
BENCHMARK_CAPTURE(OpenByMenu, Board, "mnuRecruitViewTeam")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenByMenu, East, "mnuRecruitViewRecruitsEast")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenByMenu, Interested, "mnuRecruitInterested")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenByMenu, Top50, "mnuRecruitMagazine50")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenByMenu, Centers, "mnuRecruitMagazineC")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenByMenu, Signings, "mnuNewsRecruitSignings")->Unit(benchmark::kMillisecond);
}  // namespace

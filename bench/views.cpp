// The statistics views' models on a career of ten seasons: each built for the
// player's school, his conference or the nation, as its window opens.
#include <benchmark/benchmark.h>

#include "history/CoachHistoryView.h"
#include "platform/db/Database.h"
#include "support/SeasonFixture.h"
#include "views/AwardViews.h"
#include "views/NewsLists.h"
#include "views/PlayerCard.h"
#include "views/RecordBook.h"
#include "views/TeamInfo.h"

namespace {
// A function-local static, so the ten-season career is built on the first call and then shared by
// every benchmark in this file until the program exits. Each benchmark calls this before its
// timing loop, so only the first one to run pays for the build, and it pays outside the timed
// part.
TenSeasonGame& Career() {
    static TenSeasonGame career;
    return career;
}
// Returns the lowest Id among the players whose Team is the player's school. It is looked up once
// per benchmark, outside the loop, so the query is never timed.
int FirstPlayer(Game& game) {
    return static_cast<int>(
        game.Db()
            .Scalar("SELECT Id FROM Player WHERE Team = ? ORDER BY Id LIMIT 1", {game.UserSchool})
            .AsInt());
}
}  // namespace

static void BM_PlayerCard(benchmark::State& state) {
    Game& game = *Career().game;
    const int id = FirstPlayer(game);
    // DoNotOptimize keeps each built card alive as a result, so the compiler cannot drop the call
    // as unused.
    for (auto _ : state) benchmark::DoNotOptimize(BuildPlayerCard(game, id, 1));
}
BENCHMARK(BM_PlayerCard)->Unit(benchmark::kMillisecond);

static void BM_TeamInfo(benchmark::State& state) {
    Game& game = *Career().game;
    for (auto _ : state) benchmark::DoNotOptimize(BuildTeamInfo(game, game.UserSchool));
}
BENCHMARK(BM_TeamInfo)->Unit(benchmark::kMillisecond);

// Each timed round builds three record books: season records for the nation, career records for
// the player's conference, and season records for his school.
static void BM_RecordBooks(benchmark::State& state) {
    Game& game = *Career().game;
    for (auto _ : state) {
        benchmark::DoNotOptimize(BuildRecordBook(game, "National", RecordView::Season));
        benchmark::DoNotOptimize(BuildRecordBook(game, game.UserConference, RecordView::Career));
        benchmark::DoNotOptimize(BuildRecordBook(game, game.UserSchool, RecordView::Season));
    }
}
BENCHMARK(BM_RecordBooks)->Unit(benchmark::kMillisecond);

// One round covers every All-America team in kAllAmericaTeams, the national player of the year,
// the conference team for the player's conference, and the player-of-the-week list for week 15.
static void BM_AwardTeams(benchmark::State& state) {
    Game& game = *Career().game;
    for (auto _ : state) {
        for (const auto& team : kAllAmericaTeams)
            benchmark::DoNotOptimize(AwardTeamRows(game, team.Type));
        benchmark::DoNotOptimize(FindPlayerOfYear(game, kNationalPOY));
        benchmark::DoNotOptimize(AwardTeamRows(game, game.UserConference));
        benchmark::DoNotOptimize(BuildPlayerWeek(game, 15));
    }
}
BENCHMARK(BM_AwardTeams)->Unit(benchmark::kMillisecond);

static void BM_CoachHistory(benchmark::State& state) {
    Game& game = *Career().game;
    for (auto _ : state) benchmark::DoNotOptimize(BuildCoachHistory(game));
}
BENCHMARK(BM_CoachHistory)->Unit(benchmark::kMillisecond);

// Times the injury list for the nation and for the player's conference, then the leaving and
// suspension lists, all on the same shared career.
static void BM_Lists(benchmark::State& state) {
    Game& game = *Career().game;
    for (auto _ : state) {
        benchmark::DoNotOptimize(InjuryList(game, kNationalScopeName));
        benchmark::DoNotOptimize(InjuryList(game, game.UserConference));
        benchmark::DoNotOptimize(PlayersLeavingList(game));
        benchmark::DoNotOptimize(SuspensionsList(game));
    }
}
BENCHMARK(BM_Lists)->Unit(benchmark::kMillisecond);

// Saving and loading a career, on a new career (argument 0) and on the ten-season
// career (argument 1): the file steps of File > Save, and File > Load's replacement of
// the working file with the refresh of the game state that follows it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "career/FileCommands.h"
#include "career/GameState.h"
#include "league/SaveStore.h"
#include "platform/Paths.h"
#include "support/CareerFixture.h"
#include "support/SeasonFixture.h"

namespace {

// The career of the benchmark's argument, opened and refreshed; the ten-season one is
// made (once, into the build folder) before any timing starts.
std::unique_ptr<TestGame> OpenCareer(const benchmark::State& state) {
    if (state.range(0) == 0) return std::make_unique<CareerGame>();
    return std::make_unique<TenSeasonGame>();
}

std::filesystem::path SaveFile(const TestGame& t) {
    const auto folder = t.folder.path() / paths::kSaveGameFolder;
    std::filesystem::create_directories(folder);
    return folder / "Bench.ZQV";
}

}  // namespace

static void BM_SaveGameTo(benchmark::State& state) {
    const auto t = OpenCareer(state);
    const auto file = SaveFile(*t);
    for (auto _ : state) {
        if (SaveGameTo(*t->game, file) != SaveOutcome::Saved) {
            state.SkipWithError("not saved");
            break;
        }
    }
    if (std::filesystem::exists(file))
        state.counters["KB"] = static_cast<double>(std::filesystem::file_size(file)) / 1024;
}
BENCHMARK(BM_SaveGameTo)->ArgName("tenSeasons")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The saved career replaces the working file and the game state is refreshed from it,
// as File > Load does once the file has passed its check.
static void BM_LoadGameFile(benchmark::State& state) {
    const auto t = OpenCareer(state);
    Game& game = *t->game;
    const auto file = SaveFile(*t);
    if (SaveGameTo(game, file) != SaveOutcome::Saved) state.SkipWithError("not saved");
    for (auto _ : state) {
        const bool loaded = LoadGameFile(game, file, [&] {
            if (RefreshGameState(game) != RefreshResult::Open)
                throw std::runtime_error("the loaded career does not open");
        });
        if (!loaded) {
            state.SkipWithError("not loaded");
            break;
        }
    }
}
BENCHMARK(BM_LoadGameFile)->ArgName("tenSeasons")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The whole of File > Load as the player waits for it: the check of the chosen file,
// the load with its refresh, and the upgrade of an older layout.
static void BM_FileLoad(benchmark::State& state) {
    const auto t = OpenCareer(state);
    const auto file = SaveFile(*t);
    if (SaveGameTo(*t->game, file) != SaveOutcome::Saved) state.SkipWithError("not saved");
    for (auto _ : state) {
        t->ui.files.push_back(file);
        if (LoadCareer(*t->game) != LoadOutcome::Loaded) {
            state.SkipWithError("not loaded");
            break;
        }
    }
}
BENCHMARK(BM_FileLoad)->ArgName("tenSeasons")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

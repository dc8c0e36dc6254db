/*
 * Builds three shared working files: a started first season from the shared career, that season
 * played to its end, and a ten-season career. The first two are made once per test process in
 * temporary folders. The ten-season file is kept in the build tree and made only when missing.
 * Each game type copies its file over its own working file, opens it, refreshes the game state and
 * starts with an empty scripted UI. A failed season throws before its path is set, so nothing
 * half-made is handed out.
 */
#include "support/SeasonFixture.h"

#include <memory>
#include <stdexcept>

#include "career/GameState.h"
#include "career/NewSeason.h"
#include "engine/SeasonStatsStore.h"
#include "league/Config.h"
#include "platform/Paths.h"
#include "support/SeasonRunner.h"
#include "team/CpuRoster.h"
#include "team/DepthChart.h"

const std::filesystem::path& SharedSeasonFile() {
    static std::unique_ptr<TempFolder> folder;
    static std::filesystem::path file;
    if (file.empty()) {
        CareerGame c;
        // Start Next Season's own steps, then the season's setup.
        SaveStage(*c.game, stage::kSeason);
        StartCalendar(c.db());
        LoadCalendar(*c.game, false);
        StartNewSeasonSetup(*c.game);
        SetTeamDepthChart(*c.game, c.game->UserSchool, 0);
        SetCPUCoachPoints(*c.game, c.game->UserSchool);
        // Closed before copying, so the copy is of a closed working file.
        c.Close();
        folder = std::make_unique<TempFolder>();
        file = folder->path() / paths::kWorkingDatabase;
        std::filesystem::copy_file(c.game->WorkingDatabase(), file);
    }
    return file;
}

namespace {
// Opens a copy of a shared working file as the test's game.
void OpenCopy(TestGame& t, const std::filesystem::path& shared) {
    std::filesystem::copy_file(shared, t.game->WorkingDatabase(),
                               std::filesystem::copy_options::overwrite_existing);
    t.Open();
    RefreshGameState(*t.game);
    t.ui = ScriptedUi{};
}
}  // namespace

SeasonGame::SeasonGame(std::uint64_t seed) : TestGame(seed, false) {
    OpenCopy(*this, SharedSeasonFile());
}

const std::filesystem::path& SharedSeasonOverFile() {
    static std::unique_ptr<TempFolder> folder;
    static std::filesystem::path file;
    if (file.empty()) {
        SeasonGame s;
        // Every question during the season is answered Yes.
        s.ui.defaultAnswer = true;
        if (const std::string failed = PlayToSeasonOver(*s.game); !failed.empty())
            throw std::runtime_error("the shared season did not end: " + failed);
        // The season's statistics live in memory; a saved career holds them.
        SavePlayerStats(*s.game);
        s.Close();
        folder = std::make_unique<TempFolder>();
        file = folder->path() / paths::kWorkingDatabase;
        std::filesystem::copy_file(s.game->WorkingDatabase(), file);
    }
    return file;
}

SeasonOverGame::SeasonOverGame(std::uint64_t seed) : TestGame(seed, false) {
    OpenCopy(*this, SharedSeasonOverFile());
}

const std::filesystem::path& TenSeasonCareerFile() {
    static const std::filesystem::path file =
        std::filesystem::path(KORVANE_BUILD_DIR) / "bench-cache" / "ten-seasons.dat";
    if (!std::filesystem::exists(file)) {
        SeasonGame s;
        s.ui.defaultAnswer = true;
        for (int season = 1; season <= 10; ++season) {
            // Season 1 is already started in the SeasonGame, so only later seasons call
            // StartSeason; the first failure text stops the chain and throws.
            std::string failed = season > 1 ? StartSeason(*s.game) : "";
            if (failed.empty()) failed = PlayToSeasonOver(*s.game);
            if (failed.empty()) failed = EndTheSeason(*s.game);
            if (failed.empty()) failed = RunOffseason(*s.game);
            if (!failed.empty())
                throw std::runtime_error("season " + std::to_string(season) + ": " + failed);
        }
        s.Close();
        std::filesystem::create_directories(file.parent_path());
        // The copy is written under a .part name and then renamed, so an interrupted copy never
        // leaves a file at the final path for the exists check to accept.
        const auto partial = std::filesystem::path(file).concat(".part");
        std::filesystem::copy_file(s.game->WorkingDatabase(), partial,
                                   std::filesystem::copy_options::overwrite_existing);
        std::filesystem::rename(partial, file);
    }
    return file;
}

TenSeasonGame::TenSeasonGame(std::uint64_t seed) : TestGame(seed, false) {
    OpenCopy(*this, TenSeasonCareerFile());
}

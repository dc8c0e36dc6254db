#include "support/SeasonFixture.h"

#include <memory>

#include "career/GameState.h"
#include "career/NewSeason.h"
#include "league/Config.h"
#include "platform/Paths.h"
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
        c.Close();
        folder = std::make_unique<TempFolder>();
        file = folder->path() / paths::kWorkingDatabase;
        std::filesystem::copy_file(c.game->WorkingDatabase(), file);
    }
    return file;
}

SeasonGame::SeasonGame(std::uint64_t seed) : TestGame(seed, false) {
    std::filesystem::copy_file(SharedSeasonFile(), game->WorkingDatabase(),
                               std::filesystem::copy_options::overwrite_existing);
    Open();
    RefreshGameState(*game);
    ui = ScriptedUi{};
}

/*
 * Builds one new career per test process from a scripted game that answers Yes, and keeps its
 * working file in a temporary folder. Each CareerGame copies that file over its own working file,
 * opens it and refreshes the game state.
 */
#include "support/CareerFixture.h"

#include <memory>

#include "career/GameState.h"
#include "platform/Paths.h"

const NewCareerChoice& SharedCareerChoice() {
    static const NewCareerChoice choice{{"Cascade Athletic", "Golden Coast", "Desert Sun"},
                                        "Kettlegate State",
                                        "Pat O'Reilly",
                                        20011};
    return choice;
}

const std::filesystem::path& SharedCareerFile() {
    // Made on first use; the folder goes when the test process ends.
    static std::unique_ptr<TempFolder> folder;
    static std::filesystem::path file;
    // An empty path means the career is not made yet.
    if (file.empty()) {
        TestGame t;
        t.ui.answers = {true};  // a pre-season tournament invitation, if there is one
        MakeNewCareer(*t.game, SharedCareerChoice());
        t.Close();
        folder = std::make_unique<TempFolder>();
        file = folder->path() / paths::kWorkingDatabase;
        std::filesystem::copy_file(t.game->WorkingDatabase(), file);
    }
    return file;
}

CareerGame::CareerGame(std::uint64_t seed) : TestGame(seed, false) {
    std::filesystem::copy_file(SharedCareerFile(), game->WorkingDatabase(),
                               std::filesystem::copy_options::overwrite_existing);
    Open();
    RefreshGameState(*game);
    // Drops whatever the UI recorded while the career was opened and refreshed.
    ui = ScriptedUi{};
}

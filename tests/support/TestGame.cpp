/*
 * Gives each test its own game folder. TempFolder makes a uniquely named directory and removes it
 * on destruction. TestGame copies the template working database into that folder, builds the Game
 * on it with a pinned random seed, and opens the save database unless asked not to.
 */
#include "support/TestGame.h"

#include <unistd.h>
#include <atomic>
#include <random>

#include "platform/Paths.h"

TempFolder::TempFolder() {
    static std::atomic<int> counter{0};
    std::random_device rd;
    // The process id, a per-process counter and a random number keep apart the folders of parallel
    // test processes and of one process.
    path_ = std::filesystem::temp_directory_path() /
            ("korvane-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++) + "-" +
             std::to_string(rd()));
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
    std::error_code ec;
    // The error_code overload reports a failed removal through `ec` instead of throwing from the
    // destructor.
    std::filesystem::remove_all(path_, ec);
}

std::filesystem::path TemplateFile() {
    return KORVANE_TEMPLATE_FILE;
}

TestGame::TestGame(std::uint64_t seed, bool open) {
    // The working database must be in the folder before the Game is built on it.
    std::filesystem::copy_file(TemplateFile(), folder.path() / paths::kWorkingDatabase);
    game = std::make_unique<Game>(folder.path(), ui);
    game->Rng.Pin(seed);
    if (open) Open();
}

TestGame::~TestGame() {
    // Close drops the database handle first; the members are then destroyed in reverse order, so
    // the game goes before the folder is removed.
    Close();
}

void TestGame::Open() {
    game->SaveDatabase = Database::Open(game->WorkingDatabase(), game->Settings.DatabasePassword);
    game->DatabaseOpen = 1;
}

void TestGame::Close() {
    if (game) {
        game->SaveDatabase.reset();
        game->DatabaseOpen = 0;
    }
}

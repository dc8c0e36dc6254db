// A run of the game killed at any moment (the power cut, the player's kill) leaves a
// career that opens whole: a day is stored entirely or not at all, and a save either
// finishes or leaves the previous saved file as it was.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <string>
#include <thread>
#include <utility>

#include "SeasonChecks.h"
#include "career/DayDriver.h"
#include "league/SaveStore.h"
#include "platform/Paths.h"
#include "support/SeasonFixture.h"

namespace {
using namespace season_test;
namespace fs = std::filesystem;

// Runs `work` in a child process and kills it after `delay`; the child has its own
// copy of the game and opens the working file itself.
template <typename Work>
void KillDuring(std::chrono::milliseconds delay, Work work) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        try {
            work();
        } catch (...) {
        }
        _exit(0);
    }
    std::this_thread::sleep_for(delay);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
}

// Each day's games are all stored or none of them; returns how many are stored.
long long ExpectWholeDays(Database& db) {
    std::map<std::pair<long long, std::string>, std::pair<long long, long long>> days;
    for (const std::string& t : ScheduleTables())
        db.ForEach("SELECT Week, GameDay, count(*), total(HomeScore > 0) FROM " + t +
                       " GROUP BY Week, GameDay",
                   {}, [&](const RowView& r) {
                       auto& day = days[{r[0].AsInt(), r[1].AsText()}];
                       day.first += r[2].AsInt();
                       day.second += static_cast<long long>(r[3].AsDouble());
                   });
    for (const auto& [day, games] : days)
        EXPECT_TRUE(games.second == 0 || games.second == games.first)
            << "week " << day.first << " " << day.second << ": " << games.second << " of "
            << games.first << " games stored";
    long long stored = 0;
    for (const auto& [day, games] : days) stored += games.second;
    return stored;
}

TEST(KilledRun, DuringTheDaysLeavesWholeDays) {
    long long stored = 0;
    for (int ms : {40, 150, 400, 900}) {
        SeasonGame s;
        s.Close();
        KillDuring(std::chrono::milliseconds(ms), [&s] {
            s.Open();
            s.ui.defaultAnswer = true;
            for (int day = 0; day < 40; ++day) RunSimDay(*s.game);
        });
        s.Open();
        EXPECT_EQ(s.db().IntegrityCheck(), "ok") << "killed after " << ms << " ms";
        stored += ExpectWholeDays(s.db());
        s.Close();
        // What the log held is in the file itself once the game has closed it.
        EXPECT_FALSE(fs::exists(fs::path(s.game->WorkingDatabase()) += "-wal"));
    }
    EXPECT_GT(stored, 0) << "the runs were killed before any day was stored";
}

TEST(KilledRun, DuringASaveKeepsThePreviousSaveAndTheCareer) {
    for (int ms : {5, 30, 80}) {
        SeasonGame s;
        const fs::path save = s.game->File(paths::kSaveGameFolder) / "career.ZQV";
        fs::create_directories(save.parent_path());
        ASSERT_EQ(SaveGameTo(*s.game, save), SaveOutcome::Saved);
        s.Close();
        KillDuring(std::chrono::milliseconds(ms), [&] {
            s.Open();
            for (int i = 0; i < 50; ++i) SaveGameTo(*s.game, save);
        });
        RemoveLeftoverFiles(*s.game);
        s.Open();
        EXPECT_EQ(s.db().IntegrityCheck(), "ok") << "killed after " << ms << " ms";
        EXPECT_EQ(CheckSaveGameFile(*s.game, save), 1) << "killed after " << ms << " ms";
        EXPECT_TRUE(s.ui.messages.empty());
    }
}

}  // namespace

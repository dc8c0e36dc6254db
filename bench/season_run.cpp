// season_run FOLDER [--seed N] [--until WEEK|season-over|end-season] [--seasons K]
//            [--leagues "A,B,C"] [--school NAME]
//
// Makes a new career in FOLDER from the shipped template (the one beside this program)
// as the new-career wizard makes it, starts its season and plays Sim Day (its lineup
// set by AutoSet), every question answered Yes, until Thursday of week WEEK (15 by
// default), through the post-season to "Season Over", or on to "End Season". With
// --seasons K it plays K whole seasons, the off-season between them included, and
// prints each one's time.
// Prints one line per week with its wall time. The working file and the log folder
// stay in FOLDER, and the last line says for how many players the season's figures were
// stored in it. Exits non-zero with the message on any error.
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "career/DayDriver.h"
#include "career/GameState.h"
#include "career/NewLeague.h"
#include "career/NewSeason.h"
#include "engine/SeasonStatsStore.h"
#include "league/Config.h"
#include "platform/Game.h"
#include "platform/Paths.h"
#include "platform/db/Database.h"
#include "support/SeasonRunner.h"
#include "team/CpuRoster.h"
#include "team/DepthChart.h"

namespace fs = std::filesystem;

namespace {

// A player who answers Yes to everything and reads every message aloud.
class HeadlessUi : public UiServices {
public:
    bool AskYesNo(std::string_view, std::string_view) override { return true; }
    void ShowMessage(std::string_view text, std::string_view) override {
        last = text;
        std::cerr << "message: " << text << "\n";
    }
    void ShowProgress(ProgressWindow, std::string_view, int) override {}
    void SetProgressValue(ProgressWindow, int) override {}
    void HideProgress(ProgressWindow) override {}
    void Yield() override {}
    bool OpenExternal(const fs::path&) override { return false; }
    std::optional<fs::path> ChooseFile(FileDialog, std::string_view, const fs::path&) override {
        return std::nullopt;
    }
    std::string last;
};

[[noreturn]] void Fail(const std::string& message) {
    std::cerr << "season_run: " << message << "\n";
    std::exit(1);
}

std::array<std::string, 3> SplitLeagues(const std::string& text) {
    std::array<std::string, 3> leagues;
    std::size_t start = 0;
    for (int i = 0; i < 3; ++i) {
        const std::size_t comma = text.find(',', start);
        if (i < 2 && comma == std::string::npos) Fail("--leagues needs three names");
        leagues[i] = text.substr(start, i < 2 ? comma - start : std::string::npos);
        start = comma + 1;
    }
    return leagues;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2)
        Fail(
            "usage: season_run FOLDER [--seed N] [--until WEEK] [--leagues A,B,C] "
            "[--school NAME]");
    const fs::path folder = argv[1];
    NewCareerChoice choice{{"Cascade Athletic", "Golden Coast", "Desert Sun"},
                           "Kettlegate State",
                           "Season Runner",
                           std::nullopt};
    int until = 15;
    enum class End { Week, SeasonOver, EndSeason } end = End::Week;
    int seasons = 0;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc) Fail("missing value after " + arg);
        const std::string value = argv[++i];
        try {
            if (arg == "--seed")
                choice.seed = std::stoull(value);
            else if (arg == "--until" && value == "season-over")
                end = End::SeasonOver;
            else if (arg == "--until" && value == "end-season")
                end = End::EndSeason;
            else if (arg == "--until")
                until = std::stoi(value);
            else if (arg == "--seasons")
                seasons = std::stoi(value);
            else if (arg == "--leagues")
                choice.leagues = SplitLeagues(value);
            else if (arg == "--school")
                choice.school = value;
            else
                Fail("unknown option " + arg);
        } catch (const std::logic_error&) {
            Fail("bad value for " + arg + ": " + value);
        }
    }
    if (until < 1 || until > 15) Fail("--until takes a week from 1 to 15");
    if (seasons < 0) Fail("--seasons takes a number of seasons");

    try {
        const fs::path shipped =
            fs::canonical(fs::path(argv[0])).parent_path() / paths::kWorkingDatabase;
        fs::create_directories(folder);
        fs::copy_file(shipped, folder / paths::kWorkingDatabase,
                      fs::copy_options::overwrite_existing);
        HeadlessUi ui;
        Game game(folder, ui);
        game.SaveDatabase = Database::Open(game.WorkingDatabase(), game.Settings.DatabasePassword);
        game.DatabaseOpen = 1;

        const auto started = std::chrono::steady_clock::now();
        MakeNewCareer(game, choice);
        SaveStage(game, stage::kSeason);
        StartCalendar(game.Db());
        LoadCalendar(game, false);
        StartNewSeasonSetup(game);
        SetTeamDepthChart(game, game.UserSchool, 0);
        SetCPUCoachPoints(game, game.UserSchool);
        if (RefreshGameState(game) != RefreshResult::Open) Fail("the new career did not open");
        const auto seconds = [](auto from) {
            return std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
        };
        std::printf("career and season started in %.2f s: %s, %d\n", seconds(started),
                    game.UserSchool.c_str(), game.CurrentYear);

        const auto check = [](const std::string& failed) {
            if (!failed.empty()) Fail(failed);
        };
        if (seasons > 0) {
            for (int season = 1; season <= seasons; ++season) {
                const auto seasonStart = std::chrono::steady_clock::now();
                if (season > 1) check(StartSeason(game));
                check(PlayToSeasonOver(game));
                check(EndTheSeason(game));
                check(RunOffseason(game));
                std::printf("season %2d  %.2f s\n", season, seconds(seasonStart));
                std::fflush(stdout);
            }
        } else {
            auto weekStart = std::chrono::steady_clock::now();
            int week = game.CurrentWeek;
            const auto done = [&] {
                return game.CurrentStage != stage::kSeason ||
                       (end == End::Week && game.CurrentWeek == until &&
                        game.CurrentDayName == "Thursday");
            };
            while (!done()) {
                if (const std::string failed = SimOneDay(game); !failed.empty())
                    Fail(failed + (ui.last.empty() ? "" : ": " + ui.last));
                if (game.CurrentWeek != week) {
                    std::printf("week %2d  %.2f s\n", week, seconds(weekStart));
                    std::fflush(stdout);
                    week = game.CurrentWeek;
                    weekStart = std::chrono::steady_clock::now();
                }
            }
            if (end == End::EndSeason) check(EndTheSeason(game));
        }
        // As the game's own Save: the statistics reach the file whenever they live in memory.
        if (stage::SeasonFiguresInMemory(game.CurrentStage)) SavePlayerStats(game);
        const long long stored =
            game.Db().Scalar("SELECT COUNT(*) FROM PlayerStats WHERE Games > 0").AsInt();
        game.SaveDatabase->Close();
        game.SaveDatabase.reset();
        std::printf("stopped at %s of week %d, %s\n", game.CurrentDayName.c_str(), game.CurrentWeek,
                    game.CurrentStage.c_str());
        std::printf("season figures stored for %lld players\n", stored);
    } catch (const std::exception& e) {
        Fail(e.what());
    }
    return 0;
}

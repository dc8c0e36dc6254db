#pragma once
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "career/GameState.h"
#include "career/NewSeason.h"
#include "league/Config.h"
#include "platform/Paths.h"
#include "platform/db/Recordset.h"
#include "season/RecruitingPeriod.h"
#include "support/CareerFixture.h"

// The shared career with its first season set up (its recruit class made and
// ranked), made once per test process; tests copy it.
inline const std::filesystem::path& StartedSeasonFile() {
    static std::unique_ptr<TempFolder> folder;
    static std::filesystem::path file;
    if (file.empty()) {
        CareerGame c;
        c.game->CurrentWeek = 1;
        c.game->CurrentDayName = "Thursday";
        SaveCalendar(*c.game);
        SaveStage(*c.game, stage::kSeason);
        StartNewSeasonSetup(*c.game);
        c.Close();
        folder = std::make_unique<TempFolder>();
        file = folder->path() / paths::kWorkingDatabase;
        std::filesystem::copy_file(c.game->WorkingDatabase(), file);
    }
    return file;
}

// The started season at week 1, as the recruiting services see it.
struct RecruitingCareer : TestGame {
    explicit RecruitingCareer(std::uint64_t seed = 12345) : TestGame(seed, false) {
        std::filesystem::copy_file(StartedSeasonFile(), game->WorkingDatabase(),
                                   std::filesystem::copy_options::overwrite_existing);
        Open();
        RefreshGameState(*game);
        ui = ScriptedUi{};
        game->CurrentStage = stage::kSeason;
        game->CurrentWeek = 1;
        game->RecruitingPeriod = period::kDead;
    }
    Game& g() { return *game; }
    const std::string& user() { return game->UserSchool; }

    int Int(const std::string& sql, const Params& p = {}) { return db().Scalar(sql, p).AsInt32(); }
    std::string Text(const std::string& sql, const Params& p = {}) {
        return db().Scalar(sql, p).AsText();
    }
    std::vector<int> Ints(const std::string& sql, const Params& p = {}) {
        std::vector<int> out;
        db().ForEach(sql, p, [&](const RowView& r) { out.push_back(r[0].AsInt32()); });
        return out;
    }
    std::vector<std::string> Texts(const std::string& sql, const Params& p = {}) {
        std::vector<std::string> out;
        db().ForEach(sql, p, [&](const RowView& r) { out.push_back(r[0].AsText()); });
        return out;
    }
    // A computer school of the player's league other than his own.
    std::string Rival() {
        return Text(
            "SELECT SchoolName FROM Team WHERE Conference = ? AND SchoolName <> ? "
            "ORDER BY rowid LIMIT 1",
            {game->UserConference, user()});
    }
    // The school's staff paid `coach`, `scout` and `trainer` (no row for 0).
    void SetStaff(const std::string& school, int coach, int scout, int trainer) {
        db().Execute("DELETE FROM Coach WHERE Team = ?", {school});
        db().Execute("DELETE FROM Scout WHERE Team = ?", {school});
        db().Execute("DELETE FROM Trainer WHERE Team = ?", {school});
        if (coach) db().Execute("INSERT INTO Coach (Team, Salary) VALUES (?, ?)", {school, coach});
        if (scout) db().Execute("INSERT INTO Scout (Team, Salary) VALUES (?, ?)", {school, scout});
        if (trainer)
            db().Execute("INSERT INTO Trainer (Team, Salary) VALUES (?, ?)", {school, trainer});
    }
    // The recruits of the class, best Overall first.
    std::vector<int> ClassByOverall() {
        std::vector<int> cls = Ints(
            "SELECT Recruit.Id FROM Recruit JOIN Player ON Player.Id = Recruit.Id "
            "WHERE NBAFlag = 0 AND InEligible = 0 ORDER BY Overall DESC, Recruit.Id");
        // The tests pick recruits by their place in the class.
        if (cls.size() < 40) throw std::runtime_error("the career's class is too small");
        return cls;
    }
    std::string NameOf(int id) { return Text("SELECT Name FROM Player WHERE Id = ?", {id}); }
};

/*
 * Clears a finished season in three steps. ClearFinishedSeason and ResetSeasonTables each change
 * the database inside their own transaction, committed only after every statement has run.
 * DeleteLogFiles then works on the files of the log folder without touching the database.
 */
#include "team/SeasonClearing.h"

#include <filesystem>
#include <string>
#include <vector>

#include "league/GameFiles.h"
#include "league/ResetDatabase.h"
#include "platform/Game.h"
#include "platform/Paths.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Progress.h"
#include "team/PlayerRemoval.h"

namespace fs = std::filesystem;

namespace {

// The year rows kept: the four most recent seasons.
constexpr int kYearsKept = 4;

// Every season figure of PlayerStats but the player's Id.
constexpr const char* kZeroSeasonStats =
    "UPDATE PlayerStats SET DefRebounds = 0, ShotBlocks = 0, Steals = 0, Fouls = 0, "
    "Assists = 0, OffRebounds = 0, Shots = 0, ShotsMade = 0, Threes = 0, ThreesMade = 0, "
    "Turnovers = 0, Points = 0, PlusMinus = 0, FTMade = 0, FreeThrows = 0, Games = 0, "
    "Minutes = 0, APG = 0, PPG = 0, RPG = 0, SPG = 0, TOPG = 0, MPG = 0, BPG = 0, "
    "FGPercent = 0, ThreePercent = 0, FTPercent = 0, AwardScore = 0 WHERE Id = ?";

bool IsSeasonFile(const fs::directory_entry& entry) {
    return entry.is_regular_file() && entry.path().extension() == ".txt";
}

}  // namespace

void ClearFinishedSeason(Game& game) {
    Database& db = game.Db();
    Transaction tx(db);
    // Counted before RemovePlayers runs, because afterwards no flagged player is left to count;
    // the count gives one progress step per removed player.
    const int leaving =
        static_cast<int>(db.Scalar("SELECT count(*) FROM Player WHERE NBAFlag = 1").AsInt());
    RemovePlayers(db, "SELECT Id FROM Player WHERE NBAFlag = 1");
    for (int i = 0; i < leaving; ++i) StepProgress(game);

    // Example: with CurrentYear 10 this deletes the Year 6 rows. Only that single year, kYearsKept
    // back, is deleted here.
    db.Execute("DELETE FROM PlayerYearStats WHERE Year = ?", {game.CurrentYear - kYearsKept});

    const Recordset stats = db.Query("SELECT Id, Games FROM PlayerStats WHERE Id > 0");
    // Only rows with games played are rewritten, yet every row takes one progress step, so the
    // step count is the row count.
    for (const auto& row : stats.Rows()) {
        if (row[1].AsInt32() > 0) db.Execute(kZeroSeasonStats, {row[0]});
        StepProgress(game);
    }
    // Lifts every suspension at once, whatever its length.
    db.Execute("UPDATE Player SET Suspended = 0 WHERE Suspended > 0");
    tx.Commit();
}

void ResetSeasonTables(Game& game) {
    Database& db = game.Db();
    Transaction tx(db);
    db.Execute(
        "UPDATE Player SET Health = 'Good', TimeInjured = 0, InjuryUpdate = 0 "
        "WHERE TimeInjured > 0");
    db.Execute("DELETE FROM Messages");
    db.Execute("DELETE FROM TeamRecruit");
    db.Execute("UPDATE Cities SET Second = 0, Regional = 0, Final = 0");
    ClearAwards(db);
    tx.Commit();
}

void DeleteLogFiles(Game& game) {
    const fs::path log = game.File(paths::kLogFolder);
    fs::path archive;
    // The archive folder is made before the log folder is checked, so with the option on, a
    // numbered folder is created even when there is no log folder or nothing to move.
    if (game.OptSaveBoxScores == 1) {
        const fs::path season =
            game.File(SafeFileName(game.UserSchool + std::to_string(game.CurrentYear)));
        fs::create_directories(season);
        // Takes the first free number: with folders 1 and 2 present, the box scores go to 3.
        int n = 1;
        while (fs::exists(season / std::to_string(n))) ++n;
        archive = season / std::to_string(n);
        fs::create_directory(archive);
    }
    if (!fs::is_directory(log)) return;

    // The paths are gathered first so that no file is moved or removed while the directory is
    // still being iterated.
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(log))
        if (IsSeasonFile(entry)) files.push_back(entry.path());
    for (const fs::path& file : files) {
        // A prefix test: rfind from position 0 matches only when the file name starts with
        // kBoxScoreStem.
        const bool boxScore = file.filename().string().rfind(kBoxScoreStem, 0) == 0;
        // Only moved box scores take a progress step. With no archive folder, box scores are
        // deleted like every other log file.
        if (!archive.empty() && boxScore) {
            fs::rename(file, archive / file.filename());
            StepProgress(game);
        } else {
            fs::remove(file);
        }
    }
}

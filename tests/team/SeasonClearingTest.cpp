// Clearing a finished season: who leaves at Begin Offseason, what the new season
// starts without, and where the season's game files go.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/Paths.h"
#include "platform/db/Recordset.h"
#include "support/CareerFixture.h"
#include "team/SeasonClearing.h"

namespace fs = std::filesystem;

namespace {

// Touch creates or overwrites a one-character file, and Log is the game's log folder.
struct Clearing : ::testing::Test {
    CareerGame c;
    Game& game = *c.game;
    Database& db = c.db();

    int Count(const std::string& sql, const Params& params = {}) {
        return static_cast<int>(db.Scalar(sql, params).AsInt());
    }
    void Touch(const fs::path& file) { std::ofstream(file) << "x"; }
    fs::path Log() { return game.File(paths::kLogFolder); }
};

}  // namespace

// The user school's first three players are set up as a leaver flagged for the NBA, a suspended
// player who played 10 games, and an idle player with 0 games.
TEST_F(Clearing, BeginOffseasonRemovesTheLeaversAndZeroesTheSeason) {
    game.CurrentYear = 2005;
    const Recordset ids =
        db.Query("SELECT Id FROM Player WHERE Team = ? ORDER BY Id LIMIT 3", {game.UserSchool});
    const int leaver = ids.Rows()[0][0].AsInt32();
    const int player = ids.Rows()[1][0].AsInt32();
    const int idle = ids.Rows()[2][0].AsInt32();
    // Flags and suspensions are reset across the table, so only the rows set next decide the
    // outcome.
    db.Execute("UPDATE Player SET NBAFlag = 0, Suspended = 0");
    db.Execute("UPDATE Player SET NBAFlag = 1 WHERE Id = ?", {leaver});
    db.Execute("UPDATE Player SET Suspended = 2 WHERE Id = ?", {player});
    db.Execute("DELETE FROM PlayerStats WHERE Id IN (?, ?, ?)", {leaver, player, idle});
    for (int id : {leaver, player})
        db.Execute(
            "INSERT INTO PlayerStats (Id, Games, Points, PPG, AwardScore) "
            "VALUES (?, 10, 150, 15, 300)",
            {id});
    // The idle row has Games 0 and Points 7; keeping 7 shows that only players who played are
    // zeroed.
    db.Execute("INSERT INTO PlayerStats (Id, Games, Points, AwardScore) VALUES (?, 0, 7, 4)",
               {idle});
    db.Execute("INSERT INTO CareerPlayerStats (Id) VALUES (?)", {leaver});
    db.Execute("INSERT INTO TrainPlayer (PlayerId) VALUES (?)", {leaver});
    db.Execute("DELETE FROM PlayerYearStats");
    // PlayerId is stored here as text. With the year at 2005, only 2001 (2005 - 4) is removed,
    // leaving 2000, 2002 and 2005, while the leaver's 2004 row goes with the leaver, for 3 rows in
    // all.
    for (int year : {2000, 2001, 2002, 2005})
        db.Execute("INSERT INTO PlayerYearStats (PlayerId, Year) VALUES (?, ?)",
                   {std::to_string(player), year});
    db.Execute("INSERT INTO PlayerYearStats (PlayerId, Year) VALUES (?, 2004)",
               {std::to_string(leaver)});
    db.Execute("DELETE FROM WeekAward");
    db.Execute("INSERT INTO WeekAward (id, Points) VALUES (?, 30), (?, 20)", {leaver, player});
    // The leaver's weekly award must survive in AwardWinners even though the player rows go.
    db.Execute("INSERT INTO AwardWinners (Type, PlayerId, WeekNo) VALUES ('Week', ?, 3)", {leaver});

    ClearFinishedSeason(game);

    EXPECT_EQ(Count("SELECT count(*) FROM Player WHERE NBAFlag = 1"), 0);
    for (const char* sql : {"SELECT count(*) FROM PlayerStats WHERE Id = ?",
                            "SELECT count(*) FROM CareerPlayerStats WHERE Id = ?",
                            "SELECT count(*) FROM TrainPlayer WHERE PlayerId = ?",
                            "SELECT count(*) FROM PlayerYearStats WHERE PlayerId = CAST(? AS TEXT)",
                            "SELECT count(*) FROM WeekAward WHERE id = ?"})
        EXPECT_EQ(Count(sql, {leaver}), 0) << sql;
    EXPECT_EQ(Count("SELECT count(*) FROM WeekAward WHERE id = ?", {player}), 1);
    // The award history keeps its winners.
    EXPECT_EQ(Count("SELECT count(*) FROM AwardWinners WHERE PlayerId = ?", {leaver}), 1);
    const Recordset played = db.Query("SELECT * FROM PlayerStats WHERE Id = ?", {player});
    // Every stat column of the player who played reads 0 after the clear.
    for (const char* col : {"Games", "Points", "PPG", "AwardScore"})
        EXPECT_EQ(played[col].AsDouble(), 0) << col;
    // Nobody who did not play is touched.
    EXPECT_EQ(Count("SELECT Points FROM PlayerStats WHERE Id = ?", {idle}), 7);
    // Only 2005 - 4 goes: 2000 stays as it was.
    EXPECT_EQ(Count("SELECT count(*) FROM PlayerYearStats"), 3);
    EXPECT_EQ(Count("SELECT count(*) FROM PlayerYearStats WHERE Year = 2001"), 0);
    // Suspensions carried into the season are cleared as well.
    EXPECT_EQ(Count("SELECT count(*) FROM Player WHERE Suspended > 0"), 0);
}

// With OptSaveBoxScores at 0, GameLog and Box files are deleted, other files stay, and no season
// folder appears. With 1, box scores move into a numbered subfolder of the school-plus-year folder
// and game logs are still deleted, with each call taking the next number.
TEST_F(Clearing, LogFilesAreDeletedOrTheirBoxScoresArchived) {
    game.CurrentYear = 2002;
    fs::create_directories(Log());
    const auto fill = [&] {
        Touch(Log() / "GameLog101-1.txt");
        Touch(Log() / "Box101-1.txt");
        Touch(Log() / "notes.dat");
    };

    game.OptSaveBoxScores = 0;
    fill();
    DeleteLogFiles(game);
    EXPECT_FALSE(fs::exists(Log() / "Box101-1.txt"));
    EXPECT_FALSE(fs::exists(Log() / "GameLog101-1.txt"));
    EXPECT_TRUE(fs::exists(Log() / "notes.dat"));
    // The season archive is named after the user school followed by the year, here Mine U... plus
    // 2002.
    const fs::path season = game.File(game.UserSchool + "2002");
    EXPECT_FALSE(fs::exists(season));

    game.OptSaveBoxScores = 1;
    fill();
    DeleteLogFiles(game);
    EXPECT_TRUE(fs::exists(season / "1" / "Box101-1.txt"));
    EXPECT_FALSE(fs::exists(season / "1" / "GameLog101-1.txt"));
    EXPECT_FALSE(fs::exists(Log() / "GameLog101-1.txt"));

    // An empty log still gets the next archive folder.
    DeleteLogFiles(game);
    EXPECT_TRUE(fs::is_directory(season / "2"));
    EXPECT_TRUE(fs::is_empty(season / "2"));
}

TEST_F(Clearing, TheArchiveIsOneFolderWhateverTheSchoolIsCalled) {
    game.CurrentYear = 2002;
    game.OptSaveBoxScores = 1;
    // A name of this game folder's own, so no other run's folder beside it counts.
    const std::string name = game.Folder.filename().string();
    // A school name starting with "../" would point outside the game folder if used as a path as
    // it stands.
    game.UserSchool = "../" + name + "x";
    fs::create_directories(Log());
    Touch(Log() / "Box7-2.txt");
    DeleteLogFiles(game);
    EXPECT_TRUE(fs::exists(game.File(SafeFileName(game.UserSchool + "2002")) / "1" / "Box7-2.txt"));
    // SafeFileName turns each of the three characters of "../" into an underscore, so the archive
    // stays inside the game folder and nothing appears beside it.
    EXPECT_EQ(SafeFileName("../x"), "___x");
    EXPECT_FALSE(fs::exists(game.Folder.parent_path() / (name + "x2002")));
}

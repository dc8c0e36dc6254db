// The save-game upgrade: an older-layout database, built here as that layout is described,
// brought to the current layout; and the two league-data fixes on every run.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "SaveFiles.h"
#include "career/UpgradeSaveGame.h"
#include "league/SaveStore.h"
#include "league/Schema.h"
#include "league/UpgradeLayout.h"
#include "platform/Paths.h"
#include "platform/db/Recordset.h"
#include "support/TestGame.h"

namespace {

namespace fs = std::filesystem;

// The older record book: the percentage records kept their year under the names
// "PGPercent..." and "PTPercent...", and a turnover category existed.
std::string OldRecordsSql() {
    // The column list starts with ID and Type, so the groups appended below begin at the third
    // column.
    std::string cols = "ID INTEGER PRIMARY KEY, Type TEXT";
    // Each call appends four columns: the value as REAL, then Player and Team as TEXT, then a TEXT
    // year column named from yearStem rather than stem. For example, group("FGPercent", "Season",
    // "PGPercent") adds FGPercentSeason, FGPercentSeasonPlayer, FGPercentSeasonTeam and
    // PGPercentSeasonYear.
    auto group = [&cols](const std::string& stem, const std::string& kind,
                         const std::string& yearStem) {
        cols += ", " + stem + kind + " REAL, " + stem + kind + "Player TEXT, " + stem + kind +
                "Team TEXT, " + yearStem + kind + "Year TEXT";
    };
    // Six season groups add 24 columns, which fill positions 3 to 26.
    for (const char* stem : {"PPG", "APG", "RPG", "SPG", "BPG", "ThreePercent"})
        group(stem, "Season", stem);
    // This group fills positions 27 to 30, because 2 + 6 × 4 = 26. Its year column,
    // PGPercentSeasonYear, therefore sits at zero-based index 29, which
    // OlderLayoutFixtureIsRecognised reads back.
    group("FGPercent", "Season", "PGPercent");  // its year is the 30th column
    group("FTPercent", "Season", "PTPercent");
    // This is the turnover category. After the upgrade, OlderLayoutBecomesTheCurrentOne expects
    // the Records table to have no TOPGSeason field.
    group("TOPG", "Season", "TOPG");
    // Each of the seven counting stats gets a season group and a career group, which adds 56
    // columns.
    for (const char* stem :
         {"Points", "Assists", "Steals", "Rebounds", "ShotBlocks", "ThreesMade", "FGMade"}) {
        group(stem, "Season", stem);
        group(stem, "Career", stem);
    }
    // The career percentages come last. FG and FT again keep their year under the PG and PT names.
    group("ThreePercent", "Career", "ThreePercent");
    group("FGPercent", "Career", "PGPercent");
    group("FTPercent", "Career", "PTPercent");
    return "CREATE TABLE Records (" + cols + ")";
}

// Turns a current database into the older layout, with a few rows in the changed tables.
void MakeOldLayout(Database& db) {
    // Records is dropped and rebuilt from OldRecordsSql, because the older layout's column names
    // differ from the current ones and are not just a subset of them.
    db.Execute("DROP TABLE Records");
    db.Execute(OldRecordsSql());
    // These two tables are absent in the older layout. After the upgrade they are expected back,
    // empty, with their indexes.
    db.Execute("DROP TABLE TrainPlayer");
    db.Execute("DROP TABLE CoachHistory");
    // These columns only exist in the current layout. Development also gets back the four columns
    // that the older layout had and the current one lacks.
    db.DropColumn("Player", "ShootingGrade");
    db.DropColumn("Development", "PreShootingGrade");
    db.DropColumn("Development", "PreAthleticGrade");
    for (const char* column : {"Attribute1", "Attribute2", "Attribute3"})
        db.AddColumn("Development", column, "INTEGER");
    db.AddColumn("Development", "PrePotentialGrade", "TEXT");
    // The upgrade must restore these columns, filling existing rows with 0 for the ACT columns and
    // "None" for Press.
    for (const char* column : {"ACTFinalFour", "ACTWinner", "ACTFinalFourApps", "Press"})
        db.DropColumn("Team", column);
    for (const char* column :
         {"ACTWins", "ACTApps", "ACTLosses", "ACTFinalFour", "ACTChamps", "JobChanged"})
        db.DropColumn("HeadCoach", column);
    for (const char* column : {"ACTFinalFour", "ACTWinner", "Press"})
        db.DropColumn("ScrubTeam", column);

    // These are two Big 12 schools; one name contains an apostrophe. The upgrade checks expect
    // both rows to keep their ratings, and each school to receive a record book of its own.
    db.Execute("INSERT INTO Team (SchoolName, Conference, TeamRating) VALUES (?, ?, ?)",
               {"Ridgeway", "Big 12", 77});
    db.Execute("INSERT INTO Team (SchoolName, Conference, TeamRating) VALUES (?, ?, ?)",
               {"O'Connell Tech", "Big 12", 64});
    // This ScrubTeam row is used to check that ScrubTeam keeps its rating and gains the ACT and
    // Press defaults. It does not get a record book.
    db.Execute("INSERT INTO ScrubTeam (SchoolName, TeamRating) VALUES (?, ?)", {"Backwater", 40});
    db.Execute("INSERT INTO HeadCoach (Name, Team, Wins) VALUES (?, ?, ?)",
               {"Pat O'Brien", "Ridgeway", 50});
    db.Execute("INSERT INTO HeadCoach (Name, Team, Wins) VALUES (?, ?, ?)",
               {"Other Coach", "O'Connell Tech", 20});
    // Player 7, with a jump shot of 80, is the player whose ShootingGrade the regrade tests read.
    db.Execute("INSERT INTO Player (Id, Name, Team, Jumpshot, ScoreGrade) VALUES (?, ?, ?, ?, ?)",
               {7, "Al Baker", "Ridgeway", 80, "B"});
    // This row fills columns that the upgrade keeps (StudyInc, PreScoreGrade) and columns it drops
    // (Attribute1, PrePotentialGrade). The checks can then show which values survive.
    db.Execute(
        "INSERT INTO Development (PlayerId, StudyInc, Attribute1, PrePotentialGrade, "
        "PreScoreGrade) VALUES (?, ?, ?, ?, ?)",
        {7, 2, 5, "A", "C"});
    // This national record fills a kept column (PPGSeason) and columns that only the older layout
    // has. After the upgrade, 31.5 remains and FGPercentSeason reads 0.0 instead of 0.61.
    db.Execute(
        "INSERT INTO Records (ID, Type, PPGSeason, PPGSeasonPlayer, FGPercentSeason, "
        "PGPercentSeasonYear, TOPGSeason) VALUES (?, ?, ?, ?, ?, ?, ?)",
        {1, "National", 31.5, "Al Baker", 0.61, "2003", 5.2});
}

class UpgradeTest : public ::testing::Test {
protected:
    // The user school matches the team that MakeOldLayout inserts and that the scout rows name.
    UpgradeTest() { t.game->UserSchool = "Ridgeway"; }
    Database& db() { return t.db(); }
    // Closes the career and writes its working file as a save file under `name`.
    fs::path SaveAs(const char* name) {
        // The career is closed first, so the working database file is read only after it has been
        // closed.
        t.Close();
        const fs::path save = t.folder.path() / name;
        // The working file's bytes are enciphered with the game's save-file key through the test
        // helper. The result is the save file that CheckSaveGameFile and LoadGameFile are given.
        save_test::WriteFile(
            save, save_test::IndependentCipher(t.game->Settings.SaveFileKey,
                                               save_test::ReadFile(t.game->WorkingDatabase())));
        return save;
    }
    TestGame t;
};

// Checks, loads and upgrades a save as File > Load does.
void LoadUpgraded(TestGame& loader, const fs::path& save) {
    // An ASSERT failure here only returns from this helper. Callers wrap it in
    // ASSERT_NO_FATAL_FAILURE so that the test stops too. A check result of 1 is what the tests
    // expect for an accepted save.
    ASSERT_EQ(CheckSaveGameFile(*loader.game, save), 1);
    ASSERT_TRUE(LoadGameFile(*loader.game, save));
    UpgradeSaveGame(*loader.game);
}

TEST_F(UpgradeTest, OlderLayoutFixtureIsRecognised) {
    MakeOldLayout(db());
    EXPECT_EQ(db().Columns("Records")[29].name, "PGPercentSeasonYear");
    // The fixture must both be recognised as the older layout and differ from the current schema.
    // Otherwise the upgrade tests below would pass without upgrading anything.
    EXPECT_TRUE(IsOldLayout(db()));
    EXPECT_FALSE(CompareWithSchema(db()).empty());
}

TEST_F(UpgradeTest, PlayersGetTheNewShootingLetterThroughTheirScout) {
    MakeOldLayout(db());
    // The scout is rated 90 in every skill and belongs to Ridgeway, the user's school. This gives
    // the regrade a scout through whom to grade player 7.
    db().Execute(
        "INSERT INTO Scout (Name, Potential, Scoring, Defending, Handling, Rebounding, Team) "
        "VALUES ('Hal Wren', 90, 90, 90, 90, 90, 'Ridgeway')");
    UpgradeSaveGame(*t.game);
    Recordset player = db().Query("SELECT * FROM Player WHERE Id = 7");
    // A jump shot of 80 seen by a good scout: 73 to 87, so "B" or "A".
    const std::string shooting = player["ShootingGrade"].AsText();
    EXPECT_TRUE(shooting == "A" || shooting == "B") << shooting;
    // The regrade also fills AthleticGrade, not only the new shooting letter.
    EXPECT_FALSE(player["AthleticGrade"].AsText().empty());
}

TEST_F(UpgradeTest, OlderLayoutBecomesTheCurrentOne) {
    MakeOldLayout(db());
    UpgradeSaveGame(*t.game);

    // An empty list from CompareWithSchema means every table and column now matches the current
    // schema.
    EXPECT_EQ(CompareWithSchema(db()), std::vector<std::string>{});
    EXPECT_FALSE(IsOldLayout(db()));

    // Kept values stay; new columns hold their defaults in existing rows too.
    Recordset team = db().Query("SELECT * FROM Team ORDER BY SchoolName");
    ASSERT_EQ(team.RecordCount(), 2);
    // The new Team columns must hold their defaults in rows that existed before the upgrade: 0,
    // not NULL, for the ACT columns, and "None" for Press.
    for (; !team.Eof(); team.MoveNext()) {
        for (const char* column : {"ACTFinalFour", "ACTWinner", "ACTFinalFourApps"}) {
            EXPECT_FALSE(team[column].IsNull()) << column;
            EXPECT_EQ(team[column].AsInt(), 0) << column;
        }
        EXPECT_EQ(team["Press"].AsText(), "None");
    }
    EXPECT_EQ(
        db().Scalar("SELECT TeamRating FROM Team WHERE SchoolName = ?", {"O'Connell Tech"}).AsInt(),
        64);
    Recordset scrub = db().Query("SELECT * FROM ScrubTeam");
    EXPECT_EQ(scrub["TeamRating"].AsInt(), 40);
    EXPECT_EQ(scrub["ACTWinner"].AsInt(), 0);
    EXPECT_EQ(scrub["Press"].AsText(), "None");
    // Ordering by Wins DESC puts Pat O'Brien (50 wins) first, so the single-row check reads his
    // record.
    Recordset coaches = db().Query("SELECT * FROM HeadCoach ORDER BY Wins DESC");
    ASSERT_EQ(coaches.RecordCount(), 2);
    EXPECT_EQ(coaches["Wins"].AsInt(), 50);
    for (; !coaches.Eof(); coaches.MoveNext())
        for (const char* column : {"ACTWins", "ACTApps", "ACTLosses", "ACTFinalFour", "ACTChamps"})
            EXPECT_EQ(coaches[column].AsText(), "0") << column;

    Recordset player = db().Query("SELECT * FROM Player WHERE Id = 7");
    EXPECT_EQ(player["Jumpshot"].AsInt(), 80);
    EXPECT_EQ(player["ScoreGrade"].AsText(), "B");
    Recordset development = db().Query("SELECT * FROM Development");
    EXPECT_EQ(development["StudyInc"].AsInt(), 2);
    EXPECT_EQ(development["PreScoreGrade"].AsText(), "C");
    // PreShootingGrade now exists, but the existing Development row holds NULL in it.
    EXPECT_TRUE(development["PreShootingGrade"].IsNull());

    // The old percentage records are gone; the new ones start at their default.
    Recordset records = db().Query("SELECT * FROM Records");
    EXPECT_DOUBLE_EQ(records["PPGSeason"].AsDouble(), 31.5);
    EXPECT_EQ(records["PPGSeasonPlayer"].AsText(), "Al Baker");
    // The fixture stored 0.61 in FGPercentSeason, but the upgrade does not carry the old
    // percentage records over. The new column reads 0.0.
    EXPECT_EQ(records["FGPercentSeason"].AsDouble(), 0.0);
    EXPECT_FALSE(records.HasField("TOPGSeason"));
    // Books are added for the schools that had none; the nation's keeps its records.
    std::vector<std::string> books;
    // The types are gathered in name order. The result is the national book plus one book per Team
    // row; the ScrubTeam school gets none.
    for (Recordset rs = db().Query("SELECT Type FROM Records ORDER BY Type"); !rs.Eof();
         rs.MoveNext())
        books.push_back(rs["Type"].AsText());
    EXPECT_EQ(books, (std::vector<std::string>{"National", "O'Connell Tech", "Ridgeway"}));

    // The two tables that were recreated are empty.
    for (const char* table : {"TrainPlayer", "CoachHistory"})
        EXPECT_EQ(db().Scalar("SELECT count(*) FROM " + std::string(table)).AsInt(), 0) << table;
    // Each index is looked up by its stored name. Each must cover exactly the listed column.
    EXPECT_EQ(db().IndexColumns(StoredIndexName("TrainPlayer", "PlayerIndex")),
              std::vector<std::string>{"PlayerId"});
    EXPECT_EQ(db().IndexColumns(StoredIndexName("CoachHistory", "HistoryIndex")),
              std::vector<std::string>{"Season"});
    EXPECT_EQ(db().IndexColumns(StoredIndexName("Team", "Conference")),
              std::vector<std::string>{"Conference"});

    // One progress caption is shown. The message bar ends at 2000 and is hidden when the upgrade
    // is done.
    EXPECT_EQ(t.ui.captions, std::vector<std::string>{"Updating Save Game"});
    EXPECT_EQ(t.ui.Progress(ProgressWindow::Message).value, 2000);
    EXPECT_FALSE(t.ui.Progress(ProgressWindow::Message).visible);
}

TEST_F(UpgradeTest, SecondRunOnlyRepeatsTheLeagueFixes) {
    MakeOldLayout(db());
    UpgradeSaveGame(*t.game);
    // A snapshot of the whole database after the first upgrade is the baseline. The second run may
    // only repeat the league corrections, which change nothing the second time.
    const std::string once = save_test::Snapshot(db());
    UpgradeSaveGame(*t.game);
    EXPECT_EQ(save_test::Snapshot(db()), once);
    // The layout is already current on the second run, so no second "Updating Save Game" caption
    // appears.
    EXPECT_EQ(t.ui.captions.size(), 1u);
}

TEST_F(UpgradeTest, CurrentLayoutGetsOnlyTheLeagueFixes) {
    // This league setup row holds "12A" before the run; the league corrections turn it into "12C".
    db().Execute("UPDATE LeagueSetup SET SchedType = ? WHERE Id = ?", {"12A", 4});
    db().Execute("DELETE FROM TeamSetup");
    // Each school is inserted with its conference and area, together with the division expected
    // after the run.
    struct School {
        const char* name;
        const char* conference;
        const char* area;
        const char* division;  // after the fixes
    };
    // Big 12 schools in NEMO, KS, CO and IA are expected in North, and those in OK and TX in
    // South. The Big 12 school in LA expects None, as does the SEC school in OK, so both
    // conference and area decide the division.
    const std::vector<School> schools = {
        {"Nebraska Plains", "Big 12", "NEMO", "North"}, {"Kansas Flats", "Big 12", "KS", "North"},
        {"Colorado Peaks", "Big 12", "CO", "North"},    {"Iowa Fields", "Big 12", "IA", "North"},
        {"Oklahoma Red", "Big 12", "OK", "South"},      {"Texas Plains", "Big 12", "TX", "South"},
        {"Bayou State", "Big 12", "LA", "None"},        {"Sooner Elsewhere", "SEC", "OK", "None"},
    };
    for (const auto& s : schools)
        db().Execute("INSERT INTO TeamSetup (SchoolName, Conference, Area) VALUES (?, ?, ?)",
                     {s.name, s.conference, s.area});
    // This Team row shares a name and area with a TeamSetup school. It still ends with Division
    // "None", because the corrections touch the setup templates and not the career's own schools.
    db().Execute("INSERT INTO Team (SchoolName, Conference, Area) VALUES (?, ?, ?)",
                 {"Oklahoma Red", "Big 12", "OK"});

    UpgradeSaveGame(*t.game);

    EXPECT_EQ(db().Scalar("SELECT SchedType FROM LeagueSetup WHERE Id = 4").AsText(), "12C");
    for (const auto& s : schools)
        EXPECT_EQ(
            db().Scalar("SELECT Division FROM TeamSetup WHERE SchoolName = ?", {s.name}).AsText(),
            s.division)
            << s.name;
    EXPECT_EQ(db().Scalar("SELECT Division FROM Team").AsText(), "None")
        << "a career's own schools keep their divisions";
    EXPECT_EQ(CompareWithSchema(db()), std::vector<std::string>{});
    // A current-layout file runs only the corrections, so no progress window appears.
    EXPECT_TRUE(t.ui.captions.empty()) << "no progress window for a current file";
}

TEST_F(UpgradeTest, UnexpectedLayoutIsRefusedAndLeftAsItWas) {
    MakeOldLayout(db());
    // Adding ShootingGrade back to the older layout gives a database that matches neither layout.
    db().AddColumn("Player", "ShootingGrade", "TEXT");  // neither layout
    const std::string before = save_test::Snapshot(db());
    // The upgrade throws DbError. The snapshot comparison then shows that nothing was changed:
    // TrainPlayer is not created and the older layout is still recognised.
    EXPECT_THROW(UpgradeSaveGame(*t.game), DbError);
    EXPECT_TRUE(IsOldLayout(db()));
    EXPECT_FALSE(db().HasTable("TrainPlayer"));
    EXPECT_EQ(save_test::Snapshot(db()), before);
}

// The progress window fails while the players are regraded, as a failing disk would fail
// the regrade's writes.
class RegradeFailingUi : public ScriptedUi {
public:
    bool failing = true;
    // While failing is set, each update of the message progress bar throws; other windows pass
    // through to ScriptedUi.
    void SetProgressValue(ProgressWindow window, int value) override {
        if (failing && window == ProgressWindow::Message)
            throw std::runtime_error("the regrade failed");
        ScriptedUi::SetProgressValue(window, value);
    }
};

// The regrade is part of the upgrade: when it fails the older layout stays, so the
// upgrade runs again, and the players get their shooting letter then.
TEST_F(UpgradeTest, AFailedRegradeLeavesTheOlderLayoutToUpgradeAgain) {
    MakeOldLayout(db());
    db().Execute(
        "INSERT INTO Scout (Name, Potential, Scoring, Defending, Handling, Rebounding, Team) "
        "VALUES ('Hal Wren', 90, 90, 90, 90, 90, 'Ridgeway')");
    // The shared career is closed, and a new Game is opened on the same folder with the failing
    // UI. The random generator is pinned to a fixed seed for the regrade.
    t.Close();
    RegradeFailingUi ui;
    Game game(t.folder.path(), ui);
    game.Rng.Pin(7);
    OpenSaveGame(game, 0);
    game.UserSchool = "Ridgeway";
    const std::string before = save_test::Snapshot(game.Db());

    // The runtime_error escapes the upgrade. The unchanged snapshot shows that the layout changes
    // made before the regrade are not kept either.
    EXPECT_THROW(UpgradeSaveGame(game), std::runtime_error);
    EXPECT_TRUE(IsOldLayout(game.Db()));
    EXPECT_FALSE(game.Db().HasTable("TrainPlayer"));
    EXPECT_EQ(save_test::Snapshot(game.Db()), before);

    // With the UI no longer failing, the same game upgrades fully, and player 7 now has a shooting
    // letter.
    ui.failing = false;
    UpgradeSaveGame(game);
    EXPECT_FALSE(IsOldLayout(game.Db()));
    EXPECT_EQ(CompareWithSchema(game.Db()), std::vector<std::string>{});
    EXPECT_FALSE(game.Db().Scalar("SELECT ShootingGrade FROM Player WHERE Id = 7").IsNull());
}

TEST_F(UpgradeTest, OlderSavePassesTheCheckAndIsUpgradedAfterLoading) {
    MakeOldLayout(db());
    t.Close();
    const fs::path save = t.folder.path() / "old.ZQV";
    // The bytes are kept so that the test can later show that loading leaves the save file itself
    // untouched.
    const std::string bytes = save_test::IndependentCipher(
        t.game->Settings.SaveFileKey, save_test::ReadFile(t.game->WorkingDatabase()));
    save_test::WriteFile(save, bytes);

    TestGame loader;
    ASSERT_EQ(CheckSaveGameFile(*loader.game, save), 1);
    ASSERT_TRUE(LoadGameFile(*loader.game, save));
    EXPECT_EQ(save_test::ReadFile(save), bytes);
    // Loading only copies the save into place; the layout stays old until UpgradeSaveGame runs.
    EXPECT_TRUE(IsOldLayout(loader.db())) << "the load itself changes nothing";
    // The user school is set before the upgrade, as the fixture constructor does for the other
    // tests.
    loader.game->UserSchool = "Ridgeway";
    UpgradeSaveGame(*loader.game);
    EXPECT_EQ(CompareWithSchema(loader.db()), std::vector<std::string>{});
    EXPECT_EQ(loader.db().Scalar("SELECT Wins FROM HeadCoach WHERE Team = ?", {"Ridgeway"}).AsInt(),
              50);
}

// A career saved while the award winners' averages were text: the check accepts it, and
// after loading the averages are numbers with their values.
TEST_F(UpgradeTest, TextAwardAveragesOfAnEarlierSaveBecomeNumbers) {
    db().Execute("DROP TABLE AwardWinners");
    // AwardWinners is rebuilt with the six averages as TEXT. The current layout's columns are
    // otherwise kept, so HasTextAwardAverages is the check that sees the difference.
    db().Execute(
        "CREATE TABLE AwardWinners (id INTEGER PRIMARY KEY, Type TEXT COLLATE NOCASE, PlayerId "
        "INTEGER, WeekNo INTEGER, PPG TEXT, APG TEXT, RPG TEXT, SPG TEXT, TOPG TEXT, BPG TEXT)");
    db().Execute(
        "INSERT INTO AwardWinners (Type, PlayerId, WeekNo, PPG, APG, RPG, SPG, TOPG, BPG) "
        "VALUES ('week', 7, 3, '12.5', '4', '7.25', '1.1', '2', '0.5')");
    EXPECT_TRUE(HasTextAwardAverages(db()));
    const fs::path save = SaveAs("averages.ZQV");

    TestGame loader;
    ASSERT_NO_FATAL_FAILURE(LoadUpgraded(loader, save));
    EXPECT_FALSE(HasTextAwardAverages(loader.db()));
    EXPECT_EQ(CompareWithSchema(loader.db()), std::vector<std::string>{});
    // typeof(PPG) reports the stored type. "real" shows that the value was converted, not only
    // compared as a number.
    Recordset row = loader.db().Query("SELECT *, typeof(PPG) AS kind FROM AwardWinners");
    ASSERT_FALSE(row.Eof());
    EXPECT_EQ(row["kind"].AsText(), "real");
    EXPECT_DOUBLE_EQ(row["PPG"].AsDouble(), 12.5);
    EXPECT_DOUBLE_EQ(row["RPG"].AsDouble(), 7.25);
    EXPECT_EQ(row["WeekNo"].AsInt(), 3);
    EXPECT_EQ(row["PlayerId"].AsInt(), 7);
}

// A career saved before the coach's job-change mark existed: the check accepts it, and
// after loading the coach keeps his row with the mark cleared.
TEST_F(UpgradeTest, ASaveWithoutTheJobChangeMarkGetsIt) {
    db().Execute("INSERT INTO HeadCoach (Name, Team, Wins, Strikes) VALUES (?, ?, ?, ?)",
                 {"Pat O'Brien", "Ridgeway", 50, 2});
    // Dropping JobChanged after the insert leaves a coach row with values in the other columns, so
    // the test can show that those values survive the upgrade.
    db().DropColumn("HeadCoach", "JobChanged");
    EXPECT_TRUE(NeedsLayoutUpgrade(db()));
    const fs::path save = SaveAs("before.ZQV");

    TestGame loader;
    ASSERT_NO_FATAL_FAILURE(LoadUpgraded(loader, save));
    EXPECT_FALSE(NeedsLayoutUpgrade(loader.db()));
    EXPECT_EQ(CompareWithSchema(loader.db()), std::vector<std::string>{});
    Recordset coach = loader.db().Query("SELECT * FROM HeadCoach WHERE Team = ?", {"Ridgeway"});
    ASSERT_FALSE(coach.Eof());
    EXPECT_EQ(coach["Wins"].AsInt(), 50);
    EXPECT_EQ(coach["Strikes"].AsInt(), 2);
    // The restored mark holds 0 in the existing row, not NULL.
    EXPECT_EQ(coach["JobChanged"].AsInt(), 0);
    EXPECT_FALSE(coach["JobChanged"].IsNull());
}

}  // namespace

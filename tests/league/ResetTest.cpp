/*
 * Tests ResetDatabase and the Config helpers. FillGameTables puts one row into each table that
 * SchemaTables marks as not a template. The reset tests then check that every such table is
 * emptied, that template tables and the player's options stay, and that a failure part-way leaves
 * every row and every Config value in place. The Config tests check that LoadConfig and
 * SaveConfigIds move the counters between the row and Game's fields. They also check that player
 * ids, handed out by TakeNextPlayerId or by a PlayerIdBook, skip ids in use and restart at 1 after
 * the top.
 */
#include <gtest/gtest.h>

#include <optional>

#include "league/Config.h"
#include "league/ResetDatabase.h"
#include "league/Schema.h"
#include "platform/db/Recordset.h"
#include "support/TestGame.h"

namespace {
// Puts one row into every table that is not a template table.
void FillGameTables(Database& db) {
    for (const auto& table : SchemaTables()) {
        if (table.isTemplate) continue;
        // Only the first column is set, with a value of its type: "Some School" for text and 5
        // otherwise. The other columns keep their defaults.
        const std::string& key = table.columns[0].name;
        db.Execute("INSERT INTO " + Database::QuoteIdentifier(table.name) + " (" +
                       Database::QuoteIdentifier(key) + ") VALUES (?)",
                   {table.columns[0].type == ColType::Text ? Value("Some School") : Value(5)});
        // Seeds and game numbers are set to non-zero values, so no row rests on a zero.
        // KeepsRowsOutsideItsConditions shows that rows with Season or PlayerId 0 survive a reset,
        // and every row here must be removed.
        if (table.name == "ConfTourney" || table.name == "NCTTourney" ||
            table.name == "PreSeasonTourney")
            db.Execute("UPDATE " + table.name + " SET Seed = 3");
        if (table.name.ends_with("Schedule"))
            db.Execute("UPDATE " + table.name + " SET GameNo = 4");
    }
}
}  // namespace

TEST(Reset, EmptiesEveryGameTableAndRestartsTheCareer) {
    TestGame t;
    auto& db = t.db();
    // Every later read of the Config row relies on the template holding it under IdConfig 0.
    ASSERT_FALSE(db.Query("SELECT * FROM Config WHERE IdConfig = 0").Eof())
        << "the template holds the Config row";
    FillGameTables(db);
    // Sets non-zero counters in Cities, which the reset must bring back to 0; the check reads the
    // largest sum of the three.
    db.Execute("UPDATE Cities SET Second = 2, Regional = 1, Final = 1");
    db.Execute(
        "UPDATE Config SET NextId = 900, NumRecruits = 77, CurrWeek = 12, CurrDay = 'Saturday', "
        "CurrYear = 2007, Stage = 'Season', MaxGameNo = 4000, NumPlayers = 1, SimSpeed = 7, "
        "PlayByPlay = 0, Autosave = 0");
    // Counted before the reset, to show that the template table LeagueSetup keeps all its rows.
    const auto templateRows = db.Scalar("SELECT count(*) FROM LeagueSetup").AsInt();

    ResetDatabase(db);

    for (const auto& table : SchemaTables()) {
        if (table.isTemplate) continue;
        EXPECT_EQ(
            db.Scalar("SELECT count(*) FROM " + Database::QuoteIdentifier(table.name)).AsInt(), 0)
            << table.name;
    }
    EXPECT_EQ(db.Scalar("SELECT count(*) FROM LeagueSetup").AsInt(), templateRows);
    EXPECT_EQ(db.Scalar("SELECT max(Second + Regional + Final) FROM Cities").AsInt(), 0);
    // The career values restart: ids from 1, no recruits, week 1 Thursday of 2001 at Post
    // Training, no games and NumPlayers 0.
    Recordset c = db.Query("SELECT * FROM Config WHERE IdConfig = 0");
    EXPECT_EQ(c["NextId"].AsInt(), 1);
    EXPECT_EQ(c["NumRecruits"].AsInt(), 0);
    EXPECT_EQ(c["CurrWeek"].AsInt(), 1);
    EXPECT_EQ(c["CurrDay"].AsText(), "Thursday");
    EXPECT_EQ(c["CurrYear"].AsInt(), 2001);
    EXPECT_EQ(c["Stage"].AsText(), "Post Training");
    EXPECT_EQ(c["MaxGameNo"].AsInt(), 0);
    EXPECT_EQ(c["NumPlayers"].AsInt(), 0);
    // The player's options survive.
    EXPECT_EQ(c["SimSpeed"].AsInt(), 7);
    EXPECT_EQ(c["PlayByPlay"].AsInt(), 0);
    EXPECT_EQ(c["Autosave"].AsInt(), 0);
}

TEST(Reset, KeepsRowsOutsideItsConditions) {
    TestGame t;
    auto& db = t.db();
    db.Execute("INSERT INTO CoachHistory (Season) VALUES (0)");
    db.Execute("INSERT INTO TrainPlayer (PlayerId) VALUES (0)");
    ResetDatabase(db);
    // The second call runs on tables the first one emptied and must not throw.
    ResetDatabase(db);  // a reset of an empty database succeeds
    // Season 0 and PlayerId 0 fall outside the reset's conditions, so both rows survive two
    // resets.
    EXPECT_EQ(db.Scalar("SELECT count(*) FROM CoachHistory").AsInt(), 1);
    EXPECT_EQ(db.Scalar("SELECT count(*) FROM TrainPlayer").AsInt(), 1);
}

TEST(Reset, AFailureHalfWayLeavesTheCareerWhole) {
    TestGame t;
    auto& db = t.db();
    FillGameTables(db);
    db.Execute("UPDATE Config SET CurrWeek = 12, Stage = 'Season', NextId = 900");
    // The staff are emptied late in the reset, after the players, the leagues and the
    // schedules: a failure there must not leave those gone.
    db.Execute(
        "CREATE TEMP TRIGGER StopReset BEFORE DELETE ON Coach "
        "BEGIN SELECT RAISE(ABORT, 'disk trouble'); END");
    EXPECT_ANY_THROW(ResetDatabase(db));
    // One row is left in every game table, players and schedules included, which shows the reset
    // undoes its earlier deletes as a whole.
    for (const auto& table : SchemaTables()) {
        if (table.isTemplate) continue;
        EXPECT_EQ(
            db.Scalar("SELECT count(*) FROM " + Database::QuoteIdentifier(table.name)).AsInt(), 1)
            << table.name;
    }
    Recordset c = db.Query("SELECT * FROM Config WHERE IdConfig = 0");
    EXPECT_EQ(c["CurrWeek"].AsInt(), 12);
    EXPECT_EQ(c["Stage"].AsText(), "Season");
    EXPECT_EQ(c["NextId"].AsInt(), 900);
}

TEST(Config, CountersMoveBetweenRowAndMirrors) {
    TestGame t;
    auto& g = *t.game;
    struct Case {
        int stored;
        int loaded;
    } cases[] = {{20000, 20000}, {20001, 1}, {0, 0}};
    for (const auto& c : cases) {
        t.db().Execute("UPDATE Config SET NumRecruits = ?, NextId = 321, Stage = 'Season'",
                       {c.stored});
        // Set to a value no row holds, so the check below shows that LoadConfig leaves the year
        // alone.
        g.CurrentYear = 1999;
        LoadConfig(g);
        EXPECT_EQ(g.RecruitCounter, c.loaded);
        EXPECT_EQ(g.NextPlayerId, 321);
        EXPECT_EQ(g.CurrentStage, "Season");
        EXPECT_EQ(g.CurrentYear, 1999) << "the year is left to the refresh";
    }
    g.NextPlayerId = 4321;
    g.RecruitCounter = 17;
    // SaveConfigIds writes both counters back. Clearing NextPlayerId before the reload shows that
    // the value comes from the row.
    SaveConfigIds(g);
    g.NextPlayerId = 0;
    LoadConfig(g);
    EXPECT_EQ(g.NextPlayerId, 4321);
    EXPECT_EQ(g.RecruitCounter, 17);
}

TEST(Config, WrappedPlayerIdsSkipIdsStillInUse) {
    // A look-up per id and the book read once for a run hand out the same ids, each
    // taken id stored as a new player is.
    for (const bool book : {false, true}) {
        SCOPED_TRACE(book ? "book" : "look-up");
        TestGame t;
        auto& g = *t.game;
        auto& db = t.db();
        // Ids 1, 2, 3, 4, 6 and 9 are held across six tables, and 32767 is the top id; in
        // PlayerYearStats the id is stored as text.
        db.Execute("INSERT INTO Player (Id, Name) VALUES (1, 'Old Player')");
        db.Execute("INSERT INTO ScrubPlayer (Id, Name) VALUES (2, 'Old Scrub')");
        db.Execute("INSERT INTO CareerPlayerStats (Id) VALUES (3)");
        db.Execute("INSERT INTO PlayerYearStats (PlayerId, Year) VALUES ('4', 2001)");
        db.Execute("INSERT INTO Recruit (Id) VALUES (6)");
        // Only an id's own spelling holds it: '08' leaves 8 free.
        db.Execute("INSERT INTO PlayerYearStats (PlayerId, Year) VALUES ('08', 2001)");
        db.Execute("INSERT INTO PlayerStats (Id) VALUES (9)");
        db.Execute("INSERT INTO Player (Id, Name) VALUES (32767, 'Last Id')");
        // The book is built only after the rows exist, since it reads the ids once when it is
        // made.
        std::optional<PlayerIdBook> ids;
        if (book) ids.emplace(db);
        // Each id taken is stored in Player at once, so both modes must skip the ids they handed
        // out earlier.
        const auto take = [&] {
            const int id = book ? ids->Take(g) : TakeNextPlayerId(g);
            db.Execute("INSERT INTO Player (Id) VALUES (?)", {id});
            return id;
        };
        g.NextPlayerId = 1;
        // Starting from 1: ids 1 to 4 are held, giving 5; 6 is held, giving 7; 8 is free; 9 is
        // held, giving 10. The counter then stands at 11, one past the last id given.
        EXPECT_EQ(take(), 5);
        EXPECT_EQ(take(), 7);
        EXPECT_EQ(take(), 8);
        EXPECT_EQ(take(), 10);
        EXPECT_EQ(g.NextPlayerId, 11);
        // Past the last id the walk starts again at 1 and skips every id in use.
        g.NextPlayerId = 32766;
        EXPECT_EQ(take(), 32766);
        EXPECT_EQ(take(), 11);
        EXPECT_EQ(g.NextPlayerId, 12);
    }
}

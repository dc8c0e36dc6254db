#include <gtest/gtest.h>

#include <sqlite3.h>

#include <fstream>
#include <functional>

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "support/FileSizeLimit.h"
#include "support/TestGame.h"

namespace {

constexpr const char* kPassword = "secret-pass";

class DatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        file = folder.path() / "test.dat";
        db = Database::Create(file, kPassword);
        db->Execute(
            "CREATE TABLE Coach (Id INTEGER PRIMARY KEY, Name TEXT COLLATE NOCASE, "
            "Team TEXT COLLATE NOCASE, Salary INTEGER DEFAULT 0, Rating REAL DEFAULT 0) STRICT");
        db->Execute("CREATE INDEX Coach_ByTeam ON Coach (Team, Name)");
        for (auto [id, name, team] :
             {std::tuple{1, "Al O'Neil", "Looking at Ridgeway"},
              std::tuple{2, "Bo Marks", "Ridgeway"}, std::tuple{3, "Cy 100% _*", "Looking At FA"}})
            db->Execute("INSERT INTO Coach (Id, Name, Team) VALUES (?, ?, ?)", {id, name, team});
    }

    TempFolder folder;
    std::filesystem::path file;
    std::unique_ptr<Database> db;
};

}  // namespace

TEST_F(DatabaseTest, TextComparesWithoutRegardToCase) {
    EXPECT_EQ(db->Scalar("SELECT Id FROM Coach WHERE Team = ?", {"Looking At Ridgeway"}).AsInt(),
              1);
    EXPECT_EQ(db->Scalar("SELECT count(*) FROM Coach WHERE Team LIKE ?", {"looking%"}).AsInt(), 2);
}

TEST_F(DatabaseTest, ValuesWithQuotesAndWildcardsAreData) {
    // Names with quotes, % and _ travel as bound values, never as SQL.
    EXPECT_EQ(db->Scalar("SELECT Id FROM Coach WHERE Name = ?", {"Al O'Neil"}).AsInt(), 1);
    EXPECT_EQ(db->Scalar("SELECT Id FROM Coach WHERE Name = ?", {"Cy 100% _*"}).AsInt(), 3);
    EXPECT_EQ(db->Execute("DELETE FROM Coach WHERE Name = ?", {"x' OR '1'='1"}), 0);
    EXPECT_THROW(Database::QuoteIdentifier("Coach; DROP TABLE Coach"), DbError);
}

TEST_F(DatabaseTest, RefusesForeignAndGarbageFiles) {
    db.reset();
    EXPECT_THROW(
        {
            try {
                Database::Open(file, "wrong");
            } catch (const DbError& e) {
                EXPECT_EQ(e.kind(), DbErrorKind::WrongPassword);
                throw;
            }
        },
        DbError);
    EXPECT_NO_THROW(Database::Open(file, kPassword));

    // A plain SQLite file that is not one of ours.
    const auto foreign = folder.path() / "foreign.db";
    sqlite3* raw = nullptr;
    sqlite3_open(foreign.c_str(), &raw);
    sqlite3_exec(raw, "CREATE TABLE Config (IdConfig INTEGER)", nullptr, nullptr, nullptr);
    sqlite3_close(raw);
    try {
        Database::Open(foreign, kPassword);
        FAIL() << "a foreign database opened";
    } catch (const DbError& e) {
        EXPECT_EQ(e.kind(), DbErrorKind::WrongPassword);
    }

    const auto garbage = folder.path() / "garbage.dat";
    std::ofstream(garbage) << std::string(5000, 'x');
    try {
        Database::Open(garbage, kPassword);
        FAIL() << "a garbage file opened";
    } catch (const DbError& e) {
        EXPECT_EQ(e.kind(), DbErrorKind::NotADatabase);
    }
    EXPECT_THROW(Database::Open(folder.path() / "missing.dat", kPassword), DbError);
}

TEST_F(DatabaseTest, OpenIsExclusive) {
    try {
        Database::Open(file, kPassword);
        FAIL() << "a second open succeeded";
    } catch (const DbError& e) {
        EXPECT_EQ(e.kind(), DbErrorKind::Locked);
    }
}

TEST_F(DatabaseTest, TransactionRollsBackUnlessCommitted) {
    try {
        Transaction tx(*db);
        db->Execute("UPDATE Coach SET Salary = 5");
        db->Execute("INSERT INTO Coach (Id, Name) VALUES (1, 'duplicate')");  // fails
        tx.Commit();
    } catch (const DbError&) {
    }
    EXPECT_EQ(db->Scalar("SELECT sum(Salary) FROM Coach").AsInt(), 0);
    {
        Transaction outer(*db);
        db->Execute("UPDATE Coach SET Salary = 1");
        {
            Transaction inner(*db);
            db->Execute("UPDATE Coach SET Salary = 9");
        }  // inner rolled back
        outer.Commit();
    }
    EXPECT_EQ(db->Scalar("SELECT sum(Salary) FROM Coach").AsInt(), 3);
}

// A transaction a failed commit left open is counted by no unit: the next unit ends it
// and refuses to start inside it, and the one after it reaches the file.
TEST_F(DatabaseTest, AUnitRefusesToStartInsideAStrayTransaction) {
    db->Execute("BEGIN");
    db->Execute("UPDATE Coach SET Salary = 7");
    EXPECT_THROW(Transaction{*db}, DbError);
    EXPECT_FALSE(db->InTransaction());
    {
        Transaction tx(*db);
        db->Execute("UPDATE Coach SET Salary = 2 WHERE Id = 1");
        tx.Commit();
    }
    db.reset();
    db = Database::Open(file, kPassword);
    EXPECT_EQ(db->Scalar("SELECT sum(Salary) FROM Coach").AsInt(), 2);
}

// When the engine has ended the transaction of the units around it (a failed write), a
// unit is refused: a savepoint would start a transaction of its own and commit alone.
TEST_F(DatabaseTest, AUnitInsideOneTheEngineEndedIsRefused) {
    Transaction outer(*db);
    db->Execute("UPDATE Coach SET Salary = 4");
    db->Execute("ROLLBACK");
    EXPECT_THROW(
        {
            Transaction inner(*db);
            db->Execute("UPDATE Coach SET Salary = 5");
            inner.Commit();
        },
        DbError);
    EXPECT_THROW(outer.Commit(), DbError);
    EXPECT_EQ(db->Scalar("SELECT sum(Salary) FROM Coach").AsInt(), 0);
}

// A write the disk has no room for is told as such, whether the engine calls it full or
// the system refused to let the file grow: the game can then say so in its own words.
TEST_F(DatabaseTest, AWriteWithNoRoomIsADiskFullError) {
    try {
        FileSizeLimit full(1);
        db->Execute(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5000) "
            "INSERT INTO Coach (Name) SELECT hex(randomblob(200)) FROM n");
        ADD_FAILURE() << "wrote past the limit";
    } catch (const DbError& e) {
        EXPECT_EQ(e.kind(), DbErrorKind::DiskFull) << e.what();
    }
}

namespace {

// The platform's own file system, counting what SQLite does through it: the scratch
// files it opens beside the database (for a nested transaction's undo, temporary tables
// and sorts), the rollback journals it opens, and their syncs.
struct FileCounts {
    FileCounts() {
        real = sqlite3_vfs_find(nullptr);
        counting = *real;
        counting.zName = "file-counts";
        counting.xOpen = &Open;
        sqlite3_vfs_register(&counting, 1);
        self = this;
    }
    ~FileCounts() {
        sqlite3_vfs_register(real, 1);
        sqlite3_vfs_unregister(&counting);
        self = nullptr;
    }
    static int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* out) {
        constexpr int kScratch = SQLITE_OPEN_SUBJOURNAL | SQLITE_OPEN_TEMP_JOURNAL |
                                 SQLITE_OPEN_TEMP_DB | SQLITE_OPEN_TRANSIENT_DB;
        if (flags & kScratch) ++self->scratch;
        if (flags & SQLITE_OPEN_MAIN_JOURNAL) ++self->journals;
        const int rc = self->real->xOpen(self->real, name, file, flags, out);
        if (rc == SQLITE_OK && file->pMethods && (flags & SQLITE_OPEN_MAIN_JOURNAL)) {
            // Every journal shares one table of methods.
            self->realSync = file->pMethods->xSync;
            self->methods = *file->pMethods;
            self->methods.xSync = &Sync;
            file->pMethods = &self->methods;
        }
        return rc;
    }
    static int Sync(sqlite3_file* file, int flags) {
        ++self->journalSyncs;
        return self->realSync(file, flags);
    }
    static inline FileCounts* self = nullptr;
    sqlite3_vfs* real = nullptr;
    sqlite3_vfs counting{};
    sqlite3_io_methods methods{};
    int (*realSync)(sqlite3_file*, int) = nullptr;
    int scratch = 0;
    int journals = 0;
    int journalSyncs = 0;
};

}  // namespace

// A long job writes thousands of rows in transactions nested inside its own: what
// undoes an inner one is kept in memory, never in a scratch file written page by page.
TEST_F(DatabaseTest, NestedTransactionsKeepTheirUndoInMemory) {
    FileCounts files;
    db.reset();
    db = Database::Open(file, kPassword);
    db->Execute("CREATE TABLE Big (Id INTEGER PRIMARY KEY, Note TEXT)");
    for (int id = 1; id <= 2000; ++id)
        db->Execute("INSERT INTO Big (Id, Note) VALUES (?, ?)", {id, std::string(200, 'a')});
    {
        Transaction outer(*db);
        {
            Transaction inner(*db);
            db->Execute("UPDATE Big SET Note = ?", {std::string(200, 'b')});
        }  // undone
        outer.Commit();
    }
    EXPECT_EQ(
        db->Scalar("SELECT count(*) FROM Big WHERE Note = ?", {std::string(200, 'a')}).AsInt(),
        2000);
    EXPECT_EQ(files.scratch, 0);
    db.reset();  // closed while the counting file system is still there
}

// A statement bound straight from the caller's data takes its values in order, and
// runs only with every one of them: a missing or extra value is refused, not left null.
TEST_F(DatabaseTest, BoundStatementsTakeEveryValueInOrder) {
    const std::string name = "Di O'Hara 100%";
    const char* sql = "INSERT INTO Coach (Id, Name, Rating) VALUES (?, ?, ?)";
    EXPECT_EQ(db->ExecuteBound(sql,
                               [&](ParamBinder& b) {
                                   b.Int(4);
                                   b.Text(name);
                                   b.Double(2.5);
                               }),
              1);
    EXPECT_EQ(db->Scalar("SELECT Name FROM Coach WHERE Id = 4 AND Rating = 2.5").AsText(), name);
    EXPECT_THROW(db->ExecuteBound(sql,
                                  [](ParamBinder& b) {
                                      b.Int(5);
                                      b.Text("Short");
                                  }),
                 DbError);
    EXPECT_THROW(db->ExecuteBound(sql,
                                  [](ParamBinder& b) {
                                      b.Int(6);
                                      b.Text("Long");
                                      b.Double(1);
                                      b.Int(7);
                                  }),
                 DbError);
    EXPECT_EQ(db->Scalar("SELECT count(*) FROM Coach WHERE Id > 4").AsInt(), 0);
}

TEST_F(DatabaseTest, StrictTablesRefuseAFractionInAWholeNumberColumn) {
    EXPECT_THROW(db->Execute("UPDATE Coach SET Salary = 2.5"), DbError);
    db->Execute("UPDATE Coach SET Salary = cint(2.5 + ?) WHERE Id = 1", {1.0});
    EXPECT_EQ(db->Scalar("SELECT Salary FROM Coach WHERE Id = 1").AsInt(), 4);  // 3.5 -> 4
}

TEST_F(DatabaseTest, RecordsetMovesEditsAddsAndDeletes) {
    Recordset rs = db->OpenTable("Coach", "ORDER BY Id");
    ASSERT_EQ(rs.RecordCount(), 3);
    EXPECT_EQ(rs["name"].AsText(), "Al O'Neil");
    rs.Edit();
    rs.Set("Salary", 2.5);  // a real into a whole-number column: half to even
    rs.Set("Rating", 2.5);
    rs.Update();
    rs.MoveNext();
    rs.Delete();
    rs.MoveNext();
    EXPECT_EQ(rs["Id"].AsInt(), 3) << "after a delete, MoveNext reaches the next row";
    rs.AddNew();
    rs.Set("Id", 10);
    rs.Set("Name", "New");
    rs.Update();
    EXPECT_EQ(rs.RecordCount(), 3);
    rs.MoveLast();
    EXPECT_EQ(rs["Salary"].AsInt(), 0) << "defaults show on an added row";
    rs.MoveNext();
    EXPECT_TRUE(rs.Eof());

    EXPECT_EQ(db->Scalar("SELECT Salary FROM Coach WHERE Id = 1").AsInt(), 2);
    EXPECT_EQ(db->Scalar("SELECT Rating FROM Coach WHERE Id = 1").AsDouble(), 2.5);
    EXPECT_TRUE(db->Scalar("SELECT 1 FROM Coach WHERE Id = 2").IsNull());
    EXPECT_EQ(db->Scalar("SELECT Name FROM Coach WHERE Id = 10").AsText(), "New");
}

TEST_F(DatabaseTest, SeekFindsByNamedIndexWithoutRegardToCase) {
    Recordset rs = db->OpenTable("Coach");
    EXPECT_TRUE(rs.Seek("Coach_ByTeam", {"ridgeway"}));
    EXPECT_EQ(rs["Id"].AsInt(), 2);
    EXPECT_TRUE(rs.Seek("Coach_ByTeam", {"LOOKING AT FA", "cy 100% _*"}));
    EXPECT_EQ(rs["Id"].AsInt(), 3);
    EXPECT_FALSE(rs.Seek("Coach_ByTeam", {"Nowhere"}));
    EXPECT_TRUE(rs.NoMatch());
    EXPECT_TRUE(rs.Eof());
}

TEST_F(DatabaseTest, JoinFieldsResolveToTheFirstMatchingColumn) {
    Recordset rs = db->Query(
        "SELECT a.Name, b.Name, a.Id FROM Coach a JOIN Coach b ON b.Id = a.Id + 1 ORDER BY a.Id");
    ASSERT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(rs["Name"].AsText(), "Al O'Neil");
    EXPECT_EQ(rs[1].AsText(), "Bo Marks");
    EXPECT_THROW(rs["Missing"], DbError);
}

TEST_F(DatabaseTest, ValuesReadForgivingly) {
    EXPECT_EQ(Value().AsInt(), 0);
    EXPECT_EQ(Value().AsText(), "");
    EXPECT_EQ(Value(2.5).AsInt(), 2);
    EXPECT_EQ(Value(" 12 ").AsInt(), 12);
    EXPECT_EQ(Value("12.5").AsDouble(), 12.5);
    EXPECT_EQ(Value(0.1).AsText(), "0.1");
    EXPECT_TRUE(Value("ABC").SameAs(Value("abc")));
}

// The typed readers of a row answer as the readers of its Value, whatever the field
// holds: whole numbers, reals rounded half to even, numbers written as text, nulls.
TEST_F(DatabaseTest, TypedRowReadersAnswerAsValuesDo) {
    const Value cases[] = {Value(7),        Value(-3),  Value(2.5),  Value(3.5),
                           Value(-2.5),     Value(0.1), Value(1e12), Value(" 12.5 "),
                           Value("Sprain"), Value(""),  Value(),     Value("7e1")};
    for (const Value& v : cases) {
        db->ForEach("SELECT ?", {v}, [&](const RowView& r) {
            const Value field = r[0];
            EXPECT_EQ(r.Int(0), field.AsInt()) << field.AsText();
            EXPECT_EQ(r.Double(0), field.AsDouble()) << field.AsText();
            EXPECT_EQ(r.Text(0), field.AsText()) << field.AsText();
        });
    }
}

// A reader keeping copies of a table's rows learns which rows changed, and is told to
// start afresh whenever the engine changes rows without naming them. Two readers of the
// same table each learn of every change, whichever looks first.
TEST_F(DatabaseTest, WatchedRowsReportEveryChange) {
    db->Execute("CREATE TABLE Other (Id INTEGER PRIMARY KEY, N INTEGER)");
    const RowWatch readers[] = {db->WatchRows("Coach"), db->WatchRows("coach")};
    for (const RowWatch& reader : readers)
        EXPECT_TRUE(db->TakeRowChanges(reader).All) << "nothing was known before";
    struct Case {
        const char* what;
        std::function<void()> change;
        bool all;
        std::vector<std::int64_t> rows;
    };
    const Case cases[] = {
        {"nothing", [] {}, false, {}},
        {"update",
         [&] { db->Execute("UPDATE Coach SET Salary = 1 WHERE Id = ?", {2}); },
         false,
         {2}},
        {"insert and delete",
         [&] {
             db->Execute("INSERT INTO Coach (Id, Name) VALUES (7, 'New')");
             db->Execute("DELETE FROM Coach WHERE Id = 1");
         },
         false,
         {7, 1}},
        {"another table", [&] { db->Execute("INSERT INTO Other (N) VALUES (1)"); }, false, {}},
        {"an edit through a record set",
         [&] {
             Recordset rs = db->OpenTable("Coach", "WHERE Id = 3");
             rs.Edit();
             rs.Set("Salary", 9);
             rs.Update();
         },
         false,
         {3}},
        {"every row at once", [&] { db->Execute("DELETE FROM Coach"); }, false, {2, 3, 7}},
        {"a unit undone",
         [&] {
             Transaction tx(*db);
             db->Execute("INSERT INTO Coach (Id, Name) VALUES (8, 'Gone')");
         },
         true,
         {}},
        {"a unit undone that wrote no watched row",
         [&] {
             Transaction tx(*db);
             db->Execute("INSERT INTO Other (N) VALUES (2)");
         },
         false,
         {}},
        {"a table made", [&] { db->Execute("CREATE TABLE Made (N INTEGER)"); }, true, {}},
    };
    for (const Case& c : cases) {
        c.change();
        for (int reader : {0, 1}) {
            const RowChanges changes = db->TakeRowChanges(readers[reader]);
            EXPECT_EQ(changes.All, c.all) << c.what << ", reader " << reader;
            if (!c.all) {
                EXPECT_EQ(changes.Rows, c.rows) << c.what << ", reader " << reader;
            }
        }
    }
}

TEST_F(DatabaseTest, IntrospectsAndChangesStructure) {
    EXPECT_TRUE(db->HasTable("coach"));
    EXPECT_TRUE(db->HasColumn("Coach", "salary"));
    db->AddColumn("Coach", "Press", "TEXT DEFAULT 'None' COLLATE NOCASE");
    EXPECT_EQ(db->Scalar("SELECT Press FROM Coach WHERE Id = 1").AsText(), "None");
    db->DropColumn("Coach", "Press");
    EXPECT_FALSE(db->HasColumn("Coach", "Press"));
    EXPECT_EQ(db->IndexColumns("Coach_ByTeam"), (std::vector<std::string>{"Team", "Name"}));
}

// The copy is made without syncs (its maker syncs it whole before it replaces the
// working file) and opens for the write-ahead log straight away, with no journal to
// switch it over.
TEST_F(DatabaseTest, CompactsIntoANewFile) {
    FileCounts files;
    db.reset();
    db = Database::Open(file, kPassword);
    const auto target = folder.path() / "compact.dat";
    db->CompactInto(target);
    EXPECT_EQ(files.journalSyncs, 0) << "while the copy is made";
    db.reset();
    files.journals = 0;
    auto copy = Database::Open(target, kPassword);
    EXPECT_EQ(copy->Scalar("SELECT count(*) FROM Coach").AsInt(), 3);
    EXPECT_EQ(copy->Scalar("PRAGMA journal_mode").AsText(), "wal");
    EXPECT_EQ(files.journals, 0) << "while the copy is opened";
    copy.reset();
}

// The working database and saved careers: save, check, load, open, close and compaction.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cctype>
#include <fstream>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "SaveFiles.h"
#include "league/SaveStore.h"
#include "league/Schema.h"
#include "platform/Game.h"
#include "platform/Paths.h"
#include "platform/ui/Progress.h"
#include "support/FileSizeLimit.h"
#include "support/TestGame.h"

namespace {

namespace fs = std::filesystem;

// A process number no process has: one past the largest the system hands out.
long DeadProcess() {
    long max = 4194304;
    std::ifstream("/proc/sys/kernel/pid_max") >> max;
    return max + 1;
}
using save_test::IndependentCipher;
using save_test::ReadFile;
using save_test::Snapshot;
using save_test::WriteFile;

constexpr const char* kInvalid = "This is not a valid SaveGame File";
constexpr const char* kLoadDiskFull = "The saved game could not be loaded: the disk is full.";

// Rebuilds one of the game's tables (empty) from its own CREATE statement changed by
// `change`, with its indexes, as a hand-edited file would hold it.
void RebuildTableAs(Database& db, const std::string& name,
                    const std::function<std::string(std::string)>& change) {
    const TableDef& table = *FindTable(name);
    db.Execute("DROP TABLE " + Database::QuoteIdentifier(name));
    db.Execute(change(CreateTableSql(table)));
    for (const auto& index : table.indexes) db.Execute(CreateIndexSql(table, index));
}

std::string Without(std::string text, const std::string& part) {
    const auto at = text.find(part);
    if (at != std::string::npos) text.erase(at, part.size());
    return text;
}

// The scripted UI with a fault on demand: the yield number `failAt` throws, as if the
// disk failed while the cipher was between two buffers.
class FailingUi : public ScriptedUi {
public:
    int failAt = 0;
    void Yield() override {
        ScriptedUi::Yield();
        if (yields == failAt) throw std::runtime_error("injected failure");
    }
};

// Commits `rows` head coaches of `team`, about 150 bytes each: 6,000 of them make the
// file grow by about 1 MB, all held in its write-ahead log (too few for the log to be
// folded in on its own), so that folding them in needs room past the file's end.
void AddCoaches(Database& db, int rows, const std::string& team) {
    db.Execute(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
        "INSERT INTO HeadCoach (Name, Team, Expectations) "
        "SELECT 'Coach ' || i || ' ' || hex(randomblob(64)), ?, 1 FROM n",
        {rows, team});
}

// A game folder as the program leaves it after start-up: the working file with a career
// in it, its backup, and the save folder.
class SaveStoreTest : public ::testing::Test {
public:
    SaveStoreTest() {
        fs::copy_file(TemplateFile(), folder.path() / paths::kWorkingDatabase);
        fs::copy_file(TemplateFile(), folder.path() / paths::kDatabaseBackup);
        fs::create_directory(folder.path() / paths::kSaveGameFolder);
        game = std::make_unique<Game>(folder.path(), ui);
        OpenSaveGame(*game, 0);
        SetCareer(2007, "Pat O'Brien");
    }

    void SetCareer(int year, const std::string& coach) {
        Database& db = game->Db();
        db.Execute("UPDATE Config SET CurrYear = ?, Stage = ? WHERE IdConfig = 0",
                   {year, "Season"});
        db.Execute("DELETE FROM HeadCoach");
        db.Execute("INSERT INTO HeadCoach (Name, Team, Expectations) VALUES (?, ?, ?)",
                   {coach, "St. Mary's \"Gaels\"", 3});
    }

    fs::path Working() const { return game->WorkingDatabase(); }
    fs::path SaveFile(const std::string& name) const {
        return folder.path() / paths::kSaveGameFolder / name;
    }
    const std::string& Key() const { return game->Settings.SaveFileKey; }

    // The working database with a change made to a copy of it, enciphered as a save.
    std::string SavedVariant(const std::function<void(Database&)>& change) {
        const fs::path copy = folder.path() / "variant.dat";
        WriteFile(copy, ReadFile(Working()));
        {
            auto db = Database::Open(copy, game->Settings.DatabasePassword);
            change(*db);
        }
        const std::string bytes = ReadFile(copy);
        fs::remove(copy);
        return IndependentCipher(Key(), bytes);
    }

    std::set<std::string> FilesIn(const fs::path& dir) const {
        std::set<std::string> names;
        // The engine's own journal or log of the open database is not a file of ours.
        for (const auto& entry : fs::directory_iterator(dir)) {
            const std::string name = entry.path().filename().string();
            if (!name.ends_with("-journal") && !name.ends_with("-wal")) names.insert(name);
        }
        return names;
    }

    TempFolder folder;
    FailingUi ui;
    std::unique_ptr<Game> game;
};

TEST_F(SaveStoreTest, SaveThenLoadRestoresTheCareer) {
    const std::string saved = Snapshot(game->Db());
    ASSERT_EQ(SaveGameTo(*game, SaveFile("career.ZQV")), SaveOutcome::Saved);
    EXPECT_EQ(game->DatabaseOpen, 1);
    EXPECT_EQ(Snapshot(game->Db()), saved) << "saving leaves the career as it was";

    SetCareer(2011, "Someone Else");
    const std::string chosen = ReadFile(SaveFile("career.ZQV"));
    ASSERT_EQ(CheckSaveGameFile(*game, SaveFile("career.ZQV")), 1);
    ASSERT_TRUE(LoadGameFile(*game, SaveFile("career.ZQV")));
    EXPECT_EQ(game->DatabaseOpen, 1);
    EXPECT_EQ(Snapshot(game->Db()), saved);
    EXPECT_EQ(ReadFile(SaveFile("career.ZQV")), chosen) << "the chosen file is never changed";
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(FilesIn(folder.path()),
              (std::set<std::string>{paths::kWorkingDatabase, paths::kDatabaseBackup,
                                     paths::kSaveGameFolder}));
}

// The write-ahead log a cut-off run leaves beside the working file belongs to that
// file: a loaded career replacing it is not played into by it.
TEST_F(SaveStoreTest, ALoadedCareerIsNotPlayedIntoByTheLogOfTheFileItReplaces) {
    ASSERT_EQ(SaveGameTo(*game, SaveFile("career.ZQV")), SaveOutcome::Saved);
    const std::string saved = Snapshot(game->Db());
    SetCareer(2011, "Someone Else");
    const fs::path log = fs::path(Working()) += "-wal";
    ASSERT_TRUE(fs::exists(log));
    const std::string frames = ReadFile(log);
    game->SaveDatabase.reset();
    game->DatabaseOpen = 0;
    WriteFile(log, frames);  // as a run killed after its last commit leaves it

    ASSERT_TRUE(LoadGameFile(*game, SaveFile("career.ZQV")));
    EXPECT_EQ(game->Db().IntegrityCheck(), "ok");
    EXPECT_EQ(game->Db().Scalar("SELECT Name FROM HeadCoach").AsText(), "Pat O'Brien");
    EXPECT_TRUE(Snapshot(game->Db()) == saved);
    EXPECT_TRUE(ui.messages.empty());
}

// A closed career is its file alone: no log beside it, every commit inside it.
TEST_F(SaveStoreTest, AClosedWorkingFileHoldsEveryCommitWithoutALog) {
    SetCareer(2011, "Someone Else");
    const std::string career = Snapshot(game->Db());
    CloseSaveGame(*game, 0);
    EXPECT_FALSE(fs::exists(fs::path(Working()) += "-wal"));
    EXPECT_FALSE(fs::exists(fs::path(Working()) += "-shm"));
    const fs::path alone = folder.path() / "alone";
    fs::create_directory(alone);
    fs::copy_file(Working(), alone / "copy.dat");
    auto db = Database::Open(alone / "copy.dat", game->Settings.DatabasePassword);
    EXPECT_EQ(Snapshot(*db), career);
}

TEST_F(SaveStoreTest, SaveFileIsTheWorkingFileUnderStandardRc4) {
    ASSERT_EQ(SaveGameTo(*game, SaveFile("career.ZQV")), SaveOutcome::Saved);
    game->SaveDatabase.reset();
    const std::string working = ReadFile(Working());
    ASSERT_GT(working.size(), 65536u) << "the test needs a file of several buffers";
    const std::string plain = IndependentCipher(Key(), ReadFile(SaveFile("career.ZQV")));
    EXPECT_EQ(plain, working);

    // The deciphered bytes are a sound SQLite file, read here by the engine directly.
    const fs::path file = folder.path() / "plain.sqlite";
    WriteFile(file, plain);
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    auto scalar = [raw](const char* sql) {
        sqlite3_stmt* stmt = nullptr;
        std::string out;
        if (sqlite3_prepare_v2(raw, sql, -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW)
            out = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        sqlite3_finalize(stmt);
        return out;
    };
    EXPECT_EQ(scalar("PRAGMA quick_check"), "ok");
    EXPECT_EQ(scalar("SELECT CurrYear FROM Config WHERE IdConfig = 0"), "2007");
    sqlite3_close(raw);
}

TEST_F(SaveStoreTest, SaveReplacesAnEarlierFileOfThatName) {
    ASSERT_EQ(SaveGameTo(*game, SaveFile("career.ZQV")), SaveOutcome::Saved);
    SetCareer(2012, "Later Coach");
    const std::string later = Snapshot(game->Db());
    ASSERT_EQ(SaveGameTo(*game, SaveFile("career.ZQV")), SaveOutcome::Saved);
    ASSERT_TRUE(LoadGameFile(*game, SaveFile("career.ZQV")));
    EXPECT_EQ(Snapshot(game->Db()), later);
}

struct BadFile {
    std::string name;
    std::function<std::string(SaveStoreTest&, const std::string& save)> bytes;
};
void PrintTo(const BadFile& file, std::ostream* out) {
    *out << file.name;
}

std::vector<BadFile> BadFiles() {
    return {
        {"truncated",
         [](SaveStoreTest&, const std::string& s) { return s.substr(0, s.size() / 2); }},
        {"garbled",
         [](SaveStoreTest&, const std::string& s) {
             std::string g = s;
             for (std::size_t n = 4096; n < 4096 + 16384; ++n)
                 g[n] = static_cast<char>(g[n] ^ 0xA5);
             return g;
         }},
        {"empty", [](SaveStoreTest&, const std::string&) { return std::string(); }},
        {"wrong key",
         [](SaveStoreTest& t, const std::string&) {
             return IndependentCipher("not the key", ReadFile(t.Working()));
         }},
        {"plain database",
         [](SaveStoreTest& t, const std::string&) { return ReadFile(t.Working()); }},
        {"foreign SQLite",
         [](SaveStoreTest& t, const std::string&) {
             const fs::path file = t.folder.path() / "foreign.sqlite";
             sqlite3* raw = nullptr;
             sqlite3_open(file.c_str(), &raw);
             sqlite3_exec(raw,
                          "CREATE TABLE Config (IdConfig INTEGER, SimSpeed INTEGER);"
                          "INSERT INTO Config VALUES (0, 5);",
                          nullptr, nullptr, nullptr);
             sqlite3_close(raw);
             const std::string bytes = ReadFile(file);
             fs::remove(file);
             return IndependentCipher(t.Key(), bytes);
         }},
        {"no Config row",
         [](SaveStoreTest& t, const std::string&) {
             return t.SavedVariant([](Database& db) { db.Execute("DELETE FROM Config"); });
         }},
        {"another layout",
         [](SaveStoreTest& t, const std::string&) {
             return t.SavedVariant([](Database& db) { db.DropColumn("Player", "GPA"); });
         }},
        {"extra table",
         [](SaveStoreTest& t, const std::string&) {
             return t.SavedVariant(
                 [](Database& db) { db.Execute("CREATE TABLE Extra (X INTEGER)"); });
         }},
        {"trigger",
         [](SaveStoreTest& t, const std::string&) {
             return t.SavedVariant([](Database& db) {
                 db.Execute(
                     "CREATE TRIGGER Sneaky AFTER UPDATE ON Config BEGIN DELETE FROM Team; END");
             });
         }},
        {"view",
         [](SaveStoreTest& t, const std::string&) {
             return t.SavedVariant(
                 [](Database& db) { db.Execute("CREATE VIEW Sneaky AS SELECT * FROM Team"); });
         }},
        // A cut inside the last page: the engine reads the missing bytes as zeros.
        {"cut short by 1 byte",
         [](SaveStoreTest&, const std::string& s) { return s.substr(0, s.size() - 1); }},
        {"cut short by 17 bytes",
         [](SaveStoreTest&, const std::string& s) { return s.substr(0, s.size() - 17); }},
        {"cut short by 64 bytes",
         [](SaveStoreTest&, const std::string& s) { return s.substr(0, s.size() - 64); }},
        {"a page too long",
         [](SaveStoreTest&, const std::string& s) { return s + std::string(4096, '\0'); }},
        {"not STRICT, text in a year",
         [](SaveStoreTest& t, const std::string&) {
             return t.SavedVariant([](Database& db) {
                 RebuildTableAs(db, "CoachHistory",
                                [](std::string sql) { return Without(sql, " STRICT"); });
                 db.Execute("INSERT INTO CoachHistory (Season, Year) VALUES (1, 'long ago')");
             });
         }},
        {"hidden generated column",
         [](SaveStoreTest& t, const std::string&) {
             return t.SavedVariant([](Database& db) {
                 db.Execute(
                     "ALTER TABLE Config ADD COLUMN Shadow INTEGER GENERATED ALWAYS AS "
                     "(CurrWeek * 2) VIRTUAL");
             });
         }},
        {"collation changed",
         [](SaveStoreTest& t, const std::string&) {
             return t.SavedVariant([](Database& db) {
                 RebuildTableAs(db, "CoachHistory",
                                [](std::string sql) { return Without(sql, " COLLATE NOCASE"); });
             });
         }},
        {"default changed",
         [](SaveStoreTest& t, const std::string&) {
             return t.SavedVariant([](Database& db) {
                 RebuildTableAs(db, "CoachHistory", [](std::string sql) {
                     const auto at = sql.find("DEFAULT 'NA'");
                     return sql.replace(at, 12, "DEFAULT 'XX'");
                 });
             });
         }},
        {"extra index",
         [](SaveStoreTest& t, const std::string&) {
             return t.SavedVariant(
                 [](Database& db) { db.Execute("CREATE INDEX Extra ON Player (Name)"); });
         }},
        {"index missing",
         [](SaveStoreTest& t, const std::string&) {
             return t.SavedVariant([](Database& db) {
                 const TableDef& table = *FindTable("CoachHistory");
                 db.Execute("DROP INDEX " + Database::QuoteIdentifier(StoredIndexName(
                                                table.name, table.indexes.at(0).name)));
             });
         }},
        {"index on another column",
         [](SaveStoreTest& t, const std::string&) {
             return t.SavedVariant([](Database& db) {
                 const TableDef& table = *FindTable("CoachHistory");
                 const std::string name = StoredIndexName(table.name, table.indexes.at(0).name);
                 db.Execute("DROP INDEX " + Database::QuoteIdentifier(name));
                 db.Execute("CREATE INDEX " + Database::QuoteIdentifier(name) +
                            " ON CoachHistory (Year)");
             });
         }},
        // Sound pages, our layout, but an index whose entries are not its table's rows:
        // reads through it would fail or answer wrongly.
        {"index out of step with its table",
         [](SaveStoreTest& t, const std::string&) {
             return t.SavedVariant([](Database& db) {
                 db.Execute(
                     "INSERT INTO CoachHistory (Season, Year, Team) VALUES (1, 2003, 'A'), "
                     "(2, 2002, 'B'), (3, 2001, 'C')");
                 const TableDef& table = *FindTable("CoachHistory");
                 const std::string name = StoredIndexName(table.name, table.indexes.at(0).name);
                 const std::string stored =
                     db.Scalar("SELECT sql FROM sqlite_schema WHERE name = ?", {name}).AsText();
                 // Built over Year, then named again as it was: only its entries differ.
                 auto define = [&](const std::string& sql) {
                     const auto version = db.Scalar("PRAGMA schema_version").AsInt();
                     db.Execute("PRAGMA writable_schema = ON");
                     db.Execute("UPDATE sqlite_schema SET sql = ? WHERE name = ?", {sql, name});
                     db.Execute("PRAGMA schema_version = " + std::to_string(version + 1));
                     db.Execute("PRAGMA writable_schema = OFF");
                 };
                 define("CREATE UNIQUE INDEX " + Database::QuoteIdentifier(name) +
                        " ON CoachHistory (Year)");
                 db.Execute("REINDEX " + Database::QuoteIdentifier(name));
                 define(stored);
             });
         }},
        // Cut to 32 bits it would pass as league 2.
        {"league number past 32 bits",
         [](SaveStoreTest& t, const std::string&) {
             return t.SavedVariant([](Database& db) {
                 db.Execute("INSERT INTO League (Id, Conference) VALUES (4294967298, 'Big Ten')");
             });
         }},
        {"league number 10",
         [](SaveStoreTest& t, const std::string&) {
             return t.SavedVariant([](Database& db) {
                 db.Execute("INSERT INTO League (Id, Conference) VALUES (10, 'Big Ten')");
             });
         }},
        {"week 99999",
         [](SaveStoreTest& t, const std::string&) {
             return t.SavedVariant(
                 [](Database& db) { db.Execute("UPDATE Config SET CurrWeek = 99999"); });
         }},
        {"stage Bogus",
         [](SaveStoreTest& t, const std::string&) {
             return t.SavedVariant(
                 [](Database& db) { db.Execute("UPDATE Config SET Stage = 'Bogus'"); });
         }},
    };
}

class RefusedSave : public SaveStoreTest, public ::testing::WithParamInterface<BadFile> {};

// Each bad file is refused with the message, and neither it nor the open career changes.
TEST_P(RefusedSave, IsNotLoadedAndChangesNothing) {
    const std::string save = IndependentCipher(Key(), ReadFile(Working()));
    const std::string career = Snapshot(game->Db());
    const std::string working = ReadFile(Working());
    const fs::path chosen = SaveFile("chosen.ZQV");
    const std::string bytes = GetParam().bytes(*this, save);
    WriteFile(chosen, bytes);

    EXPECT_EQ(CheckSaveGameFile(*game, chosen), 0);
    EXPECT_FALSE(LoadGameFile(*game, chosen));

    ASSERT_EQ(ui.messages.size(), 2u);
    for (const auto& shown : ui.messages) {
        EXPECT_EQ(shown.text, kInvalid);
        EXPECT_EQ(shown.title, "Korvane");
    }
    EXPECT_EQ(ReadFile(chosen), bytes);
    EXPECT_EQ(game->DatabaseOpen, 1);
    EXPECT_EQ(ReadFile(Working()), working);
    EXPECT_EQ(Snapshot(game->Db()), career);
    EXPECT_EQ(FilesIn(folder.path()),
              (std::set<std::string>{paths::kWorkingDatabase, paths::kDatabaseBackup,
                                     paths::kSaveGameFolder}));
}

INSTANTIATE_TEST_SUITE_P(SaveStore, RefusedSave, ::testing::ValuesIn(BadFiles()),
                         [](const ::testing::TestParamInfo<BadFile>& info) {
                             std::string name;
                             for (char c : info.param.name)
                                 if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                             return name;
                         });

TEST_F(SaveStoreTest, MissingChosenFileIsRefused) {
    EXPECT_EQ(CheckSaveGameFile(*game, SaveFile("none.ZQV")), 0);
    EXPECT_EQ(ui.LastMessage(), kInvalid);
    EXPECT_EQ(game->DatabaseOpen, 1);
}

// The loaded file is in place and the career about to open when the load fails: the
// previous working file comes back and stays open.
TEST_F(SaveStoreTest, LoadThatFailsAfterReplacingTheFileBringsThePreviousOneBack) {
    ASSERT_EQ(SaveGameTo(*game, SaveFile("career.ZQV")), SaveOutcome::Saved);
    StartProgress(*game, ProgressWindow::Message, "Loading Game", 1700);
    const int before = ui.yields;
    ASSERT_TRUE(LoadGameFile(*game, SaveFile("career.ZQV")));
    const int yieldsOfALoad = ui.yields - before;

    SetCareer(2011, "Someone Else");
    const std::string career = Snapshot(game->Db());
    ui.messages.clear();
    ui.failAt = ui.yields + yieldsOfALoad;  // the last one: the file has been replaced
    EXPECT_FALSE(LoadGameFile(*game, SaveFile("career.ZQV")));
    EXPECT_EQ(ui.yields, ui.failAt);
    EXPECT_EQ(ui.LastMessage(), kInvalid);
    EXPECT_EQ(game->DatabaseOpen, 1);
    EXPECT_EQ(Snapshot(game->Db()), career);
    EXPECT_EQ(FilesIn(folder.path()),
              (std::set<std::string>{paths::kWorkingDatabase, paths::kDatabaseBackup,
                                     paths::kSaveGameFolder}));
}

// The caller's use of the loaded file fails (its refresh cannot read it): the load is
// undone as a whole, and the previous career is back in its file.
TEST_F(SaveStoreTest, ALoadWhoseFileCannotBeUsedPutsThePreviousCareerBack) {
    ASSERT_EQ(SaveGameTo(*game, SaveFile("career.ZQV")), SaveOutcome::Saved);
    SetCareer(2011, "Someone Else");
    const std::string career = Snapshot(game->Db());
    ui.messages.clear();
    bool used = false;
    EXPECT_FALSE(LoadGameFile(*game, SaveFile("career.ZQV"), [&] {
        used = true;
        EXPECT_EQ(game->Db().Scalar("SELECT CurrYear FROM Config").AsInt(), 2007);
        throw DbError(DbErrorKind::Sql, "database disk image is malformed");
    }));
    EXPECT_TRUE(used);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, kInvalid);
    EXPECT_EQ(game->DatabaseOpen, 1);
    EXPECT_EQ(Snapshot(game->Db()), career);
    EXPECT_EQ(FilesIn(folder.path()),
              (std::set<std::string>{paths::kWorkingDatabase, paths::kDatabaseBackup,
                                     paths::kSaveGameFolder}));
}

TEST_F(SaveStoreTest, ASaveOverAReadOnlyFileIsRefusedByName) {
    ASSERT_EQ(SaveGameTo(*game, SaveFile("kept.ZQV")), SaveOutcome::Saved);
    const std::string kept = ReadFile(SaveFile("kept.ZQV"));
    fs::permissions(SaveFile("kept.ZQV"),
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    SetCareer(2014, "Later Coach");
    ui.messages.clear();

    EXPECT_EQ(SaveGameTo(*game, SaveFile("kept.ZQV")), SaveOutcome::Failed);
    EXPECT_EQ(ReadFile(SaveFile("kept.ZQV")), kept);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Your game could not be saved to " +
                                       SaveFile("kept.ZQV").string() + ": that file is read-only.");
    EXPECT_EQ(game->DatabaseOpen, 1);
    // A writable earlier file is replaced as always.
    fs::permissions(SaveFile("kept.ZQV"), fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(SaveGameTo(*game, SaveFile("kept.ZQV")), SaveOutcome::Saved);
    EXPECT_NE(ReadFile(SaveFile("kept.ZQV")), kept);
}

TEST_F(SaveStoreTest, ASaveOnAFullDiskSaysSoAndKeepsThePreviousSave) {
    ASSERT_EQ(SaveGameTo(*game, SaveFile("career.ZQV")), SaveOutcome::Saved);
    const std::string previous = ReadFile(SaveFile("career.ZQV"));
    SetCareer(2013, "Changed Coach");
    const std::string career = Snapshot(game->Db());
    ui.messages.clear();
    {
        FileSizeLimit full(fs::file_size(Working()) / 2);
        EXPECT_EQ(SaveGameTo(*game, SaveFile("career.ZQV")), SaveOutcome::Failed);
    }
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Your game could not be saved to " +
                                       SaveFile("career.ZQV").string() + ": the disk is full.");
    EXPECT_EQ(ReadFile(SaveFile("career.ZQV")), previous);
    EXPECT_EQ(game->DatabaseOpen, 1);
    EXPECT_EQ(Snapshot(game->Db()), career);
    EXPECT_EQ(FilesIn(SaveFile("").parent_path()), (std::set<std::string>{"career.ZQV"}));
}

// The box gives no title of its own, so it carries the program's name; the working file
// is left as it was, never half enciphered.
TEST_F(SaveStoreTest, AWorkingFileThatCannotBeEncipheredOnAFullDiskIsToldAndKeptWhole) {
    SetCareer(2013, "Changed Coach");
    const std::string career = Snapshot(game->Db());
    game->Db().Execute("PRAGMA wal_checkpoint(TRUNCATE)");
    ui.messages.clear();
    {
        FileSizeLimit full(fs::file_size(Working()) / 2);
        CloseSaveGame(*game, 1);
    }
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Error in the encryption");
    EXPECT_EQ(ui.messages[0].title, "hoopvale");
    OpenSaveGame(*game, 0);
    EXPECT_EQ(ui.messages.size(), 1u) << "the working file opened, nothing was restored";
    EXPECT_EQ(Snapshot(game->Db()), career);
}

TEST_F(SaveStoreTest, ALoadOnAFullDiskSaysSoNotThatTheFileIsBad) {
    ASSERT_EQ(SaveGameTo(*game, SaveFile("career.ZQV")), SaveOutcome::Saved);
    SetCareer(2011, "Someone Else");
    const std::string career = Snapshot(game->Db());
    ui.messages.clear();
    {
        FileSizeLimit full(fs::file_size(Working()) / 2);
        EXPECT_EQ(CheckSaveGameFile(*game, SaveFile("career.ZQV")), 0);
        EXPECT_FALSE(LoadGameFile(*game, SaveFile("career.ZQV")));
    }
    ASSERT_EQ(ui.messages.size(), 2u);
    for (const auto& shown : ui.messages) EXPECT_EQ(shown.text, kLoadDiskFull);
    EXPECT_EQ(game->DatabaseOpen, 1);
    EXPECT_EQ(Snapshot(game->Db()), career);
    EXPECT_EQ(FilesIn(folder.path()),
              (std::set<std::string>{paths::kWorkingDatabase, paths::kDatabaseBackup,
                                     paths::kSaveGameFolder}));
}

// What runs of the game ended in the middle of a save, a load or a check left behind is
// removed before the next save; other files, and the temporary files of a copy of the
// game that still runs, stay.
TEST_F(SaveStoreTest, LeftoversOfInterruptedRunsAreRemovedBeforeASave) {
    const std::string dead = std::to_string(DeadProcess());
    const std::vector<std::string> leftovers = {
        "hoopvale.dat.load-" + dead + "-0.tmp",          "hoopvale.dat.check-" + dead + "-3.tmp",
        "hoopvale.dat.check-" + dead + "-3.tmp-journal", "hoopvale.dat.previous-" + dead + "-1.tmp",
        "hoopvale.dat.cipher-" + dead + "-12.tmp",       "hoopvale.dat.restore-" + dead + "-0.tmp",
    };
    const std::vector<std::string> savedLeftovers = {"career.ZQV.saving-" + dead + "-0.tmp"};
    // Beside the save, only its own leftovers go: the player's files of similar names,
    // and what a save to another name left, stay.
    const std::set<std::string> savedOthers = {
        "AutoSave.ZQV.saving-" + dead + "-7.tmp", "report.load-" + dead + "-0.tmp",
        "notes.saving-" + dead + "-1.tmp", "career.ZQV.cipher-" + dead + "-0.tmp",
        "my career.ZQV.saving-" + dead + "-0.tmp"};
    const std::vector<std::string> others = {"notes.tmp",
                                             "hoopvale.dat.spare-" + dead + "-0.tmp",
                                             "hoopvale.dat.load-" + dead + ".tmp",
                                             "hoopvale.dat.load-1-0.tmp",  // a live process
                                             "old hoopvale.dat.load-" + dead + "-0.tmp",
                                             "mine.dat.check-" + dead + "-2.tmp"};
    for (const auto& name : leftovers) WriteFile(folder.path() / name, "half a file");
    for (const auto& name : others) WriteFile(folder.path() / name, "keep me");
    for (const auto& name : savedLeftovers) WriteFile(SaveFile(name), "half a save");
    for (const auto& name : savedOthers) WriteFile(SaveFile(name), "the player's");

    ASSERT_EQ(SaveGameTo(*game, SaveFile("career.ZQV")), SaveOutcome::Saved);

    std::set<std::string> expected = {paths::kWorkingDatabase, paths::kDatabaseBackup,
                                      paths::kSaveGameFolder};
    expected.insert(others.begin(), others.end());
    EXPECT_EQ(FilesIn(folder.path()), expected);
    std::set<std::string> saved = savedOthers;
    saved.insert("career.ZQV");
    EXPECT_EQ(FilesIn(SaveFile("").parent_path()), saved);
    for (const auto& name : savedOthers) EXPECT_EQ(ReadFile(SaveFile(name)), "the player's");
}

// A name the file system cannot hold beside its temporary file: refused at once, by name,
// and the career stays open and unchanged.
TEST_F(SaveStoreTest, ASaveUnderANameTooLongIsRefusedByName) {
    const std::string career = Snapshot(game->Db());
    for (const std::size_t length : {240u, 251u, 300u}) {
        SCOPED_TRACE(length);
        ui.messages.clear();
        const fs::path path = SaveFile(std::string(length - 4, 'n') + ".ZQV");
        EXPECT_EQ(SaveGameTo(*game, path), SaveOutcome::Failed);
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text, "Your game could not be saved to " + path.string() +
                                           ": the name is too long. Please choose a shorter one.");
        EXPECT_EQ(game->DatabaseOpen, 1);
        EXPECT_EQ(Snapshot(game->Db()), career);
    }
    EXPECT_EQ(FilesIn(SaveFile("").parent_path()), std::set<std::string>{});
}

TEST_F(SaveStoreTest, AWorkingFileThatCannotBeRestoredIsToldPlainly) {
    CloseSaveGame(*game, 1);  // left enciphered: it will not open
    fs::remove(folder.path() / paths::kDatabaseBackup);
    try {
        OpenSaveGame(*game, 0);
        ADD_FAILURE() << "opened without a working file or a backup";
    } catch (const WorkingFileLost& lost) {
        EXPECT_STREQ(lost.what(),
                     "The game file hoopvale.dat could not be opened. It has been kept as "
                     "hoopvaleDamaged.dat. It could not be restored from hoopvale.bak, which "
                     "is missing.");
    }
    EXPECT_TRUE(ui.messages.empty()) << "nothing was restored";
    EXPECT_EQ(game->DatabaseOpen, 0);
    EXPECT_TRUE(fs::exists(folder.path() / "hoopvaleDamaged.dat"));
}

TEST_F(SaveStoreTest, ABackupThatDoesNotOpenIsNotCalledARestore) {
    CloseSaveGame(*game, 0);
    fs::remove(Working());
    WriteFile(folder.path() / paths::kDatabaseBackup, "not a database");
    try {
        OpenSaveGame(*game, 0);
        ADD_FAILURE() << "opened a backup that is no database";
    } catch (const WorkingFileLost& lost) {
        EXPECT_STREQ(lost.what(),
                     "The game file hoopvale.dat could not be found. It could not be restored "
                     "from hoopvale.bak.");
    }
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(game->DatabaseOpen, 0);
}

TEST_F(SaveStoreTest, FailureInTheMiddleOfSaveKeepsThePreviousSave) {
    ASSERT_EQ(SaveGameTo(*game, SaveFile("career.ZQV")), SaveOutcome::Saved);
    const std::string previous = ReadFile(SaveFile("career.ZQV"));
    SetCareer(2013, "Changed Coach");
    const std::string career = Snapshot(game->Db());

    ui.failAt = ui.yields + 2;  // after the first buffer was written
    EXPECT_EQ(SaveGameTo(*game, SaveFile("career.ZQV")), SaveOutcome::Failed);

    EXPECT_EQ(ReadFile(SaveFile("career.ZQV")), previous);
    ASSERT_EQ(ui.messages.size(), 1u) << "a failure, and no success after it";
    EXPECT_EQ(ui.messages[0].text,
              "Your game could not be saved to " + SaveFile("career.ZQV").string());
    EXPECT_EQ(game->DatabaseOpen, 1);
    EXPECT_EQ(Snapshot(game->Db()), career);
    EXPECT_EQ(FilesIn(SaveFile("").parent_path()), (std::set<std::string>{"career.ZQV"}));
}

TEST_F(SaveStoreTest, SaveThatCannotReplaceTheTargetFails) {
    fs::create_directory(SaveFile("taken.ZQV"));
    WriteFile(SaveFile("taken.ZQV") / "keep.txt", "mine");
    EXPECT_EQ(SaveGameTo(*game, SaveFile("taken.ZQV")), SaveOutcome::Failed);
    EXPECT_EQ(ReadFile(SaveFile("taken.ZQV") / "keep.txt"), "mine");
    EXPECT_EQ(FilesIn(SaveFile("").parent_path()), (std::set<std::string>{"taken.ZQV"}));
    EXPECT_EQ(game->DatabaseOpen, 1);
}

TEST_F(SaveStoreTest, AutoSaveCreatesItsFolder) {
    fs::remove_all(folder.path() / paths::kSaveGameFolder);
    ASSERT_EQ(AutoSaveGame(*game), SaveOutcome::Saved);
    EXPECT_EQ(AutoSavePath(*game), folder.path() / "SaveGame" / "AutoSave.ZQV");
    game->SaveDatabase.reset();
    EXPECT_EQ(IndependentCipher(Key(), ReadFile(AutoSavePath(*game))), ReadFile(Working()));
}

TEST_F(SaveStoreTest, CloseEncipheredAndOpenDecipheredRoundTrip) {
    const std::string career = Snapshot(game->Db());
    game->SaveDatabase.reset();
    const std::string plain = ReadFile(Working());
    CloseSaveGame(*game, 1);
    EXPECT_EQ(game->DatabaseOpen, 0);
    EXPECT_EQ(ReadFile(Working()), IndependentCipher(Key(), plain));
    OpenSaveGame(*game, 1);
    EXPECT_EQ(game->DatabaseOpen, 1);
    EXPECT_EQ(Snapshot(game->Db()), career);
    EXPECT_TRUE(ui.messages.empty());
}

// A working file that cannot be opened is kept, the player is told, and the backup (the
// template, with no career) takes its place.
TEST_F(SaveStoreTest, UnusableWorkingFileIsKeptAndReported) {
    CloseSaveGame(*game, 1);  // left enciphered, as by a crash in the middle of a save
    const std::string enciphered = ReadFile(Working());
    OpenSaveGame(*game, 0);

    EXPECT_EQ(game->DatabaseOpen, 1);
    EXPECT_EQ(game->Db().Scalar("SELECT count(*) FROM HeadCoach").AsInt(), 0);
    EXPECT_EQ(ReadFile(folder.path() / "hoopvaleDamaged.dat"), enciphered);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text,
              "The game file hoopvale.dat could not be opened. It has been kept as "
              "hoopvaleDamaged.dat. The game has been restored from hoopvale.bak.");

    // The kept file still holds the career.
    EXPECT_NE(IndependentCipher(Key(), enciphered).find("Pat O'Brien"), std::string::npos);

    // A second damaged file does not replace the first.
    game->SaveDatabase.reset();
    WriteFile(Working(), "garbage");
    OpenSaveGame(*game, 0);
    EXPECT_EQ(ReadFile(folder.path() / "hoopvaleDamaged.dat"), enciphered);
    EXPECT_EQ(ReadFile(folder.path() / "hoopvaleDamaged2.dat"), "garbage");
}

TEST_F(SaveStoreTest, MissingWorkingFileIsRestoredAndReported) {
    game->SaveDatabase.reset();
    fs::remove(Working());
    OpenSaveGame(*game, 0);
    EXPECT_EQ(game->DatabaseOpen, 1);
    EXPECT_EQ(ui.LastMessage(),
              "The game file hoopvale.dat could not be found. The game has been restored from "
              "hoopvale.bak.");
}

TEST_F(SaveStoreTest, WorkingFileHeldElsewhereIsLeftAlone) {
    CloseSaveGame(*game, 0);
    const std::string working = ReadFile(Working());
    auto other = Database::Open(Working(), game->Settings.DatabasePassword);
    try {
        OpenSaveGame(*game, 0);
        ADD_FAILURE() << "opened a file another connection holds";
    } catch (const DbError& e) {
        EXPECT_EQ(e.kind(), DbErrorKind::Locked);
    }
    EXPECT_EQ(game->DatabaseOpen, 0);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(ReadFile(Working()), working);
    EXPECT_FALSE(fs::exists(folder.path() / "hoopvaleDamaged.dat"));
}

TEST_F(SaveStoreTest, CompactionRemovesAStaleTempFileFirst) {
    const std::string career = Snapshot(game->Db());
    CloseSaveGame(*game, 0);
    WriteFile(folder.path() / paths::kCompactTempFile, "left by an interrupted compaction");
    CompactSaveGame(*game);
    EXPECT_FALSE(fs::exists(folder.path() / paths::kCompactTempFile));
    OpenSaveGame(*game, 0);
    EXPECT_EQ(Snapshot(game->Db()), career);
    EXPECT_TRUE(ui.messages.empty());
}

// A save on a disk too full to fold the log into the working file is refused before the
// target is touched: the file alone is then a mixture of new and old pages, and a save
// made of it would not load. Nothing is lost: the log is played back when the file is
// opened again, and once there is room the career saves and loads whole.
TEST_F(SaveStoreTest, ASaveThatCannotFoldTheLogInIsRefusedAndLosesNothing) {
    ASSERT_EQ(SaveGameTo(*game, SaveFile("career.ZQV")), SaveOutcome::Saved);
    const std::string previous = ReadFile(SaveFile("career.ZQV"));
    AddCoaches(game->Db(), 6000, "Nowhere");
    const std::string career = Snapshot(game->Db());
    ui.messages.clear();
    {
        FileSizeLimit full(fs::file_size(Working()));
        EXPECT_EQ(SaveGameTo(*game, SaveFile("career.ZQV")), SaveOutcome::Failed);
    }
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Your game could not be saved to " +
                                       SaveFile("career.ZQV").string() + ": the disk is full.");
    EXPECT_EQ(ReadFile(SaveFile("career.ZQV")), previous);
    ASSERT_EQ(game->DatabaseOpen, 1);
    EXPECT_EQ(Snapshot(game->Db()), career);

    ASSERT_EQ(SaveGameTo(*game, SaveFile("career.ZQV")), SaveOutcome::Saved);
    ASSERT_TRUE(LoadGameFile(*game, SaveFile("career.ZQV")));
    EXPECT_EQ(Snapshot(game->Db()), career);
}

// Compaction waits while the working file's log cannot be folded into it (a full disk):
// only the file and its log together are the career, and a compacted copy renamed over
// the file would have that log played into it. Both stay exactly as they were.
TEST_F(SaveStoreTest, CompactionWaitsWhileTheLogCannotBeFoldedIn) {
    const auto room = fs::file_size(Working()) + 64 * 1024;
    // Rows added and taken away again: folding the log in needs room past the file's
    // end, while the compacted copy fits.
    AddCoaches(game->Db(), 6000, "Nowhere");
    game->Db().Execute("DELETE FROM HeadCoach WHERE Team = 'Nowhere'");
    const std::string career = Snapshot(game->Db());
    const fs::path log = Working().string() + "-wal";
    {
        FileSizeLimit full(room);
        CloseSaveGame(*game, 0);
        ASSERT_TRUE(fs::exists(log)) << "the log was folded in";
        const std::string file = ReadFile(Working());
        const std::string logBytes = ReadFile(log);
        CompactSaveGame(*game);
        EXPECT_EQ(ReadFile(Working()), file);
        EXPECT_EQ(ReadFile(log), logBytes);
    }
    EXPECT_FALSE(fs::exists(folder.path() / paths::kCompactTempFile));
    OpenSaveGame(*game, 0);
    EXPECT_TRUE(ui.messages.empty()) << ui.LastMessage();
    EXPECT_EQ(game->Db().IntegrityCheck(), "ok");
    EXPECT_EQ(Snapshot(game->Db()), career);
}

// Work a failed commit left in an open transaction never reached the file, and closing
// the file would drop it without a word: the save is refused, the earlier save stays.
TEST_F(SaveStoreTest, ASaveWithWorkLeftOutsideTheFileIsRefused) {
    ASSERT_EQ(SaveGameTo(*game, SaveFile("career.ZQV")), SaveOutcome::Saved);
    const std::string previous = ReadFile(SaveFile("career.ZQV"));
    game->Db().Execute("BEGIN");
    SetCareer(2015, "Left Open");
    ui.messages.clear();
    EXPECT_EQ(SaveGameTo(*game, SaveFile("career.ZQV")), SaveOutcome::Failed);
    EXPECT_EQ(ui.LastMessage(), "Your game could not be saved to " +
                                    SaveFile("career.ZQV").string() + ": the disk is full.");
    EXPECT_EQ(ReadFile(SaveFile("career.ZQV")), previous);
}

}  // namespace

#include "league/SaveStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <string>
#include <system_error>

#include "league/Config.h"
#include "league/Schema.h"
#include "league/UpgradeLayout.h"
#include "platform/Game.h"
#include "platform/Paths.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Progress.h"
#include "tesklock/TeskEncrypt.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kInvalidSaveFile = "This is not a valid SaveGame File";
constexpr const char* kEncryptionError = "Error in the encryption";
constexpr const char* kSaveFailed = "Your game could not be saved to ";

// A fresh name beside `file` for a temporary file of one operation.
fs::path TempBeside(const fs::path& file, std::string_view purpose) {
    static std::atomic<int> counter{0};
    for (;;) {
        fs::path temp = file;
        temp += "." + std::string(purpose) + "-" + std::to_string(getpid()) + "-" +
                std::to_string(counter++) + ".tmp";
        std::error_code ec;
        if (!fs::exists(temp, ec) && !ec) return temp;
    }
}

// Removes a temporary database file and the journal the engine may have left beside it.
void RemoveQuietly(const fs::path& file) {
    std::error_code ec;
    fs::remove(file, ec);
    fs::path journal = file;
    journal += "-journal";
    fs::remove(journal, ec);
}

// Makes a file's bytes durable before it is renamed over one the player keeps.
void SyncFile(const fs::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY);
    const int rc = fd < 0 ? -1 : ::fsync(fd);
    const int error = errno;
    if (fd >= 0) ::close(fd);
    if (rc != 0)
        throw fs::filesystem_error("Cannot write to disk", file,
                                   std::error_code(error, std::generic_category()));
}

// A second name for a file's current contents: a hard link, or a copy where the disk
// has none.
void KeepSecondName(const fs::path& file, const fs::path& second) {
    std::error_code ec;
    fs::create_hard_link(file, second, ec);
    if (ec) fs::copy_file(file, second);
}

// Runs the cipher over `from` into the other file `to`, serving the event loop once per
// buffer as the cipher control does. True only when the whole file was processed.
bool CipherInto(Game& game, const fs::path& from, const fs::path& to) {
    tesklock::TeskEncrypt TeskEncrypt1;
    TeskEncrypt1.SetYieldHandler([&game] { game.Ui.Yield(); });
    try {
        return TeskEncrypt1.FileEncrypt(game.Settings.SaveFileKey, from, to) &&
               TeskEncrypt1.LastStatus() == tesklock::CipherStatus::Success;
    } catch (const fs::filesystem_error&) {
        return false;  // a missing input
    }
}

// Ciphers `from` into a temporary file beside `to` that then replaces `to` (which may be
// `from` itself). A failure leaves `to` as it was and no temporary file behind.
bool CipherThroughTemp(Game& game, const fs::path& from, const fs::path& to,
                       std::string_view purpose) {
    const fs::path temp = TempBeside(to, purpose);
    try {
        if (CipherInto(game, from, temp)) {
            SyncFile(temp);
            fs::rename(temp, to);
            return true;
        }
    } catch (const std::exception&) {
    }
    RemoveQuietly(temp);
    return false;
}

// Ciphers the working file in place.
bool CipherWorkingFile(Game& game) {
    const fs::path working = game.WorkingDatabase();
    return CipherThroughTemp(game, working, working, "cipher");
}

void CloseWorkingDatabase(Game& game) {
    if (game.SaveDatabase) game.SaveDatabase->Close();
    game.SaveDatabase.reset();
    game.DatabaseOpen = 0;
}

void OpenWorkingDatabase(Game& game) {
    game.SaveDatabase = Database::Open(game.WorkingDatabase(), game.Settings.DatabasePassword);
    game.DatabaseOpen = 1;
}

// A database a player chose, opened as untrusted input: our layout (or the older one, as
// the upgrade would bring it to ours), no triggers or views, and the Config row. The
// layout probe runs inside a transaction that is rolled back: the file is not changed.
bool IsSaveGameDatabase(Database& db) {
    if (db.Scalar("SELECT count(*) FROM sqlite_schema WHERE type IN ('trigger', 'view')").AsInt() !=
        0)
        return false;
    Transaction probe(db);
    if (IsOldLayout(db) || HasTextAwardAverages(db)) UpgradeLayout(db);
    if (!CompareWithSchema(db).empty()) return false;
    return HasConfigRow(db);
}

// Deciphers a chosen save into `copy` and checks it there. Any failure is a "no".
bool DecipherAndCheck(Game& game, const fs::path& save, const fs::path& copy) {
    try {
        if (!CipherInto(game, save, copy)) return false;
        auto db = Database::OpenUntrusted(copy, game.Settings.DatabasePassword);
        const bool valid = IsSaveGameDatabase(*db);
        db->Close();
        return valid;
    } catch (const std::exception&) {
        return false;
    }
}

// Keeps a working file that cannot be opened under a name of its own; returns that name,
// or nothing when there was no working file.
fs::path KeepDamagedWorkingFile(Game& game) {
    const fs::path working = game.WorkingDatabase();
    if (!fs::exists(working)) return {};
    fs::path kept = game.File(paths::kDamagedWorkingDatabase);
    for (int n = 2; fs::exists(kept); ++n)
        kept = game.File(fs::path(paths::kDamagedWorkingDatabase).stem().string() +
                         std::to_string(n) + ".dat");
    fs::rename(working, kept);
    // A journal left beside it belongs to it: beside the restored file it would be played
    // back into the backup.
    fs::path journal = working, keptJournal = kept;
    journal += "-journal";
    keptJournal += "-journal";
    if (fs::exists(journal)) fs::rename(journal, keptJournal);
    return kept;
}

// The working file cannot be used: keep it, tell the player, and start again from the
// backup. Errors here reach the caller.
void RestoreBackup(Game& game) {
    CloseWorkingDatabase(game);
    const fs::path kept = KeepDamagedWorkingFile(game);
    const std::string told =
        kept.empty()
            ? std::string("The game file ") + paths::kWorkingDatabase + " could not be found."
            : std::string("The game file ") + paths::kWorkingDatabase +
                  " could not be opened. It has been kept as " + kept.filename().string() + ".";
    game.Ui.ShowMessage(told + " The game has been restored from " + paths::kDatabaseBackup + ".");
    const fs::path working = game.WorkingDatabase();
    const fs::path temp = TempBeside(working, "restore");
    try {
        fs::copy_file(game.File(paths::kDatabaseBackup), temp);
        fs::rename(temp, working);
    } catch (...) {
        RemoveQuietly(temp);
        throw;
    }
    OpenWorkingDatabase(game);
}

}  // namespace

void OpenSaveGame(Game& game, int decipher) {
    try {
        if (decipher == 1 && !CipherWorkingFile(game))
            throw DbError(DbErrorKind::NotADatabase, "The working file cannot be deciphered");
        OpenWorkingDatabase(game);
        return;
    } catch (const DbError& e) {
        // Another program holds the file: it is not ours to replace.
        if (e.kind() == DbErrorKind::Locked) throw;
    } catch (const fs::filesystem_error&) {
    }
    RestoreBackup(game);
}

void CloseSaveGame(Game& game, int encipher) {
    CloseWorkingDatabase(game);
    if (encipher == 1 && !CipherWorkingFile(game))
        game.Ui.ShowMessage(kEncryptionError, kApplicationTitle);
}

int CheckSaveGameFile(Game& game, const fs::path& path) {
    const fs::path copy = TempBeside(game.WorkingDatabase(), "check");
    const bool valid = DecipherAndCheck(game, path, copy);
    RemoveQuietly(copy);
    if (!valid) game.Ui.ShowMessage(kInvalidSaveFile);
    return valid ? 1 : 0;
}

bool LoadGameFile(Game& game, const fs::path& path) {
    const fs::path working = game.WorkingDatabase();
    const fs::path incoming = TempBeside(working, "load");
    if (!DecipherAndCheck(game, path, incoming)) {
        RemoveQuietly(incoming);
        game.Ui.ShowMessage(kInvalidSaveFile);
        return false;
    }

    // The previous working file stays reachable under a second name until the loaded one
    // has opened, so a failure can put it back in one rename.
    const bool wasOpen = game.DatabaseOpen == 1;
    CloseWorkingDatabase(game);
    const fs::path previous = TempBeside(working, "previous");
    try {
        SyncFile(incoming);
        if (fs::exists(working)) KeepSecondName(working, previous);
        fs::rename(incoming, working);
        OpenWorkingDatabase(game);
    } catch (const std::exception&) {
        CloseWorkingDatabase(game);
        if (fs::exists(previous)) fs::rename(previous, working);
        RemoveQuietly(incoming);
        if (wasOpen) OpenWorkingDatabase(game);
        game.Ui.ShowMessage(kInvalidSaveFile);
        return false;
    }
    RemoveQuietly(previous);
    HideProgress(game, ProgressWindow::Message);
    return true;
}

void CompactSaveGame(Game& game) {
    const fs::path temp = game.File(paths::kCompactTempFile);
    RemoveQuietly(temp);
    try {
        auto db = Database::Open(game.WorkingDatabase(), game.Settings.DatabasePassword);
        db->CompactInto(temp);
        db->Close();
        SyncFile(temp);
        fs::rename(temp, game.WorkingDatabase());
    } catch (...) {
        RemoveQuietly(temp);
        throw;
    }
}

SaveOutcome SaveGameTo(Game& game, const fs::path& path) {
    const bool wasOpen = game.DatabaseOpen == 1;
    CloseWorkingDatabase(game);
    const bool saved = CipherThroughTemp(game, game.WorkingDatabase(), path, "saving");
    if (wasOpen) OpenSaveGame(game, 0);
    if (!saved) game.Ui.ShowMessage(kSaveFailed + path.string());
    return saved ? SaveOutcome::Saved : SaveOutcome::Failed;
}

fs::path AutoSavePath(const Game& game) {
    return game.File(fs::path(paths::kSaveGameFolder) / paths::kAutoSaveFile);
}

SaveOutcome AutoSaveGame(Game& game) {
    const fs::path path = AutoSavePath(game);
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    return SaveGameTo(game, path);
}

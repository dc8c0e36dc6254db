#include "league/SaveStore.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <functional>
#include <map>
#include <optional>
#include <span>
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
constexpr const char* kDiskFullEnding = ": the disk is full.";
constexpr const char* kReadOnlyEnding = ": that file is read-only.";
constexpr const char* kNameTooLongEnding = ": the name is too long. Please choose a shorter one.";
constexpr const char* kLoadDiskFull = "The saved game could not be loaded: the disk is full.";

// The table the database layer keeps its keyed check in.
constexpr const char* kKeyTable = "DbKey";

// The temporary files of the save store are named after the file they stand beside, the
// operation, the process and a counter: "hoopvale.dat.load-4711-0.tmp". Only names of
// this form, beside the file they were made for, are ever cleaned up as leftovers.
constexpr const char* kWorkingPurposes[] = {"cipher", "restore", "check", "load", "previous"};
constexpr const char* kSavingPurpose = "saving";
constexpr std::string_view kTempSuffix = ".tmp";
// The files the database engine keeps beside a database: the rollback journal of
// older files, and the write-ahead log.
constexpr std::string_view kLogSuffixes[] = {"-journal", "-wal"};

// The engine's file of kind `suffix` beside `file`.
fs::path LogBeside(const fs::path& file, std::string_view suffix) {
    fs::path log = file;
    log += suffix;
    return log;
}

// How many fresh names a temporary file may try before the folder is given up on.
constexpr int kTempNameTries = 1000;

// A fresh name beside `file` for a temporary file of one operation. A name the file
// system cannot hold (too long) or a folder that cannot be looked into is a
// filesystem_error, never an endless search.
fs::path TempBeside(const fs::path& file, std::string_view purpose) {
    static std::atomic<int> counter{0};
    for (int tries = 0; tries < kTempNameTries; ++tries) {
        fs::path temp = file;
        temp += "." + std::string(purpose) + "-" + std::to_string(getpid()) + "-" +
                std::to_string(counter++) + std::string(kTempSuffix);
        std::error_code ec;
        const bool taken = fs::exists(temp, ec);
        if (ec) throw fs::filesystem_error("Cannot name a temporary file", temp, ec);
        if (!taken) return temp;
    }
    throw fs::filesystem_error("No free name for a temporary file", file,
                               std::make_error_code(std::errc::file_exists));
}

// "123" -> 123; anything but digits is no number.
std::optional<long> DigitsValue(std::string_view text) {
    if (text.empty() || text.size() > 18) return std::nullopt;
    long value = 0;
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// A temporary file's name taken apart: "<stem>.<purpose>-<pid>-<counter>.tmp", and with
// `logs` the engine's journal or write-ahead log beside one.
struct TempName {
    std::string stem;
    std::string purpose;
    long pid = 0;
};
std::optional<TempName> ParseTempName(std::string name, bool logs) {
    if (logs)
        for (std::string_view suffix : kLogSuffixes)
            if (name.ends_with(suffix)) name.resize(name.size() - suffix.size());
    if (!name.ends_with(kTempSuffix)) return std::nullopt;
    name.resize(name.size() - kTempSuffix.size());
    const auto lastDash = name.rfind('-');
    if (lastDash == std::string::npos || lastDash == 0 || !DigitsValue(name.substr(lastDash + 1)))
        return std::nullopt;
    const auto pidDash = name.rfind('-', lastDash - 1);
    if (pidDash == std::string::npos) return std::nullopt;
    const auto pid = DigitsValue(name.substr(pidDash + 1, lastDash - pidDash - 1));
    const auto dot = name.rfind('.', pidDash);
    if (!pid || dot == std::string::npos || dot == 0) return std::nullopt;
    return TempName{name.substr(0, dot), name.substr(dot + 1, pidDash - dot - 1), *pid};
}

// Another running copy of the game may be working with its own temporary file.
bool RunsElsewhere(long pid) {
    if (pid == getpid()) return false;
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

// Removes what an earlier run of the game left behind in `folder` when it was ended in
// the middle of an operation: only the temporary files it made for one of `purposes`
// beside a file whose name `isStem` accepts (and the engine's logs of them, with `logs`). A
// player's own file of a similar name is not the game's to remove.
void RemoveLeftoversIn(const fs::path& folder, const std::function<bool(std::string_view)>& isStem,
                       std::span<const char* const> purposes, bool logs) {
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const auto temp = ParseTempName(it->path().filename().string(), logs);
        if (!temp || !isStem(temp->stem) ||
            std::none_of(purposes.begin(), purposes.end(),
                         [&](const char* p) { return temp->purpose == p; }))
            continue;
        std::error_code kept;
        if (!RunsElsewhere(temp->pid) && it->is_regular_file(kept)) fs::remove(it->path(), kept);
    }
}

// The game folder's leftovers: those beside the working file.
void RemoveWorkingLeftovers(const Game& game) {
    RemoveLeftoversIn(
        game.Folder, [](std::string_view stem) { return stem == paths::kWorkingDatabase; },
        kWorkingPurposes, true);
}

// A save's leftovers: those of earlier saves to the same file.
void RemoveSaveLeftovers(const fs::path& save) {
    const std::string own = save.filename().string();
    const fs::path folder = save.parent_path().empty() ? fs::path(".") : save.parent_path();
    const char* const purposes[] = {kSavingPurpose};
    RemoveLeftoversIn(
        folder, [&](std::string_view stem) { return stem == own; }, purposes, false);
}

// A write that failed because the disk (or the player's share of it) has no more room.
bool IsNoRoom(int error) {
    return error == ENOSPC || error == EDQUOT || error == EFBIG;
}

// Removes a temporary database file and the logs the engine may have left beside it.
void RemoveQuietly(const fs::path& file) {
    std::error_code ec;
    fs::remove(file, ec);
    for (std::string_view suffix : kLogSuffixes) fs::remove(LogBeside(file, suffix), ec);
}

// Moves the engine's logs beside `from` to stand beside `to`. A log belongs to the
// database it stands beside: left beside a file that replaces that database, it would
// be played back into the wrong file.
void MoveLogs(const fs::path& from, const fs::path& to) {
    for (std::string_view suffix : kLogSuffixes)
        if (fs::exists(LogBeside(from, suffix)))
            fs::rename(LogBeside(from, suffix), LogBeside(to, suffix));
}

// True when the engine's journal or log stands beside `file`.
bool HasLogs(const fs::path& file) {
    std::error_code ec;
    return std::any_of(
        std::begin(kLogSuffixes), std::end(kLogSuffixes),
        [&](std::string_view suffix) { return fs::exists(LogBeside(file, suffix), ec); });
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

// Makes a rename in `folder` durable: without it a crash can bring back the old name.
void SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    const int rc = fd < 0 ? -1 : ::fsync(fd);
    const int error = errno;
    if (fd >= 0) ::close(fd);
    // Some file systems cannot sync a folder; there is nothing more to be done there.
    if (rc != 0 && error != EINVAL && error != ENOTSUP)
        throw fs::filesystem_error("Cannot write to disk", folder,
                                   std::error_code(error, std::generic_category()));
}

// Renames a finished file over its target and makes the rename durable.
void RenameInPlace(const fs::path& from, const fs::path& to) {
    fs::rename(from, to);
    SyncFolder(to.parent_path());
}

// Makes sure `size` bytes fit at `file` before the cipher starts writing it, so a full
// disk is told as such rather than as a damaged file. False only when there is no room;
// a file system that cannot reserve space lets the writing find out.
bool ReserveRoom(const fs::path& file, std::uintmax_t size) {
    if (size == 0) return true;
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return !IsNoRoom(errno);
    // A file-size limit raises a signal as well as the error; the error is enough.
    struct sigaction ignore {
    }, previous{};
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGXFSZ, &ignore, &previous);
    const int rc = ::posix_fallocate(fd, 0, static_cast<off_t>(size));
    ::sigaction(SIGXFSZ, &previous, nullptr);
    ::close(fd);
    return !IsNoRoom(rc);
}

// True when the player has marked `file` read-only (no write permission for its owner).
bool IsReadOnly(const fs::path& file) {
    std::error_code ec;
    const auto status = fs::status(file, ec);
    return !ec && fs::is_regular_file(status) &&
           (status.permissions() & fs::perms::owner_write) == fs::perms::none;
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

enum class Written { Done, DiskFull, NameTooLong, Failed };

// Ciphers `from` into a temporary file beside `to` that then replaces `to` (which may be
// `from` itself). A failure leaves `to` as it was and no temporary file behind.
Written CipherThroughTemp(Game& game, const fs::path& from, const fs::path& to,
                          std::string_view purpose) {
    fs::path temp;
    try {
        temp = TempBeside(to, purpose);
    } catch (const fs::filesystem_error& e) {
        return e.code() == std::errc::filename_too_long ? Written::NameTooLong : Written::Failed;
    }
    Written result = Written::Failed;
    try {
        if (!ReserveRoom(temp, fs::file_size(from))) {
            result = Written::DiskFull;
        } else if (CipherInto(game, from, temp)) {
            SyncFile(temp);
            RenameInPlace(temp, to);
            return Written::Done;
        }
    } catch (const fs::filesystem_error& e) {
        if (IsNoRoom(e.code().value())) result = Written::DiskFull;
    } catch (const std::exception&) {
    }
    RemoveQuietly(temp);
    return result;
}

// Ciphers the working file in place.
bool CipherWorkingFile(Game& game) {
    const fs::path working = game.WorkingDatabase();
    return CipherThroughTemp(game, working, working, "cipher") == Written::Done;
}

// False when the write-ahead log could not be folded into the working file (a full
// disk): the log then stands beside it, and the file alone is not the career.
bool CloseWorkingDatabase(Game& game) {
    const bool folded = !game.SaveDatabase || game.SaveDatabase->Close();
    game.SaveDatabase.reset();
    game.DatabaseOpen = 0;
    return folded;
}

void OpenWorkingDatabase(Game& game) {
    game.SaveDatabase = Database::Open(game.WorkingDatabase(), game.Settings.DatabasePassword);
    game.DatabaseOpen = 1;
}

// A stored CREATE statement in one spelling: words in capitals, identifiers without
// quotes, one space between words and none around brackets and commas. Quoted texts
// (default values) stay as written.
std::string NormalisedSql(std::string_view sql) {
    std::string out;
    bool pendingSpace = false;
    for (std::size_t i = 0; i < sql.size(); ++i) {
        const char c = sql[i];
        if (c == '\'') {
            const std::size_t end = sql.find('\'', i + 1);
            const std::size_t stop = end == std::string_view::npos ? sql.size() : end + 1;
            if (pendingSpace && !out.empty()) out += ' ';
            pendingSpace = false;
            out.append(sql.substr(i, stop - i));
            i = stop - 1;
        } else if (std::isspace(static_cast<unsigned char>(c))) {
            pendingSpace = true;
        } else if (c == '"' || c == '`' || c == '[' || c == ']') {
            continue;
        } else if (c == '(' || c == ')' || c == ',') {
            out += c;
            pendingSpace = false;
        } else {
            if (pendingSpace && !out.empty() && out.back() != '(' && out.back() != ',') out += ' ';
            pendingSpace = false;
            out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
    }
    return out;
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// What the game itself stores for each of its tables and indexes, by lower-case name:
// the table it belongs to and its CREATE statement.
struct StoredEntry {
    std::string type;
    std::string table;
    std::string sql;
};
const std::map<std::string, StoredEntry>& OurEntries() {
    static const std::map<std::string, StoredEntry> entries = [] {
        std::map<std::string, StoredEntry> e;
        for (const auto& table : SchemaTables()) {
            e[Lower(table.name)] = {"table", Lower(table.name),
                                    NormalisedSql(CreateTableSql(table))};
            for (const auto& index : table.indexes)
                e[Lower(StoredIndexName(table.name, index.name))] = {
                    "index", Lower(table.name), NormalisedSql(CreateIndexSql(table, index))};
        }
        return e;
    }();
    return entries;
}

// Every entry of the file's schema is one the game makes: its tables and indexes, the
// indexes the engine makes for them, and the keyed check. A trigger, a view or any
// other table or index is refused before anything in the file is run.
bool HoldsOnlyOurEntries(Database& db) {
    bool ours = true;
    db.ForEach(
        "SELECT type, name, tbl_name, sql IS NULL FROM sqlite_schema", {}, [&](const RowView& r) {
            const std::string type = r[0].AsText();
            const std::string name = Lower(r[1].AsText());
            const std::string table = Lower(r[2].AsText());
            if (type == "index" && name.starts_with("sqlite_autoindex_") && r[3].AsInt() == 1 &&
                OurEntries().count(table))
                return;
            if (type == "table" && name == Lower(kKeyTable)) return;
            const auto it = OurEntries().find(name);
            if (it == OurEntries().end() || it->second.type != type || it->second.table != table)
                ours = false;
        });
    return ours;
}

// Each table and index of the game is stored exactly as the game creates it: STRICT,
// its collations, defaults and keys, and no hidden or generated column. The keyed check
// holds its two texts and nothing else.
bool StoredAsWeCreateThem(Database& db) {
    std::map<std::string, std::string> stored;
    db.ForEach(
        "SELECT name, sql FROM sqlite_schema WHERE sql IS NOT NULL", {},
        [&](const RowView& r) { stored[Lower(r[0].AsText())] = NormalisedSql(r[1].AsText()); });
    for (const auto& [name, entry] : OurEntries()) {
        const auto it = stored.find(name);
        if (it == stored.end() || it->second != entry.sql) return false;
    }
    int keyColumns = 0;
    bool plainKey = true;
    db.ForEach("SELECT name, type, hidden FROM pragma_table_xinfo(?)", {kKeyTable},
               [&](const RowView& r) {
                   ++keyColumns;
                   plainKey = plainKey && r[2].AsInt() == 0 && Lower(r[1].AsText()) == "text";
               });
    const bool strictKey =
        db.Scalar("SELECT strict FROM pragma_table_list WHERE name = ?", {kKeyTable}).AsInt() == 1;
    return keyColumns == 2 && plainKey && strictKey;
}

// A file cut short still opens, and its last page reads as zeros past the cut: the file
// must hold every page its header counts, and nothing more.
bool IsWholeFile(Database& db, const fs::path& file) {
    const auto pages = db.Scalar("PRAGMA page_count").AsInt();
    const auto pageSize = db.Scalar("PRAGMA page_size").AsInt();
    std::error_code ec;
    const auto size = fs::file_size(file, ec);
    return !ec && pages > 0 && pageSize > 0 &&
           static_cast<std::uintmax_t>(pages) * static_cast<std::uintmax_t>(pageSize) == size;
}

// The schedule tables are named by the leagues' numbers: a number outside them names none.
bool LeagueNumbersInRange(Database& db) {
    return db.Scalar("SELECT count(*) FROM League WHERE Id IS NULL OR Id NOT BETWEEN 1 AND ?",
                     {kLeagueCount})
               .AsInt() == 0;
}

// A database a player chose, opened as untrusted input: whole, only our entries, our
// layout (or the older one, as the upgrade would bring it to ours) stored as we create
// it, and a Config row the game can run with. The layout probe runs inside a
// transaction that is rolled back: the file is not changed.
bool IsSaveGameDatabase(Database& db, const fs::path& file) {
    if (!IsWholeFile(db, file) || !HoldsOnlyOurEntries(db)) return false;
    Transaction probe(db);
    if (NeedsLayoutUpgrade(db)) UpgradeLayout(db);
    if (!StoredAsWeCreateThem(db) || !CompareWithSchema(db).empty()) return false;
    return CheckConfigRow(db) && LeagueNumbersInRange(db);
}

enum class Checked { Valid, Invalid, DiskFull };

// Deciphers a chosen save into `copy` and checks it there. Any failure is a "no"; a
// copy the disk has no room for is told apart.
Checked DecipherAndCheck(Game& game, const fs::path& save, const fs::path& copy) {
    try {
        std::error_code ec;
        const auto size = fs::file_size(save, ec);
        if (ec) return Checked::Invalid;
        if (!ReserveRoom(copy, size)) return Checked::DiskFull;
        if (!CipherInto(game, save, copy)) return Checked::Invalid;
        auto db = Database::OpenUntrusted(copy, game.Settings.DatabasePassword);
        const bool valid = IsSaveGameDatabase(*db, copy);
        db->Close();
        return valid ? Checked::Valid : Checked::Invalid;
    } catch (const fs::filesystem_error& e) {
        return IsNoRoom(e.code().value()) ? Checked::DiskFull : Checked::Invalid;
    } catch (const std::exception&) {
        return Checked::Invalid;
    }
}

// The message of a refused save file.
void TellRefused(Game& game, Checked why) {
    game.Ui.ShowMessage(why == Checked::DiskFull ? kLoadDiskFull : kInvalidSaveFile);
}

// Keeps a working file that cannot be opened under a name of its own; returns that name,
// or nothing when there was no working file.
fs::path KeepDamagedWorkingFile(Game& game) {
    const fs::path working = game.WorkingDatabase();
    const bool present = fs::exists(working);
    if (!present && !HasLogs(working)) return {};
    fs::path kept = game.File(paths::kDamagedWorkingDatabase);
    for (int n = 2; fs::exists(kept) || HasLogs(kept); ++n)
        kept = game.File(fs::path(paths::kDamagedWorkingDatabase).stem().string() +
                         std::to_string(n) + ".dat");
    if (present) fs::rename(working, kept);
    // A log left at the working name belongs to the career that stood there, even when
    // its file is gone: beside the restored file it would be played back into the backup.
    MoveLogs(working, kept);
    return present ? kept : fs::path();
}

// The working file cannot be used: keep it, start again from the backup, and tell the
// player once the backup is open. When that cannot be done either the player is told
// so plainly (WorkingFileLost), never that the game was restored.
void RestoreBackup(Game& game) {
    CloseWorkingDatabase(game);
    const fs::path working = game.WorkingDatabase();
    const fs::path backup = game.File(paths::kDatabaseBackup);
    std::string told = std::string("The game file ") + paths::kWorkingDatabase;
    const fs::path temp = TempBeside(working, "restore");
    try {
        const fs::path kept = KeepDamagedWorkingFile(game);
        told += kept.empty()
                    ? " could not be found."
                    : " could not be opened. It has been kept as " + kept.filename().string() + ".";
        fs::copy_file(backup, temp);
        RenameInPlace(temp, working);
        OpenWorkingDatabase(game);
    } catch (const std::exception&) {
        RemoveQuietly(temp);
        CloseWorkingDatabase(game);
        if (told.back() != '.') told += " could not be opened.";
        std::error_code ec;
        const bool missing = !fs::exists(backup, ec);
        throw WorkingFileLost(told + " It could not be restored from " + paths::kDatabaseBackup +
                              (missing ? ", which is missing." : "."));
    }
    game.Ui.ShowMessage(told + " The game has been restored from " + paths::kDatabaseBackup + ".");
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
    // A file whose log could not be folded in is not enciphered apart from its log.
    const bool folded = CloseWorkingDatabase(game);
    if (encipher == 1 && (!folded || !CipherWorkingFile(game)))
        game.Ui.ShowMessage(kEncryptionError, kProgramTitle);
}

int CheckSaveGameFile(Game& game, const fs::path& path) {
    const fs::path copy = TempBeside(game.WorkingDatabase(), "check");
    const Checked result = DecipherAndCheck(game, path, copy);
    RemoveQuietly(copy);
    if (result != Checked::Valid) TellRefused(game, result);
    return result == Checked::Valid ? 1 : 0;
}

bool LoadGameFile(Game& game, const fs::path& path, const std::function<void()>& useLoaded) {
    const fs::path working = game.WorkingDatabase();
    const fs::path incoming = TempBeside(working, "load");
    const Checked checked = DecipherAndCheck(game, path, incoming);
    if (checked != Checked::Valid) {
        RemoveQuietly(incoming);
        TellRefused(game, checked);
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
        // A log a crash left beside the working file is the previous career's.
        MoveLogs(working, previous);
        RenameInPlace(incoming, working);
        // The loaded file is in place: one step of the bar, and the window may catch up.
        StepProgress(game);
        OpenWorkingDatabase(game);
        if (useLoaded) useLoaded();
    } catch (const std::exception& e) {
        const auto* fileError = dynamic_cast<const fs::filesystem_error*>(&e);
        const bool noRoom = fileError && IsNoRoom(fileError->code().value());
        CloseWorkingDatabase(game);
        if (fs::exists(previous)) {
            RenameInPlace(previous, working);
            MoveLogs(previous, working);
        }
        RemoveQuietly(incoming);
        if (wasOpen) OpenWorkingDatabase(game);
        TellRefused(game, noRoom ? Checked::DiskFull : Checked::Invalid);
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
        if (!db->Close()) {
            // The log could not be folded in (a full disk): the working file alone is half
            // brought up to date, and only it and its log together are the career. Neither
            // moving the log nor removing it around the rename is safe against a kill, and
            // compaction only makes the file smaller: it waits for another time.
            RemoveQuietly(temp);
            return;
        }
        SyncFile(temp);
        RenameInPlace(temp, game.WorkingDatabase());
    } catch (...) {
        RemoveQuietly(temp);
        throw;
    }
}

void RemoveLeftoverFiles(const Game& game) {
    RemoveWorkingLeftovers(game);
    RemoveQuietly(game.File(paths::kCompactTempFile));
    // The game's own save folder: what saves of the game's own files (".ZQV") left.
    const char* const purposes[] = {kSavingPurpose};
    RemoveLeftoversIn(
        game.File(paths::kSaveGameFolder),
        [](std::string_view stem) { return paths::HasSaveExtension(fs::path(stem)); }, purposes,
        false);
}

SaveOutcome SaveGameTo(Game& game, const fs::path& path) {
    RemoveWorkingLeftovers(game);
    RemoveSaveLeftovers(path);
    // A file the player has made read-only is one he means to keep as it is.
    if (IsReadOnly(path)) {
        game.Ui.ShowMessage(kSaveFailed + path.string() + kReadOnlyEnding);
        return SaveOutcome::Failed;
    }
    const bool wasOpen = game.DatabaseOpen == 1;
    // Work a failed commit left in an open transaction never reached the file, and
    // closing would drop it without a word: the file is not what the player has played.
    if (wasOpen && game.SaveDatabase && game.SaveDatabase->InTransaction()) {
        game.Ui.ShowMessage(kSaveFailed + path.string() + kDiskFullEnding);
        return SaveOutcome::Failed;
    }
    if (!CloseWorkingDatabase(game)) {
        // The log still holds pages the file lacks: the file alone would be a damaged
        // career. The target is not touched; opened again, the log is played back.
        if (wasOpen) OpenSaveGame(game, 0);
        game.Ui.ShowMessage(kSaveFailed + path.string() + kDiskFullEnding);
        return SaveOutcome::Failed;
    }
    const Written written = CipherThroughTemp(game, game.WorkingDatabase(), path, "saving");
    if (wasOpen) OpenSaveGame(game, 0);
    if (written == Written::DiskFull)
        game.Ui.ShowMessage(kSaveFailed + path.string() + kDiskFullEnding);
    else if (written == Written::NameTooLong)
        game.Ui.ShowMessage(kSaveFailed + path.string() + kNameTooLongEnding);
    else if (written != Written::Done)
        game.Ui.ShowMessage(kSaveFailed + path.string());
    return written == Written::Done ? SaveOutcome::Saved : SaveOutcome::Failed;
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

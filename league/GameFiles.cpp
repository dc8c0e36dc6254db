/*
 * Writes the day's text files on a background Worker, and finds, checks and opens stored game
 * logs. DayFiles records every path it is given, queues each text to its Writer, and hands emptied
 * strings back to the caller through TakeSpentText. The first write failure is kept and rethrown
 * by the next Write or by Finish; RemoveAll discards queued work and that failure and then deletes
 * every recorded file. A game's log is looked up first in NonConfSchedule and then in a league
 * schedule table, and a stored file name is used only in the form stem, digits, dash, digits,
 * ".txt".
 */
#include "league/GameFiles.h"

#include <algorithm>
#include <exception>
#include <fstream>
#include <mutex>

#include "league/Schema.h"
#include "league/StoredName.h"
#include "platform/Game.h"
#include "platform/Paths.h"
#include "platform/Worker.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace {
bool IsDigits(std::string_view text) {
    // An empty text is not a number, so "G-3.txt" fails.
    if (text.empty()) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

// "<stem><digits>-<digits>.txt"
bool IsGameFileName(std::string_view name, std::string_view stem) {
    constexpr std::string_view kExt = ".txt";
    // At least one character must lie between the stem and ".txt". With stem "G", "G12-3.txt"
    // leaves "12-3".
    if (name.size() <= stem.size() + kExt.size() || name.substr(0, stem.size()) != stem ||
        name.substr(name.size() - kExt.size()) != kExt)
        return false;
    const std::string_view numbers =
        name.substr(stem.size(), name.size() - stem.size() - kExt.size());
    // Only the first dash splits the name. In "12-3-4" the part after it, "3-4", fails IsDigits.
    // The name can therefore hold nothing besides the stem, digits, one dash and the extension.
    const size_t dash = numbers.find('-');
    return dash != std::string_view::npos && IsDigits(numbers.substr(0, dash)) &&
           IsDigits(numbers.substr(dash + 1));
}
}  // namespace

void WriteWholeFile(const std::filesystem::path& file, std::string_view text) {
    // A text of a kilobyte or more goes past the stream's buffer to the disk in one call.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.close();
    // The stream state after close also reflects a failed open, write or flush. A partly written
    // file is not removed here.
    if (!out) throw GameFileError("Cannot write " + file.string());
}

// The writer is woken for a batch of texts rather than for each one: waking a
// sleeping thread costs the game loop more than writing a file costs the writer.
constexpr size_t kWakeBatch = 16;

// Shared between the caller's thread and the worker: failure and spent are read and written only
// under mutex.
struct DayFiles::Writer {
    // Keeps the first failure; once there is one, the texts still queued are not
    // written: the day is lost, and the disk is saved the work.
    void Write(const std::filesystem::path& file, const std::string& text) {
        // After a failure, texts still in the queue are dropped without being written.
        if (Failure()) return;
        try {
            WriteWholeFile(file, text);
        } catch (...) {
            std::lock_guard lock(mutex);
            // Only the first failure is kept; later ones are discarded.
            if (!failure) failure = std::current_exception();
        }
    }
    std::exception_ptr Failure() {
        std::lock_guard lock(mutex);
        return failure;
    }
    void Spend(std::string text) {
        // clear keeps the capacity, so the buffer can be reused through TakeSpentText without a
        // new allocation.
        text.clear();
        std::lock_guard lock(mutex);
        spent.push_back(std::move(text));
    }

    std::mutex mutex;
    std::exception_ptr failure;  // the first file that could not be written
    // Texts written, emptied: their memory goes back to the caller's thread.
    std::vector<std::string> spent;
    Worker worker{kWakeBatch};  // last: it goes first, its jobs done, while the rest stands
};

// The Writer lives on the heap, so the reference captured by queued jobs stays valid when DayFiles
// is moved: a move transfers only the pointer.
DayFiles::DayFiles() : writer_(std::make_unique<Writer>()) {}

DayFiles::DayFiles(DayFiles&&) noexcept = default;

DayFiles::~DayFiles() = default;

void DayFiles::Write(std::filesystem::path file, std::string text) {
    Writer& w = *writer_;
    // After an earlier failure, this text is neither queued nor recorded.
    if (const std::exception_ptr failure = w.Failure()) std::rethrow_exception(failure);
    // The path is recorded before the write runs, so RemoveAll can delete the file even if the
    // write is still queued.
    files_.push_back(file);
    // The writer takes the texts in the order handed over, so a name written twice
    // keeps the later text.
    w.worker.Post([&w, file = std::move(file), text = std::move(text)]() mutable {
        w.Write(file, text);
        w.Spend(std::move(text));
    });
}

// Returns the spent text with the largest capacity, or an empty string when none is spent. With
// capacities 100, 4096 and 300, the 4096 one is returned and the last one, 300, moves into its
// place.
std::string DayFiles::TakeSpentText() {
    Writer& w = *writer_;
    std::lock_guard lock(w.mutex);
    if (w.spent.empty()) return {};
    auto largest = std::max_element(
        w.spent.begin(), w.spent.end(),
        [](const std::string& a, const std::string& b) { return a.capacity() < b.capacity(); });
    std::string text = std::move(*largest);
    *largest = std::move(w.spent.back());
    w.spent.pop_back();
    return text;
}

void DayFiles::MakeFolder(const std::filesystem::path& folder) {
    // Only the last folder made is remembered, so the same folder asked for twice in a row is not
    // created again.
    if (folder == folder_) return;
    std::filesystem::create_directories(folder);
    folder_ = folder;
}

void DayFiles::WriteNow(std::filesystem::path file, std::string_view text) {
    // Written at once on the caller's thread, without waiting for texts still queued. The path is
    // recorded like a queued one, so RemoveAll deletes it too.
    files_.push_back(std::move(file));
    WriteWholeFile(files_.back(), text);
}

void DayFiles::Flush() {
    writer_->worker.Flush();
}

void DayFiles::Finish() {
    // Waiting first means a failure from any of the day's queued texts surfaces here.
    writer_->worker.Wait();
    if (const std::exception_ptr failure = writer_->Failure()) std::rethrow_exception(failure);
}

void DayFiles::Remove(const std::vector<std::filesystem::path>& files) {
    // Waiting first ensures no queued write recreates a file after it is removed. Removal errors,
    // such as a missing file, are ignored.
    writer_->worker.Wait();
    for (const auto& file : files) {
        std::error_code ec;
        std::filesystem::remove(file, ec);
    }
}

void DayFiles::RemoveAll() {
    // The failure is cleared after the cancel, so an abandoned day does not block the next day's
    // writes.
    writer_->worker.Cancel();
    {
        std::lock_guard lock(writer_->mutex);
        writer_->failure = nullptr;
    }
    Remove(files_);
    files_.clear();
}

std::string GameFileName(std::string_view stem, int gameNo, int slot) {
    // Stem "G" with 12 and 3 gives "G12-3.txt", which IsGameFileName accepts. A negative number
    // such as -1 gives "G-1-3.txt", which it rejects.
    return std::string(stem) + std::to_string(gameNo) + "-" + std::to_string(slot) + ".txt";
}

std::optional<std::filesystem::path> StoredGameFile(const Game& game, std::string_view stored,
                                                    std::string_view stem) {
    // The stored name is checked against the pattern before it is joined to the log folder.
    if (!IsGameFileName(stored, stem)) return std::nullopt;
    std::filesystem::path file = game.File(paths::kLogFolder) / std::string(stored);
    std::error_code ec;
    // A missing path, or one that is not a regular file, gives nullopt; filesystem errors are
    // suppressed into ec.
    if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    return file;
}

bool IsLeagueScheduleTable(std::string_view table) {
    for (int league = 1; league <= kLeagueCount; ++league)
        if (table == LeagueScheduleTable(league)) return true;
    return false;
}

std::optional<PlayedGameRow> FindPlayedGameRow(Database& db, int gameNo,
                                               std::string_view leagueTable) {
    constexpr std::string_view kColumns = "SELECT HomeTeam, AwayTeam, BoxScore, GameLog FROM ";
    // NonConfSchedule is searched first, so a game number found there wins over the league table.
    Recordset rs = db.Query(std::string(kColumns) + "NonConfSchedule WHERE GameNo = ?", {gameNo});
    if (rs.Eof()) {
        // The table name is spliced into the SQL text, so only names that LeagueScheduleTable
        // returns are used.
        if (!IsLeagueScheduleTable(leagueTable)) return std::nullopt;
        rs = db.Query(std::string(kColumns) + std::string(leagueTable) + " WHERE GameNo = ?",
                      {gameNo});
        if (rs.Eof()) return std::nullopt;
    }
    PlayedGameRow row;
    // Only the Name part of each parsed stored name is kept.
    row.HomeTeam = ParseStoredName(rs["HomeTeam"].AsText()).Name;
    row.AwayTeam = ParseStoredName(rs["AwayTeam"].AsText()).Name;
    row.BoxScore = rs["BoxScore"].AsText();
    row.GameLog = rs["GameLog"].AsText();
    return row;
}

GameLogOpen OpenGameLog(Game& game, int gameNo, std::string_view leagueTable) {
    const std::optional<PlayedGameRow> row = FindPlayedGameRow(game.Db(), gameNo, leagueTable);
    // A missing row or a log name outside the pattern gives the default result, with no message.
    if (!row || !IsGameFileName(row->GameLog, kGameLogStem)) return {};
    // A log's first line must read "Away at Home", for example "Tigers at Bears", compared without
    // regard to case.
    const std::string match = row->AwayTeam + " at " + row->HomeTeam;
    const std::filesystem::path file = game.File(paths::kLogFolder) / row->GameLog;
    std::ifstream in(file, std::ios::binary);
    std::string first;
    std::getline(in, first);
    // Strips a trailing carriage return, so a log with CRLF line ends still matches.
    if (!first.empty() && first.back() == '\r') first.pop_back();
    std::error_code ec;
    // For a missing file the first line read is empty and `there` is false, so the message says
    // the log is missing rather than that it belongs to another game.
    const bool there = std::filesystem::is_regular_file(file, ec);
    if (!there || !EqualsNoCase(first, match)) {
        game.Ui.ShowMessage("The log of " + match + " could not be opened: " + file.string() +
                            (there ? " is the log of another game." : " is missing."));
        return {GameLogOpened::Missing, {}};
    }
    // The stream is closed before the file is handed to an outside viewer.
    in.close();
    if (game.Ui.OpenExternal(file)) return {GameLogOpened::Opened, file};
    // The viewer could not be opened; the path is still returned to the caller.
    return {GameLogOpened::NoViewer, file};
}

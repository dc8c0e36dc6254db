#include "league/GameFiles.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <fstream>
#include <mutex>
#include <thread>

#include "league/Schema.h"
#include "league/StoredName.h"
#include "platform/Game.h"
#include "platform/Paths.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace {
bool IsDigits(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

// "<stem><digits>-<digits>.txt"
bool IsGameFileName(std::string_view name, std::string_view stem) {
    constexpr std::string_view kExt = ".txt";
    if (name.size() <= stem.size() + kExt.size() || name.substr(0, stem.size()) != stem ||
        name.substr(name.size() - kExt.size()) != kExt)
        return false;
    const std::string_view numbers =
        name.substr(stem.size(), name.size() - stem.size() - kExt.size());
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
    if (!out) throw GameFileError("Cannot write " + file.string());
}

namespace {
// The writer is woken for a batch of texts rather than for each one: waking a
// sleeping thread costs the game loop more than writing a file costs the writer.
constexpr size_t kWakeBatch = 16;
}  // namespace

struct DayFiles::Writer {
    struct Text {
        std::filesystem::path file;
        std::string text;
    };

    // The writer thread: takes the texts in the order handed over, so a name written
    // twice keeps the later text, until told to stop with nothing left.
    void Run() {
        std::unique_lock lock(mutex);
        while (true) {
            wake.wait(lock, [this] { return stop || !queue.empty(); });
            if (queue.empty()) return;
            Text next = std::move(queue.front());
            queue.pop_front();
            const bool skip = failure != nullptr;  // the day is lost: save the disk the work
            busy = true;
            lock.unlock();
            std::exception_ptr error;
            if (!skip) {
                try {
                    WriteWholeFile(next.file, next.text);
                } catch (...) {
                    error = std::current_exception();
                }
            }
            next = {};  // the text is freed outside the lock
            lock.lock();
            busy = false;
            if (error && !failure) failure = error;
            if (queue.empty()) idle.notify_all();
        }
    }

    // Waits (holding `lock`) until the writer has nothing in hand or queued.
    void WaitIdle(std::unique_lock<std::mutex>& lock) {
        wake.notify_one();  // it may be asleep on a batch not yet full
        idle.wait(lock, [this] { return queue.empty() && !busy; });
    }

    std::mutex mutex;
    std::condition_variable wake;  // the writer's: a text handed over, or stop
    std::condition_variable idle;  // the callers': the queue is written out
    std::deque<Text> queue;
    bool busy = false;
    bool stop = false;
    std::exception_ptr failure;  // the first file that could not be written
    std::thread thread;          // started with the first text
};

DayFiles::DayFiles() : writer_(std::make_unique<Writer>()) {}

DayFiles::DayFiles(DayFiles&&) noexcept = default;

DayFiles::~DayFiles() {
    if (!writer_) return;
    {
        std::lock_guard lock(writer_->mutex);
        writer_->stop = true;
    }
    writer_->wake.notify_one();
    if (writer_->thread.joinable()) writer_->thread.join();
}

void DayFiles::Write(std::filesystem::path file, std::string text) {
    Writer& w = *writer_;
    {
        std::lock_guard lock(w.mutex);
        if (w.failure) std::rethrow_exception(w.failure);
        // Started before anything is queued: a thread that cannot be started leaves
        // no text that nobody would write.
        if (!w.thread.joinable()) w.thread = std::thread([&w] { w.Run(); });
        files_.push_back(file);
        w.queue.push_back({std::move(file), std::move(text)});
        if (w.queue.size() < kWakeBatch) return;
    }
    w.wake.notify_one();
}

void DayFiles::WriteNow(std::filesystem::path file, std::string_view text) {
    files_.push_back(std::move(file));
    WriteWholeFile(files_.back(), text);
}

void DayFiles::Finish() {
    std::unique_lock lock(writer_->mutex);
    writer_->WaitIdle(lock);
    if (writer_->failure) std::rethrow_exception(writer_->failure);
}

void DayFiles::Remove(const std::vector<std::filesystem::path>& files) {
    {
        std::unique_lock lock(writer_->mutex);
        writer_->WaitIdle(lock);
    }
    for (const auto& file : files) {
        std::error_code ec;
        std::filesystem::remove(file, ec);
    }
}

void DayFiles::RemoveAll() {
    {
        std::unique_lock lock(writer_->mutex);
        writer_->queue.clear();
        writer_->WaitIdle(lock);
        writer_->failure = nullptr;
    }
    Remove(files_);
    files_.clear();
}

std::string GameFileName(std::string_view stem, int gameNo, int slot) {
    return std::string(stem) + std::to_string(gameNo) + "-" + std::to_string(slot) + ".txt";
}

std::optional<std::filesystem::path> StoredGameFile(const Game& game, std::string_view stored,
                                                    std::string_view stem) {
    if (!IsGameFileName(stored, stem)) return std::nullopt;
    std::filesystem::path file = game.File(paths::kLogFolder) / std::string(stored);
    std::error_code ec;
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
    Recordset rs = db.Query(std::string(kColumns) + "NonConfSchedule WHERE GameNo = ?", {gameNo});
    if (rs.Eof()) {
        if (!IsLeagueScheduleTable(leagueTable)) return std::nullopt;
        rs = db.Query(std::string(kColumns) + std::string(leagueTable) + " WHERE GameNo = ?",
                      {gameNo});
        if (rs.Eof()) return std::nullopt;
    }
    PlayedGameRow row;
    row.HomeTeam = ParseStoredName(rs["HomeTeam"].AsText()).Name;
    row.AwayTeam = ParseStoredName(rs["AwayTeam"].AsText()).Name;
    row.BoxScore = rs["BoxScore"].AsText();
    row.GameLog = rs["GameLog"].AsText();
    return row;
}

std::optional<std::filesystem::path> GameLogToOpen(Game& game, int gameNo,
                                                   std::string_view leagueTable) {
    const std::optional<PlayedGameRow> row = FindPlayedGameRow(game.Db(), gameNo, leagueTable);
    if (!row) return std::nullopt;
    std::optional<std::filesystem::path> file = StoredGameFile(game, row->GameLog, kGameLogStem);
    if (!file) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    std::string first;
    std::getline(in, first);
    if (!first.empty() && first.back() == '\r') first.pop_back();
    if (!EqualsNoCase(first, row->AwayTeam + " at " + row->HomeTeam)) return std::nullopt;
    return file;
}

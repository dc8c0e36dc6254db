#include "engine/GameLog.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <fstream>
#include <stdexcept>

#include "league/GameFiles.h"

namespace {

// The score stands from this column on.
constexpr size_t kScoreColumn = 97;

// A half's block is some fifty kilobytes.
constexpr size_t kPeriodBufferBytes = 96 * 1024;

// Appends `part` at `p`, but never past `end`.
char* Put(char* p, char* end, std::string_view part) {
    const size_t n = std::min(part.size(), static_cast<size_t>(end - p));
    std::memcpy(p, part.data(), n);
    return p + n;
}

char* Number(char* p, char* end, int value) {
    return std::to_chars(p, end, value).ptr;
}

// The clocks: at least two digits (05, 20).
char* TwoDigits(char* p, char* end, int value) {
    if (value >= 0 && value < 100 && end - p >= 2) {
        p[0] = static_cast<char>('0' + value / 10);
        p[1] = static_cast<char>('0' + value % 10);
        return p + 2;
    }
    if (value < 10 && p < end) *p++ = '0';
    return Number(p, end, value);
}

// A line is fixed-width: the prefix, the player and the text cut at the score's
// column, spaces up to it, then the score. It is put together in place and added
// to the buffer in one piece.
void FormatInto(std::string& s, const PlayLine& l) {
    if (l.Kind == LineKind::Substitution) {
        s += l.Text;
        return;
    }
    char line[kScoreColumn - 1 + 32];
    char* const column = line + kScoreColumn - 1;
    char* const end = line + sizeof line;
    char* p = Number(line, column, l.Period);
    p = Put(p, column, " - ");
    p = TwoDigits(p, column, l.GameClock / 60);
    p = Put(p, column, ":");
    p = TwoDigits(p, column, l.GameClock % 60);
    p = Put(p, column, " - ");
    p = TwoDigits(p, column, l.ShotClock);
    p = Put(p, column, ": ");
    switch (l.Kind) {
        case LineKind::Pass:
            p = Put(p, column, l.Text);
            p = Put(p, column, " ");
            p = Put(p, column, l.Player);
            break;
        case LineKind::Foul:
            p = Put(p, column, l.Text);
            break;
        default:
            p = Put(p, column, l.Player);
            p = Put(p, column, " ");
            p = Put(p, column, l.Text);
            break;
    }
    // Spaces up to the score's column; a longer line is cut there.
    std::memset(p, ' ', static_cast<size_t>(column - p));
    p = Number(column, end, l.HomeScore);
    p = Put(p, end, " - ");
    p = Number(p, end, l.AwayScore);
    s.append(line, static_cast<size_t>(p - line));
}

}  // namespace

std::string FormatPlayByPlayLine(const PlayLine& l) {
    std::string s;
    FormatInto(s, l);
    return s;
}

std::string PeriodHeading(const std::string& home, const std::string& away) {
    const int gap = 65 - static_cast<int>(home.size()) - static_cast<int>(away.size());
    return "Time/ShotClock" + std::string(15, ' ') + "Action" +
           std::string(gap > 0 ? gap : 0, ' ') + home + "-" + away;
}

GameLogWriter::GameLogWriter(std::filesystem::path file, const std::string& home,
                             const std::string& away)
    : file_(std::move(file)), heading_(PeriodHeading(home, away) + "\r\n") {
    // Room for a whole half at once: the buffer never grows during a game.
    buffer_.reserve(kPeriodBufferBytes);
    out_.open(file_, std::ios::binary | std::ios::trunc);
    buffer_ += away;
    buffer_ += " at ";
    buffer_ += home;
    buffer_ += "\r\n\r\n";
    WriteBuffer();
}

void GameLogWriter::WriteBuffer() {
    out_.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    out_.flush();
    buffer_.clear();
    if (!out_) throw GameFileError("Cannot write " + file_.string());
}

void GameLogWriter::OnPeriodStart(int) {
    buffer_.clear();
    buffer_ += heading_;
}

void GameLogWriter::OnLine(const PlayLine& line) {
    if (line.Kind == LineKind::Subs) return;
    FormatInto(buffer_, line);
    buffer_ += "\r\n";
}

void GameLogWriter::OnPeriodEnd(int) {
    // A period without lines leaves no block, not even its heading.
    if (buffer_.size() > heading_.size()) {
        buffer_ += "\r\n";
        WriteBuffer();
    }
    buffer_.clear();
}

void GameLogWriter::Discard() {
    out_.close();
    std::error_code ec;
    std::filesystem::remove(file_, ec);
}

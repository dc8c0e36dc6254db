#include "engine/GameLog.h"

#include <charconv>
#include <fstream>
#include <stdexcept>

namespace {

// The score stands from this column on.
constexpr size_t kScoreColumn = 97;

void Number(std::string& out, int value) {
    char digits[12];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}

void TwoDigits(std::string& out, int value) {
    if (value < 10) out += '0';
    Number(out, value);
}

void FormatInto(std::string& s, const PlayLine& l) {
    if (l.Kind == LineKind::Substitution) {
        s += l.Text;
        return;
    }
    const size_t start = s.size();
    Number(s, l.Period);
    s += " - ";
    TwoDigits(s, l.GameClock / 60);
    s += ':';
    TwoDigits(s, l.GameClock % 60);
    s += " - ";
    TwoDigits(s, l.ShotClock);
    s += ": ";
    switch (l.Kind) {
        case LineKind::Pass:
            s += l.Text;
            s += ' ';
            s += l.Player;
            break;
        case LineKind::Foul:
            s += l.Text;
            break;
        default:
            s += l.Player;
            s += ' ';
            s += l.Text;
            break;
    }
    // Spaces up to the score's column; a longer line is cut there.
    s.resize(start + kScoreColumn - 1, ' ');
    Number(s, l.HomeScore);
    s += " - ";
    Number(s, l.AwayScore);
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

std::string GameFileName(const char* stem, int gameNo, int slot) {
    return std::string(stem) + std::to_string(gameNo) + "-" + std::to_string(slot) + ".txt";
}

GameLogWriter::GameLogWriter(std::filesystem::path file, std::string home, std::string away)
    : file_(std::move(file)), home_(std::move(home)), away_(std::move(away)) {
    out_.open(file_, std::ios::binary | std::ios::trunc);
    Write(away_ + " at " + home_ + "\r\n\r\n");
}

void GameLogWriter::Write(const std::string& text) {
    out_.write(text.data(), static_cast<std::streamsize>(text.size()));
    out_.flush();
    if (!out_) throw std::runtime_error("Cannot write " + file_.string());
}

void GameLogWriter::OnPeriodStart(int) {
    period_.clear();
}

void GameLogWriter::OnLine(const PlayLine& line) {
    if (line.Kind == LineKind::Subs) return;
    FormatInto(period_, line);
    period_ += "\r\n";
}

void GameLogWriter::OnPeriodEnd(int) {
    if (period_.empty()) return;
    Write(PeriodHeading(home_, away_) + "\r\n" + period_ + "\r\n");
    period_.clear();
}

void GameLogWriter::Discard() {
    out_.close();
    std::error_code ec;
    std::filesystem::remove(file_, ec);
}

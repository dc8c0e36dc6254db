#include "engine/GameLog.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>

namespace {

// The score stands from this column on.
constexpr size_t kScoreColumn = 97;

// A game's log is about a hundred kilobytes, the longest some 140.
constexpr size_t kGameBufferBytes = 192 * 1024;

// A line with its score and line end fits in this room.
constexpr size_t kLineRoom = kScoreColumn - 1 + 32;

// Appends `part` at `p`, but never past `end`.
char* Put(char* p, char* end, std::string_view part) {
    const size_t n = std::min(part.size(), static_cast<size_t>(end - p));
    std::memcpy(p, part.data(), n);
    return p + n;
}

// Any number, as few digits as it takes.
[[gnu::noinline]] char* AnyNumber(char* p, char* end, int value) {
    return std::to_chars(p, end, value).ptr;
}

// "00" to "99", two characters each.
constexpr auto kTwoDigits = [] {
    std::array<char, 200> digits{};
    for (int i = 0; i < 100; ++i) {
        digits[2 * i] = static_cast<char>('0' + i / 10);
        digits[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return digits;
}();

// 0 to 99 as two digits at `p`.
void PutTwoDigits(char* p, int value) {
    std::memcpy(p, &kTwoDigits[2 * value], 2);
}

// A score or a period: up to three digits written straight.
char* Number(char* p, char* end, int value) {
    if (value >= 0 && value < 1000 && end - p >= 3) {
        if (value < 10) {
            *p = static_cast<char>('0' + value);
            return p + 1;
        }
        if (value >= 100) {
            *p++ = static_cast<char>('0' + value / 100);
            value %= 100;
        }
        PutTwoDigits(p, value);
        return p + 2;
    }
    return AnyNumber(p, end, value);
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

// "1 - 12:34 - 20: ": the period, the game clock and the shot clock, each part
// cut at `column`.
char* Prefix(char* p, char* column, const PlayLine& l) {
    const int minutes = l.GameClock / 60;
    if (l.Period >= 0 && l.Period < 10 && l.GameClock >= 0 && minutes < 100 && l.ShotClock >= 0 &&
        l.ShotClock < 100) {
        // The usual line: every part has its fixed width.
        std::memcpy(p, "0 - 00:00 - 00: ", 16);
        p[0] = static_cast<char>('0' + l.Period);
        PutTwoDigits(p + 4, minutes);
        PutTwoDigits(p + 7, l.GameClock % 60);
        PutTwoDigits(p + 12, l.ShotClock);
        return p + 16;
    }
    p = Number(p, column, l.Period);
    p = Put(p, column, " - ");
    p = TwoDigits(p, column, minutes);
    p = Put(p, column, ":");
    p = TwoDigits(p, column, l.GameClock % 60);
    p = Put(p, column, " - ");
    p = TwoDigits(p, column, l.ShotClock);
    return Put(p, column, ": ");
}

// A line is fixed-width: the prefix, the player and the text cut at the score's
// column, spaces up to it, then the score. It is written over `line`, kLineRoom
// spaces, so the gap before the score is already there; answers the line's end.
char* FormatLine(char* const line, const PlayLine& l) {
    char* const column = line + kScoreColumn - 1;
    char* const end = line + kLineRoom;
    char* p = Prefix(line, column, l);
    // The word between the two parts is the space already there.
    switch (l.Kind) {
        case LineKind::Pass:
            p = Put(p, column, l.Text);
            Put(std::min(p + 1, column), column, l.Player);
            break;
        case LineKind::Foul:
            Put(p, column, l.Text);
            break;
        default:
            p = Put(p, column, l.Player);
            Put(std::min(p + 1, column), column, l.Text);
            break;
    }
    p = Number(column, end, l.HomeScore);
    std::memcpy(p, " - ", 3);
    return Number(p + 3, end, l.AwayScore);
}

}  // namespace

std::string FormatPlayByPlayLine(const PlayLine& l) {
    if (l.Kind == LineKind::Substitution) return std::string(l.Text);
    std::string s(kLineRoom, ' ');
    s.resize(static_cast<size_t>(FormatLine(s.data(), l) - s.data()));
    return s;
}

std::string PeriodHeading(const std::string& home, const std::string& away) {
    const int gap = 65 - static_cast<int>(home.size()) - static_cast<int>(away.size());
    return "Time/ShotClock" + std::string(15, ' ') + "Action" +
           std::string(gap > 0 ? gap : 0, ' ') + home + "-" + away;
}

GameLogWriter::GameLogWriter(const std::string& home, const std::string& away)
    : heading_(PeriodHeading(home, away) + "\r\n") {
    text_.reserve(kGameBufferBytes);
    text_ += away;
    text_ += " at ";
    text_ += home;
    text_ += "\r\n\r\n";
    periodStart_ = text_.size();
}

void GameLogWriter::OnPeriodStart(int) {
    text_.resize(periodStart_);
    text_ += heading_;
}

void GameLogWriter::OnLine(const PlayLine& line) {
    switch (line.Kind) {
        case LineKind::Subs:
            return;
        case LineKind::Substitution:
            text_ += line.Text;
            text_ += "\r\n";
            return;
        default: {
            // The line is written in place at the text's end, over spaces that give
            // its gap before the score; what is left of the room is taken off again.
            const size_t at = text_.size();
            text_.append(kLineRoom + 2, ' ');
            char* const end = FormatLine(text_.data() + at, line);
            end[0] = '\r';
            end[1] = '\n';
            text_.resize(static_cast<size_t>(end + 2 - text_.data()));
        }
    }
}

void GameLogWriter::OnPeriodEnd(int) {
    // A period without lines leaves no block, not even its heading.
    if (text_.size() > periodStart_ + heading_.size()) {
        text_ += "\r\n";
        periodStart_ = text_.size();
    }
    text_.resize(periodStart_);
}

std::string GameLogWriter::TakeText() {
    // A period that has not ended is not part of the log.
    text_.resize(periodStart_);
    std::string text = std::move(text_);
    text_.clear();
    periodStart_ = 0;
    return text;
}

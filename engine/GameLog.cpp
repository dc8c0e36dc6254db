#include "engine/GameLog.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "engine/Digits.h"

namespace {

// The score stands from this column on.
constexpr size_t kScoreColumn = 97;

// A game's log is about a hundred kilobytes, the longest some 140.
constexpr size_t kGameBufferBytes = 192 * 1024;

// A line with its score and line end fits in this room.
constexpr size_t kLineRoom = kScoreColumn - 1 + 32;

// The spaces the lines are written over, added a run at a time: a run is copied, not
// filled, so the copy stays a short vector loop whatever the compiler makes of it.
constexpr auto kSpaces = [] {
    std::array<char, 1024> spaces{};
    spaces.fill(' ');
    return spaces;
}();

// Appends `part` at `p`, but never past `end`.
char* Put(char* p, char* end, std::string_view part) {
    const size_t n = std::min(part.size(), static_cast<size_t>(end - p));
    std::memcpy(p, part.data(), n);
    return p + n;
}

// The clocks: at least two digits (05, 20).
char* TwoDigits(char* p, char* end, int value) {
    if (value >= 0 && value < 100 && end - p >= 2) {
        p[0] = static_cast<char>('0' + value / 10);
        p[1] = static_cast<char>('0' + value % 10);
        return p + 2;
    }
    if (value < 10 && p < end) *p++ = '0';
    return PutNumber(p, end, value);
}

// The prefix of a line whose period or clocks are wider than usual.
[[gnu::noinline]] char* WidePrefix(char* p, char* column, const PlayLine& l) {
    p = PutNumber(p, column, l.Period);
    p = Put(p, column, " - ");
    p = TwoDigits(p, column, l.GameClock / 60);
    p = Put(p, column, ":");
    p = TwoDigits(p, column, l.GameClock % 60);
    p = Put(p, column, " - ");
    p = TwoDigits(p, column, l.ShotClock);
    return Put(p, column, ": ");
}

// "1 - 12:34 - 20: ": the period, the game clock and the shot clock, each part
// cut at `column`.
char* Prefix(char* p, char* column, const PlayLine& l) {
    if (static_cast<unsigned>(l.Period) >= 10 || static_cast<unsigned>(l.GameClock) >= 100 * 60 ||
        static_cast<unsigned>(l.ShotClock) >= 100)
        return WidePrefix(p, column, l);
    // The usual line: every part has its fixed width.
    const int minutes = l.GameClock / 60;
    std::memcpy(p, "0 - 00:00 - 00: ", 16);
    p[0] = static_cast<char>('0' + l.Period);
    PutTwoDigits(p + 4, minutes);
    PutTwoDigits(p + 7, l.GameClock - 60 * minutes);
    PutTwoDigits(p + 12, l.ShotClock);
    return p + 16;
}

// "71 - 69": the score, written from its column at `p`; answers its end.
char* Score(char* p, char* end, int home, int away) {
    p = PutNumber(p, end, home);
    std::memcpy(p, " - ", 3);
    return PutNumber(p + 3, end, away);
}

// A line is fixed-width: the prefix, the player and the text cut at the score's
// column, spaces up to it, then the score. The part before the score is written over
// `line`, spaces, so the gap before the score is already there; answers the score's
// column. Nothing past the column is written.
[[gnu::always_inline]] inline char* Action(char* const line, const PlayLine& l) {
    char* const column = line + kScoreColumn - 1;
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
    return column;
}

}  // namespace

std::string FormatPlayByPlayLine(const PlayLine& l) {
    if (l.Kind == LineKind::Substitution) return std::string(l.Text);
    std::string s(kLineRoom, ' ');
    char* const end = Score(Action(s.data(), l), s.data() + kLineRoom, l.HomeScore, l.AwayScore);
    s.resize(static_cast<size_t>(end - s.data()));
    return s;
}

std::string PeriodHeading(const std::string& home, const std::string& away) {
    const int gap = 65 - static_cast<int>(home.size()) - static_cast<int>(away.size());
    return "Time/ShotClock" + std::string(15, ' ') + "Action" +
           std::string(gap > 0 ? gap : 0, ' ') + home + "-" + away;
}

GameLogWriter::GameLogWriter(const std::string& home, const std::string& away, std::string buffer)
    : heading_(PeriodHeading(home, away) + "\r\n"), text_(std::move(buffer)) {
    text_.clear();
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
    end_ = text_.size();
}

char* GameLogWriter::Room(size_t n) {
    if (text_.size() - end_ < n) [[unlikely]]
        AddSpaces(n);
    return text_.data() + end_;
}

void GameLogWriter::AddSpaces(size_t n) {
    do text_.append(kSpaces.data(), kSpaces.size());
    while (text_.size() - end_ < n);
}

void GameLogWriter::OnLine(const PlayLine& line) {
    switch (line.Kind) {
        case LineKind::Subs:
            return;
        case LineKind::Substitution: {
            const size_t n = line.Text.size();
            char* const at = Room(n + 2);
            std::memcpy(at, line.Text.data(), n);
            std::memcpy(at + n, "\r\n", 2);
            end_ += n + 2;
            return;
        }
        default: {
            // The line is written over the spaces past the text's end, which give
            // its gap before the score.
            char* const at = Room(kLineRoom + 2);
            char* const column = Action(at, line);
            // Most lines show the score of the line before.
            if (line.HomeScore != score_.Home || line.AwayScore != score_.Away)
                score_ = ScoreOf(line.HomeScore, line.AwayScore);
            std::memcpy(column, score_.Text.data(), score_.Text.size());
            end_ += static_cast<size_t>(column - at) + score_.Size;
        }
    }
}

GameLogWriter::ShownScore GameLogWriter::ScoreOf(int home, int away) {
    ShownScore shown;
    shown.Home = home;
    shown.Away = away;
    char* const text = shown.Text.data();
    shown.Text.fill(' ');
    // The longest score, two numbers of eleven characters, leaves room for the line end.
    char* const end = Score(text, text + shown.Text.size() - 2, home, away);
    std::memcpy(end, "\r\n", 2);
    shown.Size = static_cast<size_t>(end + 2 - text);
    return shown;
}

void GameLogWriter::OnPeriodEnd(int) {
    // A period without lines leaves no block, not even its heading.
    if (end_ > periodStart_ + heading_.size()) {
        text_.resize(end_);
        text_ += "\r\n";
        periodStart_ = text_.size();
    }
    text_.resize(periodStart_);
    end_ = periodStart_;
}

std::string GameLogWriter::TakeText() {
    // A period that has not ended is not part of the log.
    text_.resize(periodStart_);
    std::string text = std::move(text_);
    text_.clear();
    periodStart_ = 0;
    end_ = 0;
    return text;
}

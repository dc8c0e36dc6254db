#include "engine/BoxScore.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <string_view>

#include "engine/MatchEngine.h"
#include "league/GameFiles.h"
#include "people/Positions.h"
#include "platform/Numeric.h"

namespace {

// One row of the box score, made in place and added to the text whole. Every field
// is bounded (a name is cut to its field, a figure has at most eleven characters), so
// a row never outgrows its room.
class Row {
public:
    // A field filled with spaces to its width; a text longer than its field is cut so
    // that the columns after it never move.
    void Field(std::string_view text, size_t width) {
        const size_t n = std::min(width, text.size());
        std::memcpy(end_, text.data(), n);
        std::memset(end_ + n, ' ', width - n);
        end_ += width;
    }
    // A figure, and spaces up to its width when it is shorter (a longer one is not cut).
    void Field(int value, size_t width) {
        char* const start = end_;
        end_ = std::to_chars(end_, end_ + kFigureRoom, value).ptr;
        const size_t n = static_cast<size_t>(end_ - start);
        if (n < width) {
            std::memset(end_, ' ', width - n);
            end_ += width - n;
        }
    }
    void EndTo(std::string& out) {
        *end_++ = '\r';
        *end_++ = '\n';
        out.append(room_, static_cast<size_t>(end_ - room_));
        end_ = room_;
    }

private:
    static constexpr size_t kFigureRoom = 11;
    // A name, a position and sixteen figures at most, and the line end.
    char room_[20 + 4 + 16 * kFigureRoom + 2];
    char* end_ = room_;
};

void Line(std::string& out, std::string_view text) {
    out += text;
    out += "\r\n";
}

// The figures from the minutes on, the same in a player row and the totals row.
void Figures(Row& row, const GameStatLine& l, int plusMinus) {
    row.Field(static_cast<int>(RoundHalfEven(l.SecondsPlayed / 60.0)), 5);
    row.Field(l.ShotsMade, 6);
    row.Field(l.Shots, 6);
    row.Field(l.ThreesMade, 3);
    row.Field(l.Threes, 3);
    row.Field(l.FTMade, 4);
    row.Field(l.FreeThrows, 4);
    row.Field(l.Assists, 3);
    row.Field(l.Turnovers, 5);
    row.Field(l.OffRebounds, 7);
    row.Field(l.DefRebounds, 7);
    row.Field(l.ShotBlocks, 5);
    row.Field(l.Steals, 4);
    row.Field(l.Fouls, 3);
    row.Field(plusMinus, 4);
    row.Field(l.Points, 0);
}

void Section(std::string& out, const MatchEngine& engine, int side) {
    const SideState& s = engine.Team(side);
    Line(out, kBoxScoreHeading);
    Line(out, kBoxScoreLongRule);
    Row row;
    for (int k = 1; k <= kMaxDressed; ++k) {
        if (k > s.RosterCount) {
            Line(out, "");
            continue;
        }
        row.Field(s.Roster[k].AbbrName, 16);
        row.Field(PositionName(s.Roster[k].PlayerPosition), 4);
        Figures(row, s.Stats[k], s.Stats[k].PlusMinus);
        row.EndTo(out);
    }
    Line(out, kBoxScoreShortRule);
    const GameStatLine& totals = s.Stats[kTotalsLine];
    row.Field(totals.Name, 20);
    Figures(row, totals, totals.Points - engine.Team(OtherSide(side)).Stats[kTotalsLine].Points);
    row.EndTo(out);
}

// A box score is some three kilobytes.
constexpr size_t kBoxScoreBytes = 4096;

}  // namespace

std::string BoxScoreText(const MatchEngine& engine) {
    const GameStatLine& home = engine.Team(kHome).Stats[kTotalsLine];
    const GameStatLine& away = engine.Team(kAway).Stats[kTotalsLine];
    std::string out;
    out.reserve(kBoxScoreBytes);
    for (const auto& [name, score] : {std::pair{&home.Name, engine.HomeGameScore()},
                                      std::pair{&away.Name, engine.AwayGameScore()}}) {
        out += *name;
        out += " Score: ";
        out += std::to_string(score);
        out += "\r\n";
    }
    out += "\r\n";
    Section(out, engine, kHome);
    out += "\r\n";
    Section(out, engine, kAway);
    out += "\r\n";
    return out;
}

void WriteBoxScoreFile(const MatchEngine& engine, const std::filesystem::path& file) {
    WriteWholeFile(file, BoxScoreText(engine));
}

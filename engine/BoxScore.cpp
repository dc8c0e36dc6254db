#include "engine/BoxScore.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

#include "engine/Digits.h"
#include "engine/MatchEngine.h"
#include "league/GameFiles.h"
#include "people/Positions.h"
#include "platform/Numeric.h"

namespace {

// A row has room for its name, its position and sixteen figures of any size.
constexpr size_t kRowRoom = 16 + 4 + 16 * 11 + 2;

// A row of fixed columns, written over spaces and added to the text whole. A text is
// cut to its field so that the columns after it never move; a figure is followed by
// spaces up to its width when it is shorter (a longer one is not cut).
class Row {
public:
    Row() { text_.fill(' '); }
    Row(const Row&) = delete;
    Row& operator=(const Row&) = delete;
    void Text(std::string_view text, size_t width) {
        std::memcpy(p_, text.data(), std::min(text.size(), width));
        p_ += width;
    }
    void Figure(int value, size_t width) {
        char* const end = PutNumber(p_, text_.data() + kRowRoom - 2, value);
        p_ = std::max(end, p_ + width);
    }
    void AddTo(std::string& out) {
        std::memcpy(p_, "\r\n", 2);
        out.append(text_.data(), static_cast<size_t>(p_ + 2 - text_.data()));
    }

private:
    std::array<char, kRowRoom> text_;
    char* p_ = text_.data();
};

void Line(std::string& out, std::string_view text) {
    out += text;
    out += "\r\n";
}

// The figures from the minutes on, the same in a player row and the totals row.
void Figures(Row& row, const GameStatLine& l, int plusMinus) {
    row.Figure(static_cast<int>(RoundHalfEven(l.SecondsPlayed / 60.0)), 5);
    row.Figure(l.ShotsMade, 6);
    row.Figure(l.Shots, 6);
    row.Figure(l.ThreesMade, 3);
    row.Figure(l.Threes, 3);
    row.Figure(l.FTMade, 4);
    row.Figure(l.FreeThrows, 4);
    row.Figure(l.Assists, 3);
    row.Figure(l.Turnovers, 5);
    row.Figure(l.OffRebounds, 7);
    row.Figure(l.DefRebounds, 7);
    row.Figure(l.ShotBlocks, 5);
    row.Figure(l.Steals, 4);
    row.Figure(l.Fouls, 3);
    row.Figure(plusMinus, 4);
    row.Figure(l.Points, 0);
}

void Section(std::string& out, const MatchEngine& engine, int side) {
    const SideState& s = engine.Team(side);
    Line(out, kBoxScoreHeading);
    Line(out, kBoxScoreLongRule);
    for (int k = 1; k <= kMaxDressed; ++k) {
        if (k > s.RosterCount) {
            Line(out, "");
            continue;
        }
        Row row;
        row.Text(s.Roster[k].AbbrName, 16);
        row.Text(PositionName(s.Roster[k].PlayerPosition), 4);
        Figures(row, s.Stats[k], s.Stats[k].PlusMinus);
        row.AddTo(out);
    }
    Line(out, kBoxScoreShortRule);
    const GameStatLine& totals = s.Stats[kTotalsLine];
    Row row;
    row.Text(totals.Name, 20);
    Figures(row, totals, totals.Points - engine.Team(OtherSide(side)).Stats[kTotalsLine].Points);
    row.AddTo(out);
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
        Row row;
        row.Figure(score, 0);
        row.AddTo(out);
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

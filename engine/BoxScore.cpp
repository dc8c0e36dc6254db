#include "engine/BoxScore.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <string_view>

#include "engine/MatchEngine.h"
#include "league/GameFiles.h"
#include "people/Positions.h"
#include "platform/Numeric.h"

namespace {

// A field filled with spaces to its width; a text longer than its field is cut so
// that the columns after it never move.
void Field(std::string& row, std::string_view text, size_t width) {
    row.append(text.substr(0, width));
    row.append(width - std::min(width, text.size()), ' ');
}

// A figure, and spaces up to its width when it is shorter (a longer one is not cut).
void Field(std::string& row, int value, size_t width) {
    char digits[12];
    const size_t n =
        static_cast<size_t>(std::to_chars(digits, std::end(digits), value).ptr - digits);
    row.append(digits, n);
    if (n < width) row.append(width - n, ' ');
}

void Line(std::string& out, std::string_view text) {
    out += text;
    out += "\r\n";
}

// The figures from the minutes on, the same in a player row and the totals row.
void Figures(std::string& row, const GameStatLine& l, int plusMinus) {
    Field(row, static_cast<int>(RoundHalfEven(l.SecondsPlayed / 60.0)), 5);
    Field(row, l.ShotsMade, 6);
    Field(row, l.Shots, 6);
    Field(row, l.ThreesMade, 3);
    Field(row, l.Threes, 3);
    Field(row, l.FTMade, 4);
    Field(row, l.FreeThrows, 4);
    Field(row, l.Assists, 3);
    Field(row, l.Turnovers, 5);
    Field(row, l.OffRebounds, 7);
    Field(row, l.DefRebounds, 7);
    Field(row, l.ShotBlocks, 5);
    Field(row, l.Steals, 4);
    Field(row, l.Fouls, 3);
    Field(row, plusMinus, 4);
    Field(row, l.Points, 0);
    row += "\r\n";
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
        Field(out, s.Roster[k].AbbrName, 16);
        Field(out, PositionName(s.Roster[k].PlayerPosition), 4);
        Figures(out, s.Stats[k], s.Stats[k].PlusMinus);
    }
    Line(out, kBoxScoreShortRule);
    const GameStatLine& totals = s.Stats[kTotalsLine];
    Field(out, totals.Name, 20);
    Figures(out, totals, totals.Points - engine.Team(OtherSide(side)).Stats[kTotalsLine].Points);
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
        Field(out, score, 0);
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

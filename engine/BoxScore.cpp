#include "engine/BoxScore.h"

#include <fstream>
#include <stdexcept>

#include "engine/MatchEngine.h"
#include "league/GameFiles.h"
#include "people/Positions.h"
#include "platform/Numeric.h"

namespace {

// A field filled with spaces to its width; a text longer than its field is cut so
// that the columns after it never move.
void Field(std::string& row, const std::string& text, size_t width) {
    row += text.substr(0, width);
    row.append(width - std::min(width, text.size()), ' ');
}

void Field(std::string& row, int value, size_t width) {
    const std::string text = std::to_string(value);
    row += text;
    if (text.size() < width) row.append(width - text.size(), ' ');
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
    row += std::to_string(l.Points);
}

void Section(std::string& out, const MatchEngine& engine, int side) {
    const SideState& s = engine.Team(side);
    auto line = [&out](const std::string& text) {
        out += text;
        out += "\r\n";
    };
    line(kBoxScoreHeading);
    line(kBoxScoreLongRule);
    for (int k = 1; k <= kMaxDressed; ++k) {
        if (k > s.RosterCount) {
            line("");
            continue;
        }
        std::string row;
        Field(row, s.Roster[k].AbbrName, 16);
        Field(row, PositionName(s.Roster[k].PlayerPosition), 4);
        Figures(row, s.Stats[k], s.Stats[k].PlusMinus);
        line(row);
    }
    line(kBoxScoreShortRule);
    const GameStatLine& totals = s.Stats[kTotalsLine];
    std::string row;
    Field(row, totals.Name, 20);
    Figures(row, totals, totals.Points - engine.Team(OtherSide(side)).Stats[kTotalsLine].Points);
    line(row);
}

}  // namespace

std::string BoxScoreText(const MatchEngine& engine) {
    const GameStatLine& home = engine.Team(kHome).Stats[kTotalsLine];
    const GameStatLine& away = engine.Team(kAway).Stats[kTotalsLine];
    std::string out;
    out += home.Name + " Score: " + std::to_string(engine.HomeGameScore()) + "\r\n";
    out += away.Name + " Score: " + std::to_string(engine.AwayGameScore()) + "\r\n";
    out += "\r\n";
    Section(out, engine, kHome);
    out += "\r\n";
    Section(out, engine, kAway);
    out += "\r\n";
    return out;
}

void WriteBoxScoreFile(const MatchEngine& engine, const std::filesystem::path& file) {
    const std::string text = BoxScoreText(engine);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (!out) throw GameFileError("Cannot write " + file.string());
}

#pragma once
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/PlayByPlay.h"

// The play-by-play of a game as the game log stores it.

// A line of the period buffer: the period, the clock and the shot clock, the
// player and the text as the kind composes them, and from column 97 the score. A
// line too long for its column is cut, never dropped. Substitution lines carry no
// clock and no score.
std::string FormatPlayByPlayLine(const PlayLine& line);

// The heading of a period block: "Time/ShotClock", "Action", and the schools.
std::string PeriodHeading(const std::string& home, const std::string& away);

// Writes a game's log period by period: the header when the game starts (an old
// file of the name is replaced), then each period's lines with their heading and
// an empty line, written out at the period's end. A period without lines adds
// nothing.
//
// The lines are formatted straight into one buffer that serves the whole game: a
// period's block is built in place behind its heading and written out from there,
// so a game of some hundred kilobytes of log makes no copies of its periods.
class GameLogWriter : public PlayByPlaySink {
public:
    GameLogWriter(std::filesystem::path file, const std::string& home, const std::string& away);
    void OnPeriodStart(int period) override;
    void OnLine(const PlayLine& line) override;
    void OnPeriodEnd(int period) override;
    // Removes the file (a game that was not played leaves no log).
    void Discard();
    const std::filesystem::path& file() const { return file_; }

private:
    // Writes the buffer out and empties it (its room stays for the next period).
    void WriteBuffer();

    std::filesystem::path file_;
    std::ofstream out_;
    std::string heading_;  // the period heading with its line end
    std::string buffer_;   // the header, then the current period's block
};

#pragma once
#include <array>
#include <string>

#include "engine/PlayByPlay.h"

// The play-by-play of a game as the game log stores it.

// A line of the period buffer: the period, the clock and the shot clock, the
// player and the text as the kind composes them, and from column 97 the score. A
// line too long for its column is cut, never dropped. Substitution lines carry no
// clock and no score.
std::string FormatPlayByPlayLine(const PlayLine& line);

// The heading of a period block: "Time/ShotClock", "Action", and the schools.
std::string PeriodHeading(const std::string& home, const std::string& away);

// Makes a game's log in memory: the header when the game starts, then each period's
// lines with their heading and an empty line. A period without lines adds nothing.
// The whole text is taken at the end and written to its file in one piece.
//
// The lines are formatted straight into one buffer, made large enough for a whole
// game before the first line, so a game's some hundred kilobytes of log are neither
// copied nor regrown on the way. Past the text's end the buffer holds spaces, added a
// run at a time, and each line is written over them: its gap before the score is
// already there.
class GameLogWriter : public PlayByPlaySink {
public:
    // `buffer`: memory to write the log into, such as a spent text; its contents go.
    GameLogWriter(const std::string& home, const std::string& away, std::string buffer = {});
    void OnPeriodStart(int period) override;
    void OnLine(const PlayLine& line) override;
    void OnPeriodEnd(int period) override;
    // The log of the periods ended so far; the writer holds nothing after.
    std::string TakeText();

private:
    // At least `n` spaces at the text's end, to write a line over.
    char* Room(size_t n);
    [[gnu::noinline]] void AddSpaces(size_t n);

    std::string heading_;  // the period heading with its line end
    std::string text_;     // the header, the periods ended, the current period's block, spaces
    size_t periodStart_ = 0;
    size_t end_ = 0;  // the end of the text: only spaces follow
    // The score of the last line with its line end, then spaces: copied whole after
    // each line's action, of which only `Size` characters count.
    struct ShownScore {
        int Home = 0;
        int Away = 0;
        std::array<char, 32> Text{};
        size_t Size = 0;
    };
    static ShownScore ScoreOf(int home, int away);
    ShownScore score_ = ScoreOf(0, 0);
};

#pragma once
#include <string>
#include <string_view>

// The kinds of play-by-play lines. The kind decides whose line it is (the side with
// the ball or the other one), how it is composed and whether it is stored.
enum class LineKind {
    Offense,       // the side with the ball: its player in the ball handler's slot, then the text
    Defense,       // the side without the ball, composed the same way
    Pass,          // the side with the ball: the text (passer and phrase), then the receiver
    Foul,          // the side without the ball: the text alone (it names the player)
    Subs,          // a pacing point without a line (before each free throw)
    Timeout,       // a timeout the computer calls
    TimeoutTeam,   // the timeout the player asked for
    Halftime,      // the end of the first half of a live game
    Substitution,  // "School SUB - In in for Out": stored without clock or score
};

// One line of the game as it happens, with the scoreboard at that moment.
struct PlayLine {
    LineKind Kind = LineKind::Offense;
    int Side = 0;             // the side the line is attributed to (0 home, 1 away)
    std::string_view School;  // that side's school
    std::string_view Player;  // its player in the ball handler's slot
    std::string_view Text;    // the caller's text
    int Period = 1;
    int GameClock = 0;  // never below 0
    int ShotClock = 0;  // never below 0
    int HomeScore = 0;
    int AwayScore = 0;
};

// What a step asks of the live console besides its lines. Notices reach the sinks
// in their place among the lines, so the console can show each where it happened.
enum class NoticeKind {
    Message,         // a message box for the player (foul-out or injury of his side)
    ShowLineupTab,   // after that message: the lineup tab, its Update button enabled
    SubRequestStop,  // a stop for the substitution the player asked for: the lineup tab
    Pause,           // the engine stopped play (the player's timeout, halftime)
    LineupHold,      // play holds until the player confirms a lineup
};
struct EngineNotice {
    NoticeKind Kind;
    std::string Text;
};

// Receives the lines of a game: the game-log writer, the live window.
class PlayByPlaySink {
public:
    virtual ~PlayByPlaySink() = default;
    virtual void OnPeriodStart(int /*period*/) {}
    virtual void OnLine(const PlayLine& line) = 0;
    virtual void OnPeriodEnd(int /*period*/) {}
    virtual void OnNotice(const EngineNotice& /*notice*/) {}
    // The end of a stop in play, after all of its substitutions.
    virtual void OnStopInPlay() {}
};

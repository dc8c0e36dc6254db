#pragma once
#include <array>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/MatchEngine.h"
#include "engine/RunEngine.h"

class Game;

// A steady clock for the pacing, in seconds; tests drive their own.
class LiveClock {
public:
    virtual ~LiveClock() = default;
    virtual double Now() = 0;
};

// The machine's steady clock: a wait never depends on the time of day.
class SteadyLiveClock : public LiveClock {
public:
    double Now() override;
};

// One court player's boxes on the Play By Play tab.
struct LivePanel {
    std::string_view Name;  // the engine's record of the player: it lives as long as the game
    // False when the place holds nobody with a line: the figures keep what they had.
    bool Known = false;
    int Points = 0;
    int Rebounds = 0;
    int Assists = 0;
    int Fouls = 0;
    bool Tired = false;
};

// The scoreboard as one line leaves it.
struct LiveFrame {
    int Period = 1;
    std::string Time;       // minutes and seconds left, "mm:ss"
    std::string ShotClock;  // two digits, or "-" while it is off
    std::array<int, 2> Score{};
    std::array<int, 2> TeamFouls{};
    std::array<int, 2> Timeouts{};
    int BallSide = kHome;
    std::array<std::array<LivePanel, 6>, 2> Panels{};  // [side][floor slot 1..5]
};

// What the console shows; the live window implements it, tests record it. Every
// call comes from LiveGame on the window's own thread.
class LiveView {
public:
    virtual ~LiveView() = default;
    // One pass of the event loop: the player's clicks run in here.
    virtual void Pump() = 0;
    // Adds a line to the play-by-play list and shows it.
    virtual void AddLine(const std::string& line) = 0;
    virtual void ClearLines() {}
    virtual void ShowFrame(const LiveFrame& /*frame*/) {}
    // One court place's boxes: a substitution line writes the new player's name and
    // figures there, and so does the player's own lineup change.
    virtual void ShowPanel(int /*side*/, int /*slot*/, const LivePanel& /*panel*/) {}
    // Makes a tab current without running its handler; LiveGame runs the tab's work.
    virtual void ShowTab(int /*tab*/) {}
    // The tab's refresh (the lineup grid, the box score, the game plan, the options);
    // false when it failed.
    virtual bool RefreshTab(int /*tab*/) { return true; }
    virtual void EnableUpdate(bool /*enabled*/) {}
    virtual void EnableTimeout(bool /*enabled*/) {}
    // Automatic Strategy, Ball Control and Shot Type become usable.
    virtual void EnableEndGame() {}
    // Selects the end-game orders in force in the two lists.
    virtual void ShowEndGameCodes(const std::string& /*ballControl*/,
                                  const std::string& /*shotType*/) {}
    // The final state in a fresh window: scores, "0:00", period 2, the court players.
    // Returns the view that shows the end screen and takes the rest of the game's calls.
    virtual LiveView& ShowEndScreen(const LiveFrame& /*final*/) { return *this; }
    virtual void Close() {}
};

// The window state of the lineup tab, kept between its refresh and Update: the Id
// behind each list position of the five boxes, the hidden Id label of each slot, the
// Ids last shown or applied on the floor, and the opponent's five.
struct LineupBoxes {
    std::vector<int> LineupChoiceIds = std::vector<int>(16, 0);
    std::array<int, 6> Captions{};
    std::array<int, 6> ShownLineupIds{};
    std::array<int, 6> CpuIds{};
};

enum class LineupUpdate { Updated, ShooterRefused, DuplicateRefused };

enum class Tactic { Tempo, OffenseType, Defense, Press };

// The fixed texts of the console.
inline constexpr const char* kEndOfGameLine = "Please Click Exit to resume simming games";
inline constexpr const char* kTimeoutRequestedMessage =
    "Your team will call timeout at the next opportunity";
inline constexpr const char* kSubRequestedMessage =
    "You will be able to make Subs at the next stop in play";

// End-game orders by their list texts: ball control "Normal" 0, "Quick" 1, else 2
// (Slow); shot type "Normal" 0, "Two" 2, else 3 (Three).
int BallControlCode(const std::string& text);
int ShotSelectionCode(const std::string& text);
std::string BallControlText(int code);
std::string ShotSelectionText(int code);

// The pause after each line, in seconds: the slider's value over 12 below 6, over 7
// from 6 on.
double PacingDelay(int slider);

// "Yes" on the court panels: energy below 1300 in the first half and early in the
// second, 1000 from 600 seconds left, 900 from 300 and in overtime.
bool PanelTired(int period, int gameClock, int energy);

// The live game console's controller: it plays the engine step by step as the
// player lets it and turns every line, when it is made, into a frame. Frames play in
// order: announcement, pacing delay, hold while paused or held, then the line and the
// panels. The engine steps only when no frame waits, so every command of the player
// lands between two actions; the engine's own holds and notices keep their place
// among the lines.
class LiveGame : private PlayByPlaySink {
public:
    LiveGame(Game& game, MatchEngine& engine, LiveGameFiles files, LiveClock& clock,
             LiveView& view);
    ~LiveGame() override;
    LiveGame(const LiveGame&) = delete;
    LiveGame& operator=(const LiveGame&) = delete;

    // Plays the game: waits for Start, plays and shows it, shows the end screen and
    // returns on Exit. After an Exit during play the game is played to its end first.
    void Run();

    // --- The window's controls ----------------------------------------------------------
    int Slider = 5;  // the speed slider, 0 to 10, read anew for every line
    void StartPause();
    void CallTimeout();
    void Substitution();
    void Exit();
    // Ends every wait on the player, so the engine plays on without him; Exit does it,
    // and so does a window that goes in the middle of a game.
    void LetGo();
    std::string Debug();  // writes the debug file; returns its path
    // A tab became current, chosen by the player (the engine's choices run it too).
    void TabSelected(int tab);
    void SetAutoSubstitutions(bool ticked);
    void SetAutomaticStrategy(bool ticked, const std::string& ballControl,
                              const std::string& shotType);
    // A choice in the end-game lists; the selections LoadPos makes store nothing.
    void ChooseBallControl(const std::string& text);
    void ChooseShotType(const std::string& text);
    void ChooseTactic(Tactic tactic, const std::string& text);
    // The lineup tab's Update: `chosenIndex` is each box's list position (-1: none).
    LineupUpdate UpdateLineup(LineupBoxes& boxes, const std::array<int, 6>& chosenIndex);
    // The end-game lists refilled with the orders in force.
    void LoadPos();

    // --- What the window reads ----------------------------------------------------------
    MatchEngine& Engine() { return engine_; }
    Game& GameRef() { return game_; }
    int UserSide() const { return userSide_; }
    const LiveGameFiles& Files() const { return files_; }
    // The scoreboard as the window shows it now.
    const LiveFrame& Shown() const { return shown_; }
    // The set-up frame: zero scores, three timeouts, the starters' names.
    LiveFrame SetupFrame() const;

private:
    struct Item {
        enum class Kind { Frame, SubLine, Notice } What = Kind::Frame;
        LiveFrame Frame;
        std::string Announcement;
        std::string Line;  // the list line; empty for a pacing point
        bool EndGame = false;
        bool Halftime = false;
        NoticeKind Notice = NoticeKind::Message;
        std::string Text;
        int Side = kHome;
        int Slot = 0;
        LivePanel Panel;  // a substitution line's court place as the stop left it
    };

    void OnLine(const PlayLine& line) override;
    void OnNotice(const EngineNotice& notice) override;
    void OnStopInPlay() override;

    LiveFrame Snapshot(int period, int gameClock, int shotClock) const;
    LivePanel PanelAt(int side, int slot, int period, int gameClock) const;
    LivePanel PanelOf(int side, const Place& place, int period, int gameClock) const;
    void NoteFloor();
    // The board at the half-time hold: the second half's clock, no team fouls.
    LiveFrame HalftimeBoard(const PlayLine& line) const;
    void Play(Item item);
    void ShowFrame(const LiveFrame& frame);
    void SelectLineupTab();
    // Pumps until the player lets play go on; false once he has left.
    bool Wait(bool untilTime, double until);
    bool Attended() const { return engine_.CoachLive == 1; }
    void NoteBoxNames(int side);
    // The console's own substitution line for a court box: the school in capitals,
    // " SUB  -  ", the new name, " in for " and the name the box showed.
    void WriteSubLine(int side, int slot, std::string_view now);

    Game& game_;
    MatchEngine& engine_;
    LiveGameFiles files_;
    LiveClock& clock_;
    LiveView* view_;
    int userSide_ = kHome;
    std::deque<Item> queue_;
    LiveFrame shown_;
    // The names in the court boxes as the engine's lines leave them: a stop in play
    // writes a substitution line for each box the engine's changes made stale.
    std::array<std::array<std::string_view, 6>, 2> boxNames_{};
    // The five of each side as the last line or stop left them. The engine puts the
    // depth chart's five back at every period end, the last one too, so the final board
    // is drawn from these: the five who finished the game.
    std::array<std::array<Place, 6>, 2> lastFloor_{};
    bool posLoaded_ = false;
    // The engine paused play (its timeout, half time): the hold begins once the board
    // shows everything the engine did up to it, so every tab shows one game.
    bool pauseDue_ = false;
    // Each side's school tag in front of its lines.
    std::array<std::string, 2> tags_;
};

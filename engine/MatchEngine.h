#pragma once
#include <algorithm>
#include <array>
#include <charconv>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/EngineTables.h"
#include "engine/GamePlayer.h"
#include "engine/GameSetup.h"
#include "engine/GameStatLine.h"
#include "engine/LineText.h"
#include "engine/PlayByPlay.h"
#include "engine/PlayTexts.h"
#include "platform/Random.h"

// The two sides of a game. Every per-side item of the engine exists once per side.
enum Side : int { kHome = 0, kAway = 1 };
inline int OtherSide(int side) {
    return 1 - side;
}
inline constexpr int kNoSide = -1;

enum class Tempo { UpBeat, Normal, SlowDown, Other };
enum class Press { FullCourt, HalfCourt, None, Other };
enum class OffenseType { Outside, Inside, Normal, Other };

// A place on the floor, the bench or the deep bench: the player's roster index and
// the Id the place carries. A player who fouls out or is hurt keeps his place with
// Id 0 until he is replaced; index 0 is the empty record.
struct Place {
    int Roster = 0;
    int Id = 0;
};

// Everything the engine keeps of one side during a game.
struct SideState {
    std::string School;
    bool LeagueSchool = false;
    std::vector<GamePlayer> Roster;  // index 0 is the empty record
    int RosterCount = 0;
    std::array<int, 16> DepthChart{};    // places 1..15
    std::array<Place, 6> OnFloor{};      // floor slots 1..5 (PG, SG, SF, PF, C)
    std::array<Place, 11> Bench{};       // element k holds depth place k + 5
    std::array<Place, 14> DeepBench{};   // dressed players in no depth place, from 1
    int DeepBenchNext = 1;               // one more than the deep-bench players
    std::array<int, 6> StarterIn{};      // 1 while the slot holds its depth-chart starter
    std::array<GameStatLine, 14> Stats;  // lines 1..12 by roster index, 13 the totals
    std::string TempoText, OffenseTypeText, DefenseText, PressText;
    ::Tempo TempoCode = ::Tempo::Normal;
    ::Press PressCode = ::Press::None;
    ::OffenseType OffenseCode = ::OffenseType::Normal;
    int BallControl = 0;    // 0 normal, 1 quick, 2 slow
    int ShotSelection = 0;  // 0 normal, 2 look for twos, 3 look for threes
    int OffCoach = 0;
    int DefCoach = 0;
    int TrainerAbility = 0;
    int Score = 0;
    int TeamFouls = 0;
    int TimeoutsLeft = 0;

    const GamePlayer& Player(const Place& place) const { return Roster[place.Roster]; }
    const GamePlayer& FloorPlayer(int slot) const { return Roster[OnFloor[slot].Roster]; }
    // The roster index of the dressed player with this Id (a roster holds each
    // player once), 0 for none; his line of the game has the same index.
    int RosterIndexOf(int id) const {
        for (int i = 1; i <= RosterCount && id != 0; ++i)
            if (Roster[i].Id == id) return i;
        return 0;
    }
    // Fouled out or hurt: he does not play again in this game.
    bool OutOfGame(int rosterIndex) const {
        const GamePlayer& p = Roster[rosterIndex];
        return Stats[rosterIndex].Fouls >= kFoulOut || p.TimeInjured > 1 || p.InjuredInGame;
    }
    bool IsOnFloor(int id) const {
        for (int slot = 1; slot <= 5; ++slot)
            if (OnFloor[slot].Id == id) return true;
        return false;
    }
    // Takes deep-bench place k out, the places behind it moving up.
    Place TakeDeepBenchPlace(int k) {
        const Place taken = DeepBench[k];
        for (; k < DeepBenchNext - 1; ++k) DeepBench[k] = DeepBench[k + 1];
        DeepBench[--DeepBenchNext] = Place{};
        return taken;
    }
    // Gives up the deep-bench place of the player with this Id, other than place
    // `keep`: a chart may list a man on the bench who also waits on the deep bench, and
    // he must never stand there twice.
    void DropDeepBenchPlace(int id, int keep = 0) {
        for (int k = 1; k < DeepBenchNext && id != 0; ++k)
            if (k != keep && DeepBench[k].Id == id) {
                TakeDeepBenchPlace(k);
                return;
            }
    }
    // The bench place of an able man who is off the floor, for floor slot `slot`: first
    // the places the slot's replacement order reaches, then the others in order; 0 for
    // none. Foul trouble and tiredness do not count here.
    int AbleBenchPlace(int slot) const {
        auto able = [this](int k) {
            const Place& place = Bench[k];
            return place.Id != 0 && !IsOnFloor(place.Id) && !OutOfGame(place.Roster);
        };
        for (const int depthSlot : kReplacementOrder[slot])
            if (depthSlot > 5 && able(depthSlot - 5)) return depthSlot - 5;
        for (int k = 1; k <= 10; ++k)
            if (able(k)) return k;
        return 0;
    }
    // A player leaving the floor for the deep bench takes its last place.
    void AddToDeepBench(const Place& place) {
        DropDeepBenchPlace(place.Id);
        if (DeepBenchNext < static_cast<int>(DeepBench.size())) DeepBench[DeepBenchNext++] = place;
    }
};

// `elapsed` seconds of play for one side: the five on the floor spend energy (more
// at an up-beat tempo and under a press) and play the seconds, the bench recovers
// up to the player's endurance, never above the most energy a player can have.
void SpendAndRestEnergy(SideState& side, int elapsed);

// An injury suffered during the game, stored once the game is over.
struct GameInjury {
    int PlayerId = 0;
    int Side = kHome;
    std::string School;
    bool Background = false;  // the school has no Team row
    std::string InjuryName;
    int WeeksOut = 0;
};

// A failure inside the game: the game is not played. `Step` is the number of the
// game stage where it happened, reported to the player.
class EngineError : public std::runtime_error {
public:
    EngineError(int step, const std::string& what) : std::runtime_error(what), step_(step) {}
    int step() const { return step_; }

private:
    int step_;
};

enum class StepStatus {
    Ran,       // the engine advanced
    Held,      // a live game is paused or held for a lineup change; nothing happened
    Finished,  // the game is over
};

// One game, played possession by possession. The engine owns the whole game state,
// draws from the game's one generator and never waits: unattended play is a plain
// loop over Step; the live window steps it itself and changes the flags, tactics
// and lineups between steps. A step is one action of play (a pass, a shot, a
// turnover, a foul sequence), one free-throw stage, a period start or a period end.
class MatchEngine {
public:
    MatchEngine(Random& rng, GameSetup setup, bool coachLive = false);

    // The sinks receive every play-by-play line (the game log, the live window).
    void AddSink(PlayByPlaySink* sink) { sinks_.push_back(sink); }
    void RemoveSink(PlayByPlaySink* sink) { std::erase(sinks_, sink); }

    StepStatus Step();
    // Plays to the final whistle (an unattended game).
    void PlayToEnd();
    bool Finished() const { return phase_ == Phase::Finished; }

    // --- State, read by the outputs and the live window ---------------------------
    const SideState& Team(int side) const { return sides_[side]; }
    SideState& Team(int side) { return sides_[side]; }
    int Period() const { return period_; }
    int GameClock() const { return gameClock_; }
    int ShotClock() const { return shotClock_; }
    int BallSide() const { return ballSide_; }
    int BallHandlerSlot() const { return ballHandlerSlot_; }
    // The defender whose foul is being booked; 0 between actions.
    int FoulerSlot() const { return foulerSlot_; }
    int HomeGameScore() const { return sides_[kHome].Score; }
    int AwayGameScore() const { return sides_[kAway].Score; }
    int PossessionArrowSide() const { return possessionArrowSide_; }
    int UserSide() const { return userSide_; }
    const std::vector<GameInjury>& Injuries() const { return injuries_; }
    const GameSetup& Setup() const { return setup_; }
    // The game stage the engine is in, named in the message of a failure.
    int ErrorStep() const { return errorStep_; }

    // --- The live window's switches -----------------------------------------------
    int CoachLive = 0;
    int GameRunning = 1;
    int LineupChanged = 0;
    int TimeoutPending = 0;
    int UserTimeoutRequested = 0;
    int SubRequested = 0;
    int LiveStepFlag = 0;
    int FreeThrowInProgress = 0;
    // The side whose end game the player manages by hand, or kNoSide.
    int CoachedSide = kNoSide;
    // "Automatic Substitutions": when false the player substitutes his side by hand.
    bool AutoSubstitutions = false;
    // Called at halftime of a live game so the player's changes to the depth chart
    // and tactics take effect (it calls SetDepthChartAndStrategy).
    std::function<void(MatchEngine&)> HalftimeReload;

    // --- What the live console changes between steps --------------------------------
    // The player's lineup: `chosen` holds the Id wanted at floor slots 1..5, `shown`
    // the Id the console last showed there (rewritten as players move). A chosen
    // player comes from the bench or the deep bench; one already on the floor at
    // another slot trades places with that slot's player.
    void ChangeLineup(int side, const std::array<int, 6>& chosen, std::array<int, 6>& shown);
    // A player's substitution rate, for every place he stands in.
    void SetPlayerRate(int side, int playerId, const std::string& word);
    // A saved depth chart for the rest of the game: the five on the floor stay, the
    // bench and the deep bench follow the new chart.
    void SetRunningChart(int side, const std::array<int, 16>& slots);
    void SetTactics(int side, const std::string& tempo, const std::string& offenseType,
                    const std::string& defense, const std::string& press);
    void SetEndGameCodes(int side, int ballControl, int shotSelection);

    // A side's depth chart and tactics from their rows (set-up and halftime).
    void SetDepthChartAndStrategy(int side, const DepthChartAndStrategy& chart);
    // Puts the depth-chart players on the floor and the bench, the rest on the deep
    // bench.
    void SetGameLineups();

    // --- Engine routines, public so that tests can drive single situations ---------
    void BookGameStat(StatEvent event, bool offense, int slot);
    void MakeSubstitution(int slot, int side, int minEnergy);
    int FindSubCandidate(int depthSlot, int side, int minEnergy) const;
    void CheckFoulsInjuriesAndSubs();
    int ChooseDefender(int distance, int side);
    // Draws a phrase of a kind. A charge also books the ball handler's foul; the
    // caller then adds the defender's name and " takes the Charge!".
    std::string_view PickPlayText(int distance, PlayTextKind kind);
    bool LastTextWasCharge() const { return lastTextCharge_; }

    // A situation to play from (tests): the game started, the period, clocks and
    // ball as given, and the next step an action of play. A change of possession of
    // 2 makes the next action an inbound by the other side, 1 a change in play.
    void SetUpSituation(int period, int gameClock, int ballSide, int ballHandlerSlot,
                        int possessionChange = 0);
    // The line of the player in a floor slot.
    GameStatLine& Line(int side, int slot);

private:
    enum class Phase { NotStarted, PeriodStart, InPlay, FreeThrows, PeriodEnd, Finished };
    enum class FreeThrowRule { AfterShotFoul, Bonus };

    // Game loop.
    void StartGame();
    void StartPeriod();
    void PlayPass();
    bool DeadBall();
    void TakeUserTimeout();
    void Inbound();
    void InPlayChange();
    bool LateGameTactics(int limit);
    bool ClockStoppingFouls();
    void BackCourt();
    void LivePlay();
    void AfterNonShootingFoul();
    void OffenseInboundsAfterFoul();
    void EndPeriod();

    // Free throws: a sequence is queued and shot one stage per step.
    void QueueFreeThrows(FreeThrowRule rule, int shots, int distance);
    void FreeThrowStep();

    // Possession start, half-court set and energy.
    void TipOff();
    void InboundAfterScore();
    void AdvanceBallUpcourt();
    int RunHalfCourtSet(int distance);
    int RatePlayerForAction(const GamePlayer& player, int distance) const;
    void UpdateEnergyAndMinutes();

    // Ball movement and shot selection.
    void ComputeMatchupEdge(int distance);
    int PickPassTarget(int& distance);
    int BallHandlerDuel(int distance);
    int ChooseShotByOffense(int& distance);
    int PickStealer();

    // Shots and free throws.
    int TakeShotAttempt(int distance, int& roll);
    int PickShotBlocker();
    void ResolveShot(int value, int& distance);
    void ShootFreeThrowsPrepare();
    int ShootFreeThrowsShoot();

    // Rebounds.
    int ResolveRebound(int distance, int kind);
    // The constants of the rebound draws, by the rebound's length, the side with the
    // ball and the side drawing: they depend only on the set-up.
    void PrepareReboundConstants();

    // Stoppages and injuries.
    void AutoSubstitute(const SubRule& rule, int slot, int side);
    void InjurePlayerInGame();
    void RecordInjury(int side, int slot);
    bool IsManualSide(int side) const;
    bool IsUserSchool(int side) const;
    void EnsureBallHandler();
    // The man in bench place k comes on in floor slot `slot`; the player leaving takes
    // his bench place.
    void BringInFromBench(int slot, int side, int benchIndex);
    // Takes a player off the deep bench, the others moving up: the first one, or
    // with `ableOnly` the first who may still play (an empty place when none may).
    // The places of men already on the floor are dropped on the way.
    Place TakeFromDeepBench(int side, bool ableOnly);
    void ResetLineups();

    // Play-by-play.
    template <typename... Parts>
    void Say(LineKind kind, const Parts&... parts);
    void AddPlayByPlayLine(LineKind kind, std::string_view text);
    // The rest of a line that fills empty places or that someone reads: the line of
    // a side naming the player in the ball handler's place, handed to the sinks with
    // the scoreboard as it stands. Kept out of line, so that the lines of a game
    // nobody reads cost only their clocks.
    [[gnu::noinline]] void HandLineOn(LineKind kind, std::string_view text);
    // Every empty place on the floor gets a player (both sides). Kept out of line:
    // it is rare, and inlined it would weigh on every line of the game.
    [[gnu::noinline]] void FillEmptyPlaces();
    void StoreSubstitutionLine(int side, const GamePlayer& in, const GamePlayer& out);
    void Notify(NoticeKind kind, std::string text = {});

    // Helpers.
    void ResetGameStatLines();
    bool IsTired(int energy) const { return energy < TiredThreshold(); }
    int TiredThreshold() const { return ::TiredThreshold(period_, gameClock_); }
    const GameStatLine& LineOrEmpty(int side, const Place& place) const {
        static const GameStatLine kEmpty{};
        return place.Id == 0 ? kEmpty : sides_[side].Stats[place.Roster];
    }
    int OccupiedSlot(int side, int preferred) const;
    void Reseed() { rng_.Randomize(); }
    // Inline: a game draws several thousand times.
    float Rnd() { return rng_.Rnd(); }
    int Int(float k, float b) { return rng_.Int(k, b); }

    Random& rng_;
    GameSetup setup_;
    std::vector<PlayByPlaySink*> sinks_;
    std::array<SideState, 2> sides_;
    std::vector<GameInjury> injuries_;

    Phase phase_ = Phase::NotStarted;
    int errorStep_ = 1;

    // Clock, score and possession.
    int period_ = 0;
    int energyClock_ = 0;
    int gameClock_ = 0;
    int shotClock_ = 0;
    int ballSide_ = kHome;
    int ballHandlerSlot_ = 1;
    int possessionChange_ = 0;
    int possessionArrowSide_ = kHome;
    int matchupEdge_ = 0;
    int driveFeet_ = 0;
    int offensiveRebound_ = 0;
    int lastPasserSlot_ = 0;
    int shotContext_ = 0;
    int shotKind_ = 0;
    int transitionEdge_ = 0;
    int foulerSlot_ = 0;
    int ballDistance_ = 35;
    std::array<double, 12> reboundConstants_{};

    // Decisions carried across actions.
    int userSide_ = kNoSide;
    int overtimeDue_ = 0;
    int mediaTimeouts_ = 0;
    int foulPlay_ = 0;
    bool resumeAtInbound_ = false;

    // A queued free-throw sequence.
    FreeThrowRule ftRule_ = FreeThrowRule::Bonus;
    int ftLeft_ = 0;
    int ftDistance_ = 0;
    bool ftPrepared_ = false;
    int ftLastMade_ = 0;
    bool ftBonusTwoShots_ = false;
    int ftShot_ = 0;

    bool startedLive_ = false;
    bool lastTextCharge_ = false;
    LineText sayText_;  // the text of the line being told
    LineText subText_;  // the text of a substitution line
};

// --- Box-score events -----------------------------------------------------------------

// Inline: every call names its event, so each call site keeps only its own counts.
inline void MatchEngine::BookGameStat(StatEvent event, bool offense, int slot) {
    const int side = offense ? ballSide_ : OtherSide(ballSide_);
    SideState& s = sides_[side];
    const Place& place = s.OnFloor[slot];
    // Nothing is ever booked on an empty place.
    if (place.Id == 0) return;
    GameStatLine& p = s.Stats[place.Roster];
    GameStatLine& t = s.Stats[kTotalsLine];
    switch (event) {
        case StatEvent::Assist:
            ++p.Assists;
            ++t.Assists;
            break;
        case StatEvent::ShotAttempt:
            ++p.Shots;
            ++t.Shots;
            break;
        case StatEvent::ShotMade:
            ++p.ShotsMade;
            p.Points += 2;
            p.PlusMinus += 2;
            ++t.ShotsMade;
            t.Points += 2;
            break;
        case StatEvent::ThreeAttempt:
            ++p.Threes;
            ++t.Threes;
            break;
        case StatEvent::ThreeMade:
            ++p.ThreesMade;
            p.Points += 1;
            p.PlusMinus += 1;
            ++t.ThreesMade;
            t.Points += 1;
            break;
        case StatEvent::OffRebound:
            ++p.OffRebounds;
            ++t.OffRebounds;
            break;
        case StatEvent::Turnover:
            ++p.Turnovers;
            ++t.Turnovers;
            break;
        case StatEvent::FreeThrowAttempt:
            ++p.FreeThrows;
            ++t.FreeThrows;
            break;
        case StatEvent::FreeThrowMade:
            ++p.FTMade;
            p.Points += 1;
            p.PlusMinus += 1;
            ++t.FTMade;
            t.Points += 1;
            break;
        case StatEvent::DefRebound:
            ++p.DefRebounds;
            ++t.DefRebounds;
            break;
        case StatEvent::ShotBlock:
            ++p.ShotBlocks;
            ++t.ShotBlocks;
            break;
        case StatEvent::Steal:
            ++p.Steals;
            ++t.Steals;
            break;
        case StatEvent::Foul:
            ++p.Fouls;
            ++t.Fouls;
            ++s.TeamFouls;
            break;
        case StatEvent::AllowPoint:
            --p.PlusMinus;
            break;
    }
}

// --- Play-by-play composition -------------------------------------------------------

inline void MatchEngine::AddPlayByPlayLine(LineKind kind, std::string_view text) {
    if (UserTimeoutRequested == 1) TimeoutPending = 1;
    gameClock_ = std::max(gameClock_, 0);
    shotClock_ = std::max(shotClock_, 0);
    if (kind == LineKind::Foul || !sinks_.empty()) HandLineOn(kind, text);
}

// A line is only composed when someone reads the lines; its other effects (a
// pending timeout, the clocks never shown below 0, empty places filled on a foul
// line) happen in every game.
template <typename... Parts>
void MatchEngine::Say(LineKind kind, const Parts&... parts) {
    if (!sinks_.empty()) {
        // One text buffer serves every line of the game.
        sayText_.Clear();
        (sayText_.Add(parts), ...);
        AddPlayByPlayLine(kind, sayText_.View());
    } else {
        AddPlayByPlayLine(kind, {});
    }
}

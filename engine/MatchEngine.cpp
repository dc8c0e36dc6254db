/*
 * The match engine's set-up and its step loop. The constructor moves each side's players into its
 * roster, fills their stat lines, applies the depth chart and tactics, finds the player's side and
 * builds the starting lineups. Step then does one phase's work per call: game start, period start,
 * one action, one half of a free throw, or period end. It returns Held while a live game is paused
 * or a lineup change waits. Within an action, PlayPass settles shot-clock violations, dead balls
 * and timeouts, then LivePlay takes a shot, runs a half-court set or makes a pass, and
 * QueueFreeThrows hands control to FreeThrowStep until the throws are done.
 */
#include "engine/MatchEngine.h"

#include <cmath>

#include "engine/EngineTables.h"
#include "platform/Random.h"
#include "platform/db/Value.h"

namespace {

// These three parsers compare the exact, case-sensitive list text; any other text maps to the
// enum's Other value rather than failing.
Tempo ParseTempo(const std::string& text) {
    if (text == "Up Beat") return Tempo::UpBeat;
    if (text == "Normal") return Tempo::Normal;
    if (text == "Slow Down") return Tempo::SlowDown;
    return Tempo::Other;
}

Press ParsePress(const std::string& text) {
    if (text == "Full Court") return Press::FullCourt;
    if (text == "Half Court") return Press::HalfCourt;
    if (text == "None") return Press::None;
    return Press::Other;
}

OffenseType ParseOffenseType(const std::string& text) {
    if (text == "Outside") return OffenseType::Outside;
    if (text == "Inside") return OffenseType::Inside;
    if (text == "Normal") return OffenseType::Normal;
    return OffenseType::Other;
}

}  // namespace

// Same exact-match rule as the parsers above, but outside the anonymous namespace, so it has
// external linkage.
SubRate ParseSubRate(const std::string& word) {
    if (word == "Less") return SubRate::Less;
    if (word == "Normal") return SubRate::Normal;
    if (word == "More") return SubRate::More;
    return SubRate::Other;
}

// Throws EngineError with code 1 when a team brings more players than kMaxDressed.
MatchEngine::MatchEngine(Random& rng, GameSetup setup, bool coachLive)
    : rng_(rng), setup_(std::move(setup)) {
    for (int side : {kHome, kAway}) {
        TeamSetup& team = setup_.Teams[side];
        SideState& s = sides_[side];
        s.School = team.School;
        s.LeagueSchool = team.LeagueSchool;
        if (team.Players.size() > static_cast<size_t>(kMaxDressed))
            throw EngineError(1, "More players than a side can dress");
        // The players move into the side: nothing reads them from the set-up again.
        s.Roster.reserve(team.Players.size() + 1);
        // Index 0 holds an empty GamePlayer so that real players sit at 1..RosterCount, the same
        // numbering Stats uses; the reserve's extra place is for it.
        s.Roster.assign(1, GamePlayer{});
        for (GamePlayer& p : team.Players) {
            // The rate is parsed before the move, while p still holds its text.
            p.Rate = ParseSubRate(p.SubPattern);
            s.Roster.push_back(std::move(p));
        }
        s.RosterCount = static_cast<int>(team.Players.size());
        for (int k = 1; k <= s.RosterCount; ++k) {
            GameStatLine& line = s.Stats[k];
            line = GameStatLine{};
            line.Id = s.Roster[k].Id;
            line.Energy = s.Roster[k].Endurance;
            line.Name = s.Roster[k].Team;
        }
        // The totals line takes the school's name.
        s.Stats[kTotalsLine].Name = team.School;
        s.OffCoach = team.OffCoach;
        s.DefCoach = team.DefCoach;
        s.TrainerAbility = team.TrainerAbility;
        // With no depth chart found, DepthChart and the tactics keep their defaults.
        SetDepthChartAndStrategy(side, team.Chart);
        for (int slot = 1; slot <= 5; ++slot) s.StarterIn[slot] = 1;
        // The console shows the first half's timeouts from the set-up on.
        s.TimeoutsLeft = kTimeoutsPerHalf;
    }
    // The player's side is known before the console shows the game.
    if (IsUserSchool(kAway))
        userSide_ = kAway;
    else if (IsUserSchool(kHome))
        userSide_ = kHome;
    // Runs after both sides are filled, because it builds both floors from the depth charts and
    // fills empty places.
    ResetLineups();
    PrepareReboundConstants();
    // CoachLive is an int flag that PlayToEnd may clear later; startedLive_ keeps the original
    // choice, and EndPeriod's half-time hold reads it.
    CoachLive = coachLive ? 1 : 0;
    startedLive_ = coachLive;
    // A live game waits for the player's Start.
    GameRunning = coachLive ? 0 : 1;
}

// The whole slot array is copied; slot 0 is forced to 0 because depth places count from 1.
void MatchEngine::SetDepthChartAndStrategy(int side, const DepthChartAndStrategy& chart) {
    if (!chart.Found) return;
    SideState& s = sides_[side];
    s.DepthChart = chart.Slots;
    s.DepthChart[0] = 0;
    SetTactics(side, chart.Tempo, chart.OffenseType, chart.Defense, chart.Press);
}

// Both the texts, for the window, and the parsed codes are kept; the defense keeps only its text,
// since no code is parsed for it here.
void MatchEngine::SetTactics(int side, const std::string& tempo, const std::string& offenseType,
                             const std::string& defense, const std::string& press) {
    SideState& s = sides_[side];
    s.TempoText = tempo;
    s.OffenseTypeText = offenseType;
    s.DefenseText = defense;
    s.PressText = press;
    s.TempoCode = ParseTempo(tempo);
    s.OffenseCode = ParseOffenseType(offenseType);
    s.PressCode = ParsePress(press);
}

// Stored as given; PlayPass clears these codes before each action for any side that is not
// CoachedSide.
void MatchEngine::SetEndGameCodes(int side, int ballControl, int shotSelection) {
    sides_[side].BallControl = ballControl;
    sides_[side].ShotSelection = shotSelection;
}

// Depth slots 1 to 5 become the floor and 6 to 15 become Bench[1..10]; a depth Id not on the
// roster (index 0) is skipped, and every roster player with no depth place goes to the deep bench
// in roster order.
void MatchEngine::SetGameLineups() {
    for (SideState& s : sides_) {
        // Who holds a depth place; the others wait on the deep bench.
        std::array<bool, kMaxDressed + 1> listed{};
        for (int slot = 1; slot <= 15; ++slot) {
            const int j = s.RosterIndexOf(s.DepthChart[slot]);
            if (j == 0) continue;
            listed[j] = true;
            const Place place{j, s.Roster[j].Id};
            if (slot <= 5)
                s.OnFloor[slot] = place;
            else
                s.Bench[slot - 5] = place;
        }
        // After the loop, DeepBenchNext is one past the last deep-bench place.
        s.DeepBenchNext = 1;
        for (int i = 1; i <= s.RosterCount; ++i)
            if (!listed[i]) s.DeepBench[s.DeepBenchNext++] = Place{i, s.Roster[i].Id};
    }
}

// --- Stepping -----------------------------------------------------------------------

StepStatus MatchEngine::Step() {
    // Each call does one phase's work; Finished is returned at once and never changes.
    if (phase_ == Phase::Finished) return StepStatus::Finished;
    // A live game holds until Start is pressed and any lineup change is applied; when not live,
    // both flags are ignored.
    if (CoachLive == 1 && (GameRunning == 0 || LineupChanged == 1)) return StepStatus::Held;
    switch (phase_) {
        case Phase::NotStarted:
            StartGame();
            phase_ = Phase::PeriodStart;
            break;
        case Phase::PeriodStart:
            StartPeriod();
            // A period that starts with no clock goes straight to its end.
            phase_ = gameClock_ > 0 ? Phase::InPlay : Phase::PeriodEnd;
            break;
        case Phase::InPlay:
            PlayPass();
            // PlayPass may itself move the phase, to FreeThrows for instance; only a pass still in
            // play is ended by the clock here.
            if (phase_ == Phase::InPlay && gameClock_ <= 0) phase_ = Phase::PeriodEnd;
            break;
        case Phase::FreeThrows:
            FreeThrowStep();
            break;
        case Phase::PeriodEnd:
            EndPeriod();
            break;
        case Phase::Finished:
            break;
    }
    return phase_ == Phase::Finished ? StepStatus::Finished : StepStatus::Ran;
}

// Without clearing CoachLive, a held game would loop forever; once it is 0, Step ignores
// GameRunning and LineupChanged.
void MatchEngine::PlayToEnd() {
    while (phase_ != Phase::Finished) {
        if (Step() == StepStatus::Held) {
            // Nobody is there to press Start: play on without the window.
            CoachLive = 0;
        }
    }
}

// --- Game start and periods ---------------------------------------------------------

void MatchEngine::StartGame() {
    // errorStep_ records how far the engine got; the methods below set it to 1 through 10 at their
    // stages.
    errorStep_ = 1;
    for (SideState& s : sides_) {
        s.Score = 0;
        s.TeamFouls = 0;
    }
    overtimeDue_ = 0;
    ResetGameStatLines();
    // No side is coached at the start, so the computer's late-game orders apply to both until a
    // coach takes over.
    CoachedSide = kNoSide;
}

void MatchEngine::ResetLineups() {
    // The depth chart's lineup returns; a place whose player cannot play is filled
    // at once, so that no side starts a period a man short.
    for (SideState& s : sides_) {
        // All three lists are emptied first so that no place from before the reset survives.
        s.OnFloor.fill(Place{});
        s.Bench.fill(Place{});
        s.DeepBench.fill(Place{});
    }
    SetGameLineups();
    for (SideState& s : sides_) {
        for (int slot = 1; slot <= 5; ++slot) {
            s.StarterIn[slot] = 1;
            // Who fouled out or was hurt does not come back with the lineup.
            Place& place = s.OnFloor[slot];
            // Only the Id is cleared, so the place counts as empty and is filled below.
            if (place.Id != 0 && s.OutOfGame(place.Roster)) place.Id = 0;
        }
    }
    // Empty places are filled slot by slot, the away side first in each slot.
    for (int slot = 1; slot <= 5; ++slot) {
        if (sides_[kAway].OnFloor[slot].Id == 0) MakeSubstitution(slot, kAway, 0);
        if (sides_[kHome].OnFloor[slot].Id == 0) MakeSubstitution(slot, kHome, 0);
    }
}

// Each line is wiped but keeps its Id, plus-minus and name; player lines get their endurance back
// as energy, while the totals line and any line past RosterCount get 0.
void MatchEngine::ResetGameStatLines() {
    for (SideState& s : sides_) {
        for (int k = 1; k <= kTotalsLine; ++k) {
            GameStatLine& line = s.Stats[k];
            const int id = line.Id;
            const int plusMinus = line.PlusMinus;
            std::string name = std::move(line.Name);
            line = GameStatLine{};
            line.Id = id;
            line.PlusMinus = plusMinus;
            line.Name = std::move(name);
            if (k < kTotalsLine) line.Energy = k <= s.RosterCount ? s.Roster[k].Endurance : 0;
        }
    }
}

void MatchEngine::StartPeriod() {
    errorStep_ = 2;
    // period_ counts from 1 at the first call; 1 and 2 are the halves and 3 on are overtimes.
    ++period_;
    for (PlayByPlaySink* sink : sinks_) sink->OnPeriodStart(period_);
    matchupEdge_ = 20;
    driveFeet_ = 0;
    ballDistance_ = 35;
    possessionChange_ = 0;
    shotClock_ = kShotClock;
    offensiveRebound_ = 0;
    foulerSlot_ = 0;
    mediaTimeouts_ = 0;
    gameClock_ = energyClock_ = period_ > 2 ? kOvertimeLength : kHalfLength;
    // Team fouls reset only at the two halves; an overtime keeps the second half's count.
    if (period_ <= 2) {
        sides_[kHome].TeamFouls = 0;
        sides_[kAway].TeamFouls = 0;
    }
    Reseed();
    const bool level = sides_[kHome].Score == sides_[kAway].Score;
    if (period_ == 1) {
        TipOff();
        for (SideState& s : sides_) s.TimeoutsLeft = kTimeoutsPerHalf;
    } else if (period_ > 2 && level) {
        TipOff();
        for (SideState& s : sides_) s.TimeoutsLeft = kTimeoutsPerOvertime;
    } else {
        // The second half goes to the side that lost the opening tip.
        ballSide_ = possessionArrowSide_;
        // The second half opens with a dead-ball inbound, as possessionChange_ 2 does after a
        // score.
        possessionChange_ = 2;
        for (SideState& s : sides_) s.TimeoutsLeft = kTimeoutsPerHalf;
    }
}

void MatchEngine::EndPeriod() {
    errorStep_ = 7;
    // The last seconds of the period count for the players on the floor, so that
    // every side plays its five times the period's length.
    if (gameClock_ < 0) gameClock_ = 0;
    UpdateEnergyAndMinutes();
    for (SideState& s : sides_) {
        for (int i = 1; i <= s.RosterCount; ++i) {
            GameStatLine& line = s.Stats[i];
            // Anyone who played this period starts the next at endurance minus kPeriodEndFatigue;
            // anyone who did not is back to full endurance.
            line.Energy = line.SecondsPlayed > 0 ? s.Roster[i].Endurance - kPeriodEndFatigue
                                                 : s.Roster[i].Endurance;
        }
    }
    ResetLineups();
    errorStep_ = 8;
    for (PlayByPlaySink* sink : sinks_) sink->OnPeriodEnd(period_);
    const bool level = sides_[kHome].Score == sides_[kAway].Score;
    // From the second period on, a level score flags overtime.
    overtimeDue_ = period_ > 1 && level ? 1 : 0;
    // The half-time hold applies to any game started live, even after CoachLive was cleared;
    // lineups are reset again after the reload hook so its changes take effect, and GameRunning 0
    // makes Step hold until Start.
    if (period_ == 1 && startedLive_) {
        LiveStepFlag = 1;
        for (SideState& s : sides_) s.TimeoutsLeft = kTimeoutsPerHalf;
        if (HalftimeReload) HalftimeReload(*this);
        ResetLineups();
        GameRunning = 0;
        Notify(NoticeKind::Pause);
        Say(LineKind::Halftime, "End of First Half");
    }
    errorStep_ = 9;
    // A game is never left level: overtimes go on until one side leads.
    if (period_ >= 2 && !level) {
        errorStep_ = 10;
        phase_ = Phase::Finished;
    } else {
        phase_ = Phase::PeriodStart;
    }
}

// --- One pass through the loop: one action ----------------------------------------

void MatchEngine::PlayPass() {
    errorStep_ = 2;
    // The inbound and the next action run in the same pass, so a timeout costs the pass no action.
    if (resumeAtInbound_) {
        // Play resumes after the player's timeout with the inbound.
        resumeAtInbound_ = false;
        Inbound();
        LivePlay();
        return;
    }
    // During an offensive rebound the shot clock cannot expire; possessionChange_ 2 marks a
    // dead-ball change of possession, while 1 marks a live one such as a steal.
    if (shotClock_ < 1 && offensiveRebound_ == 0) {
        BookGameStat(StatEvent::Turnover, true, ballHandlerSlot_);
        Say(LineKind::Offense, "has a shotclock violation");
        CheckFoulsInjuriesAndSubs();
        possessionChange_ = 2;
    }
    foulPlay_ = 0;
    // The computer's late-game orders last one action; the player's stay.
    if (CoachedSide != kAway) sides_[kAway].BallControl = sides_[kAway].ShotSelection = 0;
    if (CoachedSide != kHome) sides_[kHome].BallControl = sides_[kHome].ShotSelection = 0;
    // A pending change, or the player's timeout while his side has the ball, goes through
    // DeadBall; a timeout taken there ends the pass with no action.
    if (possessionChange_ > 0 || (ballSide_ == userSide_ && TimeoutPending == 1)) {
        if (DeadBall()) return;
    }
    LivePlay();
}

bool MatchEngine::DeadBall() {
    UpdateEnergyAndMinutes();
    // The side flips only on a pending change; when LivePlay calls this for a timeout,
    // possessionChange_ is 0 and the ball stays.
    if (possessionChange_ > 0) ballSide_ = OtherSide(ballSide_);
    if (TimeoutPending == 1) {
        TakeUserTimeout();
        return true;
    }
    if (possessionChange_ == 2 && period_ < 3) {
        // At most one media timeout per dead ball, and only in the halves: if the clock has
        // already passed two thresholds, the second waits for the next dead ball; the count
        // restarts each period.
        if (mediaTimeouts_ < static_cast<int>(kMediaTimeoutClocks.size()) &&
            gameClock_ <= kMediaTimeoutClocks[mediaTimeouts_]) {
            Say(LineKind::Timeout, "TIMEOUT");
            CheckFoulsInjuriesAndSubs();
            ++mediaTimeouts_;
        }
        Inbound();
    } else {
        InPlayChange();
    }
    return false;
}

void MatchEngine::TakeUserTimeout() {
    // With no user side the home side pays for the timeout.
    const int side = userSide_ == kNoSide ? kHome : userSide_;
    sides_[side].TimeoutsLeft -= 1;
    GameRunning = 0;
    // The pause notice goes out before the TIMEOUT line, so a listener holds on the line that
    // follows it.
    Notify(NoticeKind::Pause);
    Say(LineKind::TimeoutTeam, "TIMEOUT");
    CheckFoulsInjuriesAndSubs();
    TimeoutPending = 0;
    UserTimeoutRequested = 0;
    // The next PlayPass restarts play with an inbound.
    resumeAtInbound_ = true;
}

void MatchEngine::Inbound() {
    shotClock_ = kShotClock;
    possessionChange_ = 0;
    offensiveRebound_ = 0;
    InboundAfterScore();
    // A clock-stopping foul by the defense ends the inbound there; the ball is not brought up.
    LateGameTactics(kInboundFoulingLimit);
    if (foulPlay_ != 1) BackCourt();
}

void MatchEngine::BackCourt() {
    AdvanceBallUpcourt();
    // An edge of -1 from AdvanceBallUpcourt is a back-court turnover.
    if (transitionEdge_ == -1) {
        shotClock_ = kShotClock;
        Say(LineKind::Offense, "turnover in the back court");
        BookGameStat(StatEvent::Turnover, true, ballHandlerSlot_);
        // The ball goes straight to the other side, deep in its front court.
        ballSide_ = OtherSide(ballSide_);
        transitionEdge_ = 20;
        ballDistance_ = Int(28, 7);
    } else {
        ballDistance_ = 35;
        Say(LineKind::Offense, "moves the ball upcourt");
    }
}

void MatchEngine::InPlayChange() {
    possessionChange_ = 0;
    LateGameTactics(kInPlayFoulingLimit);
    if (foulPlay_ == 1) return;
    shotClock_ = kShotClock;
    possessionChange_ = 0;
    // A ball handler outside the guard slots passes to a guard: r of 8 or more picks slot 2,
    // otherwise slot 1, and OccupiedSlot falls back to any filled slot.
    if (ballHandlerSlot_ > 2) {
        offensiveRebound_ = 0;
        const int r = Int(10, 1);
        const int guard = OccupiedSlot(ballSide_, r >= 8 ? 2 : 1);
        Say(LineKind::Offense, "passes the ball to ",
            sides_[ballSide_].FloorPlayer(guard).AbbrName);
        ballHandlerSlot_ = guard;
    }
    ballDistance_ = 35;
    // Crossing takes 1 second under 5 seconds left, otherwise an Int draw, taken from both the
    // game and the shot clock.
    const int t = gameClock_ < 5 ? 1 : Int(2, 3);
    gameClock_ -= t;
    shotClock_ -= t;
    transitionEdge_ = 10;
    Say(LineKind::Offense, "moves across the timeline");
    matchupEdge_ = 50;
}

// The defense fouls to stop the clock from the second period on when the offense leads by 4 to 10
// under `limit`, or by 1 to 10 under kLastPossessionClock; e.g. a 6-point lead below the limit
// sends a defender to foul.
bool MatchEngine::LateGameTactics(int limit) {
    SideState& o = sides_[ballSide_];
    const SideState& d = sides_[OtherSide(ballSide_)];
    const int lead = o.Score - d.Score;
    if (period_ >= 2 && ((lead >= 4 && lead <= 10 && gameClock_ < limit) ||
                         (lead >= 1 && lead <= 10 && gameClock_ < kLastPossessionClock))) {
        // The trailing side fouls to stop the clock, whoever coaches it.
        return ClockStoppingFouls();
    }
    // The remaining orders use the end-game codes: ball control 1 is Quick and 2 Slow, shot type 2
    // is Two and 3 Three; the first matching branch wins, and this part always returns false.
    if (ballSide_ == CoachedSide || period_ < 2) return false;
    const int trail = -lead;
    if (trail >= 4 && trail <= 10 && gameClock_ < 100) {
        o.BallControl = 1;
    } else if (trail >= 1 && trail <= 10 && gameClock_ < kLastPossessionClock) {
        o.BallControl = 1;
        // Trailing by 3 or more asks for threes; by 1 or 2, for twos.
        o.ShotSelection = trail > 2 ? 3 : 2;
    } else if (lead >= 1 && lead <= 9 && gameClock_ < 150) {
        o.BallControl = 2;
    }
    return false;
}

bool MatchEngine::ClockStoppingFouls() {
    const int defense = OtherSide(ballSide_);
    bool first = true;
    // Each pass of the loop is one foul followed by an inbound, repeated until the defense is past
    // kBonusFouls, when free throws end it.
    do {
        foulPlay_ = 1;
        const int fouler = ChooseDefender(35, defense);
        if (fouler == 0) {
            // Nobody can be sent to foul: play on.
            if (first) foulPlay_ = 0;
            // If no defender can foul on the first try, play goes on and false is returned; after
            // an earlier foul, true is returned since a foul already stopped play.
            return foulPlay_ == 1;
        }
        first = false;
        BookGameStat(StatEvent::Foul, false, fouler);
        const std::string_view phrase = PickPlayText(0, PlayTextKind::NonShootFoul);
        Say(LineKind::Offense, phrase, sides_[defense].FloorPlayer(fouler).AbbrName);
        CheckFoulsInjuriesAndSubs();
        if (sides_[defense].TeamFouls > kBonusFouls) {
            QueueFreeThrows(FreeThrowRule::Bonus, 1, ballDistance_);
            return true;
        }
        OffenseInboundsAfterFoul();
    } while (sides_[defense].TeamFouls < kBonusFouls + 1);
    return true;
}

void MatchEngine::OffenseInboundsAfterFoul() {
    shotClock_ = kShotClock;
    // Slot 5 takes the ball out, or the first filled slot if 5 is empty.
    ballHandlerSlot_ = OccupiedSlot(ballSide_, 5);
    matchupEdge_ = 20;
    ballDistance_ = 0;
    Say(LineKind::Offense, "takes the ball out of bounds");
    lastPasserSlot_ = ballHandlerSlot_;
    offensiveRebound_ = 0;
    int received = 0;
    // Up to 20 tries for a receiver; only a target of 1 or more counts, and after 20 misses the
    // ball is placed at distance 20.
    for (int tries = 0; tries < 20 && received < 1; ++tries)
        received = PickPassTarget(ballDistance_);
    ballDistance_ = received >= 1 ? received : 20;
    const std::string_view phrase = PickPlayText(0, PlayTextKind::Pass);
    Say(LineKind::Offense, phrase, sides_[ballSide_].FloorPlayer(lastPasserSlot_).AbbrName);
}

void MatchEngine::LivePlay() {
    errorStep_ = 4;
    if (gameClock_ < 1 || foulPlay_ == 1) return;
    SideState& o = sides_[ballSide_];
    // Under 3 seconds and farther out than 28, the only play left is a heave; the clock is zeroed
    // either way, ending the period.
    if (gameClock_ < 3 && ballDistance_ > 28) {
        // A heave from far out as time runs out.
        Say(LineKind::Offense, "goes for the Buzzer beater...");
        Reseed();
        const int r = Int(100, 1);
        // A made heave books AllowPoint once per point, three times, against the defense.
        if (r <= kBuzzerBeaterChance) {
            BookGameStat(StatEvent::ShotAttempt, true, ballHandlerSlot_);
            BookGameStat(StatEvent::ThreeAttempt, true, ballHandlerSlot_);
            BookGameStat(StatEvent::ShotMade, true, ballHandlerSlot_);
            BookGameStat(StatEvent::AllowPoint, false, ballHandlerSlot_);
            BookGameStat(StatEvent::AllowPoint, false, ballHandlerSlot_);
            BookGameStat(StatEvent::ThreeMade, true, ballHandlerSlot_);
            BookGameStat(StatEvent::AllowPoint, false, ballHandlerSlot_);
            o.Score += 3;
            Say(LineKind::Offense, "hits it! (",
                LineOrEmpty(ballSide_, o.OnFloor[ballHandlerSlot_]).Points, ")");
        } else {
            Say(LineKind::Offense, "misses the prayer.");
            BookGameStat(StatEvent::ShotAttempt, true, ballHandlerSlot_);
            BookGameStat(StatEvent::ThreeAttempt, true, ballHandlerSlot_);
        }
        gameClock_ = 0;
        return;
    }
    driveFeet_ = 0;
    shotContext_ = 0;
    auto userTimeoutNow = [this] { return ballSide_ == userSide_ && TimeoutPending == 1; };
    if (userTimeoutNow()) {
        DeadBall();
        return;
    }
    // A nonzero value means the offense shot at once from where the ball is.
    int value = ChooseShotByOffense(ballDistance_);
    if (value != 0) {
        ResolveShot(value, ballDistance_);
        return;
    }
    if (userTimeoutNow()) {
        DeadBall();
        return;
    }
    // RunHalfCourtSet's result is a new ball distance when positive, a non-shooting foul when 0,
    // and a turnover when negative: -2 is a steal, any other negative a travel or charge.
    const int result = RunHalfCourtSet(ballDistance_);
    ballDistance_ = result;
    // A foul that did not end the set must not linger into the next shot.
    if (result != 0) foulerSlot_ = 0;
    if (result < 0) {
        BookGameStat(StatEvent::Turnover, true, ballHandlerSlot_);
        if (result == -2) {
            ballHandlerSlot_ = PickStealer();
            Say(LineKind::Defense, "stole the ball!");
            BookGameStat(StatEvent::Steal, false, ballHandlerSlot_);
            possessionChange_ = 1;
        } else {
            const std::string_view phrase = PickPlayText(0, PlayTextKind::Travel);
            // A charge line also names the defender in the ball handler's slot and adds
            // kChargeTail.
            if (lastTextCharge_)
                Say(LineKind::Offense, phrase,
                    sides_[OtherSide(ballSide_)].FloorPlayer(ballHandlerSlot_).AbbrName,
                    kChargeTail);
            else
                Say(LineKind::Offense, phrase);
            CheckFoulsInjuriesAndSubs();
            possessionChange_ = 2;
        }
        return;
    }
    if (result == 0) {
        errorStep_ = 5;
        AfterNonShootingFoul();
        return;
    }
    errorStep_ = 6;
    // After the set the offense gets a second chance to shoot from the new distance.
    value = ChooseShotByOffense(ballDistance_);
    if (value != 0) {
        ResolveShot(value, ballDistance_);
        return;
    }
    lastPasserSlot_ = ballHandlerSlot_;
    offensiveRebound_ = 0;
    ComputeMatchupEdge(ballDistance_);
    // The passer is saved before PickPassTarget so that a steal's turnover goes to the player who
    // threw the pass.
    const int passer = ballHandlerSlot_;
    const int pass = PickPassTarget(ballDistance_);
    // PickPassTarget returns the receiver's distance on success, 0 for a ball thrown out of
    // bounds, and a negative value for a steal.
    if (pass >= 1) {
        const std::string_view phrase = PickPlayText(0, PlayTextKind::Pass2);
        Say(LineKind::Pass, o.FloorPlayer(lastPasserSlot_).AbbrName, phrase);
        ballDistance_ = pass;
    } else if (pass == 0) {
        Say(LineKind::Offense, "throws the ball out-of-bounds");
        CheckFoulsInjuriesAndSubs();
        possessionChange_ = 2;
        BookGameStat(StatEvent::Turnover, true, ballHandlerSlot_);
    } else {
        BookGameStat(StatEvent::Turnover, true, passer);
        ballHandlerSlot_ = PickStealer();
        Say(LineKind::Defense, "stole the ball!");
        BookGameStat(StatEvent::Steal, false, ballHandlerSlot_);
        possessionChange_ = 1;
    }
}

void MatchEngine::AfterNonShootingFoul() {
    const int defense = OtherSide(ballSide_);
    const std::string_view phrase = PickPlayText(0, PlayTextKind::NonShootFoul);
    // The fouler's name is taken before booking the foul, and foulerSlot_ is cleared afterwards so
    // the next set starts without a fouler.
    const std::string& fouler = sides_[defense].FloorPlayer(foulerSlot_).AbbrName;
    BookGameStat(StatEvent::Foul, false, foulerSlot_);
    Say(LineKind::Offense, phrase, fouler);
    CheckFoulsInjuriesAndSubs();
    foulerSlot_ = 0;
    // Past kBonusFouls the offense goes to the line for a one-shot bonus set; otherwise it
    // inbounds.
    if (sides_[defense].TeamFouls > kBonusFouls)
        QueueFreeThrows(FreeThrowRule::Bonus, 1, ballDistance_);
    else
        OffenseInboundsAfterFoul();
}

// --- Free throws ----------------------------------------------------------------------

void MatchEngine::QueueFreeThrows(FreeThrowRule rule, int shots, int distance) {
    // Moves the engine to the FreeThrows phase; Step then calls FreeThrowStep until the set ends.
    ftRule_ = rule;
    ftLeft_ = shots;
    ftShot_ = 0;
    ftDistance_ = distance;
    ftPrepared_ = false;
    ftLastMade_ = 0;
    // In the bonus the second throw comes when the first is made, or always once
    // the defense has passed the double bonus.
    ftBonusTwoShots_ = sides_[OtherSide(ballSide_)].TeamFouls > kDoubleBonusFouls;
    phase_ = Phase::FreeThrows;
}

void MatchEngine::FreeThrowStep() {
    errorStep_ = 6;
    // Each throw takes two steps, a prepare step and then the shot, so every throw gets its own
    // pass.
    if (!ftPrepared_) {
        ShootFreeThrowsPrepare();
        ftPrepared_ = true;
        return;
    }
    ftPrepared_ = false;
    ftLastMade_ = ShootFreeThrowsShoot();
    ++ftShot_;
    bool more;
    // After a shooting foul all ftLeft_ throws are taken; in the bonus a second comes only after
    // the first, if that was made or the double bonus applies; e.g. a missed first with no double
    // bonus ends the set.
    if (ftRule_ == FreeThrowRule::AfterShotFoul)
        more = ftShot_ < ftLeft_;
    else
        more = ftShot_ == 1 && (ftLastMade_ == 1 || ftBonusTwoShots_);
    if (more) return;

    phase_ = Phase::InPlay;
    if (ftRule_ == FreeThrowRule::AfterShotFoul) {
        if (ftLeft_ == 2) FreeThrowInProgress = 0;
        // A made last throw gives a dead-ball change and runs an Int draw off the clock; a miss
        // goes to a rebound from the shot's distance.
        if (ftLastMade_ == 1) {
            possessionChange_ = 2;
            gameClock_ -= Int(2, 2);
        } else {
            ballDistance_ = ResolveRebound(ftDistance_, 0);
        }
    } else {
        if (ftLastMade_ == 1)
            possessionChange_ = 2;
        else
            ballDistance_ = ResolveRebound(ballDistance_, 0);
    }
    // The free throws may leave the clock empty; then the period ends.
    if (gameClock_ <= 0) phase_ = Phase::PeriodEnd;
}

// Places the engine straight into play at a given moment; StartGame runs only when the game has
// not begun, and StartPeriod is skipped, so there is no tip-off and no timeout reset.
void MatchEngine::SetUpSituation(int period, int gameClock, int ballSide, int ballHandlerSlot,
                                 int possessionChange) {
    if (phase_ == Phase::NotStarted) StartGame();
    period_ = period;
    gameClock_ = energyClock_ = gameClock;
    shotClock_ = kShotClock;
    ballSide_ = ballSide;
    ballHandlerSlot_ = ballHandlerSlot;
    possessionChange_ = possessionChange;
    phase_ = Phase::InPlay;
}

// --- Helpers --------------------------------------------------------------------------

bool MatchEngine::IsUserSchool(int side) const {
    // School names compare without regard to case, as everywhere in the game.
    return EqualsNoCase(sides_[side].School, setup_.UserSchool);
}

// Indexes Stats by the place's roster index, so it reads whoever the place records even when its
// Id is 0.
GameStatLine& MatchEngine::Line(int side, int slot) {
    return sides_[side].Stats[sides_[side].OnFloor[slot].Roster];
}

// The preferred slot if filled, else the lowest filled slot; with the whole floor empty the
// preferred slot comes back empty.
int MatchEngine::OccupiedSlot(int side, int preferred) const {
    const SideState& s = sides_[side];
    if (s.OnFloor[preferred].Id != 0) return preferred;
    for (int slot = 1; slot <= 5; ++slot)
        if (s.OnFloor[slot].Id != 0) return slot;
    return preferred;
}

// Moves the ball to a filled slot when the handler's slot has been emptied.
void MatchEngine::EnsureBallHandler() {
    ballHandlerSlot_ = OccupiedSlot(ballSide_, ballHandlerSlot_);
}

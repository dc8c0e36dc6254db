// Carrying the ball from the start of a possession to the pass or the shot, and the
// energy and minutes of the players.
#include <algorithm>
#include <cmath>

#include "engine/EngineTables.h"
#include "engine/MatchEngine.h"
#include "platform/Numeric.h"

void MatchEngine::TipOff() {
    ballHandlerSlot_ = 5;
    const int away = Int(50, 1) + sides_[kAway].FloorPlayer(5).ShotBlock;
    const int home = Int(50, 1) + sides_[kHome].FloorPlayer(5).ShotBlock;
    // The lower total gets the ball; a tie goes to the home side.
    ballSide_ = away >= home ? kHome : kAway;
    possessionArrowSide_ = ballSide_;
    Say(LineKind::Offense, "Wins the tip");
    const int r = Int(40, 1);
    const int slot = r > 30 ? 1 : r > 20 ? 2 : r > 10 ? 3 : 4;
    ballHandlerSlot_ = OccupiedSlot(ballSide_, slot);
    Say(LineKind::Offense, "gathers the ball");
    const int t = Int(3, 2);
    gameClock_ -= t;
    shotClock_ -= t;
    Say(LineKind::Offense, "brings it upcourt");
}

void MatchEngine::InboundAfterScore() {
    const int r1 = Int(100, 1);
    const int receiver = r1 > 80 ? 2 : r1 > 75 ? 3 : 1;
    const int r2 = Int(100, 1);
    const int passer = r2 > 40 ? 5 : 4;
    if (gameClock_ > 120) {
        // In the last two minutes of a period the inbound takes no time.
        int t;
        switch (sides_[ballSide_].TempoCode) {
            case Tempo::SlowDown:
                t = Int(1, 2);
                break;
            case Tempo::Normal:
                t = Int(2, 1);
                break;
            default:
                t = Int(1, 1);
                break;
        }
        gameClock_ -= t;
    }
    ballHandlerSlot_ = OccupiedSlot(ballSide_, receiver);
    Say(LineKind::Offense, "gets the inbounds pass from ",
        sides_[ballSide_].FloorPlayer(passer).AbbrName);
}

void MatchEngine::AdvanceBallUpcourt() {
    const SideState& o = sides_[ballSide_];
    const SideState& d = sides_[OtherSide(ballSide_)];
    const int oldHandler = ballHandlerSlot_;
    const int r20 = Int(20, 2);
    double defense = 0, offense = 0;
    for (int slot = 1; slot <= 5; ++slot) {
        const GamePlayer& dp = d.FloorPlayer(slot);
        const GamePlayer& op = o.FloorPlayer(slot);
        defense += (dp.Quickness + dp.PerrDefense + dp.DefAware) / 2.0;
        offense += (op.Passing + op.Handling + op.OffAware) / 2.0;
    }
    const int roll = Int(200, 20);
    const double duel = roll + offense - defense - r20;
    double advance = roll > 150 ? 150 : roll < 22 ? -40 : duel;
    if (roll < 23 && duel < -130) advance = -136;

    int t;
    if (advance > 155) {
        transitionEdge_ = Int(15, 5);
        t = Int(2, 3);
    } else if (advance > 80) {
        transitionEdge_ = Int(8, 1);
        t = Int(3, 4);
    } else if (advance > -160) {
        transitionEdge_ = 0;
        t = Int(4, 5);
    } else {
        transitionEdge_ = -1;  // a turnover in the back court
        t = Int(2, 2);
    }
    if (gameClock_ < 15 && transitionEdge_ >= 0) t = Int(3, 1);
    gameClock_ -= t;
    shotClock_ -= t;

    const int r100 = Int(100, 1);
    if (advance >= -27) {
        const int slot = r100 > 30 ? 1 : r100 > 12 ? 2 : r100 > 6 ? 3 : r100 > 3 ? 4 : 5;
        ballHandlerSlot_ = OccupiedSlot(ballSide_, slot);
        if (ballHandlerSlot_ != oldHandler)
            Say(LineKind::Offense, "receives a pass from ", o.FloorPlayer(oldHandler).AbbrName);
    } else {
        const int slot = r100 > 60 ? 1 : r100 > 30 ? 2 : r100 > 10 ? 3 : 5;
        ballHandlerSlot_ = OccupiedSlot(ballSide_, slot);
    }
}

int MatchEngine::RatePlayerForAction(const GamePlayer& p, int distance) const {
    const double e = matchupEdge_;
    double rating;
    if (distance >= 20)
        rating = 0.9 * p.Quickness + 1.45 * p.PerrDefense - e / 2;
    else if (distance >= 13)
        rating = 1.6 * p.PerrDefense + p.Quickness - e / 2;
    else if (distance >= 7)
        rating = 0.75 * p.PostDefense + 0.75 * p.PerrDefense + p.Quickness - e / 3;
    else
        rating = 0.5 * p.Strength + 1.5 * p.PostDefense + 0.5 * p.Quickness - e / 4;
    return FloorToInt(rating);
}

int MatchEngine::RunHalfCourtSet(int distance) {
    const int offense = ballSide_;
    const int defense = OtherSide(ballSide_);
    const GamePlayer& s = sides_[offense].FloorPlayer(ballHandlerSlot_);
    const GamePlayer& f = sides_[defense].FloorPlayer(ballHandlerSlot_);
    const Press press = sides_[defense].PressCode;
    const int pressBonus = press == Press::FullCourt ? 20 : press == Press::HalfCourt ? 10 : 0;
    // A roll below these is a reach-in foul, then a press stop: the closer the press,
    // the likelier both.
    const int foulBelow = press == Press::FullCourt   ? 6
                          : press == Press::HalfCourt ? 5
                          : press == Press::None      ? 4
                                                      : 0;
    const int pressBelow = press == Press::FullCourt   ? 8
                           : press == Press::HalfCourt ? 7
                           : press == Press::None      ? 6
                                                       : 0;
    // The two players' figures, read once: every draw below may touch memory.
    const double h = s.Handling, q = s.Quickness, st = s.Strength, a = f.DefAware;
    const int offAware = s.OffAware, handling = s.Handling, steal = f.Steal;
    const int start = distance;
    int t = distance;
    double score = 200;
    int bonus = 0;
    int r = 0;
    foulerSlot_ = 0;
    for (int step = 1; step < 50 && (score > 195 || r > 252); ++step) {
        Reseed();
        r = Int(300, 1);
        const int k = shotKind_ + 1;
        const int d = RatePlayerForAction(f, t) + pressBonus;
        if (t > 20)
            score = 2 * h + q - d + r + bonus;
        else if (t >= 16)
            score = 2 * h + q - d + r + bonus - k * a / 12;
        else if (t >= 9)
            score = 2 * h + q - d - k * a / 10 + r + bonus;
        else if (t >= 2)
            score = 2 * h + 0.5 * q + 0.5 * st - d - k * a / 5 + r + bonus;
        else if (t == 1)
            score = 1;
        else
            score = 0;

        if (r < foulBelow) {
            // A reach-in: only while the defense is below eight team fouls, or on the
            // very worst roll.
            if (sides_[defense].TeamFouls < 8 || r == 1) {
                const int fouler = ChooseDefender(t, defense);
                if (fouler != 0) {
                    foulerSlot_ = fouler;
                    t = 0;
                }
            }
        } else if (r < pressBelow) {
            const int x = Int(50, 1) + d;
            if (x > 170) t = -1;
        } else if (score > 155 || r > 168) {
            if (t < 20 && (score > 400 || (score > 50 && r - d > 188))) {
                // The beaten defender fouls.
                const int fouler = ChooseDefender(t, defense);
                if (fouler != 0) {
                    foulerSlot_ = fouler;
                    t = 0;
                }
            } else {
                t -= 1;
                if (start - t > 5) bonus = 25;
            }
        } else {
            bool drawn = false;
            int x = 0;
            if (t > 8) {
                if ((score < -55 || r < 3) && offAware + r < 150) {
                    x = Int(45, 20) + steal;
                    drawn = true;
                }
            } else if ((score - k < -100 || r * handling / 100.0 <= 24) && offAware + r < 200) {
                x = Int(45, 15) + steal;
                drawn = true;
            }
            if (drawn) t = x > 95 ? -2 : -1;
        }
    }
    // A drive all the way to the rim with nobody fouling leaves the ball live there.
    if (t == 0 && foulerSlot_ == 0) t = 1;
    int u = 0;
    if (t > 0) {
        driveFeet_ = start - t;
        if (start - t > 8)
            u = Int(3, 3);
        else if (start - t > 3)
            u = Int(4, 2);
        else if (start - t > 0)
            u = Int(3, 1);
    }
    shotClock_ -= u;
    gameClock_ -= u;
    return t;
}

namespace {

// Half of a whole number, rounded half to even: every energy change is a whole
// number of half points, so it is rounded exactly in whole numbers.
int HalveToEven(int twice) {
    const int below = twice >> 1;  // the floor, for negative numbers too
    return below + (twice & below & 1);
}

}  // namespace

void SpendAndRestEnergy(SideState& s, int elapsed) {
    s.Stats[kTotalsLine].SecondsPlayed += 5 * elapsed;
    // Twice a floor player's spending: a second a second, one and a half at an
    // up-beat tempo; then the full-court press takes a second more and the
    // half-court press half of one, each only from a player not below zero.
    const int tempoTwice = s.TempoCode == Tempo::UpBeat ? 3 * elapsed : 2 * elapsed;
    const int pressTwice = s.PressCode == Press::FullCourt   ? 2 * elapsed
                           : s.PressCode == Press::HalfCourt ? elapsed
                                                             : 0;
    // Who is on the floor, by roster index (a place's Id is its player's or 0).
    unsigned onFloor = 0;
    for (int slot = 1; slot <= 5; ++slot) {
        const Place& place = s.OnFloor[slot];
        // An empty place plays no minutes.
        if (place.Id == 0) continue;
        onFloor |= 1u << place.Roster;
        GameStatLine& line = s.Stats[place.Roster];
        int energy = line.Energy;
        if (energy >= 0) energy = HalveToEven(2 * energy - tempoTwice);
        if (energy >= 0) energy = HalveToEven(2 * energy - pressTwice);
        line.Energy = energy;
        line.SecondsPlayed += elapsed;
    }
    // The bench rests. A depth chart may list a player twice: a bench place of a
    // player on the floor gives him no rest, and two bench places rest him twice.
    // Whether a place rests is a coin toss to the processor: the gain is added
    // through a mask rather than a jump.
    const int restTwice = 5 * elapsed;  // 2.5 a second
    for (int k = 1; k <= 10; ++k) {
        const Place& place = s.Bench[k];
        GameStatLine& line = s.Stats[place.Roster];
        const int energy = line.Energy;
        const bool rests = (place.Id != 0) &
                           (energy < std::min(s.Roster[place.Roster].Endurance, kMaxEnergy)) &
                           ((onFloor >> place.Roster & 1u) == 0);
        const int gain = std::min(HalveToEven(2 * energy + restTwice), kMaxEnergy) - energy;
        line.Energy = energy + (gain & -static_cast<int>(rests));
    }
}

void MatchEngine::UpdateEnergyAndMinutes() {
    const int elapsed = energyClock_ - gameClock_;
    // No time off the clock since the last count changes no one's energy or minutes
    // (every change is by `elapsed`): the stops in a row skip the work.
    if (elapsed == 0) return;
    for (SideState& s : sides_) SpendAndRestEnergy(s, elapsed);
    energyClock_ = gameClock_;
}

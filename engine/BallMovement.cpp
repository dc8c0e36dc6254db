// Where the ball goes once the half-court set leaves it live: the shot decision,
// the pass and its duel, and the pickers of the defender in an event.
#include <cmath>
#include <iterator>

#include "engine/MatchEngine.h"
#include "engine/SlotLeader.h"
#include "platform/Numeric.h"

namespace {

// The receiver of a completed pass by the receiver's distance d and a roll r of 1
// to 100: far from the basket a guard, close to it a big man. Each row lists the
// thresholds ("above") and the slot for each, the last slot taking the rest.
struct PassRow {
    int minDistance;
    int above[4];
    int slot[5];
};
constexpr PassRow kPassRows[] = {
    {21, {65, 30, 10, 5}, {1, 2, 3, 4, 5}},     // above 20
    {16, {65, 40, 15, 5}, {2, 3, 1, 4, 5}},     // 16 to 20
    {11, {75, 50, 35, 15}, {3, 2, 1, 4, 5}},    // 11 to 15
    {7, {75, 50, 30, 10}, {4, 3, 5, 2, 1}},     // 7 to 10
    {2, {65, 35, 15, 5}, {5, 4, 3, 2, 1}},      // 2 to 6
    {-1000, {70, 40, 20, 5}, {5, 4, 3, 2, 1}},  // 1
};

constexpr int kPassRowCount = static_cast<int>(std::size(kPassRows));

// The rows' least distances fall from row to row, and so do the thresholds of each
// row: the first row d reaches is the number of least distances above d, and the
// first threshold r passes is the number of thresholds r does not pass. Counted
// rather than searched, since the distance and the roll are draws and a search
// would jump on each. The last row takes every distance a pass can have.
constexpr bool PassRowsFall() {
    for (int k = 0; k < kPassRowCount; ++k) {
        if (k > 0 && kPassRows[k].minDistance >= kPassRows[k - 1].minDistance) return false;
        for (int i = 1; i < 4; ++i)
            if (kPassRows[k].above[i] >= kPassRows[k].above[i - 1]) return false;
    }
    return true;
}
static_assert(PassRowsFall());

int PassReceiver(int d, int r) {
    int row = 0;
    for (int k = 0; k + 1 < kPassRowCount; ++k) row += d < kPassRows[k].minDistance;
    const PassRow& p = kPassRows[row];
    int i = 0;
    for (int k = 0; k < 4; ++k) i += r <= p.above[k];
    return p.slot[i];
}

}  // namespace

void MatchEngine::ComputeMatchupEdge(int distance) {
    Reseed();
    const int r35 = Int(35, 1);
    const SideState& o = sides_[ballSide_];
    const SideState& d = sides_[OtherSide(ballSide_)];
    const GamePlayer& s = o.FloorPlayer(ballHandlerSlot_);
    const GamePlayer& f = d.FloorPlayer(ballHandlerSlot_);
    const int coachDifference = o.OffCoach - d.DefCoach;
    const bool handlerTired = IsTired(LineOrEmpty(ballSide_, o.OnFloor[ballHandlerSlot_]).Energy);
    const bool defenderTired =
        IsTired(LineOrEmpty(OtherSide(ballSide_), d.OnFloor[ballHandlerSlot_]).Energy);
    const int x = RatePlayerForAction(f, distance);
    matchupEdge_ = 0;
    const float r1 = Rnd();
    const float r2 = Rnd();
    const double edge = (s.Passing + s.Handling + s.OffAware) - 1.1 * x + 2.0 * driveFeet_ +
                        transitionEdge_ + r35 + coachDifference / 2.0 -
                        (handlerTired ? std::floor(r1 * 20.0f + 1) : 0) +
                        (defenderTired ? std::floor(r2 * 20.0f + 1) : 0);
    matchupEdge_ = static_cast<int>(RoundHalfEven(edge));
}

int MatchEngine::PickPassTarget(int& distance) {
    const int d = BallHandlerDuel(distance);
    if (d < 1) return d;
    int occupied = 0;
    for (int slot = 1; slot <= 5; ++slot)
        if (sides_[ballSide_].OnFloor[slot].Id != 0 && slot != ballHandlerSlot_) ++occupied;
    int receiver = ballHandlerSlot_;
    // A pass never goes back to the passer, nor to an empty place.
    while (occupied > 0) {
        receiver = PassReceiver(d, Int(100, 1));
        if (receiver != ballHandlerSlot_ && sides_[ballSide_].OnFloor[receiver].Id != 0) break;
    }
    ballHandlerSlot_ = receiver;
    int t;
    if (shotClock_ < 10) {
        t = Int(2, 1);
    } else {
        switch (sides_[ballSide_].TempoCode) {
            case Tempo::SlowDown:
                t = Int(2, 3);
                break;
            case Tempo::Normal:
                t = Int(2, 2);
                break;
            default:
                t = Int(2, 1);
                break;
        }
    }
    shotClock_ -= t;
    gameClock_ -= t;
    return d;
}

int MatchEngine::BallHandlerDuel(int distance) {
    const GamePlayer& s = sides_[ballSide_].FloorPlayer(ballHandlerSlot_);
    const GamePlayer& f = sides_[OtherSide(ballSide_)].FloorPlayer(ballHandlerSlot_);
    const int roll = Int(200, 1);
    const double e = matchupEdge_;
    double v;
    if (distance > 50)
        v = 0.75 * roll + e;
    else if (distance >= 16)
        v = roll + e;
    else if (distance >= 9)
        v = 1.5 * roll + e;
    else if (distance >= 1)
        v = 2.0 * roll + e;
    else
        v = 0;
    if (roll < 6) v = -100;
    if (roll > 189) v = 200;

    // The value passes some of these falling marks, and each count of marks passed
    // has its draw: the length of the pass, or below every mark the defender's try
    // for the ball. Counted rather than tested mark by mark, since the value comes
    // from a draw and each test would be a coin toss to the processor.
    static constexpr double kMarks[] = {262, 225, 150, 75, -50};
    static constexpr float kDraws[][2] = {{35, 20}, {2, 20}, {5, 17}, {13, 9}, {15, 6}, {6, 5}};
    int passed = 0;
    for (const double mark : kMarks) passed += v > mark;
    int result = Int(kDraws[passed][0], kDraws[passed][1]);
    if (passed == 0) result = roll < 4 || result + f.Steal > 90 ? -1 : 0;
    if (v > 50 && result > 20) result = 20;
    // A bad pass.
    if (Int(100, 5) * s.Passing / 100.0 < 4) {
        const int x = Int(25, 10) + f.Steal;
        result = x > 90 ? -1 : 0;
    }
    return result;
}

int MatchEngine::ChooseShotByOffense(int& distance) {
    const SideState& o = sides_[ballSide_];
    const SideState& d = sides_[OtherSide(ballSide_)];
    const GamePlayer& s = o.FloorPlayer(ballHandlerSlot_);
    const GamePlayer& f = d.FloorPlayer(ballHandlerSlot_);
    shotKind_ = Int(10, 1);
    int roll = Int(400, 1);
    if (o.BallControl == 2 && shotClock_ > 15) return 0;

    // With the clock running out he shoots whatever the range.
    if (shotClock_ > 4 && gameClock_ > 4) {
        // Out of his range he never shoots: most calls end here.
        if (distance > s.Range) return 0;
        const double style = o.OffenseCode == OffenseType::Outside ? 40 : 0;
        const double inside = o.OffenseCode == OffenseType::Inside ? 20 : 0;
        const int trail = d.Score - o.Score;
        double urgency =
            ((trail >= 4 && trail <= 9 && gameClock_ < 60) || o.BallControl == 1) ? 30 : 0;
        if (shotClock_ < 6 || gameClock_ < 6)
            urgency += 20;
        else if (shotClock_ < 9 || gameClock_ < 9)
            urgency += 10;
        else if (shotClock_ < 11 || gameClock_ < 11)
            urgency += 5;
        if (o.ShotSelection == 3 && shotClock_ <= 10 && s.Range > 19) distance = 20;
        const int t = distance;
        const double j = s.Jumpshot, in = s.InScoring, s3 = s.ThreePoint, st = s.Strength;
        const double p = f.PerrDefense, po = f.PostDefense, dst = f.Strength;
        const double k = shotKind_ + 10, e = matchupEdge_, w = driveFeet_;
        double q;
        if (t >= 20)
            q = 0.2 * j + 0.9 * s3 - 1.3 * p - k / 2 + 1.4 * roll + urgency + e / 4 + style;
        else if (t >= 16)
            q = 0.9 * j + 0.1 * s3 - 1.6 * p - k / 1.5 + 1.2 * roll + 0.8 * w + urgency + e / 4;
        else if (t >= 10)
            q = 0.9 * j + 0.1 * s3 - 1.3 * p - k / 1.25 + 1.2 * roll + 0.8 * w + urgency + e / 4;
        else if (t >= 8)
            q = 0.9 * j + 0.7 * in - 1.3 * p - 2 * k + 1.2 * roll + w + urgency + e / 4 + inside;
        else if (t >= 5)
            q = 0.2 * j + 1.8 * in + 0.5 * st - 1.3 * po - 0.25 * dst - 2 * k + 1.7 * roll +
                1.5 * w + urgency + e / 4 + inside;
        else if (t >= 1)
            q = 2.2 * in + st - 1.3 * po - 0.2 * dst - 2 * k + 1.7 * roll + 2 * w + urgency +
                e / 4 + inside;
        else
            q = 0;
        if (t >= 20) {
            if (o.ShotSelection == 3) q += 40;
            if (o.ShotSelection == 2) q -= 50;
        } else {
            if (o.ShotSelection == 2) q += 40;
            if (o.ShotSelection == 3) q -= 50;
        }
        const int a = s.OffAware + roll;
        bool shoot;
        if (q > 330)
            shoot = a > 65;
        else if (q > 285)
            shoot = a <= 75;
        else if (q > 280)
            shoot = a <= 55;
        else
            shoot = false;
        if (!shoot) return 0;
    }
    return TakeShotAttempt(distance, roll);
}

int MatchEngine::PickStealer() {
    const SideState& d = sides_[OtherSide(ballSide_)];
    SlotLeader stealer(SlotLeader::kNoFloor);
    for (int slot = 1; slot <= 5; ++slot) {
        if (d.OnFloor[slot].Id == 0) continue;
        stealer.Offer(Int(120, 1) + d.FloorPlayer(slot).Steal, slot);
    }
    return stealer.Slot() == 0 ? 1 : stealer.Slot();
}

int MatchEngine::ChooseDefender(int distance, int side) {
    const SideState& s = sides_[side];
    SlotLeader fouler(0);
    for (int slot = 1; slot <= 5; ++slot) {
        // Nobody in an empty place can commit a foul.
        if (s.OnFloor[slot].Id == 0) continue;
        const GamePlayer& p = s.FloorPlayer(slot);
        const double draw = Rnd();
        double value = distance > 12 ? draw * 50.0 + 1 + p.Steal - p.DefAware
                                     : draw * 50.0 + 10 + p.ShotBlock - p.DefAware;
        int score = static_cast<int>(RoundHalfEven(value));
        const int fouls = s.Stats[s.OnFloor[slot].Roster].Fouls;
        // A player in foul trouble is kept out of it when possible.
        if (period_ == 1 ? fouls > 2 : fouls > 3) score -= 25;
        fouler.Offer(score, slot);
    }
    return fouler.Slot();
}

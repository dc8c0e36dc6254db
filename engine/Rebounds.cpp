// The ten players on the floor go for a missed or blocked shot.
#include <cmath>

#include "engine/MatchEngine.h"
#include "engine/SlotLeader.h"
#include "platform/Numeric.h"

namespace {

enum class ReboundLength { Long, Medium, Short };
constexpr int kReboundLengths = 3;

// The constant inside the draw of each side: the court edge counts up to a week
// (15, or 16 for short rebounds), more when the home side defends; after it the
// defending side gets a fixed edge instead. GameKind counts in every week.
double DrawConstant(ReboundLength length, bool homeHasBall, bool afterEdgeWeeks, bool forHome,
                    int gameKind, int courtEdge) {
    const bool isLong = length == ReboundLength::Long;
    const double kind = (isLong ? 5.0 : 10.0) * gameKind;
    if (homeHasBall) {
        if (afterEdgeWeeks) return forHome ? kind + 5 : (isLong ? 15 : 25);
        return forHome ? kind + courtEdge / (isLong ? 10.0 : 9.0) : (isLong ? 10 : 20);
    }
    if (afterEdgeWeeks) return forHome ? kind + (isLong ? 15 : 25) : 5;
    return forHome ? kind + courtEdge / (isLong ? 4.0 : 2.5) : (isLong ? 3 : 1);
}

// A player's own term in his score for a rebound: his rebounding at his end of the
// floor, and his quickness for a long one.
double ReboundTerm(ReboundLength length, bool offense, const GamePlayer& p) {
    switch (length) {
        case ReboundLength::Long:
            return offense ? 0.9 * p.Quickness + p.OffRebounding / 1.5
                           : p.DefRebounding / 1.35 + 0.9 * p.Quickness;
        case ReboundLength::Medium:
            return offense ? p.OffRebounding / 1.5 : p.DefRebounding / 1.2;
        default:
            return offense ? p.OffRebounding : 1.3 * p.DefRebounding;
    }
}

// Where the constants of a rebound's length with a side's ball are kept, home first.
int ReboundConstantIndex(ReboundLength length, int ballSide, int side) {
    return (static_cast<int>(length) * 2 + ballSide) * 2 + side;
}

}  // namespace

void MatchEngine::PrepareReboundConstants() {
    static_assert(std::tuple_size_v<decltype(reboundConstants_)> == kReboundLengths * 2 * 2);
    for (const ReboundLength length :
         {ReboundLength::Long, ReboundLength::Medium, ReboundLength::Short}) {
        const int weekLimit = length == ReboundLength::Short ? 16 : 15;
        const bool afterEdgeWeeks = setup_.CurrentWeek > weekLimit;
        for (int ballSide : {kHome, kAway})
            for (int side : {kHome, kAway})
                reboundConstants_[ReboundConstantIndex(length, ballSide, side)] =
                    DrawConstant(length, ballSide == kHome, afterEdgeWeeks, side == kHome,
                                 setup_.GameKind, setup_.HomeCourtEdge);
    }
}

int MatchEngine::ResolveRebound(int distance, int kind) {
    int d;
    if (distance > 15)
        d = Int(10, 6);
    else if (distance >= 10)
        d = Int(6, 4);
    else if (distance >= 6)
        d = Int(5, 4);
    else
        d = Int(4, 1);
    const ReboundLength length = d >= 10  ? ReboundLength::Long
                                 : d >= 7 ? ReboundLength::Medium
                                          : ReboundLength::Short;
    const double n = length == ReboundLength::Long ? 150 : 400;
    // The constant of each side's draw is the same for its five players.
    const double* constant = &reboundConstants_[ReboundConstantIndex(length, ballSide_, kHome)];
    // Each player's own term, worked out before the draws so that the draws' loop
    // does not branch on the length.
    double term[2][6];
    for (int side : {kHome, kAway})
        for (int slot = 1; slot <= 5; ++slot)
            term[side][slot] =
                ReboundTerm(length, side == ballSide_, sides_[side].FloorPlayer(slot));

    // Each side's leader above 0, and its best occupied place for when no score
    // reaches above 0.
    SlotLeader best[2] = {SlotLeader(0), SlotLeader(0)};
    SlotLeader fallback[2] = {SlotLeader(SlotLeader::kNoFloor), SlotLeader(SlotLeader::kNoFloor)};
    for (int slot = 1; slot <= 5; ++slot) {
        for (int side : {kHome, kAway}) {
            if (sides_[side].OnFloor[slot].Id == 0) continue;
            const int draw = FloorToInt(Rnd() * n + constant[side]);
            int score = static_cast<int>(RoundHalfEven(draw + term[side][slot]));
            // The shooter has the worst position for his own miss.
            score -= 30 * ((side == ballSide_) & (slot == ballHandlerSlot_));
            best[side].Offer(score, slot);
            fallback[side].Offer(score, slot);
        }
    }
    const int winner = best[kAway].Score() > best[kHome].Score() ? kAway : kHome;
    ballHandlerSlot_ = best[winner].Slot() != 0 ? best[winner].Slot() : fallback[winner].Slot();
    if (ballHandlerSlot_ == 0) ballHandlerSlot_ = 1;
    const int t = Int(2, 1);
    shotClock_ -= t;
    gameClock_ -= t;
    const bool defensive = winner != ballSide_;
    if (defensive) {
        possessionChange_ = 1;
        BookGameStat(StatEvent::DefRebound, false, ballHandlerSlot_);
    } else {
        BookGameStat(StatEvent::OffRebound, true, ballHandlerSlot_);
    }
    offensiveRebound_ = 1;
    if (kind == 0) {
        if (defensive)
            Say(LineKind::Defense, "grabbed the defensive rebound");
        else
            Say(LineKind::Offense, "grabbed the offensive rebound");
    } else {
        if (defensive)
            Say(LineKind::Defense, "corralled the blocked shot");
        else
            Say(LineKind::Offense, "pounced on the loose ball");
    }
    return d;
}

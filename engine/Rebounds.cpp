// The ten players on the floor go for a missed or blocked shot.
#include <cmath>

#include "engine/MatchEngine.h"
#include "platform/Numeric.h"

namespace {

enum class ReboundLength { Long, Medium, Short };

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

}  // namespace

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
    const int weekLimit = length == ReboundLength::Short ? 16 : 15;
    const bool afterEdgeWeeks = setup_.CurrentWeek > weekLimit;
    const bool homeHasBall = ballSide_ == kHome;
    const double n = length == ReboundLength::Long ? 150 : 400;

    // Each side's best score and slot; a slot takes the lead only with a higher score.
    int best[2] = {0, 0};
    int bestSlot[2] = {0, 0};
    // The best of an occupied place when no score reaches above 0.
    int fallback[2] = {0, 0};
    int fallbackScore[2] = {0, 0};
    // The constant of each side's draw is the same for its five players.
    const double constant[2] = {DrawConstant(length, homeHasBall, afterEdgeWeeks, true,
                                             setup_.GameKind, setup_.HomeCourtEdge),
                                DrawConstant(length, homeHasBall, afterEdgeWeeks, false,
                                             setup_.GameKind, setup_.HomeCourtEdge)};
    for (int slot = 1; slot <= 5; ++slot) {
        for (int side : {kHome, kAway}) {
            const SideState& s = sides_[side];
            if (s.OnFloor[slot].Id == 0) continue;
            const GamePlayer& p = s.FloorPlayer(slot);
            const bool offense = side == ballSide_;
            double term;
            switch (length) {
                case ReboundLength::Long:
                    term = offense ? 0.9 * p.Quickness + p.OffRebounding / 1.5
                                   : p.DefRebounding / 1.35 + 0.9 * p.Quickness;
                    break;
                case ReboundLength::Medium:
                    term = offense ? p.OffRebounding / 1.5 : p.DefRebounding / 1.2;
                    break;
                default:
                    term = offense ? p.OffRebounding : 1.3 * p.DefRebounding;
                    break;
            }
            const int draw = FloorToInt(Rnd() * n + constant[side]);
            int score = static_cast<int>(RoundHalfEven(draw + term));
            // The shooter has the worst position for his own miss.
            if (offense && slot == ballHandlerSlot_) score -= 30;
            // Selects rather than jumps: which player leads is a coin toss each time.
            const bool leads = score > best[side];
            best[side] = leads ? score : best[side];
            bestSlot[side] = leads ? slot : bestSlot[side];
            const bool leadsAny = fallback[side] == 0 || score > fallbackScore[side];
            fallback[side] = leadsAny ? slot : fallback[side];
            fallbackScore[side] = leadsAny ? score : fallbackScore[side];
        }
    }
    const int winner = best[kAway] > best[kHome] ? kAway : kHome;
    ballHandlerSlot_ = bestSlot[winner] != 0 ? bestSlot[winner] : fallback[winner];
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

// Rating a shot, settling it (fouls, blocks, makes, assists) and the free throws.
#include <cmath>

#include "engine/EngineTables.h"
#include "engine/MatchEngine.h"
#include "engine/SlotLeader.h"

namespace {
// Shot values: a make at or above kMadeShot, a foul on a made shot, a blocked shot.
constexpr int kMadeShot = 551;
// Above kMadeShot. ResolveShot tests for this exact value to tell an and-one from a foul on a
// miss.
constexpr int kMadeDespiteFoul = 700;
// Below kMadeShot, so a blocked shot can never be scored as a make.
constexpr int kBlockedShot = 5;
}  // namespace

// Builds a shot value from the distance band, the shooter's and defender's ratings, tiredness,
// home bias, fouls and blocks. ResolveShot reads it against kMadeShot together with foulerSlot_
// and shotContext_. roll is in and out: the caller's value gains a fresh Int(400, 1) draw and gets
// the sum back.
int MatchEngine::TakeShotAttempt(int distance, int& roll) {
    // A foul from an earlier step of the possession is never carried into a shot.
    foulerSlot_ = 0;
    const int offense = ballSide_;
    const int defense = OtherSide(ballSide_);
    const SideState& o = sides_[offense];
    const SideState& d = sides_[defense];
    // Shooter and defender are whoever holds the ball handler's slot on each side, so the matchup
    // is by slot.
    const GamePlayer& s = o.FloorPlayer(ballHandlerSlot_);
    const GamePlayer& f = d.FloorPlayer(ballHandlerSlot_);
    // Added as 15 * bias below: with GameKind 1 the home shooter gains 15 and the away shooter
    // loses 15.
    const int bias = ballSide_ == kHome ? setup_.GameKind : -setup_.GameKind;
    roll = roll + Int(400, 1);
    const double r = roll;
    // The shot kind is subtracted with a weight that grows as the shot gets closer: k / 2 from 20
    // feet, up to 2 * k inside 5.
    const double k = shotKind_ + 11;
    const double j = s.Jumpshot, in = s.InScoring, s3 = s.ThreePoint, st = s.Strength;
    const double p = f.PerrDefense, po = f.PostDefense, dst = f.Strength;
    const double e = matchupEdge_, w = driveFeet_;
    const int t = distance;
    double m;
    // Bands are tested from the longest down, so a 22-foot shot uses only the three-point formula.
    // A distance of 0 or less starts from 0, though the reach, bias and tiredness terms are still
    // added.
    if (t >= 20)
        m = 0.65 * s3 - 1.7 * p - k / 2 + 1.08 * r + e / 4;
    else if (t >= 16)
        m = 0.1 * s3 + 0.8 * j - 2.5 * p - k / 1.5 + 1.2 * r + 0.8 * w + e / 4;
    else if (t >= 10)
        m = 0.1 * s3 + 0.8 * j - 2.5 * p - k + 1.2 * r + 0.8 * w + e / 4;
    else if (t >= 8)
        m = 0.9 * j + 0.5 * in - 2.5 * p - 1.45 * k + 1.2 * r + w + e / 4;
    else if (t >= 5)
        m = 1.52 * in + 0.3 * j + 0.55 * st - 1.5 * po - 0.25 * dst - 1.5 * k + 1.1 * r + 1.2 * w +
            e / 4;
    else if (t >= 1)
        m = 1.7 * in + 0.75 * st - 1.6 * po - 0.5 * dst - 2 * k + r + 2 * w + e / 4;
    else
        m = 0;

    const bool shooterTired = IsTired(LineOrEmpty(offense, o.OnFloor[ballHandlerSlot_]).Energy);
    const bool defenderTired = IsTired(LineOrEmpty(defense, d.OnFloor[ballHandlerSlot_]).Energy);
    // Both draws are taken even when nobody is tired, so the random sequence does not depend on
    // tiredness.
    const float r1 = Rnd();
    const float r2 = Rnd();
    m += s.Reach - f.Reach + 15.0 * bias + (defenderTired ? std::floor(r1 * 10.0f + 1) : 0) -
         (shooterTired ? std::floor(r2 * 15.0f + 1) : 0);

    // A shooting foul: only inside 21 feet.
    const int foulRoll = Int(30, 1);
    if (t < 15 && foulRoll > 27) {
        // The defender's DefAware is added to the draw, so a high enough rating keeps x at 120 or
        // more and no foul is called.
        const int x = Int(20, 5) + f.DefAware;
        if (x < 120) {
            foulerSlot_ = ChooseDefender(t, defense);
            const int y = Int(400, 1);
            // Short of 1100, the shot value is kept, and ResolveShot gives two free throws instead
            // of an and-one.
            if (m + s.Strength + y > 1100) m = kMadeDespiteFoul;
        }
    } else if (t >= 15 && t <= 20 && foulRoll > 29) {
        const int x = Int(20, 1) + f.DefAware;
        if (x < 120) {
            foulerSlot_ = ChooseDefender(t, defense);
            const int z = Int(50, 1);
            if (z > 48) m = kMadeDespiteFoul;
        }
    }

    // A block: the defense's best shot blocker inside 12 feet, or the shooter's own
    // man from anywhere on the roll of 20.
    const int blocker = PickShotBlocker();
    const int blockRoll = Int(20, 1);
    // A ShotBlock of 90 with a roll of 18 gives 16.2, above 15.3, so a shot inside 12 feet is
    // blocked.
    const double blockValue = d.FloorPlayer(blocker).ShotBlock * blockRoll / 100.0;
    const int seconds = Int(2, 1);
    if (t < 12 && blockValue > 15.3) {
        shotContext_ = blocker;
        m = kBlockedShot;
    } else if (blockRoll == 20) {
        const int y = Int(10, 1) + f.ShotBlock;
        if (y > 70) {
            // The position is stored as the blocking slot; ResolveShot names and credits the
            // player in that slot.
            shotContext_ = f.PlayerPosition;
            m = kBlockedShot;
        }
    } else if (m > 3) {
        shotClock_ = kShotClock;
    } else {
        shotClock_ -= seconds;
    }
    gameClock_ -= seconds;
    // A value that floors to 0 is returned as 1, so 0.4 gives 1; negative values are returned
    // unchanged.
    const int value = FloorToInt(m);
    return value == 0 ? 1 : value;
}

// With a floor of 0, a slot leads only with a score above 0. Ties go to the lower slot, empty
// slots are skipped, and 0 is returned when nobody leads.
int MatchEngine::PickShotBlocker() {
    const SideState& d = sides_[OtherSide(ballSide_)];
    SlotLeader blocker(0);
    for (int slot = 1; slot <= 5; ++slot) {
        if (d.OnFloor[slot].Id == 0) continue;
        blocker.Offer(Int(120, 1) + d.FloorPlayer(slot).ShotBlock, slot);
    }
    return blocker.Slot();
}

void MatchEngine::ResolveShot(int value, int& distance) {
    const int t = distance;
    const int defense = OtherSide(ballSide_);
    SideState& o = sides_[ballSide_];
    // Shots from 20 feet or more count as threes, matching the three-point band in
    // TakeShotAttempt.
    const bool three = t > 19;
    auto shooterPoints = [&] { return LineOrEmpty(ballSide_, o.OnFloor[ballHandlerSlot_]).Points; };

    // The foul is booked to the defender and foulerSlot_ is cleared before the free throws are
    // queued.
    if (foulerSlot_ >= 1) {
        const std::string_view phrase = PickPlayText(t, PlayTextKind::ShootFoul);
        Say(LineKind::Offense, phrase, sides_[defense].FloorPlayer(foulerSlot_).AbbrName);
        BookGameStat(StatEvent::Foul, false, foulerSlot_);
        foulerSlot_ = 0;
        if (value != kMadeDespiteFoul || shotContext_ != 0) {
            // Fouled on a miss or a block: two shots from the line, whatever the
            // distance, and no field-goal attempt.
            Say(LineKind::Offense, "is shooting Foul Shots");
            FreeThrowInProgress = 1;
            CheckFoulsInjuriesAndSubs();
            QueueFreeThrows(FreeThrowRule::AfterShotFoul, 2, t);
            return;
        }
        // The and-one.
        BookGameStat(StatEvent::ShotAttempt, true, ballHandlerSlot_);
        if (three) BookGameStat(StatEvent::ThreeAttempt, true, ballHandlerSlot_);
        BookGameStat(StatEvent::ShotMade, true, ballHandlerSlot_);
        BookGameStat(StatEvent::AllowPoint, false, ballHandlerSlot_);
        BookGameStat(StatEvent::AllowPoint, false, ballHandlerSlot_);
        const std::string_view made = PickPlayText(t, PlayTextKind::HitsFoul);
        if (three) {
            BookGameStat(StatEvent::ThreeMade, true, ballHandlerSlot_);
            BookGameStat(StatEvent::AllowPoint, false, ballHandlerSlot_);
            o.Score += 3;
        } else {
            o.Score += 2;
        }
        Say(LineKind::Offense, made, shooterPoints(), ")");
        CheckFoulsInjuriesAndSubs();
        QueueFreeThrows(FreeThrowRule::AfterShotFoul, 1, t);
        return;
    }

    // The attempt is booked before the outcome is known, so blocked and missed shots both count as
    // attempts.
    BookGameStat(StatEvent::ShotAttempt, true, ballHandlerSlot_);
    if (three) BookGameStat(StatEvent::ThreeAttempt, true, ballHandlerSlot_);
    if (shotContext_ >= 1) {
        const std::string_view phrase = PickPlayText(t, PlayTextKind::Block);
        Say(LineKind::Offense, phrase, sides_[defense].FloorPlayer(shotContext_).AbbrName);
        BookGameStat(StatEvent::ShotBlock, false, shotContext_);
        // The rebound gives the caller a new distance through the reference.
        distance = ResolveRebound(t, 1);
    } else if (value < kMadeShot) {
        const std::string_view phrase = PickPlayText(t, PlayTextKind::Miss);
        Say(LineKind::Offense, phrase);
        distance = ResolveRebound(t, 0);
    } else {
        BookGameStat(StatEvent::ShotMade, true, ballHandlerSlot_);
        BookGameStat(StatEvent::AllowPoint, false, ballHandlerSlot_);
        BookGameStat(StatEvent::AllowPoint, false, ballHandlerSlot_);
        if (three) {
            o.Score += 3;
            BookGameStat(StatEvent::ThreeMade, true, ballHandlerSlot_);
            BookGameStat(StatEvent::AllowPoint, false, ballHandlerSlot_);
        } else {
            o.Score += 2;
        }
        const std::string_view phrase = PickPlayText(t, PlayTextKind::Hits);
        // An assist needs a pass that led to the shot: none after a drive, after a
        // rebound without a pass since, and never to the shooter himself.
        bool assisted = false;
        // All four conditions are needed before any assist draw is taken, so a shot after a drive
        // or an offensive rebound uses no random numbers here.
        if (driveFeet_ == 0 && foulerSlot_ == 0 && lastPasserSlot_ != 0 && offensiveRebound_ < 1) {
            const int r1 = Int(10, 1);
            const int r2 = Int(10, 1);
            // A pass from slot 1 has an extra chance through r1; any other passer relies on r2
            // alone.
            assisted =
                ((lastPasserSlot_ == 1 && r1 > 2) || r2 > 4) && lastPasserSlot_ != ballHandlerSlot_;
        }
        if (assisted) {
            Say(LineKind::Offense, phrase, shooterPoints(), ") (",
                o.FloorPlayer(lastPasserSlot_).AbbrName, ")");
            BookGameStat(StatEvent::Assist, true, lastPasserSlot_);
        } else {
            Say(LineKind::Offense, phrase, shooterPoints(), ")");
        }
        possessionChange_ = 2;
        // A make takes extra time off the game clock, beyond what TakeShotAttempt already ran off.
        gameClock_ -= Int(2, 2);
    }
}

void MatchEngine::ShootFreeThrowsPrepare() {
    // The attempt is booked here, before ShootFreeThrowsShoot, so it counts whether or not the
    // throw is made.
    BookGameStat(StatEvent::FreeThrowAttempt, true, ballHandlerSlot_);
    if (SubRequested == 1) {
        FreeThrowInProgress = 1;
        Notify(NoticeKind::SubRequestStop);
    }
    // The player may substitute while the free throws are shot.
    Say(LineKind::Subs, "Sub during Free Throws");
}

// The throw is made only when the draw is strictly below the shooter's FreeThrow rating.
// FreeThrowInProgress is cleared on a make and a miss alike; the return value is 1 or 0.
int MatchEngine::ShootFreeThrowsShoot() {
    SideState& o = sides_[ballSide_];
    const int r = Int(100, 1);
    int made = 0;
    if (r < o.FloorPlayer(ballHandlerSlot_).FreeThrow) {
        BookGameStat(StatEvent::FreeThrowMade, true, ballHandlerSlot_);
        BookGameStat(StatEvent::AllowPoint, false, ballHandlerSlot_);
        o.Score += 1;
        Say(LineKind::Offense, "hit the FreeThrow (",
            LineOrEmpty(ballSide_, o.OnFloor[ballHandlerSlot_]).Points, ")");
        made = 1;
    } else {
        Say(LineKind::Offense, "missed the FreeThrow");
    }
    FreeThrowInProgress = 0;
    return made;
}

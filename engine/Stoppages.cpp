// What happens at every stop in play: injuries, foul-outs, the computer's
// substitutions by each player's pattern, and empty places filled.
#include "engine/EngineTables.h"
#include "engine/MatchEngine.h"

namespace {
constexpr std::string_view kFoulOutMessage =
    "You had a player foul out, please sub in another player.";
constexpr std::string_view kInjuryMessage =
    "One of your players just left the game with an injury, please sub in another player.";
}  // namespace

bool MatchEngine::IsManualSide(int side) const {
    return CoachLive == 1 && !AutoSubstitutions && IsUserSchool(side);
}

void MatchEngine::CheckFoulsInjuriesAndSubs() {
    LiveStepFlag = 1;
    InjurePlayerInGame();
    int manual = kNoSide;
    if (IsManualSide(kHome))
        manual = kHome;
    else if (IsManualSide(kAway))
        manual = kAway;

    // Players who fouled out or are hurt leave the floor. The player is told of his
    // own side's once the stop is over, when the board shows who came in.
    std::array<std::string_view, 5> lost{};
    int lostCount = 0;
    for (int slot = 1; slot <= 5; ++slot) {
        for (int side : {kHome, kAway}) {
            SideState& s = sides_[side];
            Place& place = s.OnFloor[slot];
            if (place.Id == 0 || !s.OutOfGame(place.Roster)) continue;
            const GamePlayer& p = s.Player(place);
            const bool fouledOut = s.Stats[place.Roster].Fouls >= kFoulOut;
            place.Id = 0;
            Say(LineKind::Foul, p.AbbrName,
                fouledOut ? " fouled out of the game" : " left the game with an injury");
            MakeSubstitution(slot, side, 0);
            if (side == manual) lost[lostCount++] = fouledOut ? kFoulOutMessage : kInjuryMessage;
        }
    }

    // The computer rests tired players and players in foul trouble, never the one
    // with the ball.
    const SubRules rules = SubRulesAt(SubBandAt(period_, gameClock_));
    for (int slot = 1; slot <= 5; ++slot) {
        for (int side : {kHome, kAway}) {
            if (side == manual) continue;
            if (side == ballSide_ && slot == ballHandlerSlot_) continue;
            const SubRule* rule = rules[static_cast<int>(sides_[side].FloorPlayer(slot).Rate)];
            if (rule) AutoSubstitute(*rule, slot, side);
        }
    }

    // Any place still empty gets a player.
    for (int slot = 1; slot <= 5; ++slot) {
        for (int side : {kHome, kAway}) {
            if (side == manual) continue;
            if (sides_[side].OnFloor[slot].Id == 0) MakeSubstitution(slot, side, 0);
        }
    }
    EnsureBallHandler();
    for (PlayByPlaySink* sink : sinks_) sink->OnStopInPlay();
    for (int k = 0; k < lostCount; ++k) {
        LineupChanged = 1;
        Notify(NoticeKind::LineupHold);
        Notify(NoticeKind::Message, std::string(lost[k]));
        Notify(NoticeKind::ShowLineupTab);
    }
    if (SubRequested == 1) Notify(NoticeKind::SubRequestStop);
}

void MatchEngine::AutoSubstitute(const SubRule& rule, int slot, int side) {
    const SideState& s = sides_[side];
    const int energyFloor = rule.EnergyFloor;
    const int foulLimit = side == kHome ? rule.FoulLimitHome : rule.FoulLimitAway;
    const GameStatLine& line = LineOrEmpty(side, s.OnFloor[slot]);
    const int margin = s.Score - sides_[OtherSide(side)].Score;
    if (s.OnFloor[slot].Id != s.DepthChart[slot]) {
        // A substitute is in: the rested starter comes back once he is fresh. A
        // starter who is hurt is never called for: the call would only swap one
        // substitute for another at every stop.
        const int k = s.RosterIndexOf(s.DepthChart[slot]);
        if (k == 0 || s.OutOfGame(k)) return;
        const GameStatLine& starter = s.Stats[k];
        if (starter.Energy > energyFloor + rule.RestMargin && starter.Fouls < foulLimit)
            MakeSubstitution(slot, side, energyFloor);
        return;
    }
    if (line.Fouls < foulLimit && line.Energy >= energyFloor) {
        if (rule.Blowout && s.StarterIn[slot] == 1 && margin >= 20)
            MakeSubstitution(slot, side, energyFloor);
    } else {
        MakeSubstitution(slot, side, energyFloor);
    }
}

int MatchEngine::FindSubCandidate(int depthSlot, int side, int minEnergy) const {
    const SideState& s = sides_[side];
    const int c = s.DepthChart[depthSlot];
    if (c == 0 || s.IsOnFloor(c)) return 0;
    static const GameStatLine kNone{};
    const int k = s.RosterIndexOf(c);
    const GameStatLine& line = k == 0 ? kNone : s.Stats[k];
    // Who fouled out or is hurt never comes back.
    if (line.Energy < minEnergy || s.OutOfGame(k)) return 0;
    if (period_ == 1 && line.Fouls >= 3) return 0;
    if (period_ == 2 && gameClock_ >= 301 && line.Fouls >= 4) return 0;
    return c;
}

void MatchEngine::MakeSubstitution(int slot, int side, int minEnergy) {
    SideState& s = sides_[side];
    int candidate = 0;
    for (int depthSlot : kReplacementOrder[slot]) {
        candidate = FindSubCandidate(depthSlot, side, minEnergy);
        if (candidate != 0) break;
    }
    int benchIndex = 0;
    if (candidate != 0)
        for (int k = 1; k <= 10; ++k)
            if (s.Bench[k].Id == candidate) benchIndex = k;

    const Place leaving = s.OnFloor[slot];
    if (benchIndex != 0) {
        BringInFromBench(slot, side, benchIndex);
        return;
    }
    // Who fouled out or is hurt sits on the deep bench from the next period on; he
    // is passed over.
    const Place deep = TakeFromDeepBench(side, true);
    if (deep.Id != 0) {
        s.OnFloor[slot] = deep;
        if (leaving.Id != 0) s.AddToDeepBench(leaving);
    } else if (leaving.Id == 0) {
        // The chart's men for this place are gone or in foul trouble, but an able man
        // may sit in a bench place the chart gives to another (a rested starter takes
        // the place of the man who came in for him). He comes in, foul trouble or
        // not, rather than the side playing on a man short.
        if (const int k = s.AbleBenchPlace(slot); k != 0) {
            BringInFromBench(slot, side, k);
            return;
        }
        s.OnFloor[slot] = Place{};
    } else {
        // Nobody can come in: the player stays on the floor rather than leave a hole.
        return;
    }
    s.StarterIn[slot] = s.OnFloor[slot].Id == s.DepthChart[slot] ? 1 : 0;
}

void MatchEngine::BringInFromBench(int slot, int side, int benchIndex) {
    SideState& s = sides_[side];
    const Place leaving = s.OnFloor[slot];
    // A player who fouled out or is hurt leaves the game for good: the first
    // deep-bench player takes the bench place instead of him.
    const Place outgoing = leaving.Id != 0 ? leaving : TakeFromDeepBench(side, false);
    s.OnFloor[slot] = s.Bench[benchIndex];
    s.Bench[benchIndex] = outgoing;
    s.StarterIn[slot] = s.OnFloor[slot].Id == s.DepthChart[slot] ? 1 : 0;
    StoreSubstitutionLine(side, s.Player(s.OnFloor[slot]), s.Player(leaving));
}

Place MatchEngine::TakeFromDeepBench(int side, bool ableOnly) {
    SideState& s = sides_[side];
    int k = 1;
    while (k < s.DeepBenchNext) {
        const Place& place = s.DeepBench[k];
        // A man who went to the deep bench tired and came back through the bench (a
        // chart may list him in a bench place too) is on the floor already: his
        // deep-bench place goes, or he would stand in two floor places.
        if (place.Id != 0 && s.IsOnFloor(place.Id)) {
            s.TakeDeepBenchPlace(k);
        } else if (ableOnly && s.OutOfGame(place.Roster)) {
            ++k;
        } else {
            return s.TakeDeepBenchPlace(k);
        }
    }
    return Place{};
}

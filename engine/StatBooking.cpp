// The play texts and the play-by-play line hand-off.
#include "engine/MatchEngine.h"

std::string_view MatchEngine::PickPlayText(int distance, PlayTextKind kind) {
    Reseed();
    const int r = Int(12, 1);
    lastTextCharge_ = kind == PlayTextKind::Travel && IsChargeDraw(r);
    // The charge counts as a personal and team foul of the ball handler.
    if (lastTextCharge_) BookGameStat(StatEvent::Foul, true, ballHandlerSlot_);
    // The phrase goes only into a line, composed only when someone reads the lines.
    return sinks_.empty() ? std::string_view{} : PlayTextFor(kind, distance, r);
}

void MatchEngine::HandLineOn(LineKind kind, std::string_view text) {
    const int side =
        kind == LineKind::Offense || kind == LineKind::Pass ? ballSide_ : OtherSide(ballSide_);
    const SideState& s = sides_[side];
    // The line names who stands in the ball handler's place as it is told, even when
    // that place is then filled.
    const int player = s.OnFloor[ballHandlerSlot_].Roster;
    // A player gone from the floor is replaced before the line is told.
    if (kind == LineKind::Foul) FillEmptyPlaces();
    // The free-throw pacing point reaches the sinks too; the game log skips it.
    if (sinks_.empty()) return;
    PlayLine line;
    line.Kind = kind;
    line.Side = side;
    line.School = s.School;
    line.Player = s.Roster[player].AbbrName;
    line.Text = text;
    line.Period = period_;
    line.GameClock = gameClock_;
    line.ShotClock = shotClock_;
    line.HomeScore = sides_[kHome].Score;
    line.AwayScore = sides_[kAway].Score;
    for (PlayByPlaySink* sink : sinks_) sink->OnLine(line);
}

void MatchEngine::FillEmptyPlaces() {
    for (int slot = 1; slot <= 5; ++slot) {
        if (sides_[kHome].OnFloor[slot].Id == 0) MakeSubstitution(slot, kHome, 0);
        if (sides_[kAway].OnFloor[slot].Id == 0) MakeSubstitution(slot, kAway, 0);
    }
}

void MatchEngine::StoreSubstitutionLine(int side, const GamePlayer& in, const GamePlayer& out) {
    if (sinks_.empty()) return;
    const SideState& s = sides_[side];
    // Composed in a buffer of its own: a substitution can come in the middle of
    // another line, whose text is still in the line buffer.
    LineText& text = subText_;
    text.Clear();
    text.Add(s.Stats[kTotalsLine].Name);
    text.Add(" SUB - ");
    text.Add(in.AbbrName);
    text.Add(" in for ");
    text.Add(out.AbbrName);
    PlayLine line;
    line.Kind = LineKind::Substitution;
    line.Side = side;
    line.School = s.School;
    line.Text = text.View();
    line.Period = period_;
    line.GameClock = gameClock_ < 0 ? 0 : gameClock_;
    line.ShotClock = shotClock_ < 0 ? 0 : shotClock_;
    line.HomeScore = sides_[kHome].Score;
    line.AwayScore = sides_[kAway].Score;
    for (PlayByPlaySink* sink : sinks_) sink->OnLine(line);
}

void MatchEngine::Notify(NoticeKind kind, std::string text) {
    if (sinks_.empty()) return;
    const EngineNotice notice{kind, std::move(text)};
    for (PlayByPlaySink* sink : sinks_) sink->OnNotice(notice);
}

/*
 * Runs one game in the live console. The LiveGame registers as a sink of the MatchEngine and turns
 * each line, notice and stop in play the engine reports into an Item in queue_. Run plays those
 * items to the view one at a time, and steps the engine only when the queue is empty and the game
 * is neither paused nor held. Pause and hold are the engine's GameRunning and LineupChanged flags;
 * the player's commands, the queued notices and the tab handlers all set them, and the loop and
 * every Wait obey them. boxNames_ holds the name each court box shows and lastFloor_ the floor
 * last noted; comparing boxNames_ with the engine's floor at each stop yields the substitution
 * lines.
 */
#include "engine/LiveGame.h"

#include <cctype>
#include <chrono>

#include "engine/BoxScore.h"
#include "engine/DebugDump.h"
#include "engine/EngineTables.h"
#include "platform/Game.h"

namespace {

// Each char goes through unsigned char before toupper, since toupper is undefined for negative
// values other than EOF.
std::string Upper(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// Pads single digits only: 7 gives "07", 34 gives "34".
std::string TwoDigits(int value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

// The list line of a play-by-play line: the school's tag, then the player and the
// text as the kind composes them.
std::string ListLine(const PlayLine& l, const std::string& tag) {
    std::string s;
    s.reserve(tag.size() + l.Player.size() + l.Text.size() + 2);
    s += tag;
    // A pass line reads text then player, a foul line is its text alone, and any other kind reads
    // player then text; the reserve covers the tag, both parts and the separating space.
    switch (l.Kind) {
        case LineKind::Pass:
            s += l.Text;
            s += ' ';
            s += l.Player;
            break;
        case LineKind::Foul:
            s += l.Text;
            break;
        default:
            s += l.Player;
            s += ' ';
            s += l.Text;
            break;
    }
    return s;
}

constexpr const char* kFreeThrowShooterMessage = "You cannot sub for a player shooting freethrows.";
constexpr const char* kSamePlayerMessage =
    "You have the same player starting in two positions, please fix and resubmit";
constexpr const char* kLineupUpdatedMessage = "Your lineup is now updated.";

// The end-game lists take over from this many seconds before the end.
constexpr int kEndGameClock = 180;

}  // namespace

// Seconds of the steady clock as a double; that clock never goes backwards, so a change of the
// system time does not move a pacing deadline built on it.
double SteadyLiveClock::Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Any text other than Normal or Quick gives 2, which BallControlText shows as Slow, so unknown
// text is read as Slow.
int BallControlCode(const std::string& text) {
    if (text == "Normal") return 0;
    if (text == "Quick") return 1;
    return 2;
}

// Code 1 is never produced here; anything other than Normal or Two gives 3.
int ShotSelectionCode(const std::string& text) {
    if (text == "Normal") return 0;
    if (text == "Two") return 2;
    return 3;
}

std::string BallControlText(int code) {
    if (code == 0) return "Normal";
    if (code == 1) return "Quick";
    return "Slow";
}

// Every code but 0 and 2 reads as Three, so both 1 and 3 show Three.
std::string ShotSelectionText(int code) {
    if (code == 0) return "Normal";
    if (code == 2) return "Two";
    return "Three";
}

// Seconds to hold each frame: slider 3 gives 0.25 and 5 gives about 0.42, but 6 jumps to about
// 0.86, since slower settings divide by 7 instead of 12.
double PacingDelay(int slider) {
    return slider < 6 ? slider / 12.0 : slider / 7.0;
}

// Energy equal to the threshold for the period and seconds left is not tired; only energy below it
// is.
bool PanelTired(int period, int gameClock, int energy) {
    return energy < LiveTiredThreshold(period, gameClock);
}

LiveGame::LiveGame(Game& game, MatchEngine& engine, LiveGameFiles files, LiveClock& clock,
                   LiveView& view)
    : game_(game), engine_(engine), files_(std::move(files)), clock_(clock), view_(&view) {
    // When no side is coached, the console treats the home side as the player's.
    userSide_ = engine_.UserSide() == kNoSide ? kHome : engine_.UserSide();
    engine_.AddSink(this);
    // Each tag is the upper-cased school in parentheses followed by three spaces, put before every
    // list line of that side.
    for (int side : {kHome, kAway}) tags_[side] = "(" + Upper(engine_.Team(side).School) + ")   ";
    // The first frame and the box names are taken before any step, so the first stop compares
    // against the tip-off five.
    shown_ = SetupFrame();
    for (int side : {kHome, kAway}) NoteBoxNames(side);
    NoteFloor();
}

LiveGame::~LiveGame() {
    engine_.RemoveSink(this);
}

void LiveGame::NoteBoxNames(int side) {
    const SideState& s = engine_.Team(side);
    // The boxes hold views of the engine's player names, not copies; an empty slot gets an empty
    // view.
    for (int slot = 1; slot <= 5; ++slot)
        boxNames_[side][slot] = s.OnFloor[slot].Id == 0
                                    ? std::string_view()
                                    : std::string_view(s.FloorPlayer(slot).Name);
}

// The board before tip-off: first period, a full 20:00 half, a full shot clock, each side's
// timeouts for the half, and names only in the panels.
LiveFrame LiveGame::SetupFrame() const {
    LiveFrame f;
    f.Period = 1;
    f.Time = "20:00";
    f.ShotClock = TwoDigits(kShotClock);
    f.Timeouts = {kTimeoutsPerHalf, kTimeoutsPerHalf};
    for (int side : {kHome, kAway})
        for (int slot = 1; slot <= 5; ++slot)
            f.Panels[side][slot].Name = engine_.Team(side).FloorPlayer(slot).Name;
    return f;
}

LivePanel LiveGame::PanelAt(int side, int slot, int period, int gameClock) const {
    return PanelOf(side, engine_.Team(side).OnFloor[slot], period, gameClock);
}

// Takes any place, not only a floor slot, so the end screen can show lastFloor_ places; an empty
// place gives a default panel with Known false. Stats are read by roster index, since line k
// belongs to roster player k.
LivePanel LiveGame::PanelOf(int side, const Place& place, int period, int gameClock) const {
    LivePanel p;
    const SideState& s = engine_.Team(side);
    if (place.Id == 0) return p;
    p.Name = s.Player(place).Name;
    const GameStatLine& line = s.Stats[place.Roster];
    p.Known = true;
    p.Points = line.Points;
    p.Rebounds = line.OffRebounds + line.DefRebounds;
    p.Assists = line.Assists;
    p.Fouls = line.Fouls;
    p.Tired = PanelTired(period, gameClock, line.Energy);
    return p;
}

LiveFrame LiveGame::Snapshot(int period, int gameClock, int shotClock) const {
    LiveFrame f;
    f.Period = period;
    // Game clock seconds as minutes and seconds: 754 gives "12:34", 65 gives "01:05".
    f.Time = TwoDigits(gameClock / 60) + ":" + TwoDigits(gameClock % 60);
    // When fewer seconds remain in the period than on the shot clock, the shot clock shows "-":
    // game clock 20 with shot clock 30 gives "-".
    f.ShotClock = shotClock > gameClock ? "-" : TwoDigits(shotClock);
    f.BallSide = engine_.BallSide();
    for (int side : {kHome, kAway}) {
        const SideState& s = engine_.Team(side);
        f.Score[side] = s.Score;
        f.TeamFouls[side] = s.TeamFouls;
        f.Timeouts[side] = s.TimeoutsLeft;
        // Empty slots keep a default panel, so their name stays empty.
        for (int slot = 1; slot <= 5; ++slot)
            if (s.OnFloor[slot].Id != 0)
                f.Panels[side][slot] = PanelAt(side, slot, period, gameClock);
    }
    return f;
}

LiveFrame LiveGame::HalftimeBoard(const PlayLine& line) const {
    // The starters are back on the floor rested, the timeouts given again; the
    // half's team fouls do not carry over.
    LiveFrame f = Snapshot(line.Period, kHalfLength, kShotClock);
    f.TeamFouls = {0, 0};
    return f;
}

// --- The engine's side: every line, notice and stop becomes an item -------------------

void LiveGame::OnLine(const PlayLine& line) {
    // The engine's own substitution lines are for the game log; the console writes
    // its own at each stop in play.
    if (line.Kind == LineKind::Substitution) return;
    Item item;
    item.What = Item::Kind::Frame;
    // A halftime frame shows the full half and a full shot clock instead of the line's own clock.
    item.Frame = line.Kind == LineKind::Halftime
                     ? HalftimeBoard(line)
                     : Snapshot(line.Period, line.GameClock, line.ShotClock);
    // True for the last 179 seconds of the second period and of any later one, since only Period
    // >= 2 is tested.
    item.EndGame = line.Period >= 2 && line.GameClock < kEndGameClock;
    switch (line.Kind) {
        case LineKind::Timeout:
            item.Announcement = "***TIMEOUT on the Floor***";
            break;
        case LineKind::TimeoutTeam:
            item.Announcement = "***" + engine_.Setup().UserSchool + " TIMEOUT***";
            break;
        case LineKind::Halftime:
            item.Announcement = "HALFTIME - Make Second Half Adjustments";
            item.Halftime = true;
            break;
        // A Subs line still brings a frame, but no list line.
        case LineKind::Subs:
            break;
        default:
            item.Line = ListLine(line, tags_[line.Side]);
            break;
    }
    // lastFloor_ follows the floor at every line, so the end screen shows the five of the last
    // noted moment.
    NoteFloor();
    // A foul line is told after its replacement came in: the boxes keep the man who
    // left, so the stop's substitution line names both.
    if (line.Kind != LineKind::Foul)
        for (int side : {kHome, kAway})
            for (int slot = 1; slot <= 5; ++slot)
                boxNames_[side][slot] = item.Frame.Panels[side][slot].Name;
    queue_.push_back(std::move(item));
}

void LiveGame::OnNotice(const EngineNotice& notice) {
    if (notice.Kind == NoticeKind::SubRequestStop) {
        // One request, one stop: the tab's refresh clears it before any later stop.
        for (const Item& waiting : queue_)
            if (waiting.What == Item::Kind::Notice && waiting.Notice == NoticeKind::SubRequestStop)
                return;
    }
    Item item;
    item.What = Item::Kind::Notice;
    item.Notice = notice.Kind;
    item.Text = notice.Text;
    queue_.push_back(std::move(item));
}

void LiveGame::NoteFloor() {
    for (int side : {kHome, kAway}) lastFloor_[side] = engine_.Team(side).OnFloor;
}

void LiveGame::OnStopInPlay() {
    NoteFloor();
    // Every court box that no longer names the player now in its slot gets its line.
    for (int side : {kHome, kAway}) {
        const SideState& s = engine_.Team(side);
        for (int slot = 1; slot <= 5; ++slot) {
            const std::string_view now = s.OnFloor[slot].Id == 0
                                             ? std::string_view()
                                             : std::string_view(s.FloorPlayer(slot).Name);
            // A box still naming A while the slot now holds B gets the line "B in for A"; a slot
            // whose player stayed writes nothing.
            if (boxNames_[side][slot] != now) WriteSubLine(side, slot, now);
        }
    }
}

void LiveGame::WriteSubLine(int side, int slot, std::string_view now) {
    std::string_view& box = boxNames_[side][slot];
    Item item;
    item.What = Item::Kind::SubLine;
    // The line reads "<SCHOOL> SUB  -  <in> in for <out>", with two spaces on each side of the
    // dash.
    item.Line = Upper(engine_.Team(side).School) + " SUB  -  ";
    item.Line += now;
    item.Line += " in for ";
    item.Line += box;
    item.Side = side;
    item.Slot = slot;
    item.Panel = PanelAt(side, slot, engine_.Period(), engine_.GameClock());
    item.Panel.Name = now;
    // The box takes the new name, so the same change is written only once.
    box = now;
    queue_.push_back(std::move(item));
}

// --- Playing ------------------------------------------------------------------------

void LiveGame::Run() {
    // LiveStepFlag 1 marks a game the player has not started yet: StartPause clears it, and until
    // then the lineup tab's Update button stays enabled. GameRunning 0 holds the engine until the
    // player starts it.
    engine_.LiveStepFlag = 1;
    engine_.GameRunning = 0;
    view_->ShowFrame(shown_);
    while (Attended()) {
        // Queued items are played before the next step, so every line the last step reported is
        // shown in order before the engine moves on.
        if (!queue_.empty()) {
            Item item = std::move(queue_.front());
            queue_.pop_front();
            Play(std::move(item));
            continue;
        }
        // A played Pause notice takes effect only here, once every item queued with it has been
        // shown.
        if (pauseDue_) {
            engine_.GameRunning = 0;
            pauseDue_ = false;
        }
        // The end is tested only with an empty queue, so the last items are shown before the end
        // screen.
        if (engine_.Finished()) break;
        // While paused or held the loop only pumps events, which lets the player's commands change
        // the flags.
        if (engine_.GameRunning == 0 || engine_.LineupChanged == 1) {
            view_->Pump();
            continue;
        }
        engine_.Step();
        // The engine's own pauses and holds wait in the queue for their place.
        if (Attended()) {
            // Setting both flags after each step keeps the game running until the player, or a
            // Pause or LineupHold notice played from the queue, stops it.
            engine_.GameRunning = 1;
            engine_.LineupChanged = 0;
        }
    }
    // Items still unplayed when the loop ends are dropped.
    queue_.clear();
    if (!Attended()) {
        // The player left: the game is played to its end without the window.
        engine_.PlayToEnd();
        return;
    }
    // The box-score file is written here only when the player watched to the end; a game played
    // out without the window returns before this point.
    WriteBoxScoreFile(engine_, files_.BoxScorePath);
    // The final board takes its panels from lastFloor_, not from the engine's current floor.
    LiveFrame final = Snapshot(engine_.Period(), 0, 0);
    for (int side : {kHome, kAway})
        for (int slot = 1; slot <= 5; ++slot)
            final.Panels[side][slot] = PanelOf(side, lastFloor_[side][slot], engine_.Period(), 0);
    // The clock reads "0:00" and the period 2, whatever period the engine reports.
    final.Time = "0:00";
    final.Period = 2;
    shown_ = final;
    // The end screen becomes the view, so the later AddLine and Pump calls go to it.
    view_ = &view_->ShowEndScreen(final);
    view_->AddLine(kEndOfGameLine);
    while (Attended()) view_->Pump();
}

// With untilTime it waits until the clock passes `until`; otherwise it waits until the game runs
// with no lineup hold. False means the player left, and the caller drops the rest of the item.
bool LiveGame::Wait(bool untilTime, double until) {
    // Every frame passes the event loop at least once, so clicks get through at full
    // speed too.
    do {
        view_->Pump();
        if (!Attended()) return false;
    } while (untilTime ? clock_.Now() < until
                       : engine_.GameRunning == 0 || engine_.LineupChanged == 1);
    return true;
}

void LiveGame::Play(Item item) {
    switch (item.What) {
        case Item::Kind::Frame: {
            // Every end-game frame enables the end-game controls again and reloads their lists
            // from the engine's codes.
            if (item.EndGame) {
                view_->EnableEndGame();
                LoadPos();
            }
            // The announcement appears at once, before the pacing delay; the play line comes only
            // after it.
            if (!item.Announcement.empty()) view_->AddLine(item.Announcement);
            // Pacing comes first; if the player paused or a hold arrived during it, a second wait
            // lasts until the game resumes, so a frame is never shown while paused.
            if (!Wait(true, clock_.Now() + PacingDelay(Slider))) return;
            if (engine_.GameRunning == 0 || engine_.LineupChanged == 1)
                if (!Wait(false, 0)) return;
            if (!item.Line.empty()) view_->AddLine(item.Line);
            ShowFrame(item.Frame);
            // Timeouts do not carry over: the second half may call them again.
            if (item.Halftime) view_->EnableTimeout(true);
            break;
        }
        // Substitution lines appear at once, without pacing, and change only their own panel.
        case Item::Kind::SubLine:
            view_->AddLine(item.Line);
            shown_.Panels[item.Side][item.Slot] = item.Panel;
            view_->ShowPanel(item.Side, item.Slot, item.Panel);
            break;
        case Item::Kind::Notice:
            switch (item.Notice) {
                case NoticeKind::Message:
                    game_.Ui.ShowMessage(item.Text);
                    break;
                case NoticeKind::ShowLineupTab:
                // A sub-request stop opens the lineup tab just as an explicit request does, and
                // selecting that tab also pauses the game.
                case NoticeKind::SubRequestStop:
                    SelectLineupTab();
                    break;
                // The pause waits for Run, which applies it once the queue is empty.
                case NoticeKind::Pause:
                    pauseDue_ = true;
                    break;
                // The game then waits until UpdateLineup or the play-by-play tab clears the hold.
                case NoticeKind::LineupHold:
                    engine_.LineupChanged = 1;
                    break;
            }
            break;
    }
}

void LiveGame::ShowFrame(const LiveFrame& frame) {
    // `before` is the shown count. For example, 0 shown and 4 in the new frame enables the button;
    // a falling count never disables it here.
    const int before = shown_.Timeouts[userSide_];
    shown_ = frame;
    view_->ShowFrame(frame);
    // Timeouts given again (half time, overtime) make the button usable again.
    if (frame.Timeouts[userSide_] > before) view_->EnableTimeout(true);
}

void LiveGame::SelectLineupTab() {
    view_->ShowTab(1);
    TabSelected(1);
    // Enabled unconditionally after TabSelected(1), which would enable it only before the start or
    // while a timeout is requested.
    view_->EnableUpdate(true);
}

// --- The player's commands ------------------------------------------------------------

void LiveGame::StartPause() {
    // A toggle: 1 becomes 0, and any other value becomes 1.
    engine_.GameRunning = engine_.GameRunning != 1 ? 1 : 0;
    engine_.LiveStepFlag = 0;
}

void LiveGame::CallTimeout() {
    // The shown count decides, not the engine's. Requesting the last timeout disables the button,
    // and the count itself is not lowered here.
    const int left = shown_.Timeouts[userSide_];
    if (left <= 0) {
        view_->EnableTimeout(false);
        return;
    }
    engine_.UserTimeoutRequested = 1;
    game_.Ui.ShowMessage(kTimeoutRequestedMessage);
    if (left == 1) view_->EnableTimeout(false);
}

void LiveGame::Substitution() {
    // The flag stays set until a refresh of the lineup tab reports true and clears it.
    engine_.SubRequested = 1;
    game_.Ui.ShowMessage(kSubRequestedMessage);
}

void LiveGame::Exit() {
    // The flags are released before closing, so Run's waits end and its loop, no longer attended,
    // plays the game out.
    LetGo();
    view_->ClearLines();
    view_->Close();
}

void LiveGame::LetGo() {
    // Nothing holds once the player has left: every wait ends and the game plays on.
    engine_.GameRunning = 1;
    // CoachedSide none and CoachLive 0 take the player's side out of his hands.
    engine_.LineupChanged = 0;
    engine_.CoachedSide = kNoSide;
    engine_.CoachLive = 0;
}

std::string LiveGame::Debug() {
    // Returns the path of the written debug file as text.
    return WriteDebugFile(game_, engine_, files_.GameNo, files_.Slot).string();
}

void LiveGame::TabSelected(int tab) {
    switch (tab) {
        case 3:
            view_->RefreshTab(3);
            engine_.GameRunning = 0;
            break;
        case 2:
            // The box-score tab reads the file, so it is written fresh before the refresh.
            WriteBoxScoreFile(engine_, files_.BoxScorePath);
            view_->RefreshTab(2);
            engine_.GameRunning = 0;
            break;
        case 1:
            engine_.GameRunning = 0;
            // Update is enabled only before the first start or while a timeout request is pending.
            view_->EnableUpdate(engine_.LiveStepFlag == 1 || engine_.UserTimeoutRequested == 1);
            // SubRequested is cleared only when RefreshTab(1) returns true; otherwise the request
            // stands.
            if (view_->RefreshTab(1)) engine_.SubRequested = 0;
            break;
        default:
            view_->RefreshTab(0);
            if (shown_.Timeouts[userSide_] <= 0) view_->EnableTimeout(false);
            // Coming back to play-by-play releases a lineup hold but does not restart a paused
            // game.
            engine_.LineupChanged = 0;
            break;
    }
}

void LiveGame::SetAutoSubstitutions(bool ticked) {
    engine_.AutoSubstitutions = ticked;
}

void LiveGame::SetAutomaticStrategy(bool ticked, const std::string& ballControl,
                                    const std::string& shotType) {
    // Ticked hands the end-game choices back to the engine; unticked makes the player's side
    // coached and sets both codes from the lists at once.
    if (ticked) {
        engine_.CoachedSide = kNoSide;
        return;
    }
    engine_.CoachedSide = userSide_;
    engine_.SetEndGameCodes(userSide_, BallControlCode(ballControl), ShotSelectionCode(shotType));
}

void LiveGame::ChooseBallControl(const std::string& text) {
    // posLoaded_ is false while LoadPos fills the lists, so change events raised by that filling
    // are ignored. The other code is kept as the engine holds it.
    if (!posLoaded_) return;
    engine_.SetEndGameCodes(userSide_, BallControlCode(text),
                            engine_.Team(userSide_).ShotSelection);
}

void LiveGame::ChooseShotType(const std::string& text) {
    if (!posLoaded_) return;
    engine_.SetEndGameCodes(userSide_, engine_.Team(userSide_).BallControl,
                            ShotSelectionCode(text));
}

void LiveGame::LoadPos() {
    posLoaded_ = false;
    const SideState& s = engine_.Team(userSide_);
    view_->ShowEndGameCodes(BallControlText(s.BallControl), ShotSelectionText(s.ShotSelection));
    posLoaded_ = true;
}

void LiveGame::ChooseTactic(Tactic tactic, const std::string& text) {
    const SideState& s = engine_.Team(userSide_);
    // Starts from the side's current four texts, so one change leaves the other three as they
    // were.
    std::string tempo = s.TempoText, offense = s.OffenseTypeText, defense = s.DefenseText,
                press = s.PressText;
    switch (tactic) {
        case Tactic::Tempo:
            tempo = text;
            break;
        case Tactic::OffenseType:
            offense = text;
            break;
        case Tactic::Defense:
            defense = text;
            break;
        case Tactic::Press:
            press = text;
            break;
    }
    engine_.SetTactics(userSide_, tempo, offense, defense, press);
}

LineupUpdate LiveGame::UpdateLineup(LineupBoxes& boxes, const std::array<int, 6>& chosenIndex) {
    auto chosenId = [&boxes, &chosenIndex](int slot) {
        // An index outside the list, such as -1 for no selection, maps to Id 0, an empty place.
        const int k = chosenIndex[slot];
        return k >= 0 && k < static_cast<int>(boxes.LineupChoiceIds.size())
                   ? boxes.LineupChoiceIds[k]
                   : 0;
    };
    const int shooterSlot = engine_.BallHandlerSlot();
    // During the user side's free throws the shooter's box may not change. Its chosen Id is
    // compared with its caption, the Id last accepted for that box.
    if (engine_.BallSide() == userSide_ && engine_.FreeThrowInProgress == 1 && shooterSlot >= 1 &&
        shooterSlot <= 5 && chosenId(shooterSlot) != boxes.Captions[shooterSlot]) {
        game_.Ui.ShowMessage(kFreeThrowShooterMessage);
        return LineupUpdate::ShooterRefused;
    }
    std::array<int, 6> chosen{};
    // Captions take the chosen Ids before the duplicate check, so they hold them even when the
    // lineup is refused.
    for (int slot = 1; slot <= 5; ++slot) boxes.Captions[slot] = chosen[slot] = chosenId(slot);
    // Empty choices count too: two slots with no selection both give 0, and the lineup is refused.
    for (int a = 1; a <= 5; ++a)
        for (int b = a + 1; b <= 5; ++b)
            if (chosen[a] == chosen[b]) {
                game_.Ui.ShowMessage(kSamePlayerMessage);
                return LineupUpdate::DuplicateRefused;
            }
    // ChangeLineup writes the Ids it actually placed into ShownLineupIds.
    engine_.ChangeLineup(userSide_, chosen, boxes.ShownLineupIds);
    // The player's own changes are no substitution lines of the engine's, but the
    // court boxes show the five he has just sent on.
    NoteBoxNames(userSide_);
    NoteFloor();
    for (int slot = 1; slot <= 5; ++slot) {
        LivePanel& panel = shown_.Panels[userSide_][slot];
        const LivePanel now = PanelAt(userSide_, slot, engine_.Period(), engine_.GameClock());
        // Only panels whose place holds a player and whose name has changed are redrawn.
        if (!now.Known || now.Name == panel.Name) continue;
        panel = now;
        view_->ShowPanel(userSide_, slot, panel);
    }
    // Clearing LineupChanged releases any hold, so the game can go on once running.
    engine_.LineupChanged = 0;
    game_.Ui.ShowMessage(kLineupUpdatedMessage);
    return LineupUpdate::Updated;
}

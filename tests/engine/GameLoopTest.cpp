/*
 * Plays whole and partial games with MatchEngine over the schools of EngineTestSupport's World and
 * checks what must hold in each: box-score totals that add up, nobody in two floor places, the
 * same play-by-play for a pinned seed, and the rules for late fouls, timeouts, overtime and
 * halftime. A game either runs to its end with PlayToEnd, or SetUpSituation places the period,
 * clock and ball and single Step calls follow. Sinks added with AddSink receive each line and each
 * stop in play. All engines draw on the one Random of the Game, so tests that compare runs pin it
 * with Rng.Pin before they build each engine. ManyGamesLines plays three hundred games once and
 * shares their lines between the text checks at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "EngineTestSupport.h"
#include "engine/DayResults.h"
#include "support/CareerFixture.h"

using namespace engine_test;

namespace {

// Pins the seed, plays one game to its end with a recorder attached, and returns the recorded
// lines. The engine lives in a function-local static, so a pointer handed out through keep stays
// valid until the next call replaces that engine.
std::vector<RecordedLine> PlayRecorded(World& w, std::uint64_t seed, GameSetup setup,
                                       MatchEngine** keep = nullptr) {
    w.game().Rng.Pin(seed);
    static std::unique_ptr<MatchEngine> last;
    last = std::make_unique<MatchEngine>(w.game().Rng, std::move(setup));
    LineRecorder recorder;
    last->AddSink(&recorder);
    last->PlayToEnd();
    last->RemoveSink(&recorder);
    if (keep) *keep = last.get();
    return recorder.lines;
}

// Two 1200-second halves, then 300 seconds for each period past the second; period 4, for example,
// gives 2400 + 600 = 3000 seconds.
int GameLength(const MatchEngine& e) {
    return 2 * 1200 + 300 * (e.Period() - 2);
}

// A man stands in one place at a time: nobody plays longer than the game lasts.
void ExpectNoLineLongerThanTheGame(const MatchEngine& e) {
    for (int side : {kHome, kAway})
        for (int i = 1; i <= e.Team(side).RosterCount; ++i)
            EXPECT_LE(e.Team(side).Stats[i].SecondsPlayed, GameLength(e))
                << "side " << side << " player " << i;
}

// Every counter of the totals line is the sum of the player lines, and the points
// follow from the baskets.
void ExpectTotalsAddUp(const MatchEngine& e) {
    const int gameLength = GameLength(e);
    ExpectNoLineLongerThanTheGame(e);
    for (int side : {kHome, kAway}) {
        const SideState& s = e.Team(side);
        const GameStatLine& t = s.Stats[kTotalsLine];
        GameStatLine sum;
        for (int i = 1; i <= s.RosterCount; ++i) {
            const GameStatLine& l = s.Stats[i];
            // A made three is also counted in ShotsMade, so ThreesMade adds only its third point:
            // four made shots, one of them a three, plus 3 free throws give 8 + 1 + 3 = 12.
            EXPECT_EQ(l.Points, 2 * l.ShotsMade + l.ThreesMade + l.FTMade) << "player " << i;
            EXPECT_LE(l.ShotsMade, l.Shots);
            EXPECT_LE(l.ThreesMade, l.Threes);
            EXPECT_LE(l.Threes, l.Shots);
            EXPECT_LE(l.FTMade, l.FreeThrows);
            EXPECT_LE(l.Fouls, 5);
            sum.Shots += l.Shots;
            sum.ShotsMade += l.ShotsMade;
            sum.Threes += l.Threes;
            sum.ThreesMade += l.ThreesMade;
            sum.Points += l.Points;
            sum.OffRebounds += l.OffRebounds;
            sum.DefRebounds += l.DefRebounds;
            sum.Assists += l.Assists;
            sum.Turnovers += l.Turnovers;
            sum.FreeThrows += l.FreeThrows;
            sum.FTMade += l.FTMade;
            sum.Steals += l.Steals;
            sum.ShotBlocks += l.ShotBlocks;
            sum.Fouls += l.Fouls;
            sum.SecondsPlayed += l.SecondsPlayed;
        }
        EXPECT_EQ(t.Points, sum.Points);
        EXPECT_EQ(t.Points, 2 * t.ShotsMade + t.ThreesMade + t.FTMade);
        // The totals line must also agree with the running Score the side keeps.
        EXPECT_EQ(t.Points, s.Score);
        EXPECT_EQ(t.Shots, sum.Shots);
        EXPECT_EQ(t.ShotsMade, sum.ShotsMade);
        EXPECT_EQ(t.Threes, sum.Threes);
        EXPECT_EQ(t.ThreesMade, sum.ThreesMade);
        EXPECT_EQ(t.OffRebounds, sum.OffRebounds);
        EXPECT_EQ(t.DefRebounds, sum.DefRebounds);
        EXPECT_EQ(t.Assists, sum.Assists);
        EXPECT_EQ(t.Turnovers, sum.Turnovers);
        EXPECT_EQ(t.FreeThrows, sum.FreeThrows);
        EXPECT_EQ(t.FTMade, sum.FTMade);
        EXPECT_EQ(t.Steals, sum.Steals);
        EXPECT_EQ(t.ShotBlocks, sum.ShotBlocks);
        EXPECT_EQ(t.Fouls, sum.Fouls);
        // Five places times the game's length: 200 minutes, 25 more per overtime.
        EXPECT_EQ(t.SecondsPlayed, 5 * gameLength);
        EXPECT_EQ(sum.SecondsPlayed, t.SecondsPlayed);
    }
    // Every point is taken from the opponent who stood in the scorer's place.
    int plusMinus = 0;
    // Sums the player lines of both sides only; the totals lines are left out of this sum.
    for (int side : {kHome, kAway})
        for (int i = 1; i <= e.Team(side).RosterCount; ++i)
            plusMinus += e.Team(side).Stats[i].PlusMinus;
    EXPECT_EQ(plusMinus, 0);
    // A game only ends with one side ahead, so the final scores always differ.
    EXPECT_NE(e.HomeGameScore(), e.AwayGameScore()) << "a game is never left level";
}

// Counts, at every stop in play, the men who stand in two floor places of a side, and
// the sides that play a man short while an able dressed man is off the floor.
class FloorWatch : public PlayByPlaySink {
public:
    // Holds a reference to the engine, so a watch must not outlive the engine it reads.
    explicit FloorWatch(const MatchEngine& e) : e_(e) {}
    void OnLine(const PlayLine&) override {}
    // Runs at each stop in play and reads the floor places of both sides at that moment.
    void OnStopInPlay() override {
        ++stops;
        for (int side : {kHome, kAway}) {
            const SideState& s = e_.Team(side);
            // A place nobody could fill stays empty; a man is never in two.
            std::multiset<int> ids;
            for (int slot = 1; slot <= 5; ++slot)
                if (const int id = s.OnFloor[slot].Id; id != 0) ids.insert(id);
            for (const int id : ids)
                if (ids.count(id) > 1) ++doubled;
            // Five distinct Ids mean a full floor; only a side with fewer goes on to the
            // short-handed check.
            if (std::set<int>(ids.begin(), ids.end()).size() == 5) continue;
            for (int i = 1; i <= s.RosterCount; ++i)
                if (!s.OutOfGame(i) && !ids.contains(s.Roster[i].Id)) {
                    ++shortHanded;
                    break;
                }
        }
    }
    int stops = 0;
    int doubled = 0;
    int shortHanded = 0;

private:
    const MatchEngine& e_;
};

}  // namespace

// A tired man sent to the deep bench who comes back through a bench place must not
// be taken from the deep bench again while he plays. Nor does a side play a man short
// while someone able to play sits.
TEST(GameLoop, NobodyStandsInTwoFloorPlaces) {
    // With 5 listed, WriteChart fills all fifteen chart places with starters, so each bench place
    // names a man who may already be playing; with 8 listed, the later places also repeat earlier
    // players.
    for (const int listed : {8, 5}) {
        World w(5);
        ChartsListingOnlyTheFirst(w, listed);
        const std::vector<GameSetup> setups = EachSchoolAtHome(w);
        // Pinned once before all 200 games, so each game goes on from where the previous one left
        // the random stream.
        w.game().Rng.Pin(12);
        int stops = 0;
        for (int g = 0; g < 200; ++g) {
            MatchEngine e(w.game().Rng, setups[g % setups.size()]);
            FloorWatch watch(e);
            e.AddSink(&watch);
            e.PlayToEnd();
            ASSERT_EQ(watch.doubled, 0) << listed << " listed, game " << g;
            ASSERT_EQ(watch.shortHanded, 0) << listed << " listed, game " << g;
            ExpectNoLineLongerThanTheGame(e);
            if (HasFailure()) return;
            stops += watch.stops;
        }
        // More than twenty stops per game on average shows that the checks in OnStopInPlay
        // actually ran.
        EXPECT_GT(stops, 200 * 20);
    }
}

TEST(GameLoop, SameSeedGivesTheSameGamePlayByPlay) {
    World w;
    const auto first = PlayRecorded(w, 99, w.Setup(0, 1));
    const auto again = PlayRecorded(w, 99, w.Setup(0, 1));
    // A different seed with the same setup must give a different game, so the equality above isn't
    // one fixed script.
    const auto other = PlayRecorded(w, 100, w.Setup(0, 1));
    ASSERT_GT(first.size(), 300u);
    EXPECT_EQ(first, again);
    EXPECT_NE(first, other);
}

TEST(GameLoop, EveryGamesTotalsAddUp) {
    World w(3);
    int overtimeGames = 0;
    for (int g = 0; g < 300; ++g) {
        // The away school is (7g + 3) mod the school count; pairs that land on the same school are
        // skipped. The Rng isn't pinned, so games follow from the World's seed 3.
        const int home = g % static_cast<int>(w.schools.size());
        const int away = (g * 7 + 3) % static_cast<int>(w.schools.size());
        if (home == away) continue;
        MatchEngine e(w.game().Rng, w.Setup(home, away));
        e.PlayToEnd();
        ExpectTotalsAddUp(e);
        if (e.Period() > 2) ++overtimeGames;
        if (HasFailure()) {
            ADD_FAILURE() << "game " << g;
            // Prints each player line's seconds, fouls and injury for the failing game, then stops
            // at that game.
            for (int side : {0, 1}) {
                const auto& s = e.Team(side);
                for (int i = 1; i <= s.RosterCount; ++i)
                    printf("side %d line %d id %d sec %d fouls %d inj %d\n", side, i, s.Stats[i].Id,
                           s.Stats[i].SecondsPlayed, s.Stats[i].Fouls, s.Roster[i].InjuredInGame);
            }
            return;
        }
    }
    EXPECT_GT(overtimeGames, 0) << "some games go to overtime";
}

TEST(GameLoop, AGameLevelAfterSevenPeriodsPlaysOn) {
    World w;
    MatchEngine e(w.game().Rng, w.Setup());
    // Starts at period 7 with the clock at 1; the test expects the game to reach at least an
    // eighth period and to end with one side ahead.
    e.SetUpSituation(7, 1, kHome, 1);
    e.PlayToEnd();
    EXPECT_GE(e.Period(), 8);
    EXPECT_NE(e.HomeGameScore(), e.AwayGameScore());
}

TEST(GameLoop, SecondHalfStartsWithTheSideThatLostTheTip) {
    World w;
    for (std::uint64_t seed : {1u, 2u, 3u, 4u}) {
        // Filled through PlayRecorded's keep and valid until the next PlayRecorded call.
        MatchEngine* e = nullptr;
        const auto lines = PlayRecorded(w, seed, w.Setup(), &e);
        const auto first = std::find_if(lines.begin(), lines.end(), [](const RecordedLine& l) {
            return l.period == 2 && l.kind == LineKind::Offense;
        });
        ASSERT_NE(first, lines.end());
        // The first offense line of period 2 must belong to the side opposite the possession arrow
        // as it reads when the game ends.
        EXPECT_EQ(first->side, OtherSide(e->PossessionArrowSide()));
        EXPECT_EQ(first->text.find("gets the inbounds pass from"), 0u) << first->text;
    }
}

TEST(GameLoop, MediaTimeoutsFallDueOnlyInTheHalves) {
    World w;
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        const auto lines = PlayRecorded(w, seed, w.Setup());
        // Indexed by period; the assert below stops any period past 2 before it is used as an
        // index.
        int taken[16] = {};
        for (const auto& l : lines) {
            if (l.kind != LineKind::Timeout) continue;
            ASSERT_LE(l.period, 2) << "no media timeouts in overtime";
            const int k = taken[l.period]++;
            ASSERT_LT(k, 4);
            // The clock counts down from 1200, so the k-th timeout of a half may come only once
            // the clock is at or below its mark: 960, 720, 480, then 240 seconds left.
            constexpr int kDue[4] = {960, 720, 480, 240};
            EXPECT_LE(l.gameClock, kDue[k]);
        }
        EXPECT_GE(taken[1], 3);
    }
}

TEST(GameLoop, TheTrailingSideFoulsToStopTheClock) {
    World w;
    struct Case {
        int clock;
        int possessionChange;  // 2: after an inbound; 1: after a change in play
        bool fouls;
    };
    // Each case sets the clock, how the ball changed hands, and whether the trailing away side is
    // expected to foul; a foul shows as its TeamFouls going from 2 to 7, no foul as 2 unchanged.
    for (const Case c : {Case{90, 2, true}, Case{110, 2, false}, Case{110, 1, true}}) {
        MatchEngine e(w.game().Rng, w.Setup());
        // The away side loses the ball: the home side, up by 5, gets it.
        e.SetUpSituation(2, c.clock, kAway, 1, c.possessionChange);
        e.Team(kHome).Score = 50;
        e.Team(kAway).Score = 45;
        e.Team(kAway).TeamFouls = 2;
        e.Step();
        if (c.fouls)
            EXPECT_EQ(e.Team(kAway).TeamFouls, 7) << c.clock << " " << c.possessionChange;
        else
            EXPECT_EQ(e.Team(kAway).TeamFouls, 2) << c.clock;
    }
}

TEST(GameLoop, TheComputerChangesItsOrdersLateInTheGame) {
    World w;
    struct Case {
        int clock, home, away, ballControl, shotSelection;
    };
    // Each case is the clock, the home and away scores, and the BallControl and ShotSelection
    // expected from the home side after one Step; e.g. down 3 at 30 seconds gives ShotSelection 3,
    // down 2 gives 2, up 6 at 140 gives BallControl 2, and at 400 nothing changes.
    for (const Case c : {Case{30, 47, 50, 1, 3}, Case{30, 48, 50, 1, 2}, Case{90, 45, 50, 1, 0},
                         Case{140, 56, 50, 2, 0}, Case{400, 45, 50, 0, 0}}) {
        MatchEngine e(w.game().Rng, w.Setup());
        e.SetUpSituation(2, c.clock, kAway, 1, 2);
        e.Team(kHome).Score = c.home;
        e.Team(kAway).Score = c.away;
        e.Step();
        EXPECT_EQ(e.Team(kHome).BallControl, c.ballControl) << c.clock << " " << c.home;
        EXPECT_EQ(e.Team(kHome).ShotSelection, c.shotSelection) << c.clock << " " << c.home;
    }
}

TEST(GameLoop, BuzzerBeatersGoInFourTimesInAHundred) {
    World w;
    const GameSetup setup = w.Setup();
    int made = 0;
    const int tries = 3000;
    for (int i = 0; i < tries; ++i) {
        // The Rng isn't pinned, so each try draws fresh numbers from the shared stream.
        MatchEngine e(w.game().Rng, setup);
        e.SetUpSituation(1, 2, kHome, 1);
        // With 2 seconds left in period 1, one Step must run out the clock after exactly one shot,
        // a three.
        e.Step();
        EXPECT_EQ(e.GameClock(), 0);
        const GameStatLine& t = e.Team(kHome).Stats[kTotalsLine];
        EXPECT_EQ(t.Shots, 1);
        EXPECT_EQ(t.Threes, 1);
        if (t.ThreesMade == 1) {
            ++made;
            EXPECT_EQ(e.HomeGameScore(), 3);
            EXPECT_EQ(e.Line(kHome, 1).Points, 3);
        }
    }
    // Over 3000 tries the makes must fall strictly between 60 and 180, that is between 2 and 6
    // percent.
    EXPECT_GT(made, tries * 2 / 100);
    EXPECT_LT(made, tries * 6 / 100);
}

TEST(GameLoop, ALiveGameWaitsForStartAndForTheEndOfATimeout) {
    World w;
    w.game().UserSchool = w.schools[0];
    GameSetup setup = w.Setup();
    setup.UserSchool = w.schools[0];
    MatchEngine e(w.game().Rng, setup, /*coachLive=*/true);
    LineRecorder recorder;
    e.AddSink(&recorder);
    // A live game holds and records nothing until GameRunning is set.
    EXPECT_EQ(e.Step(), StepStatus::Held);
    EXPECT_TRUE(recorder.lines.empty());
    e.GameRunning = 1;
    for (int i = 0; i < 20; ++i) e.Step();
    e.UserTimeoutRequested = 1;
    int steps = 0;
    while (e.GameRunning == 1 && steps++ < 500) e.Step();
    ASSERT_EQ(e.GameRunning, 0) << "the player's timeout is taken";
    const auto timeout =
        std::find_if(recorder.lines.begin(), recorder.lines.end(),
                     [](const auto& l) { return l.kind == LineKind::TimeoutTeam; });
    ASSERT_NE(timeout, recorder.lines.end());
    // One timeout was used, leaving the home side 2, and both the pending and the requested flags
    // are cleared.
    EXPECT_EQ(e.Team(kHome).TimeoutsLeft, 2);
    EXPECT_EQ(e.TimeoutPending, 0);
    EXPECT_EQ(e.UserTimeoutRequested, 0);
    const size_t before = recorder.lines.size();
    // After the timeout the engine holds again, adding no line, until GameRunning is set once
    // more.
    EXPECT_EQ(e.Step(), StepStatus::Held);
    EXPECT_EQ(recorder.lines.size(), before);
    e.GameRunning = 1;
    e.Step();
    ASSERT_GT(recorder.lines.size(), before);
    EXPECT_EQ(recorder.lines[before].text.find("gets the inbounds pass from"), 0u)
        << "play resumes with the inbound";
    // Leaving the game plays it to the end without the window.
    e.CoachLive = 0;
    // With CoachLive cleared, PlayToEnd runs to the end without holding.
    e.PlayToEnd();
    ExpectTotalsAddUp(e);
}

// Games between the league schools of a career made from the shipped template, with
// the rosters and staff the career gave them.
TEST(GameLoop, CareerGamesAreReproducibleAndAddUp) {
    CareerGame career(77);
    Game& game = *career.game;
    std::vector<std::string> schools;
    game.Db().ForEach("SELECT SchoolName FROM Team ORDER BY rowid", {},
                      [&](const RowView& r) { schools.push_back(r[0].AsText()); });
    ASSERT_GE(schools.size(), 40u);
    const int n = static_cast<int>(schools.size());
    for (int g = 0; g < 60; ++g) {
        GameSetup setup;
        // Home is 7g mod n and away 7g + 1 + g/n mod n; with g below 60 and n at least 40, g/n is
        // 0 or 1, so the away school is one or two places after the home school and never the
        // same.
        ASSERT_TRUE(
            LoadGameSetup(game, schools[(g * 7) % n], schools[(g * 7 + 1 + g / n) % n], 0, setup))
            << career.ui.LastMessage();
        game.Rng.Pin(1000 + g);
        MatchEngine first(game.Rng, setup);
        LineRecorder a;
        first.AddSink(&a);
        first.PlayToEnd();
        ExpectTotalsAddUp(first);
        // The same seed pinned again, so the second engine must record exactly the lines of the
        // first.
        game.Rng.Pin(1000 + g);
        MatchEngine again(game.Rng, setup);
        LineRecorder b;
        again.AddSink(&b);
        again.PlayToEnd();
        ASSERT_EQ(a.lines, b.lines) << "game " << g;
        if (HasFailure()) return;
    }
}

TEST(GameLoop, ALiveGameReloadsChartsAndWaitsAtHalftime) {
    World w;
    MatchEngine e(w.game().Rng, w.Setup(), /*coachLive=*/true);
    int reloads = 0;
    // The engine calls HalftimeReload at halftime; the count shows it ran once and not again in
    // the second half.
    e.HalftimeReload = [&reloads](MatchEngine&) { ++reloads; };
    LineRecorder recorder;
    e.AddSink(&recorder);
    e.GameRunning = 1;
    // Stops when the engine clears GameRunning at halftime, still in period 1.
    while (e.GameRunning == 1 && e.Step() != StepStatus::Finished) {
    }
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(e.Period(), 1);
    ASSERT_FALSE(recorder.lines.empty());
    EXPECT_EQ(recorder.lines.back().kind, LineKind::Halftime);
    EXPECT_EQ(e.Step(), StepStatus::Held);
    for (int slot = 1; slot <= 5; ++slot)
        EXPECT_EQ(e.Team(kHome).OnFloor[slot].Id, e.Team(kHome).DepthChart[slot])
            << "the starters are back for the second half";
    e.GameRunning = 1;
    e.PlayToEnd();
    EXPECT_EQ(reloads, 1);
}

// A foul drawn in the half-court set that the same set turns into a turnover is
// dropped with the set: a fouler left standing would make the next shot, by either
// side, a shooting foul.
TEST(GameLoop, NoFoulOutlivesTheActionThatDrewIt) {
    World w(17);
    for (int g = 0; g < 30; ++g) {
        MatchEngine e(w.game().Rng, w.Setup(g % 4, 4 + g % 4));
        // FoulerSlot is checked after every Step, so a fouler left over even for one step fails
        // the test.
        while (e.Step() != StepStatus::Finished)
            ASSERT_EQ(e.FoulerSlot(), 0)
                << "game " << g << " period " << e.Period() << " clock " << e.GameClock();
    }
}

// School names compare without regard to case: the player's school spelled in
// another case is still his side for the timeout and the hand substitutions.
TEST(GameLoop, ThePlayersSchoolIsKnownWhateverItsCase) {
    World w;
    GameSetup setup = w.Setup();
    std::string user = w.schools[1];
    std::transform(user.begin(), user.end(), user.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    // The school name must really change under upper-casing, or the test would prove nothing about
    // case.
    ASSERT_NE(user, w.schools[1]);
    setup.UserSchool = user;

    MatchEngine e(w.game().Rng, setup, /*coachLive=*/true);
    e.GameRunning = 1;
    e.Step();
    // The upper-cased name still resolves to the away side.
    EXPECT_EQ(e.UserSide(), kAway);
    for (int i = 0; i < 20; ++i) e.Step();
    e.UserTimeoutRequested = 1;
    for (int steps = 0; e.GameRunning == 1 && steps < 500; ++steps) e.Step();
    ASSERT_EQ(e.GameRunning, 0) << "the player's timeout is taken";
    EXPECT_EQ(e.Team(kAway).TimeoutsLeft, 2);
    EXPECT_EQ(e.Team(kHome).TimeoutsLeft, 3);

    MatchEngine hand(w.game().Rng, setup, /*coachLive=*/true);
    hand.SetUpSituation(1, 900, kHome, 1);
    const int tired = hand.Team(kAway).OnFloor[4].Id;
    // Energy 100 makes the away man in place 4 tired, yet he stays on the floor, since
    // substitutions for the player's side are left to the player.
    hand.Line(kAway, 4).Energy = 100;
    hand.CheckFoulsInjuriesAndSubs();
    EXPECT_EQ(hand.Team(kAway).OnFloor[4].Id, tired) << "the player substitutes his side by hand";
}

namespace {

// Returns false when the tail is longer than the text, so compare is never given an offset before
// the start.
bool EndsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() &&
           text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// The lines of a few hundred seeded games between the world's schools.
const std::vector<RecordedLine>& ManyGamesLines() {
    // A function-local static is built on the first call only, so every test that calls this
    // shares the same 300 games, played from seed 31.
    static const std::vector<RecordedLine> lines = [] {
        World w(23);
        const int n = static_cast<int>(w.schools.size());
        std::vector<GameSetup> setups;
        for (int h = 0; h < n; ++h) setups.push_back(w.Setup(h, (h + 1) % n));
        w.game().Rng.Pin(31);
        LineRecorder recorder;
        for (int g = 0; g < 300; ++g) {
            MatchEngine e(w.game().Rng, setups[g % setups.size()]);
            // One recorder collects the lines of all games in order.
            e.AddSink(&recorder);
            e.PlayToEnd();
        }
        return recorder.lines;
    }();
    return lines;
}

}  // namespace

// A drive that reaches the rim with nobody fouling ends in a shot there: it is
// never told as a foul by nobody.
TEST(GameLoop, ADriveToTheRimWithNobodyFoulingStaysLive) {
    int fouls = 0;
    for (const RecordedLine& l : ManyGamesLines()) {
        // A line ending in "By " or "by " would name a foul with nobody after it.
        ASSERT_FALSE(EndsWith(l.text, "By ") || EndsWith(l.text, "by ")) << l.text;
        if (l.text.find("Fouled By ") != std::string::npos) ++fouls;
    }
    EXPECT_GT(fouls, 1000);
}

// An assist goes to a team-mate whose pass led to the basket, never to the scorer.
TEST(GameLoop, NobodyAssistsHisOwnBasket) {
    int assisted = 0;
    for (const RecordedLine& l : ManyGamesLines()) {
        // Takes an offense line ending in a parenthesis and holding ") (" as a basket with an
        // assist, the assist being the last name in parentheses.
        if (l.kind != LineKind::Offense || !EndsWith(l.text, ")") ||
            l.text.find(") (") == std::string::npos)
            continue;
        ++assisted;
        // That last name must never be the scorer named in the line's player field.
        ASSERT_FALSE(EndsWith(l.text, ") (" + l.player + ")")) << l.player << " " << l.text;
    }
    EXPECT_GT(assisted, 1000);
}

#include <gtest/gtest.h>

#include <set>

#include "EngineTestSupport.h"

using namespace engine_test;

namespace {

// Nobody is ever hurt: injury avoidance makes the roll impossible.
SchoolOptions Sturdy(const std::string& pattern = "Normal") {
    SchoolOptions o;
    o.avoidInjury = 400;
    o.subPattern = pattern;
    return o;
}

bool OnFloor(const MatchEngine& e, int side, int id) {
    for (int slot = 1; slot <= 5; ++slot)
        if (e.Team(side).OnFloor[slot].Id == id) return true;
    return false;
}

// Starts a situation and puts the ball with the other side, so that every place of
// `side` is open to the computer's substitutions.
MatchEngine Situation(World& w, int period, int clock, int side) {
    MatchEngine e(w.game().Rng, w.Setup());
    e.SetUpSituation(period, clock, OtherSide(side), 1);
    return e;
}

}  // namespace

TEST(Stoppages, APlayerWhoFoulsOutOrIsHurtNeverReturns) {
    SchoolOptions fragile;
    fragile.avoidInjury = -1500;
    for (const bool thinCharts : {false, true}) {
        World w(21, fragile);
        if (thinCharts) ChartsListingOnlyTheFirst(w, 5);
        int gone = 0;
        for (int g = 0; g < 40; ++g) {
            const int n = static_cast<int>(w.schools.size());
            MatchEngine e(
                w.game().Rng,
                w.Setup(g % n, (g + 1 + g / n) % n == g % n ? (g + 2) % n : (g + 1 + g / n) % n));
            std::set<std::pair<int, int>> out;  // (side, Id) of players who left for good
            while (e.Step() != StepStatus::Finished) {
                for (int side : {kHome, kAway}) {
                    const SideState& s = e.Team(side);
                    for (int i = 1; i <= s.RosterCount; ++i)
                        if (s.Stats[i].Fouls >= 5 || s.Roster[i].InjuredInGame)
                            out.insert({side, s.Roster[i].Id});
                }
                for (const auto& [side, id] : out)
                    ASSERT_FALSE(OnFloor(e, side, id))
                        << "game " << g << " thin charts " << thinCharts;
            }
            gone += static_cast<int>(out.size());
        }
        EXPECT_GT(gone, 10);
    }
}

// Who fouled out sits on the deep bench from the next period on; a deep-bench swap
// that took him back would let him foul a sixth time.
TEST(Stoppages, NoLineEverShowsMoreThanFiveFouls) {
    World w(3);
    ChartsListingOnlyTheFirst(w, 5);
    const std::vector<GameSetup> setups = EachSchoolAtHome(w);
    w.game().Rng.Pin(9);
    int fouledOut = 0;
    for (int g = 0; g < 3000; ++g) {
        MatchEngine e(w.game().Rng, setups[g % setups.size()]);
        e.PlayToEnd();
        for (int side : {kHome, kAway})
            for (int i = 1; i <= e.Team(side).RosterCount; ++i) {
                ASSERT_LE(e.Team(side).Stats[i].Fouls, 5) << "game " << g;
                if (e.Team(side).Stats[i].Fouls == 5) ++fouledOut;
            }
    }
    EXPECT_GT(fouledOut, 100) << "the games are foul-prone enough to show the fault";
}

TEST(Stoppages, FoulLimitsDifferByTimeAndSide) {
    World w(4, Sturdy());
    struct Case {
        int period, clock, side, fouls;
        bool leaves;
    };
    for (const Case c :
         {Case{2, 450, kHome, 4, false}, Case{2, 450, kAway, 4, true}, Case{1, 900, kHome, 3, true},
          Case{1, 900, kAway, 2, false}, Case{2, 200, kAway, 4, false}}) {
        MatchEngine e = Situation(w, c.period, c.clock, c.side);
        const int id = e.Team(c.side).OnFloor[3].Id;
        e.Line(c.side, 3).Fouls = c.fouls;
        e.CheckFoulsInjuriesAndSubs();
        EXPECT_EQ(!OnFloor(e, c.side, id), c.leaves)
            << "period " << c.period << " clock " << c.clock << " side " << c.side;
    }
}

TEST(Stoppages, TheComputerNeverTakesOutThePlayerWithTheBall) {
    World w(4, Sturdy());
    MatchEngine e(w.game().Rng, w.Setup());
    e.SetUpSituation(1, 900, kHome, 2);
    const int id = e.Team(kHome).OnFloor[2].Id;
    e.Line(kHome, 2).Energy = 100;
    e.CheckFoulsInjuriesAndSubs();
    EXPECT_TRUE(OnFloor(e, kHome, id));
}

TEST(Stoppages, StartersAreRestedInABlowoutOnlyByTwenty) {
    World w(4, Sturdy());
    for (const int lead : {22, 19}) {
        MatchEngine e = Situation(w, 2, 200, kHome);
        e.Team(kHome).Score = 60 + lead;
        e.Team(kAway).Score = 60;
        const int id = e.Team(kHome).OnFloor[4].Id;
        e.Line(kHome, 4).Energy = 1300;
        e.CheckFoulsInjuriesAndSubs();
        EXPECT_EQ(OnFloor(e, kHome, id), lead < 20) << lead;
    }
}

TEST(Stoppages, ARestedStarterReturnsOnceFresh) {
    World w(4, Sturdy());
    MatchEngine e = Situation(w, 1, 900, kHome);
    SideState& home = e.Team(kHome);
    const int starter = home.OnFloor[1].Id;
    // The starter is tired and makes way for the second string.
    e.Line(kHome, 1).Energy = 1000;
    e.CheckFoulsInjuriesAndSubs();
    ASSERT_FALSE(OnFloor(e, kHome, starter));
    ASSERT_EQ(home.OnFloor[1].Id, home.DepthChart[6]);
    EXPECT_EQ(home.StarterIn[1], 0);
    GameStatLine* starterLine = nullptr;
    for (int i = 1; i <= home.RosterCount; ++i)
        if (home.Stats[i].Id == starter) starterLine = &home.Stats[i];
    ASSERT_NE(starterLine, nullptr);
    // Not yet above the floor of 1450 plus the margin of 200.
    starterLine->Energy = 1650;
    e.CheckFoulsInjuriesAndSubs();
    EXPECT_FALSE(OnFloor(e, kHome, starter));
    starterLine->Energy = 1651;
    e.CheckFoulsInjuriesAndSubs();
    EXPECT_EQ(home.OnFloor[1].Id, starter);
    EXPECT_EQ(home.StarterIn[1], 1);
}

TEST(Stoppages, AReplacementMustBeFreshAndOutOfFoulTrouble) {
    World w(4, Sturdy());
    MatchEngine e = Situation(w, 1, 900, kHome);
    const SideState& home = e.Team(kHome);
    // The second string point guard has three fouls in the first half: refused.
    const int second = home.DepthChart[6];
    for (int i = 1; i <= home.RosterCount; ++i)
        if (home.Stats[i].Id == second) e.Team(kHome).Stats[i].Fouls = 3;
    EXPECT_EQ(e.FindSubCandidate(6, kHome, 0), 0);
    EXPECT_EQ(e.FindSubCandidate(1, kHome, 0), 0) << "the starter is on the floor";
    EXPECT_EQ(e.FindSubCandidate(7, kHome, 0), home.DepthChart[7]);
    EXPECT_EQ(e.FindSubCandidate(7, kHome, 5000), 0) << "not fresh enough";
}

TEST(Stoppages, ATiredPlayerWithNobodyFreshStaysOn) {
    World w(4, Sturdy());
    MatchEngine e = Situation(w, 1, 900, kHome);
    SideState& home = e.Team(kHome);
    for (int i = 1; i <= home.RosterCount; ++i) home.Stats[i].Energy = 1000;
    const std::array<Place, 6> before = home.OnFloor;
    e.CheckFoulsInjuriesAndSubs();
    for (int slot = 1; slot <= 5; ++slot) {
        EXPECT_NE(home.OnFloor[slot].Id, 0) << "no place is left empty";
        EXPECT_EQ(home.OnFloor[slot].Id, before[slot].Id);
    }
}

TEST(Stoppages, PlayersWhomTheComputerNeverRestsPlayTheWholeGame) {
    World w(6, Sturdy("Never"));
    for (int g = 0; g < 10; ++g) {
        MatchEngine e(w.game().Rng, w.Setup(g % 4, 4 + g % 4));
        e.PlayToEnd();
        const SideState& home = e.Team(kHome);
        for (int slot = 1; slot <= 5; ++slot) {
            const int id = home.DepthChart[slot];
            for (int i = 1; i <= home.RosterCount; ++i) {
                if (home.Stats[i].Id != id || home.Stats[i].Fouls >= 5) continue;
                EXPECT_EQ(home.Stats[i].SecondsPlayed, 1200 * 2 + 300 * (e.Period() - 2))
                    << "starter " << slot;
            }
        }
    }
}

TEST(Stoppages, AFoulIsNeverBookedOnAnEmptyPlace) {
    World w(4, Sturdy());
    // The home side has the ball: the away side defends and its place is emptied.
    MatchEngine e = Situation(w, 1, 900, kAway);
    ASSERT_EQ(e.BallSide(), kHome);
    SideState& away = e.Team(kAway);
    away.OnFloor[2] = Place{};
    const int fouls = away.TeamFouls;
    e.BookGameStat(StatEvent::Foul, /*offense=*/false, 2);
    EXPECT_EQ(away.TeamFouls, fouls);
    EXPECT_EQ(away.Stats[kTotalsLine].Fouls, 0);
    for (int i = 0; i < 200; ++i) EXPECT_NE(e.ChooseDefender(30, kAway), 2);
}

TEST(Stoppages, AFoulOutBringsInTheNextStringAtOnce) {
    World w(4, Sturdy());
    MatchEngine e = Situation(w, 2, 900, kHome);
    SideState& home = e.Team(kHome);
    const int starter = home.OnFloor[1].Id;
    e.Line(kHome, 1).Fouls = 5;
    e.CheckFoulsInjuriesAndSubs();
    EXPECT_FALSE(OnFloor(e, kHome, starter));
    // Filled twice in a row: by the foul line and by the check itself, so the third
    // string stands in when he can.
    EXPECT_EQ(home.OnFloor[1].Id, home.DepthChart[11]);
}

TEST(Stoppages, EachPatternRestsAtItsOwnEnergyFloor) {
    World w(4, Sturdy());
    struct Case {
        const char* pattern;
        int period, clock, energy;
        bool leaves;
    };
    const Case cases[] = {
        // First half: "Less" rests below 1350, "Normal" below 1450, "More" below 1500.
        {"Less", 1, 900, 1400, false},
        {"Normal", 1, 900, 1400, true},
        {"Normal", 1, 900, 1480, false},
        {"More", 1, 900, 1480, true},
        // The last five minutes: 900, 950 and 1100.
        {"Less", 2, 200, 920, false},
        {"Normal", 2, 200, 920, true},
        {"Normal", 2, 200, 1000, false},
        {"More", 2, 200, 1000, true},
        // Overtime: 900, 900 and 1100.
        {"Normal", 3, 200, 950, false},
        {"More", 3, 200, 1050, true},
        // A word the computer does not know: never rested.
        {"Sometimes", 1, 900, 100, false},
    };
    for (const Case& c : cases) {
        GameSetup setup = w.Setup();
        for (GamePlayer& p : setup.Teams[kHome].Players) p.SubPattern = c.pattern;
        MatchEngine e(w.game().Rng, setup);
        e.SetUpSituation(c.period, c.clock, kAway, 1);
        const int id = e.Team(kHome).OnFloor[3].Id;
        e.Line(kHome, 3).Energy = c.energy;
        e.CheckFoulsInjuriesAndSubs();
        EXPECT_EQ(!OnFloor(e, kHome, id), c.leaves)
            << c.pattern << " period " << c.period << " clock " << c.clock << " energy "
            << c.energy;
    }
}

TEST(Stoppages, ThePlayersOwnSideIsSubstitutedByHandInALiveGame) {
    World w(4, Sturdy());
    GameSetup setup = w.Setup();
    setup.UserSchool = w.schools[0];
    MatchEngine e(w.game().Rng, setup, /*coachLive=*/true);
    struct NoticeRecorder : LineRecorder {
        void OnNotice(const EngineNotice& n) override { notices.push_back(n); }
        std::vector<EngineNotice> notices;
    } recorder;
    e.AddSink(&recorder);
    e.SetUpSituation(1, 900, kAway, 1);
    e.GameRunning = 1;
    const SideState& home = e.Team(kHome);
    const int fouledOut = home.OnFloor[3].Id;
    const int tired = home.OnFloor[4].Id;
    e.Line(kHome, 3).Fouls = 5;
    e.Line(kHome, 4).Energy = 100;
    e.CheckFoulsInjuriesAndSubs();
    // The foul-out still brings in a replacement; the tired player waits for the coach.
    EXPECT_FALSE(OnFloor(e, kHome, fouledOut));
    EXPECT_NE(home.OnFloor[3].Id, 0);
    EXPECT_TRUE(OnFloor(e, kHome, tired));
    EXPECT_EQ(e.LineupChanged, 1);
    const std::vector<EngineNotice>& notices = recorder.notices;
    ASSERT_EQ(notices.size(), 3u);
    EXPECT_EQ(notices[0].Kind, NoticeKind::LineupHold);
    EXPECT_EQ(notices[1].Kind, NoticeKind::Message);
    EXPECT_EQ(notices[1].Text, "You had a player foul out, please sub in another player.");
    EXPECT_EQ(notices[2].Kind, NoticeKind::ShowLineupTab);
    EXPECT_EQ(e.Step(), StepStatus::Held) << "play holds until the coach confirms a lineup";

    // With automatic substitutions the computer rests him.
    e.LineupChanged = 0;
    e.AutoSubstitutions = true;
    e.CheckFoulsInjuriesAndSubs();
    EXPECT_FALSE(OnFloor(e, kHome, tired));
}

// A starter hurt in the game stays out: the substitute who took his place is not
// swapped with another at every stop because the starter looks fresh on the bench.
TEST(Stoppages, AHurtStarterIsNotRecalled) {
    World w(4, Sturdy());
    for (const int period : {1, 2}) {
        MatchEngine e = Situation(w, period, 900, kHome);
        LineRecorder recorder;
        e.AddSink(&recorder);
        SideState& home = e.Team(kHome);
        const int starter = home.OnFloor[1].Id;
        home.Roster[home.OnFloor[1].Roster].InjuredInGame = true;
        e.CheckFoulsInjuriesAndSubs();
        ASSERT_FALSE(OnFloor(e, kHome, starter));
        const int stepIn = home.OnFloor[1].Id;
        const size_t linesAtInjury = recorder.lines.size();
        for (int stop = 0; stop < 20; ++stop) e.CheckFoulsInjuriesAndSubs();
        int substitutions = 0;
        for (size_t k = linesAtInjury; k < recorder.lines.size(); ++k)
            if (recorder.lines[k].kind == LineKind::Substitution) ++substitutions;
        EXPECT_EQ(substitutions, 0) << "period " << period;
        EXPECT_EQ(home.OnFloor[1].Id, stepIn) << "period " << period;
    }
}

// A computer chart may list a starter again in a bench place: the point guard
// starter stands at shooting guard on the third string too. Tired, he goes to the deep
// bench; rested, he comes back through his bench place while his deep-bench place
// stays.
struct StarterBackFromTheDeepBench {
    static constexpr int kFloor = 1450;  // "Normal" in the first half

    StarterBackFromTheDeepBench() : w(4, Sturdy()), e(w.game().Rng, Setup()), home(e.Team(kHome)) {
        e.SetUpSituation(1, 900, kAway, 1);
        for (int i = 1; i <= 12; ++i) energy(i) = 2000;
        // Nobody listed behind the starters is fresh.
        for (int i = 6; i <= 10; ++i) energy(i) = 1000;
        energy(1) = 1000;
        e.MakeSubstitution(1, kHome, kFloor);
        EXPECT_EQ(home.OnFloor[1].Id, p[11]) << "the deep bench's first man comes on";
        energy(1) = 2000;
        e.MakeSubstitution(2, kHome, kFloor);
        EXPECT_EQ(home.OnFloor[2].Id, p[1]) << "he comes back at shooting guard";
        EXPECT_EQ(DeepBenchPlaces(p[1]), 1);
    }
    GameSetup Setup() {
        GameSetup setup = w.Setup();
        TeamSetup& team = setup.Teams[kHome];
        EXPECT_EQ(team.Players.size(), 12u);
        for (const GamePlayer& player : team.Players) p.push_back(player.Id);
        // Starters 1..5, second string 6..10, the third string the second again but
        // the point guard at shooting guard; 11 and 12 wait on the deep bench.
        team.Chart.Slots = {0,    p[1], p[2],  p[3],  p[4], p[5],  p[6],  p[7],
                            p[8], p[9], p[10], p[10], p[1], p[10], p[10], p[10]};
        return setup;
    }
    int& energy(int roster) { return home.Stats[roster].Energy; }
    int DeepBenchPlaces(int id) const {
        int n = 0;
        for (int k = 1; k < home.DeepBenchNext; ++k) n += home.DeepBench[k].Id == id;
        return n;
    }
    bool FiveDifferentMen() const {
        std::set<int> ids;
        for (int slot = 1; slot <= 5; ++slot) ids.insert(home.OnFloor[slot].Id);
        return ids.size() == 5 && !ids.contains(0);
    }

    World w;
    std::vector<int> p{0};  // p[1..12]: the home players by roster index
    MatchEngine e;
    SideState& home;
};

TEST(Stoppages, ADeepBenchSwapPassesOverAManAlreadyOnTheFloor) {
    StarterBackFromTheDeepBench t;
    // The deep bench's other man comes on at small forward.
    t.e.MakeSubstitution(3, kHome, t.kFloor);
    ASSERT_EQ(t.home.OnFloor[3].Id, t.p[12]);
    // Next in line is the point guard's old place: he is on the floor, so the small
    // forward sent there a moment ago comes on instead.
    t.e.MakeSubstitution(4, kHome, t.kFloor);
    EXPECT_TRUE(t.FiveDifferentMen());
    EXPECT_EQ(t.home.OnFloor[4].Id, t.p[3]);
    EXPECT_EQ(t.DeepBenchPlaces(t.p[1]), 0) << "his old place went";
}

TEST(Stoppages, AManGoesToTheDeepBenchOnce) {
    {
        // Tired again, with nobody listed fresh: the deep bench's man comes on.
        StarterBackFromTheDeepBench t;
        t.energy(1) = t.energy(2) = 1000;
        t.e.MakeSubstitution(2, kHome, t.kFloor);
        EXPECT_EQ(t.home.OnFloor[2].Id, t.p[12]);
        EXPECT_EQ(t.DeepBenchPlaces(t.p[1]), 1);
    }
    {
        // The player sends the deep bench's man on in his place.
        StarterBackFromTheDeepBench t;
        std::array<int, 6> shown{};
        for (int slot = 1; slot <= 5; ++slot) shown[slot] = t.home.OnFloor[slot].Id;
        std::array<int, 6> chosen = shown;
        chosen[2] = t.p[12];
        t.e.ChangeLineup(kHome, chosen, shown);
        EXPECT_EQ(t.home.OnFloor[2].Id, t.p[12]);
        EXPECT_EQ(t.DeepBenchPlaces(t.p[1]), 1);
        EXPECT_TRUE(t.FiveDifferentMen());
    }
}

// Late in a half every man the chart names for a place may be gone or in foul trouble,
// while able men sit in bench places the chart gives to others (a rested starter takes
// the bench place of the man who came in for him) and nobody able waits on the deep
// bench. The side must not play on a man short.
TEST(Stoppages, AnAbleManFromAnyBenchPlaceFillsAPlaceTheChartCannot) {
    // Chart: starters 1..5, second string 6..10, 11 and 12 third-string guards, nobody
    // else, so the deep bench is empty. The point guard's chart reaches 6, 11, 7, 12, 8
    // through bench places 1, 6, 2, 7, 3; bench places 4 and 5 hold 9 and 10.
    struct Case {
        const char* what;
        int period;
        int fouls;                           // of 6, 7, 8, 11 and 12
        std::vector<int> alsoOut;            // more men who fouled out
        std::pair<int, int> traded;          // two bench places whose men trade
        std::pair<int, int> benchOfStarter;  // a bench place that names a starter
        int comesIn;                         // by roster index, 0 for nobody
    };
    const Case cases[] = {
        {"the order's bench places come first", 2, 5, {}, {4, 7}, {}, 9},
        {"then the others, in order", 2, 5, {}, {4, 5}, {}, 10},
        {"a man in foul trouble may come in", 1, 3, {9, 10}, {}, {}, 6},
        {"a man already on the floor is passed over", 2, 5, {9}, {}, {1, 2}, 10},
        {"nobody able: the place stays empty", 2, 5, {9, 10}, {}, {}, 0},
    };
    World w(4, Sturdy());
    for (const Case& c : cases) {
        for (const bool liveByHand : {false, true}) {
            GameSetup setup = w.Setup();
            std::vector<int> p{0};
            for (const GamePlayer& player : setup.Teams[kHome].Players) p.push_back(player.Id);
            ASSERT_EQ(p.size(), 13u);
            setup.Teams[kHome].Chart.Slots = {0,    p[1], p[2],  p[3],  p[4],  p[5], p[6], p[7],
                                              p[8], p[9], p[10], p[11], p[12], 0,    0,    0};
            if (liveByHand) setup.UserSchool = w.schools[0];
            MatchEngine e(w.game().Rng, setup, liveByHand);
            e.SetUpSituation(c.period, 22, kAway, 1);
            SideState& home = e.Team(kHome);
            ASSERT_EQ(home.DeepBenchNext, 1) << "the deep bench is empty";
            for (const int i : {6, 7, 8, 11, 12}) home.Stats[i].Fouls = c.fouls;
            for (const int i : c.alsoOut) home.Stats[i].Fouls = 5;
            if (c.traded.first != 0)
                std::swap(home.Bench[c.traded.first], home.Bench[c.traded.second]);
            if (const auto [k, starter] = c.benchOfStarter; k != 0)
                home.Bench[k] = home.OnFloor[starter];
            e.Line(kHome, 1).Fouls = 5;
            e.CheckFoulsInjuriesAndSubs();

            const std::string what = std::string(c.what) + (liveByHand ? ", live by hand" : "");
            EXPECT_EQ(home.OnFloor[1].Id, p[c.comesIn]) << what;
            std::set<int> floor;
            for (int slot = 1; slot <= 5; ++slot) floor.insert(home.OnFloor[slot].Id);
            EXPECT_EQ(floor.size(), 5u) << what << ": nobody stands in two places";
            for (int k = 1; k <= 10 && c.comesIn != 0; ++k)
                EXPECT_NE(home.Bench[k].Id, p[c.comesIn]) << what << ": he left his bench place";
        }
    }
}

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <regex>

#include "EngineTestSupport.h"
#include "LiveGameSupport.h"
#include "cipher/FileBytes.h"
#include "engine/BoxScore.h"
#include "engine/DayResults.h"
#include "engine/TeamPlayersGrid.h"

using namespace engine_test;

namespace {

using cipher_test::ReadFile;

std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

int LineCount(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// The first school's live game at home against the second, in result slot 1.
RunEngineArgs LiveGameArgs(World& w, LiveGameDriver& console, int gameNo) {
    RunEngineArgs args;
    args.Home = w.schools[0];
    args.Away = w.schools[1];
    args.GameNo = gameNo;
    args.Slot = 1;
    args.CoachLive = 1;
    args.Live = &console;
    return args;
}

// A console that starts play at every hold and leaves at the end screen.
void PlayThrough(LiveGame& live, ScriptView& v) {
    if (live.Engine().GameRunning == 0) live.StartPause();
    if (v.endScreen) live.Exit();
}

// A live game of the first school (at home, or away) against the second.
struct LiveFixture {
    explicit LiveFixture(std::uint64_t seed = 7, bool userAway = false, int slider = 0)
        : w(seed),
          engine((w.game().Rng.Pin(seed), w.game().Rng), Setup(userAway), /*coachLive=*/true),
          view(clock),
          live(w.game(), engine, {(w.game().File("log") / "Box1-1.txt").string(), 1, 1}, clock,
               view) {
        std::filesystem::create_directories(w.game().File("log"));
        view.live = &live;
        live.Slider = slider;
    }
    GameSetup Setup(bool userAway) {
        GameSetup setup = w.Setup();
        setup.UserSchool = userAway ? w.schools[1] : w.schools[0];
        return setup;
    }
    ScriptedUi& ui() { return w.t.ui; }
    int user() const { return live.UserSide(); }
    // Start at every hold of the engine (tip-off, timeouts, half time, a lineup hold).
    void StartAtHolds() {
        if (engine.LineupChanged == 1) live.TabSelected(0);
        if (engine.GameRunning == 0) live.StartPause();
    }

    World w;
    MatchEngine engine;
    FakeClock clock;
    ScriptView view;
    LiveGame live;
};

// The player's lineup change at the console: the bench's first `count` men in at the
// first floor places, the others staying.
LineupUpdate SendBenchMenOn(LiveFixture& f, int count) {
    const SideState& home = f.engine.Team(kHome);
    LineupBoxes boxes;
    std::array<int, 6> index{};
    for (int slot = 1; slot <= 5; ++slot) {
        boxes.LineupChoiceIds[slot - 1] = home.OnFloor[slot].Id;
        boxes.ShownLineupIds[slot] = boxes.Captions[slot] = home.OnFloor[slot].Id;
        index[slot] = slot - 1;
    }
    for (int k = 1; k <= count; ++k) {
        boxes.LineupChoiceIds[4 + k] = home.Bench[k].Id;
        index[k] = 4 + k;
    }
    return f.live.UpdateLineup(boxes, index);
}

}  // namespace

TEST(LiveGame, NothingPlaysBeforeStartAndPauseStopsBeforeTheNextLine) {
    LiveFixture f(7, false, 5);
    int linesAtPause = -1;
    int pumpsPaused = 0;
    f.view.onPump = [&](ScriptView& v) {
        if (v.pumps < 200) {
            EXPECT_TRUE(v.lines.empty()) << "no line before Start";
            EXPECT_EQ(f.engine.Period(), 0);
            return;
        }
        if (v.pumps == 200) {
            f.live.StartPause();
            return;
        }
        if (linesAtPause < 0 && v.frames >= 5) {
            f.live.StartPause();
            linesAtPause = static_cast<int>(v.lines.size());
            return;
        }
        if (linesAtPause >= 0) {
            // The current delay runs out, but the next line waits for Start.
            EXPECT_EQ(static_cast<int>(v.lines.size()), linesAtPause);
            if (++pumpsPaused == 3000) f.live.Exit();
        }
    };
    f.live.Run();
    EXPECT_EQ(pumpsPaused, 3000);
    EXPECT_TRUE(f.engine.Finished()) << "Exit plays the game to its end";
    EXPECT_TRUE(f.view.closed);
}

TEST(LiveGame, TheSliderSetsThePauseAfterEachLine) {
    const struct {
        int slider;
        double delay;
    } cases[] = {{0, 0.0}, {5, 5.0 / 12}, {6, 6.0 / 7}, {10, 10.0 / 7}};
    for (const auto& c : cases) {
        LiveFixture f(9, false, c.slider);
        std::vector<double> shown;
        f.view.onPump = [&](ScriptView& v) {
            if (v.pumps == 1) f.live.StartPause();
            if (v.frames > static_cast<int>(shown.size())) shown.push_back(f.clock.now);
            if (v.frames >= 12) f.live.Exit();
        };
        f.live.Run();
        ASSERT_GE(shown.size(), 10u);
        for (size_t i = 2; i < shown.size(); ++i) {
            const double gap = shown[i] - shown[i - 1];
            EXPECT_GE(gap, c.delay - 1e-9) << "slider " << c.slider;
            // Each frame passes the event loop at least once, however fast.
            EXPECT_LE(gap, c.delay + 0.0025) << "slider " << c.slider;
        }
    }
}

TEST(LiveGame, CallTimeoutAsksOnceAndTheGrantHoldsPlay) {
    LiveFixture f(11, /*userAway=*/true);
    const std::string announcement = "***" + f.w.schools[1] + " TIMEOUT***";
    int phase = 0;
    int holdPumps = 0;
    f.view.onPump = [&](ScriptView& v) {
        switch (phase) {
            case 0:
                f.live.StartPause();
                phase = 1;
                break;
            case 1:
                if (v.frames < 3) return;
                ASSERT_EQ(f.live.Shown().Timeouts[kAway], 3);
                f.live.CallTimeout();
                f.live.CallTimeout();
                EXPECT_EQ(f.engine.UserTimeoutRequested, 1);
                EXPECT_TRUE(v.timeoutEnabled) << "three left: the button stays usable";
                ASSERT_EQ(f.ui().messages.size(), 2u);
                EXPECT_EQ(f.ui().messages[1].text,
                          "Your team will call timeout at the next opportunity");
                phase = 2;
                break;
            case 2:
                if (!v.HasLine(announcement) || f.engine.GameRunning != 0) return;
                // Held after the announcement: Update may be used at once.
                if (++holdPumps < 500) return;
                EXPECT_EQ(v.lines.back().text, announcement);
                f.live.TabSelected(1);
                EXPECT_TRUE(v.updateEnabled);
                f.live.TabSelected(0);
                f.live.StartPause();
                phase = 3;
                break;
            case 3:
                if (v.frames == 0 || v.lines.back().text == announcement) return;
                EXPECT_EQ(f.live.Shown().Timeouts[kAway], 2) << "3 -> 2";
                EXPECT_EQ(f.live.Shown().Timeouts[kHome], 3);
                EXPECT_EQ(f.engine.UserTimeoutRequested, 0);
                f.live.Exit();
                phase = 4;
                break;
        }
    };
    f.live.Run();
    EXPECT_EQ(phase, 4);
}

TEST(LiveGame, CallTimeoutWithOneOrNoneLeft) {
    LiveFixture f(12);
    int phase = 0;
    f.view.onPump = [&](ScriptView& v) {
        if (phase == 0) {
            f.live.StartPause();
            phase = 1;
        } else if (phase == 1 && v.frames >= 2) {
            f.engine.Team(kHome).TimeoutsLeft = 1;
            phase = 2;
        } else if (phase == 2 && f.live.Shown().Timeouts[kHome] == 1) {
            f.live.CallTimeout();
            EXPECT_EQ(f.engine.UserTimeoutRequested, 1);
            EXPECT_EQ(f.ui().messages.size(), 1u);
            EXPECT_FALSE(v.timeoutEnabled) << "the last timeout disables the button";
            f.engine.UserTimeoutRequested = 0;
            f.engine.TimeoutPending = 0;
            f.engine.Team(kHome).TimeoutsLeft = 0;
            v.timeoutEnabled = true;
            phase = 3;
        } else if (phase == 3 && f.live.Shown().Timeouts[kHome] == 0) {
            f.live.CallTimeout();
            EXPECT_EQ(f.engine.UserTimeoutRequested, 0) << "none left: no request";
            EXPECT_EQ(f.ui().messages.size(), 1u) << "and no message";
            EXPECT_FALSE(v.timeoutEnabled);
            f.live.Exit();
            phase = 4;
        }
    };
    f.live.Run();
    EXPECT_EQ(phase, 4);
}

TEST(LiveGame, HalfTimeHoldsAndGivesTimeoutsBack) {
    LiveFixture f(13);
    bool sawHold = false;
    bool done = false;
    const std::string halftime = "HALFTIME - Make Second Half Adjustments";
    f.view.onPump = [&](ScriptView& v) {
        if (done) return;
        if (!v.HasLine(halftime)) {
            f.StartAtHolds();
            // The player used his timeouts in the first half.
            if (f.engine.Period() == 1) v.timeoutEnabled = false;
            return;
        }
        if (!sawHold) {
            if (f.engine.GameRunning != 0) return;
            sawHold = true;
            EXPECT_EQ(v.lines.back().text, halftime) << "held after the announcement";
            f.live.TabSelected(1);
            EXPECT_TRUE(v.updateEnabled) << "half time is a stop";
            f.live.TabSelected(0);
            f.live.StartPause();
            return;
        }
        if (v.last.Period == 1 && v.lines.back().text == halftime) {
            EXPECT_TRUE(v.timeoutEnabled);
            EXPECT_EQ(v.last.Timeouts[kHome], 3);
            EXPECT_EQ(v.last.Timeouts[kAway], 3);
            f.live.Exit();
            done = true;
        }
    };
    f.live.Run();
    EXPECT_TRUE(sawHold);
    EXPECT_TRUE(done);
}

// --- Every tab shows one game ----------------------------------------------------------

namespace {

// The Play By Play board as the player sees it at a hold, set beside the lineup tab
// refreshed at that moment and the engine: the timeouts left, the five on the floor
// of each side (the court boxes, the lineup tab's boxes) and, with `figures`, each
// court box's figures and tired flag of that moment. A court player the board calls
// tired is tired in the grid as well: its threshold is the higher one.
void ExpectOneGame(LiveFixture& f, const std::string& where, bool figures) {
    const LiveFrame& board = f.view.last;
    const int user = f.user();
    const TeamPlayersView lineups = UpdateTeamGrid(f.w.game(), f.engine, user);
    for (int side : {kHome, kAway}) {
        const SideState& s = f.engine.Team(side);
        EXPECT_EQ(board.Timeouts[side], s.TimeoutsLeft) << where << ", side " << side;
        for (int slot = 1; slot <= 5; ++slot) {
            const std::string at =
                where + ", side " + std::to_string(side) + ", slot " + std::to_string(slot);
            const Place& place = s.OnFloor[slot];
            const LivePanel& box = board.Panels[side][slot];
            EXPECT_EQ(box.Name, s.FloorPlayer(slot).Name) << at;
            EXPECT_EQ(
                side == user ? lineups.Boxes.ShownLineupIds[slot] : lineups.Boxes.CpuIds[slot],
                place.Id)
                << at;
            if (!figures) continue;
            const GameStatLine& line = s.Stats[place.Roster];
            EXPECT_EQ(box.Fouls, line.Fouls) << at;
            EXPECT_EQ(box.Points, line.Points) << at;
            EXPECT_EQ(box.Tired, PanelTired(f.engine.Period(), f.engine.GameClock(), line.Energy))
                << at;
            if (side != user || !box.Tired) continue;
            for (const TeamPlayerRow& row : lineups.Rows) {
                if (row.Cells[0] == std::to_string(place.Id)) {
                    EXPECT_EQ(row.Cells[14], "Yes")
                        << at << ": tired on the court, not in the grid";
                }
            }
        }
    }
}

}  // namespace

// The player's timeout is granted at once, and the computer rests its tired five in
// the stop that follows: at the hold the timeouts box is one down and the court boxes
// show the five the lineup tab lists, with their own figures.
TEST(LiveGame, AtATimeoutEveryTabShowsTheSameGame) {
    LiveFixture f(11);
    f.w.game().UserSchool = f.w.schools[0];
    const std::string announcement = "***" + f.w.schools[0] + " TIMEOUT***";
    f.engine.SetUpSituation(1, 900, kHome, 1);
    f.engine.UserTimeoutRequested = f.engine.TimeoutPending = 1;
    for (int slot = 1; slot <= 5; ++slot) f.engine.Line(kAway, slot).Energy = 0;
    bool held = false;
    f.view.onPump = [&](ScriptView& v) {
        if (held) return;
        if (!v.HasLine(announcement)) {
            if (f.engine.GameRunning == 0) f.live.StartPause();
            return;
        }
        if (f.engine.GameRunning != 0) return;
        held = true;
        EXPECT_EQ(v.last.Timeouts[kHome], 2) << "the timeouts box is one down at the hold";
        const SideState& away = f.engine.Team(kAway);
        int rested = 0;
        for (int slot = 1; slot <= 5; ++slot)
            rested += away.OnFloor[slot].Id != away.DepthChart[slot];
        EXPECT_GT(rested, 0) << "the computer rested its five at the timeout";
        ExpectOneGame(f, "timeout", true);
        f.live.Exit();
    };
    f.live.Run();
    EXPECT_TRUE(held);
}

// Half time holds on the second half's board: "20:00", no team fouls, three timeouts
// each and the button usable, the starters back on the floor rested, as the lineup
// tab lists them.
TEST(LiveGame, TheHalfTimeHoldShowsTheSecondHalfsBoard) {
    LiveFixture f(13);
    f.w.game().UserSchool = f.w.schools[0];
    const std::string halftime = "HALFTIME - Make Second Half Adjustments";
    bool held = false;
    f.view.onPump = [&](ScriptView& v) {
        if (held) return;
        if (!v.HasLine(halftime)) {
            f.StartAtHolds();
            // The player used his timeouts in the first half.
            if (f.engine.Period() == 1) v.timeoutEnabled = false;
            return;
        }
        if (f.engine.GameRunning != 0) return;
        held = true;
        EXPECT_EQ(v.last.Time, "20:00");
        EXPECT_EQ(v.last.TeamFouls[kHome], 0);
        EXPECT_EQ(v.last.TeamFouls[kAway], 0);
        EXPECT_EQ(v.last.Timeouts[kHome], 3);
        EXPECT_EQ(v.last.Timeouts[kAway], 3);
        EXPECT_TRUE(v.timeoutEnabled) << "Call Timeout is usable at the hold";
        ExpectOneGame(f, "half time", true);
        for (int side : {kHome, kAway})
            for (int slot = 1; slot <= 5; ++slot)
                EXPECT_EQ(f.engine.Team(side).OnFloor[slot].Id,
                          f.engine.Team(side).DepthChart[slot]);
        f.live.Exit();
    };
    f.live.Run();
    EXPECT_TRUE(held);
}

// A substitution stop: the computer rests the opponent's tired five and the console
// turns to the lineup tab. The court boxes name the five the lineup tab lists, each
// with his own figures, not the tired man's he replaced.
TEST(LiveGame, AfterTheEnginesSubstitutionsEveryTabShowsTheSameGame) {
    LiveFixture f(14);
    f.w.game().UserSchool = f.w.schools[0];
    int phase = 0;
    f.view.onPump = [&](ScriptView& v) {
        if (phase == 0) {
            f.live.StartPause();
            phase = 1;
        } else if (phase == 1 && v.frames >= 3) {
            for (int slot = 1; slot <= 5; ++slot) f.engine.Line(kAway, slot).Energy = 0;
            f.live.Substitution();
            phase = 2;
        } else if (phase == 2 && f.engine.SubRequested == 0 && f.engine.GameRunning == 0) {
            ExpectOneGame(f, "substitution stop", true);
            int rested = 0;
            for (int slot = 1; slot <= 5; ++slot)
                rested += v.last.Panels[kAway][slot].Known && !v.last.Panels[kAway][slot].Tired;
            EXPECT_GT(rested, 0) << "the rested men came in fresh";
            f.live.Exit();
            phase = 3;
        }
    };
    f.live.Run();
    EXPECT_EQ(phase, 3);
}

// A foul-out of the player's side refills the place twice in one stop (the second
// string, then the third). When he is told and asked for a lineup, the board shows
// the man the engine left there, not the one who went back to the bench.
TEST(LiveGame, AtAFoulOutTheBoardShowsTheEnginesFloorWhenThePlayerIsAsked) {
    LiveFixture f(15);
    f.w.game().UserSchool = f.w.schools[0];
    const std::string message = "You had a player foul out, please sub in another player.";
    bool asked = false;
    f.view.onShowTab = [&](ScriptView&) {
        if (asked || f.ui().messages.empty()) return;
        asked = true;
        EXPECT_EQ(f.ui().messages.back().text, message);
        ExpectOneGame(f, "foul-out", false);
        f.live.Exit();
    };
    f.view.onPump = [&](ScriptView&) {
        if (f.engine.GameRunning == 0) f.live.StartPause();
        // The player's five on four fouls: his side's next foul is a foul-out.
        if (f.ui().messages.empty())
            for (int slot = 1; slot <= 5; ++slot) f.engine.Line(kHome, slot).Fouls = 4;
    };
    f.engine.SetUpSituation(2, 900, kAway, 1);
    f.live.Run();
    ASSERT_TRUE(asked);
    const SideState& home = f.engine.Team(kHome);
    int thirdStrings = 0;
    for (int slot = 1; slot <= 5; ++slot)
        thirdStrings += home.OnFloor[slot].Id == home.DepthChart[slot + 10];
    EXPECT_EQ(thirdStrings, 1) << "the third string stood in at once";
}

TEST(LiveGame, SubstitutionTwiceGivesOneStop) {
    LiveFixture f(14);
    f.live.SetAutoSubstitutions(true);
    int phase = 0;
    int stops = 0;
    f.view.onPump = [&](ScriptView& v) {
        stops = static_cast<int>(std::count(v.events.begin(), v.events.end(), "tab 1"));
        if (phase == 0) {
            f.live.StartPause();
            phase = 1;
        } else if (phase == 1 && v.frames >= 3) {
            f.live.Substitution();
            f.live.Substitution();
            EXPECT_EQ(f.ui().messages.back().text,
                      "You will be able to make Subs at the next stop in play");
            phase = 2;
        } else if (phase == 2 && stops == 1) {
            EXPECT_EQ(f.engine.SubRequested, 0) << "the tab's refresh cleared the request";
            EXPECT_EQ(f.engine.GameRunning, 0) << "the lineup tab pauses play";
            EXPECT_TRUE(v.updateEnabled);
            f.live.TabSelected(0);
            f.live.StartPause();
            phase = 3;
        } else if (phase == 3 && v.frames > 300) {
            f.live.Exit();
        } else if (phase == 3) {
            f.StartAtHolds();
        }
    };
    f.live.Run();
    EXPECT_EQ(phase, 3);
    EXPECT_EQ(stops, 1);
}

// Two stops inside one action, with one request: the tab's refresh has cleared it
// before the second, which therefore does not stop play again.
TEST(LiveGame, OneRequestStopsOnceWithinAnAction) {
    LiveFixture f(14);
    f.engine.SetUpSituation(1, 900, kHome, 1);
    f.engine.SubRequested = 1;
    f.engine.CheckFoulsInjuriesAndSubs();
    f.engine.CheckFoulsInjuriesAndSubs();
    f.view.onPump = [&](ScriptView& v) {
        f.StartAtHolds();
        if (v.frames >= 5) f.live.Exit();
    };
    f.live.Run();
    EXPECT_EQ(std::count(f.view.events.begin(), f.view.events.end(), "tab 1"), 1);
}

TEST(LiveGame, AFailedLineupRefreshKeepsTheRequest) {
    LiveFixture f(14);
    f.view.failLineupRefresh = true;
    f.engine.SubRequested = 1;
    f.live.TabSelected(1);
    EXPECT_EQ(f.engine.SubRequested, 1);
    f.view.failLineupRefresh = false;
    f.live.TabSelected(1);
    EXPECT_EQ(f.engine.SubRequested, 0);
}

TEST(LiveGame, AHandSubstitutingSidesFoulOutShowsItsLineTheMessageThenHolds) {
    LiveFixture f(15);
    int phase = 0;
    int heldPumps = 0;
    size_t linesAtHold = 0;
    std::vector<std::string> linesAtTab;
    std::string gone;
    size_t messagesAtTab = 0;
    f.view.onShowTab = [&](ScriptView& v) {
        if (!linesAtTab.empty()) return;
        for (const auto& line : v.lines) linesAtTab.push_back(line.text);
        messagesAtTab = f.ui().messages.size();
        const SideState& home = f.engine.Team(kHome);
        for (int i = 1; i <= home.RosterCount; ++i)
            if (home.Stats[i].Fouls == 5) gone = home.Roster[i].Name;
    };
    f.view.onPump = [&](ScriptView& v) {
        if (phase == 0) {
            f.live.StartPause();
            phase = 1;
            return;
        }
        if (phase == 1) {
            // Everyone of the player's side on four fouls.
            for (int slot = 1; slot <= 5; ++slot) f.engine.Line(kHome, slot).Fouls = 4;
            if (f.ui().messages.empty()) return;
            ASSERT_EQ(f.ui().messages[0].text,
                      "You had a player foul out, please sub in another player.");
            ASSERT_GE(linesAtTab.size(), 2u) << "the engine turned to the lineup tab";
            // Its line, the stop's substitution line for his place, then the message
            // and the tab.
            const std::string& foul = linesAtTab[linesAtTab.size() - 2];
            const std::string& sub = linesAtTab.back();
            EXPECT_NE(foul.find(" fouled out of the game"), std::string::npos) << foul;
            ASSERT_FALSE(gone.empty());
            EXPECT_NE(sub.find(" SUB  -  "), std::string::npos) << sub;
            EXPECT_EQ(sub.substr(sub.size() - gone.size() - 8), " in for " + gone) << sub;
            EXPECT_EQ(messagesAtTab, 1u);
            EXPECT_TRUE(v.updateEnabled);
            EXPECT_EQ(f.engine.LineupChanged, 1);
            linesAtHold = v.lines.size();
            phase = 2;
            return;
        }
        if (phase == 2) {
            // Start alone does not end a lineup hold.
            if (heldPumps == 0) f.live.StartPause();
            EXPECT_EQ(v.lines.size(), linesAtHold);
            if (++heldPumps < 2000) return;
            f.live.TabSelected(0);
            EXPECT_EQ(f.engine.LineupChanged, 0);
            phase = 3;
            return;
        }
        if (phase == 3 && v.lines.size() > linesAtHold + 3) {
            f.live.Exit();
            phase = 4;
        }
    };
    f.live.Run();
    EXPECT_EQ(phase, 4);
}

TEST(LiveGame, SubstitutionLinesAreTheEnginesOnly) {
    LiveFixture f(16);
    f.live.SetAutoSubstitutions(true);
    std::vector<std::string> all;
    f.view.onPump = [&](ScriptView& v) {
        f.StartAtHolds();
        for (size_t i = all.size(); i < v.lines.size(); ++i) all.push_back(v.lines[i].text);
        if (v.endScreen) f.live.Exit();
    };
    f.live.Run();
    const std::regex form("^(" + f.w.schools[0] + "|" + f.w.schools[1] +
                              ") SUB  -  [A-Za-z0-9'. -]+ in for [A-Za-z0-9'. -]+$",
                          std::regex::icase);
    int count = 0;
    for (const std::string& line : all) {
        if (line.find(" SUB ") == std::string::npos) continue;
        ++count;
        EXPECT_TRUE(std::regex_match(line, form)) << line;
        EXPECT_EQ(line.find(" SUB - "), std::string::npos) << "the log's form stays in the log";
        const std::string school = line.substr(0, line.find(" SUB"));
        EXPECT_TRUE(school == Upper(f.w.schools[0]) || school == Upper(f.w.schools[1])) << line;
    }
    EXPECT_GT(count, 10) << "the computer substitutes both sides";
}

TEST(LiveGame, ThePlayersOwnLineupChangeWritesNoSubstitutionLine) {
    LiveFixture f(17);
    int phase = 0;
    size_t from = 0;
    std::string incoming;
    f.view.onPump = [&](ScriptView& v) {
        if (phase == 0) {
            f.live.StartPause();
            phase = 1;
        } else if (phase == 1 && v.frames >= 4) {
            f.live.TabSelected(1);
            // The bench's first player in at point guard.
            const SideState& home = f.engine.Team(kHome);
            incoming = home.Player(home.Bench[1]).Name;
            EXPECT_EQ(SendBenchMenOn(f, 1), LineupUpdate::Updated);
            EXPECT_EQ(f.ui().messages.back().text, "Your lineup is now updated.");
            EXPECT_EQ(home.FloorPlayer(1).Name, incoming);
            EXPECT_EQ(v.last.Panels[kHome][1].Name, incoming) << "the court box shows him at once";
            from = v.lines.size();
            f.live.TabSelected(0);
            f.live.StartPause();
            phase = 2;
        } else if (phase == 2 && v.frames >= 40) {
            for (size_t i = from; i < v.lines.size(); ++i)
                EXPECT_EQ(v.lines[i].text.find(incoming + " in for"), std::string::npos)
                    << v.lines[i].text;
            f.live.Exit();
            phase = 3;
        } else if (phase == 2) {
            f.StartAtHolds();
        }
    };
    f.live.Run();
    EXPECT_EQ(phase, 3);
}

TEST(LiveGame, EndGameControlsComeInTheLastThreeMinutesAndLoadingThemStoresNothing) {
    LiveFixture f(18);
    f.live.SetAutoSubstitutions(true);
    bool early = false;
    int loads = 0;
    // Every frame shown before the controls came in lies before the last 180 seconds.
    int framesBefore = 0;
    f.view.onPump = [&](ScriptView& v) {
        f.StartAtHolds();
        if (!v.endGameEnabled && v.frames > framesBefore) {
            framesBefore = v.frames;
            if (v.last.Period >= 2 && v.last.Time < "03:00") early = true;
        }
        loads = static_cast<int>(std::count_if(v.events.begin(), v.events.end(),
                                               [](auto& e) { return e.rfind("codes ", 0) == 0; }));
        if (v.endScreen) f.live.Exit();
    };
    f.live.Run();
    EXPECT_FALSE(early);
    EXPECT_TRUE(f.view.endGameEnabled);
    EXPECT_GT(loads, 0);
    // The view's lists fired their clicks on every load; nothing was stored: the codes
    // shown were the computer's, which it sets back to 0 at every possession.
    EXPECT_EQ(f.engine.CoachedSide, kNoSide);
}

TEST(LiveGame, LoadPosSelectionsStoreNothingButThePlayersChoiceDoes) {
    LiveFixture f(19);
    f.engine.SetEndGameCodes(kHome, 0, 0);
    f.live.LoadPos();  // the view answers with clicks of its own
    EXPECT_EQ(f.engine.Team(kHome).BallControl, 0);
    EXPECT_EQ(f.engine.Team(kHome).ShotSelection, 0);
    f.live.ChooseBallControl("Slow");
    f.live.ChooseShotType("Three");
    EXPECT_EQ(f.engine.Team(kHome).BallControl, 2);
    EXPECT_EQ(f.engine.Team(kHome).ShotSelection, 3);
    f.live.SetAutomaticStrategy(false, "Quick", "Two");
    EXPECT_EQ(f.engine.CoachedSide, kHome);
    EXPECT_EQ(f.engine.Team(kHome).BallControl, 1);
    EXPECT_EQ(f.engine.Team(kHome).ShotSelection, 2);
    f.live.SetAutomaticStrategy(true, "Quick", "Two");
    EXPECT_EQ(f.engine.CoachedSide, kNoSide);
}

TEST(LiveGame, TheEndScreenHoldsOnlyItsLineUntilExit) {
    LiveFixture f(20);
    f.live.SetAutoSubstitutions(true);
    int pumpsAtEnd = 0;
    f.view.onPump = [&](ScriptView& v) {
        f.StartAtHolds();
        if (!v.endScreen) return;
        ASSERT_EQ(v.lines.size(), 1u);
        EXPECT_EQ(v.lines[0].text, "Please Click Exit to resume simming games");
        EXPECT_EQ(v.last.Time, "0:00");
        EXPECT_EQ(v.last.Period, 2);
        if (++pumpsAtEnd == 50) f.live.Exit();
    };
    f.live.Run();
    EXPECT_EQ(pumpsAtEnd, 50) << "Run returns only after Exit";
    EXPECT_TRUE(f.engine.Finished());
    EXPECT_EQ(f.view.last.Score[kHome], f.engine.HomeGameScore());
    EXPECT_EQ(f.view.last.Score[kAway], f.engine.AwayGameScore());
    EXPECT_EQ(LineCount(ReadFile(f.w.game().File("log") / "Box1-1.txt")), 37)
        << "the final box score is written before the end screen";
}

// Two starters taken out at half time play no more; the final board shows the five
// who finished the game, not the depth chart's five the engine puts back at the end.
TEST(LiveGame, TheFinalBoardShowsTheFiveWhoFinished) {
    LiveFixture f(18);
    f.w.game().UserSchool = f.w.schools[0];
    // The five on the floor at every line and stop, as the engine has them.
    struct FloorRecorder : PlayByPlaySink {
        const MatchEngine* e = nullptr;
        std::array<std::array<int, 6>, 2> ids{};
        void Note() {
            for (int side : {kHome, kAway})
                for (int slot = 1; slot <= 5; ++slot)
                    ids[side][slot] = e->Team(side).OnFloor[slot].Id;
        }
        void OnLine(const PlayLine& l) override {
            if (l.Kind != LineKind::Substitution) Note();
        }
        void OnStopInPlay() override { Note(); }
    } finishers;
    finishers.e = &f.engine;
    f.engine.AddSink(&finishers);
    const std::string halftime = "HALFTIME - Make Second Half Adjustments";
    std::array<int, 2> benched{};
    f.view.onPump = [&](ScriptView& v) {
        if (v.endScreen) {
            f.live.Exit();
            return;
        }
        if (benched[0] == 0 && v.HasLine(halftime) && f.engine.GameRunning == 0) {
            // The bench's first two men in for the point and shooting guards.
            const SideState& home = f.engine.Team(kHome);
            benched = {home.OnFloor[1].Id, home.OnFloor[2].Id};
            ASSERT_EQ(SendBenchMenOn(f, 2), LineupUpdate::Updated);
        }
        f.StartAtHolds();
    };
    f.live.Run();
    ASSERT_TRUE(f.view.endScreen);
    const SideState& home = f.engine.Team(kHome);
    for (const int id : benched) {
        ASSERT_NE(id, 0);
        EXPECT_LE(home.Stats[home.RosterIndexOf(id)].SecondsPlayed, 1200)
            << "taken out at half time, he played no more";
        // So he did not finish the game, whoever the lines say was on the floor.
        const std::string& name = home.Roster[home.RosterIndexOf(id)].Name;
        for (int slot = 1; slot <= 5; ++slot)
            EXPECT_NE(f.view.last.Panels[kHome][slot].Name, name) << "slot " << slot;
    }
    for (int side : {kHome, kAway})
        for (int slot = 1; slot <= 5; ++slot) {
            const SideState& s = f.engine.Team(side);
            const int id = finishers.ids[side][slot];
            ASSERT_NE(id, 0);
            EXPECT_EQ(f.view.last.Panels[side][slot].Name, s.Roster[s.RosterIndexOf(id)].Name)
                << "side " << side << " slot " << slot;
            EXPECT_EQ(f.view.last.Panels[side][slot].Points, s.Stats[s.RosterIndexOf(id)].Points);
        }
}

// Exit at any hold books the game like an unattended one, and the day goes on.
TEST(LiveGame, ExitAtEveryHoldBooksTheGame) {
    enum Hold { TipOff, Paused, LineupHold, TimeoutAsked, HalfTime, EndScreen };
    for (const Hold hold : {TipOff, Paused, LineupHold, TimeoutAsked, HalfTime, EndScreen}) {
        World w(21);
        w.game().UserSchool = w.schools[0];
        w.game().Rng.Pin(21);
        ScriptedDriver driver;
        bool exited = false;
        driver.script = [&](LiveGame& live, ScriptView& v) {
            MatchEngine& e = live.Engine();
            if (exited) return;
            bool now = false;
            switch (hold) {
                case TipOff:
                    now = true;
                    break;
                case Paused:
                    if (v.frames >= 20) {
                        if (e.GameRunning == 1) live.StartPause();
                        now = true;
                    }
                    break;
                case LineupHold:
                    for (int slot = 1; slot <= 5 && e.Period() >= 1; ++slot)
                        if (e.Team(kHome).OnFloor[slot].Id) e.Line(kHome, slot).Fouls = 4;
                    now = e.LineupChanged == 1;
                    break;
                case TimeoutAsked:
                    if (v.frames >= 5) {
                        live.CallTimeout();
                        now = true;
                    }
                    break;
                case HalfTime:
                    now =
                        v.HasLine("HALFTIME - Make Second Half Adjustments") && e.GameRunning == 0;
                    break;
                case EndScreen:
                    now = v.endScreen;
                    break;
            }
            if (now) {
                exited = true;
                live.Exit();
                return;
            }
            if (e.GameRunning == 0) live.StartPause();
        };
        DayResults day;
        RunEngineArgs args = LiveGameArgs(w, driver, 3);
        args.Leaders = 1;
        ASSERT_TRUE(RunEngine(w.game(), day, args)) << "hold " << hold;
        EXPECT_TRUE(exited) << "hold " << hold;
        EXPECT_EQ(driver.games, 1);
        const DayGameResult& result = day.Game(1);
        EXPECT_TRUE(result.Played);
        EXPECT_NE(args.HomeGameScore, args.AwayGameScore) << "hold " << hold;
        EXPECT_EQ(result.HomeTotals.Points, args.HomeGameScore);
        EXPECT_EQ(result.AwayTotals.Points, args.AwayGameScore);
        EXPECT_EQ(LineCount(ReadFile(args.BoxScorePath)), 37);
        EXPECT_TRUE(w.t.ui.menus.at("mnuManagementRoster")) << "the roster opens again";

        // The next game of the day is an unattended one and plays to its end.
        RunEngineArgs next;
        next.Home = w.schools[2];
        next.Away = w.schools[3];
        next.GameNo = 4;
        next.Slot = 2;
        ASSERT_TRUE(RunEngine(w.game(), day, next));
        EXPECT_TRUE(day.Game(2).Played);
    }
}

// A live game left to the computer (automatic substitutions and strategy, Start at
// every hold) is the unattended game of the same seed, down to its box score.
TEST(LiveGame, ALiveGameLeftToTheComputerWritesTheUnattendedBoxScore) {
    for (const std::uint64_t seed : {31u, 32u}) {
        std::string unattended;
        {
            World w(seed);
            w.game().UserSchool = w.schools[0];
            w.game().Rng.Pin(seed);
            DayResults day;
            RunEngineArgs args;
            args.Home = w.schools[0];
            args.Away = w.schools[1];
            args.GameNo = 1;
            args.Slot = 1;
            ASSERT_TRUE(RunEngine(w.game(), day, args));
            day.Files.Finish();
            unattended = ReadFile(args.BoxScorePath);
        }
        World w(seed);
        w.game().UserSchool = w.schools[0];
        w.game().Rng.Pin(seed);
        ScriptedDriver driver;
        driver.setup = [](LiveGame& live, ScriptView&) { live.SetAutoSubstitutions(true); };
        driver.script = PlayThrough;
        DayResults day;
        RunEngineArgs args = LiveGameArgs(w, driver, 1);
        ASSERT_TRUE(RunEngine(w.game(), day, args));
        EXPECT_EQ(ReadFile(args.BoxScorePath), unattended) << "seed " << seed;
    }
}

// The player's coached game is on disk whole when it returns, however much of the day
// the writer still has to write (here it waits at a pipe nobody reads yet): the
// console and whatever opens the game next read its files at once.
TEST(LiveGame, TheCoachedGamesFilesAreOnDiskWhenItEnds) {
    World w(31);
    w.game().UserSchool = w.schools[0];
    const auto folder = w.game().File("log");
    std::filesystem::create_directories(folder);
    const auto pipe = folder / "Earlier.txt";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    DayResults day;
    day.Files.Write(pipe, "an earlier game's file");
    // Lets the writer through the pipe at the end, whatever the test found.
    struct Drain {
        DayResults& day;
        std::filesystem::path pipe;
        ~Drain() {
            const int reader = open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
            day.Files.Finish();
            close(reader);
        }
    } drain{day, pipe};

    ScriptedDriver driver;
    driver.script = PlayThrough;
    RunEngineArgs args = LiveGameArgs(w, driver, 1);
    args.GameLogPath = "";
    ASSERT_TRUE(RunEngine(w.game(), day, args));
    EXPECT_EQ(LineCount(ReadFile(args.BoxScorePath)), 37);
    const std::string log = ReadFile(args.GameLogPath);
    EXPECT_EQ(log.rfind(w.schools[1] + " at " + w.schools[0] + "\r\n", 0), 0u);
    int headings = 0;
    for (size_t at = log.find("Time/ShotClock"); at != std::string::npos;
         at = log.find("Time/ShotClock", at + 1))
        ++headings;
    EXPECT_EQ(headings, PeriodsPlayed(day.Game(1).HomeTotals)) << "every period is there";
}

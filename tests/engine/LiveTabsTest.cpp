// The live console's tabs without the window: the lineup change, the players grid,
// the per-40 figures and rates, and the game plan's checks and save.
#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "LiveGameSupport.h"
#include "engine/GamePlan.h"
#include "engine/SubRates.h"
#include "engine/TeamPlayersGrid.h"
#include "platform/db/Recordset.h"
#include "team/DepthChart.h"
#include "team/TeamRoster.h"

using namespace engine_test;

namespace {

// A live game of the first ACC school at home, stopped in the first half with the
// starters on the floor; the player's school is the home school.
struct Tabs {
    // The fields are built in their declaration order (w, engine, clock, view, live), so the
    // engine can draw on the world's Rng and Setup(), and live receives an already built engine,
    // clock and view; reordering the fields at the bottom would break this.
    explicit Tabs(std::uint64_t seed = 5)
        : w(seed),
          engine(w.game().Rng, Setup(), /*coachLive=*/true),
          view(clock),
          live(w.game(), engine, {(w.game().File("log") / "Box.txt").string(), 1, 1}, clock, view) {
        // The engine is built with the user school already in its setup (see Setup), while the
        // game's own UserSchool is set only here, after construction.
        engine.SetUpSituation(1, 900, kAway, 1);
        w.game().UserSchool = w.schools[0];
    }
    // Copies the world's setup and names the first school as the user's, so the engine is built
    // knowing which side the coach runs.
    GameSetup Setup() {
        GameSetup setup = w.Setup();
        setup.UserSchool = w.schools[0];
        return setup;
    }
    SideState& home() { return engine.Team(kHome); }
    int Floor(int slot) { return home().OnFloor[slot].Id; }
    int BenchId(int k) { return home().Bench[k].Id; }
    // The lineup boxes as a refresh leaves them, each box on its floor player.
    LineupBoxes Refreshed(std::array<int, 6>& index) {
        const TeamPlayersView v = UpdateTeamGrid(w.game(), engine, kHome);
        for (int slot = 1; slot <= 5; ++slot)
            for (int k = 0; k < 16; ++k)
                if (v.Boxes.LineupChoiceIds[k] == v.Boxes.ShownLineupIds[slot]) {
                    index[slot] = k;
                    break;
                }
        return v.Boxes;
    }
    // Returns -1 when the id is not among the first 16 choices, so a player missing from the list
    // shows up as a bad index rather than a wrong player.
    int IndexOf(const LineupBoxes& b, int id) {
        for (int k = 0; k < 16; ++k)
            if (b.LineupChoiceIds[k] == id) return k;
        return -1;
    }
    // An empty message list gives "", so a test that expects a message fails on the comparison
    // instead of reading past the end.
    std::string LastMessage() { return w.t.ui.messages.empty() ? "" : w.t.ui.messages.back().text; }

    World w;
    MatchEngine engine;
    FakeClock clock;
    ScriptView view;
    LiveGame live;
};

}  // namespace

// --- The lineup change --------------------------------------------------------------------

TEST(LiveLineup, UpdateCases) {
    // Who ends up where, by the slots' starting players (F1..F5) and bench places (B1..).
    struct Case {
        const char* name;
        // Index 0 is unused; for example 11 is bench place 1 and 3 is whoever started in slot 3.
        std::array<int, 6> chosen;  // 1..5: floor player of that slot; 11..: bench place k-10
        LineupUpdate result;
        std::array<int, 6> after;  // the same coding
        // The StarterIn flag expected for each slot 1..5 once UpdateLineup has run.
        std::array<int, 6> starterIn;
    };
    const Case cases[] = {
        {"no change",
         {0, 1, 2, 3, 4, 5},
         LineupUpdate::Updated,
         {0, 1, 2, 3, 4, 5},
         {0, 1, 1, 1, 1, 1}},
        {"one player twice",
         {0, 1, 1, 3, 4, 5},
         LineupUpdate::DuplicateRefused,
         {0, 1, 2, 3, 4, 5},
         {0, 1, 1, 1, 1, 1}},
        // The small forward to power forward, a bench player in at small forward.
        {"slot to slot with the bench",
         {0, 1, 2, 11, 3, 5},
         LineupUpdate::Updated,
         {0, 1, 2, 11, 3, 5},
         {0, 1, 1, 0, 0, 1}},
        // Two court players trade places.
        {"court swap",
         {0, 2, 1, 3, 4, 5},
         LineupUpdate::Updated,
         {0, 2, 1, 3, 4, 5},
         {0, 0, 0, 1, 1, 1}},
        {"starter out",
         {0, 11, 2, 3, 4, 5},
         LineupUpdate::Updated,
         {0, 11, 2, 3, 4, 5},
         {0, 0, 1, 1, 1, 1}},
    };
    // Each case builds its own Tabs, so no case starts from a lineup an earlier case changed.
    for (const Case& c : cases) {
        Tabs t;
        std::array<int, 6> index{};
        LineupBoxes boxes = t.Refreshed(index);
        // Decodes a case code into a player id: 1..5 index floor[], 11 and up index bench[code -
        // 10], so 11 gives bench[1], the id of BenchId(1).
        auto idOf = [](int code, const std::array<int, 6>& floor,
                       const std::array<int, 11>& bench) {
            return code <= 5 ? floor[code] : bench[code - 10];
        };
        // The ids are captured before the update so that the expected players in after[] keep
        // meaning the starting positions even once the floor has changed.
        std::array<int, 6> floor{};
        std::array<int, 11> bench{};
        for (int s = 1; s <= 5; ++s) floor[s] = t.Floor(s);
        for (int k = 1; k <= 10; ++k) bench[k] = t.BenchId(k);
        // Replaces the indexes Refreshed found with the list positions of the players the case
        // chooses.
        for (int s = 1; s <= 5; ++s) index[s] = t.IndexOf(boxes, idOf(c.chosen[s], floor, bench));
        // Sets the hold by hand: an accepted update must clear it (0), while a refusal must leave
        // it at 1.
        t.engine.LineupChanged = 1;
        EXPECT_EQ(t.live.UpdateLineup(boxes, index), c.result) << c.name;
        for (int s = 1; s <= 5; ++s) {
            EXPECT_EQ(t.Floor(s), idOf(c.after[s], floor, bench)) << c.name << " slot " << s;
            EXPECT_EQ(t.home().StarterIn[s], c.starterIn[s]) << c.name << " slot " << s;
            // The shown boxes are expected to follow the floor only when the update is accepted.
            if (c.result == LineupUpdate::Updated) {
                EXPECT_EQ(boxes.ShownLineupIds[s], t.Floor(s)) << c.name;
            }
        }
        if (c.result == LineupUpdate::Updated) {
            EXPECT_EQ(t.LastMessage(), "Your lineup is now updated.") << c.name;
            EXPECT_EQ(t.engine.LineupChanged, 0) << c.name;
        } else {
            EXPECT_EQ(
                t.LastMessage(),
                "You have the same player starting in two positions, please fix and resubmit");
            EXPECT_EQ(t.engine.LineupChanged, 1) << "a refusal ends no hold";
        }
    }
}

// One set of boxes is reused for three updates to slot 1, so the choice list must still hold the
// starter after he has left the floor.
TEST(LiveLineup, BringingTheStarterBackSetsHisFlag) {
    Tabs t;
    std::array<int, 6> index{};
    LineupBoxes boxes = t.Refreshed(index);
    const int starter = t.Floor(1);
    // The two substitutes are bench places 1 and 6.
    const int sub1 = t.BenchId(1), sub2 = t.BenchId(6);
    index[1] = t.IndexOf(boxes, sub1);
    t.live.UpdateLineup(boxes, index);
    EXPECT_EQ(t.home().StarterIn[1], 0) << "taking the starter out";
    index[1] = t.IndexOf(boxes, sub2);
    t.live.UpdateLineup(boxes, index);
    EXPECT_EQ(t.home().StarterIn[1], 1) << "one substitute for another";
    index[1] = t.IndexOf(boxes, starter);
    t.live.UpdateLineup(boxes, index);
    EXPECT_EQ(t.Floor(1), starter);
    EXPECT_EQ(t.home().StarterIn[1], 1) << "the starter back";
}

// The last two SetUpSituation arguments here pair the home side with slot 2, and Floor(2) is read
// as the free-throw shooter.
TEST(LiveLineup, TheShooterOfAHeldFreeThrowStays) {
    Tabs t;
    t.engine.SetUpSituation(1, 900, kHome, 2);
    t.engine.FreeThrowInProgress = 1;
    std::array<int, 6> index{};
    LineupBoxes boxes = t.Refreshed(index);
    const std::array<int, 6> before = index;
    index[2] = t.IndexOf(boxes, t.BenchId(2));
    const int shooter = t.Floor(2);
    EXPECT_EQ(t.live.UpdateLineup(boxes, index), LineupUpdate::ShooterRefused);
    EXPECT_EQ(t.LastMessage(), "You cannot sub for a player shooting freethrows.");
    EXPECT_EQ(t.Floor(2), shooter);
    // Resets index, or slot 2 would still point at bench place 2 and the next update would be
    // refused again for the shooter.
    index = before;
    const int newPg = t.BenchId(1);
    index[1] = t.IndexOf(boxes, newPg);
    EXPECT_EQ(t.live.UpdateLineup(boxes, index), LineupUpdate::Updated);
    EXPECT_EQ(t.Floor(1), newPg) << "any other player may change";
}

// --- The players grid -------------------------------------------------------------------------

TEST(TeamPlayersGrid, RowsListsAndFouledOutPlayers) {
    Tabs t;
    SideState& home = t.home();
    // The second dressed player has fouled out, the fourth was hurt in this game.
    home.Stats[2].Fouls = 5;
    home.Roster[4].InjuredInGame = true;
    const TeamPlayersView v = UpdateTeamGrid(t.w.game(), t.engine, kHome);
    // Asserted rather than expected, because the loops below index into Rows.
    ASSERT_EQ(static_cast<int>(v.Rows.size()), home.RosterCount) << "one row per dressed player";
    // Cell 17 must not fall from one row to the next, so the rows come sorted by it.
    for (size_t r = 1; r < v.Rows.size(); ++r)
        EXPECT_LE(std::stoi(v.Rows[r - 1].Cells[17]), std::stoi(v.Rows[r].Cells[17]))
            << "position order";
    int red = 0;
    for (const TeamPlayerRow& row : v.Rows) {
        if (row.Red) {
            ++red;
            EXPECT_EQ(row.Cells[0], std::to_string(home.Stats[2].Id));
        }
    }
    EXPECT_EQ(red, 1);
    // Both the fouled-out and the hurt player are left out of the names list, which is two short
    // of the roster.
    EXPECT_EQ(static_cast<int>(v.Names.size()), home.RosterCount - 2);
    for (int k = 0; k < static_cast<int>(v.Names.size()); ++k) {
        EXPECT_NE(v.Boxes.LineupChoiceIds[k], home.Stats[2].Id) << "no list entry for him";
        EXPECT_NE(v.Boxes.LineupChoiceIds[k], home.Stats[4].Id) << "nor for the hurt man";
    }
    // The list closes the gaps: Stats 1, 3 and 5 take choices 0, 1 and 2, skipping Stats 2 and 4.
    EXPECT_EQ(v.Boxes.LineupChoiceIds[2], home.Stats[5].Id);
    EXPECT_EQ(v.Boxes.LineupChoiceIds[0], home.Stats[1].Id);
    EXPECT_EQ(v.Boxes.LineupChoiceIds[1], home.Stats[3].Id) << "the next player takes his place";
    // Each team label is the school name followed by a colon.
    EXPECT_EQ(v.PlayerTeam, t.w.schools[0] + ":");
    EXPECT_EQ(v.CpuTeam, t.w.schools[1] + ":");
    for (int s = 1; s <= 5; ++s) {
        EXPECT_EQ(v.Boxes.ShownLineupIds[s], home.OnFloor[s].Id);
        EXPECT_EQ(v.Boxes.CpuIds[s], t.engine.Team(kAway).OnFloor[s].Id);
    }
}

TEST(TeamPlayersGrid, EndTiredAndYearCells) {
    // The percentage caps at 100: 1500 against 1200 still shows "100%", and 600 against 1200 shows
    // "50%".
    EXPECT_EQ(EnergyPercent(1500, 1200), "100%");
    EXPECT_EQ(EnergyPercent(1200, 1200), "100%");
    EXPECT_EQ(EnergyPercent(600, 1200), "50%");
    // Read in pairs, the cases put the grid's tired line below 1400 in period 1 at 900 and in
    // period 2 at 601, below 1100 at 600, below 1000 at 300, and below 1000 in period 3 at 200.
    const struct {
        int period, clock, energy;
        bool tired;
    } cases[] = {{1, 900, 1400, false}, {1, 900, 1399, true}, {2, 601, 1399, true},
                 {2, 600, 1100, false}, {2, 600, 1099, true}, {2, 300, 1000, false},
                 {2, 300, 999, true},   {3, 200, 999, true},  {3, 200, 1000, false}};
    for (const auto& c : cases)
        EXPECT_EQ(GridTired(c.period, c.clock, c.energy), c.tired)
            << c.period << " " << c.clock << " " << c.energy;
    // Only Freshman and Sophomore are shortened; Junior passes through unchanged.
    EXPECT_EQ(ClassWord("Freshman"), "Fresh");
    EXPECT_EQ(ClassWord("Sophomore"), "Soph");
    EXPECT_EQ(ClassWord("Junior"), "Junior");
    // Senior sorts first (1) and Freshman last (4).
    EXPECT_EQ(ClassKey("Senior"), 1);
    EXPECT_EQ(ClassKey("Freshman"), 4);
    // Columns 1 and 14 have no sort key (-1); column 3 sorts on cell 15 in descending order.
    EXPECT_EQ(TeamGridSortFor(1).KeyCol, -1);
    EXPECT_EQ(TeamGridSortFor(14).KeyCol, -1);
    EXPECT_EQ(TeamGridSortFor(3).KeyCol, 15);
    EXPECT_FALSE(TeamGridSortFor(3).Ascending) << "the longest reach first";
    // With an empty contact address, the sentence asking for an email is left out.
    EXPECT_EQ(TeamGridErrorText(""),
              "There was an error in displaying your lineup. You may try and continue.");
    EXPECT_EQ(TeamGridErrorText("help@example.org"),
              "There was an error in displaying your lineup. You may try and continue but you "
              "should send an email to help@example.org. Make sure to note how much time is left "
              "in the game in the email.");
}

// Each of the panel's lines sits 100 below the grid's at the same time: 1300 at 900 in period 1,
// then 1000 at 600 and 900 at 300 in period 2; in period 4 at 100, 900 is not tired.
TEST(LivePanels, TiredByTheCourtThresholds) {
    EXPECT_TRUE(PanelTired(1, 900, 1299));
    EXPECT_FALSE(PanelTired(1, 900, 1300));
    EXPECT_TRUE(PanelTired(2, 600, 999));
    EXPECT_FALSE(PanelTired(2, 600, 1000));
    EXPECT_TRUE(PanelTired(2, 300, 899));
    EXPECT_FALSE(PanelTired(2, 300, 900));
    EXPECT_FALSE(PanelTired(4, 100, 900));
}

// --- Rates and per-40 figures ------------------------------------------------------------------

TEST(SubRates, PerFortyFigures) {
    // The figure is the stat scaled to 40 minutes with one decimal: 10 over 25 minutes gives 10 *
    // 40 / 25 = 16.0.
    EXPECT_EQ(Per40(10.0, 25.0), "16.0");
    EXPECT_EQ(Per40(0.25, 40.0), "0.2") << "an exact half goes to the even digit";
    EXPECT_EQ(Per40(0.35, 40.0), "0.4");
    // Zero or negative minutes give "0.0" and never divide.
    EXPECT_EQ(Per40(5.0, 0.0), "0.0");
    EXPECT_EQ(Per40(5.0, -1.0), "0.0");
    // An empty stored rate is shown as "Normal".
    EXPECT_EQ(ShownRate(""), "Normal");
    EXPECT_EQ(ShownRate("More"), "More");
}

TEST(SubRates, RowsShowEveryStoredRateAndSaveOnlyTheWords) {
    Tabs t;
    Database& db = t.w.db();
    const int a = t.Floor(1), b = t.Floor(2), c = t.Floor(3);
    db.Execute("UPDATE Player SET SubPattern = '' WHERE Id = ?", {a});
    db.Execute("UPDATE Player SET SubPattern = 'More' WHERE Id = ?", {b});
    // Each roster entry is an id, a name and a position; the id-0 entry is dropped, and 999999,
    // which has no Player row, still gets a row.
    const std::vector<RateRow> rows =
        SubRateRows(t.w.game(), t.w.schools[0],
                    {{a, "A", "PG"}, {b, "B", "SG"}, {0, "", ""}, {999999, "X", "C"}});
    ASSERT_EQ(rows.size(), 3u) << "an empty roster row is skipped";
    EXPECT_EQ(rows[0].Rate, "Normal");
    EXPECT_EQ(rows[1].Rate, "More");
    EXPECT_EQ(rows[2].Rate, "Normal") << "a player without a row shows Normal";
    EXPECT_EQ(rows[0].Cells[3], "0.0") << "no season line: no minutes";
    // The empty word for b must not be written, so b keeps "More"; after the word "Whatever" for
    // c, c must read "Normal".
    SaveSubRates(t.w.game(), {{a, "Less"}, {b, ""}, {c, "Whatever"}});
    EXPECT_EQ(db.Scalar("SELECT SubPattern FROM Player WHERE Id = ?", {a}).AsText(), "Less");
    EXPECT_EQ(db.Scalar("SELECT SubPattern FROM Player WHERE Id = ?", {b}).AsText(), "More")
        << "no empty rate is written";
    EXPECT_EQ(db.Scalar("SELECT SubPattern FROM Player WHERE Id = ?", {c}).AsText(), "Normal");
}

// --- The game plan -----------------------------------------------------------------------------

namespace {
// The side's chart made valid: the test schools repeat second strings as third
// strings; the last three places go to starters of other positions.
std::array<int, 16> ChartOf(const SideState& s) {
    // Slots 1..5 are the starters PG to C, 6..10 the second strings and 11..15 the third. Slots
    // 13, 14 and 15 take the PF, PG and SG starters, so each of those players is listed twice,
    // which the validator accepts.
    std::array<int, 16> chart{};
    for (int slot = 1; slot <= 15; ++slot) chart[slot] = s.DepthChart[slot];
    chart[13] = chart[4];
    chart[14] = chart[1];
    chart[15] = chart[2];
    return chart;
}
}  // namespace

TEST(GamePlan, ValidateFieldsCases) {
    Tabs t;
    const std::array<int, 16> good = ChartOf(t.home());
    std::string shown;
    // Only used to print the chart if the good chart is refused.
    for (int slot = 1; slot <= 15; ++slot) shown += std::to_string(good[slot]) + " ";
    ASSERT_EQ(ValidateFields(t.w.game(), good), 0) << shown;
    struct Case {
        const char* name;
        // A from of 0 empties the slot; any other from copies the player from that slot of the
        // good chart.
        std::vector<std::pair<int, int>> copies;  // slot := the player of slot
        int code;
    };
    // The codes: 0 good, 1 one player starting twice, 2 a starter also second string, 3 one player
    // in more than two spots, 5 an empty place. The last case scores 2 rather than 1, so the
    // second-string check is reported first. In the PG1, SG2, SF3 case the player is also in slot
    // 14 through ChartOf, which makes four spots.
    const Case cases[] = {
        {"an empty place", {{9, 0}}, 5},
        {"starter also second string", {{6, 1}}, 2},
        {"one player starting at PG and SF", {{3, 1}}, 1},
        {"one player in PG1, SG2, SF3", {{7, 1}, {13, 1}}, 3},
        {"PG and SG one starter, SG's strings one player", {{2, 1}, {12, 7}}, 1},
        {"PG starter also PG second and SF starter", {{6, 1}, {3, 1}}, 2},
    };
    for (const Case& c : cases) {
        std::array<int, 16> chart = good;
        for (const auto& [slot, from] : c.copies) chart[slot] = from == 0 ? 0 : good[from];
        EXPECT_EQ(ValidateFields(t.w.game(), chart), c.code) << c.name;
    }
    // Code 5 has no sentence of its own, only the closing request, with its leading space.
    EXPECT_EQ(GamePlanRefusal(5), " Please correct this and re-submit.");
    EXPECT_EQ(GamePlanRefusal(1),
              "Your Depth Chart has the same player starting at two positions. Please correct "
              "this and re-submit.");
    EXPECT_EQ(GamePlanRefusal(3),
              "Your Depth Chart has the same player on the depth chart in more than two spots. "
              "Please correct this and re-submit.");
}

TEST(GamePlan, ARefusedChartStillSavesTheRates) {
    Tabs t;
    std::array<int, 16> chart = ChartOf(t.home());
    // Emptying the PF starter's place gives the chart a refused code (5), while the rate for id is
    // still passed in.
    chart[4] = 0;
    const int id = t.Floor(1);
    EXPECT_FALSE(SaveGamePlan(t.w.game(), t.engine, kHome, {{id, "Less"}}, chart,
                              {"Normal", "Normal", "Man", "None"}));
    EXPECT_EQ(t.LastMessage(), " Please correct this and re-submit.");
    EXPECT_EQ(t.w.db().Scalar("SELECT SubPattern FROM Player WHERE Id = ?", {id}).AsText(), "Less");
    // The rate reaches the running engine's floor player as text and as the SubRate value, not
    // only the database.
    EXPECT_EQ(t.home().FloorPlayer(1).SubPattern, "Less") << "the running game has it at once";
    EXPECT_EQ(t.home().FloorPlayer(1).Rate, SubRate::Less);
    EXPECT_NE(
        t.w.db().Scalar("SELECT PF1 FROM Team WHERE SchoolName = ?", {t.w.schools[0]}).AsInt(), 0)
        << "the Team row is unchanged";
}

// PG3 and SG3 are rewritten to SG2 and SF2 before the engine is built, so the engine reads the
// changed row, and the two former third strings, holding no place, land on the deep bench.
TEST(GamePlan, ASavedPlanGoesToTheTeamRowAndTheNextSubstitutionFollowsIt) {
    World w(5);
    const std::string school = w.schools[0];
    // Two dressed players hold no place: they start on the deep bench.
    const int first =
        w.db().Scalar("SELECT PG3 FROM Team WHERE SchoolName = ?", {school}).AsInt32();
    const int second =
        w.db().Scalar("SELECT SG3 FROM Team WHERE SchoolName = ?", {school}).AsInt32();
    w.db().Execute("UPDATE Team SET PG3 = SG2, SG3 = SF2 WHERE SchoolName = ?", {school});
    w.game().UserSchool = school;
    GameSetup setup = w.Setup();
    setup.UserSchool = school;
    MatchEngine e(w.game().Rng, setup, /*coachLive=*/true);
    e.SetUpSituation(1, 900, kAway, 1);
    SideState& home = e.Team(kHome);
    ASSERT_EQ(home.DeepBench[1].Id, first);
    ASSERT_EQ(home.DeepBench[2].Id, second);
    // The second of them becomes the point guard's second string.
    std::array<int, 16> chart = ChartOf(home);
    chart[6] = second;
    ASSERT_TRUE(
        SaveGamePlan(w.game(), e, kHome, {}, chart, {"Up Beat", "Inside", "Zone", "Full Court"}));
    EXPECT_EQ(w.t.ui.messages.back().text, "Your Adjustments have been saved.");
    Recordset row = w.db().Query("SELECT * FROM Team WHERE SchoolName = ?", {school});
    EXPECT_EQ(row["PG2"].AsInt(), second);
    EXPECT_EQ(row["Tempo"].AsText(), "Up Beat");
    EXPECT_EQ(row["Press"].AsText(), "Full Court");
    // The saved chart also goes into the running engine's DepthChart, which the substitution below
    // reads.
    EXPECT_EQ(home.DepthChart[6], second);
    // The point guard has to leave: the new second string comes in, not the first man
    // on the deep bench.
    e.MakeSubstitution(1, kHome, 0);
    EXPECT_EQ(home.OnFloor[1].Id, second);
}

namespace {
// Every dressed player of the home side, the first school's, gets a season line: the
// tab lists only those.
void GiveSeasonLines(World& w, const SideState& home) {
    // Each line carries only the player's Id and the stats default, which is enough for the player
    // to be listed.
    SeasonTeamStats team;
    team.SchoolName = w.schools[0];
    for (int i = 1; i <= home.RosterCount; ++i) {
        SeasonStatLine line;
        line.Id = home.Stats[i].Id;
        team.Players.push_back(line);
    }
    w.game().SeasonPlayerStats.Teams.push_back(team);
}
void GiveSeasonLines(Tabs& t) {
    GiveSeasonLines(t.w, t.home());
}
}  // namespace

// The twins differ only by id, so each slot's selection has to be matched by id; matching by name
// could land on the wrong twin.
TEST(GamePlan, TheTabSelectsEachSlotsOwnPlayerEvenWithEqualNames) {
    Tabs t;
    SideState& home = t.home();
    // Two dressed players share a name; both need season lines to be listed.
    const int first = home.Stats[1].Id, second = home.Stats[2].Id;
    t.w.db().Execute("UPDATE Player SET AbbrName = 'J. Twin' WHERE Id IN (?, ?)", {first, second});
    GiveSeasonLines(t);
    int slotOfSecond = 0;
    // Keeps the last slot that lists the second twin; any slot would do for the check.
    for (int s = 1; s <= 15; ++s)
        if (home.DepthChart[s] == second) slotOfSecond = s;
    ASSERT_NE(slotOfSecond, 0);
    const GamePlanView v = UpdateGamePlan(t.w.game(), t.engine, kHome);
    EXPECT_EQ(static_cast<int>(v.Rows.size()), home.RosterCount);
    ASSERT_GE(v.Selected[slotOfSecond], 0);
    EXPECT_EQ(v.DepthSlotIds[v.Selected[slotOfSecond]], second);
}

// The point guard is hurt in this game; his Player row still reads "Good" until the
// game is over. The tab keeps his rate row but offers him in no depth list and
// selects him nowhere, so Update Gameplan cannot write him into the chart: the empty
// place is refused and the Team row keeps its chart.
TEST(GamePlan, AManHurtInThisGameHoldsNoPlace) {
    Tabs t;
    GiveSeasonLines(t);
    SideState& home = t.home();
    const int hurt = home.DepthChart[1];
    int index = 0;
    for (int i = 1; i <= home.RosterCount; ++i)
        if (home.Roster[i].Id == hurt) index = i;
    ASSERT_NE(index, 0);
    home.Roster[index].InjuredInGame = true;
    // The Player row still reads Good, so only the engine's InjuredInGame flag can keep him off
    // the lists.
    ASSERT_EQ(t.w.db().Scalar("SELECT Health FROM Player WHERE Id = ?", {hurt}).AsText(), "Good");

    const GamePlanView v = UpdateGamePlan(t.w.game(), t.engine, kHome);
    EXPECT_EQ(static_cast<int>(v.Rows.size()), home.RosterCount) << "his rate row stays";
    EXPECT_EQ(static_cast<int>(v.Names.size()), home.RosterCount - 1);
    for (size_t j = 0; j < v.Names.size(); ++j) EXPECT_NE(v.DepthSlotIds[j], hurt);
    std::array<int, 16> chart{};
    for (int slot = 1; slot <= 15; ++slot) {
        if (home.DepthChart[slot] == hurt) {
            EXPECT_EQ(v.Selected[slot], -1) << "slot " << slot;
        }
        // A slot with no selection becomes 0, the empty place that SaveGamePlan refuses.
        chart[slot] = v.Selected[slot] < 0 ? 0 : v.DepthSlotIds[v.Selected[slot]];
    }
    EXPECT_FALSE(
        SaveGamePlan(t.w.game(), t.engine, kHome, {}, chart, {"Normal", "Normal", "Man", "None"}));
    EXPECT_EQ(
        t.w.db().Scalar("SELECT PG1 FROM Team WHERE SchoolName = ?", {t.w.schools[0]}).AsInt(),
        hurt)
        << "the Team row keeps its chart";
    EXPECT_EQ(home.DepthChart[1], hurt) << "and so does the running game";
}

// A school short of five who may play dresses the hurt and the suspended men its chart
// lists. The tab offers and selects them as the chart has them, so the plan, tactics
// and all, is saved as it stands.
TEST(GamePlan, AShortHandedSchoolsPlanIsSaved) {
    World w(5);
    const std::string school = w.schools[0];
    w.game().UserSchool = school;
    std::vector<int> ids;
    // Ids sorted by Overall from high to low: ids[0] is the best player and ids[1] the best of
    // those hurt below.
    w.db().ForEach("SELECT Id FROM Player WHERE Team = ? ORDER BY Overall DESC", {school},
                   [&](const RowView& r) { ids.push_back(r[0].AsInt32()); });
    ASSERT_GE(ids.size(), 12u);
    w.db().Execute("UPDATE Player SET Suspended = 1 WHERE Id = ?", {ids[0]});
    // Hurts ids[1] through ids[size - 4]; with 12 players that is ids[1..8], leaving three healthy
    // players besides the suspended ids[0].
    for (std::size_t i = 1; i + 3 < ids.size(); ++i)
        w.db().Execute("UPDATE Player SET Health = 'Sprain', TimeInjured = 3 WHERE Id = ?",
                       {ids[i]});
    // The chart is rebuilt from the changed players before the engine reads it.
    ASSERT_EQ(SetTeamDepthChart(w.game(), school, 0), DepthChartResult::Built);

    GameSetup setup = w.Setup();
    setup.UserSchool = school;
    MatchEngine e(w.game().Rng, setup, /*coachLive=*/true);
    e.SetUpSituation(1, 900, kAway, 1);
    const SideState& home = e.Team(kHome);
    GiveSeasonLines(w, home);
    const GamePlanView v = UpdateGamePlan(w.game(), e, kHome);
    std::array<int, 16> chart{};
    bool listsKeptOut = false;
    for (int slot = 1; slot <= 15; ++slot) {
        // Every slot must be selected and match the engine's chart, kept-out players included, so
        // SaveGamePlan gets the chart unchanged.
        ASSERT_GE(v.Selected[slot], 0) << "slot " << slot << " shows no selection";
        chart[slot] = v.DepthSlotIds[v.Selected[slot]];
        EXPECT_EQ(chart[slot], home.DepthChart[slot]) << "slot " << slot;
        listsKeptOut = listsKeptOut || chart[slot] == ids[0] || chart[slot] == ids[1];
    }
    EXPECT_TRUE(listsKeptOut) << "the chart lists the suspended or the best hurt man";
    ASSERT_TRUE(
        SaveGamePlan(w.game(), e, kHome, {}, chart, {"Up Beat", "Inside", "Zone", "Full Court"}))
        << w.t.ui.LastMessage();
    EXPECT_EQ(w.t.ui.LastMessage(), "Your Adjustments have been saved.");
    EXPECT_EQ(w.db().Scalar("SELECT Tempo FROM Team WHERE SchoolName = ?", {school}).AsText(),
              "Up Beat");
}

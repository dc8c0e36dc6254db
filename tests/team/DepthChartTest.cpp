#include "team/DepthChart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>

#include "ChartChecks.h"
#include "support/PlayerRowBuilder.h"
#include "support/TestGame.h"

namespace {

using chartchecks::ExpectSoundChart;
using chartchecks::ReadChart;

// A school name with an apostrophe: it must travel as a value, never as SQL text.
const std::string kSchool = "St. Mary's";

// A player of the school at a position, rated `overall`.
PlayerRow Shape(const std::string& school, int position, double overall) {
    PlayerRow p(school);
    p.Position(position).Overall(overall);
    return p;
}

class DepthChartTest : public ::testing::Test {
protected:
    void SetUp() override {
        db().Execute("INSERT INTO Team (SchoolName) VALUES (?)", {kSchool});
        db().Execute("INSERT INTO ScrubTeam (SchoolName) VALUES (?)", {kSchool});
    }
    Database& db() { return t.db(); }

    // A full roster, best first from 90 down by 3: ids 1..13, positions cycling.
    void AddRoster(int count = 13) {
        for (int i = 0; i < count; ++i)
            Shape(kSchool, i % 5 + 1, 90 - 3 * i).Id(i + 1).Insert(db());
    }
    int Marked() {
        return db()
            .Scalar("SELECT count(*) FROM Player WHERE Team = ? AND Inactive = 1", {kSchool})
            .AsInt32();
    }
    int MarkedId() {
        return db()
            .Scalar("SELECT Id FROM Player WHERE Team = ? AND Inactive = 1", {kSchool})
            .AsInt32();
    }
    DepthChartResult Build(int keep = 0) { return SetTeamDepthChart(*t.game, kSchool, keep); }

    TestGame t;
};

// The weakest is the school's only centre among guards and small forwards, who
// cannot take the big men's bench places: were he listed at all, he would have
// them.
TEST_F(DepthChartTest, WhenAllCanPlayTheWeakestSitsOutAndIsNotListed) {
    for (int i = 0; i < 11; ++i) Shape(kSchool, i % 3 + 1, 90 - 3 * i).Id(i + 1).Insert(db());
    Shape(kSchool, 5, 40).Id(12).Insert(db());
    ASSERT_EQ(Build(), DepthChartResult::Built);
    const auto chart = ReadChart(db(), "Team", kSchool);
    EXPECT_EQ(chart.Inactive, 12);
    EXPECT_EQ(MarkedId(), 12);
    EXPECT_EQ(Marked(), 1);
    ExpectSoundChart(chart, kSchool);
}

// Who sits out, by the first rule that holds.
struct InactiveCase {
    const char* name;
    int player;  // the player changed
    const char* column;
    Value value;
    int second;  // a second player changed the same way (0 for none)
    int expected;
    bool changedCanPlay = false;
};

class InactivePick : public DepthChartTest, public ::testing::WithParamInterface<InactiveCase> {};

TEST_P(InactivePick, PicksByTheFirstRuleThatHolds) {
    const auto& c = GetParam();
    AddRoster();
    const std::string sql =
        std::string("UPDATE Player SET ") + c.column + " = ? WHERE Id IN (?, ?)";
    db().Execute(sql, {c.value, c.player, c.second});
    ASSERT_EQ(Build(), DepthChartResult::Built);
    const auto chart = ReadChart(db(), "Team", kSchool);
    EXPECT_EQ(chart.Inactive, c.expected);
    EXPECT_EQ(MarkedId(), c.expected);
    ExpectSoundChart(chart, kSchool);
    if (c.changedCanPlay) return;
    for (int id : chart.Slots) {
        EXPECT_NE(id, c.player);
        EXPECT_NE(id, c.second);
    }
}

INSTANTIATE_TEST_SUITE_P(Rules, InactivePick,
                         ::testing::Values(
                             // A redshirting player sits out however good he is.
                             InactiveCase{"Redshirt", 2, "Redshirt", Value(1), 0, 2},
                             // The weakest of the injured and the suspended.
                             InactiveCase{"Injured", 3, "Health", Value("Broken Wrist"), 5, 5},
                             InactiveCase{"Suspended", 4, "Suspended", Value(1), 6, 6},
                             // A past redshirt plays like anybody else: the weakest sits out.
                             InactiveCase{"PastRedshirt", 2, "Redshirt", Value(2), 0, 13, true},
                             // Of two equally weak, the one listed later: the higher Id.
                             InactiveCase{"EquallyWeak", 12, "Overall", Value(20.0), 13, 13, true},
                             // A player without an Overall is listed last of all.
                             InactiveCase{"NoOverall", 5, "Overall", Value(), 0, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DepthChartTest, KeepFlagLeavesAChartAloneAndWritesNothing) {
    AddRoster();
    db().Execute("UPDATE Team SET PG1 = 77 WHERE SchoolName = ?", {kSchool});
    db().Execute("UPDATE Player SET Inactive = 1 WHERE Id = 4");
    EXPECT_EQ(Build(1), DepthChartResult::Kept);
    EXPECT_EQ(ReadChart(db(), "Team", kSchool).Position(1, 1), 77);
    EXPECT_EQ(MarkedId(), 4);
}

TEST_F(DepthChartTest, OtherKeepFlagsRebuildAChart) {
    AddRoster();
    db().Execute("UPDATE Team SET PG1 = 77, C3 = 78, Inactive = 79 WHERE SchoolName = ?",
                 {kSchool});
    // The old chart's marks, whatever they hold, give way to the new one's.
    db().Execute("UPDATE Player SET Inactive = 1 WHERE Id = 4");
    db().Execute("UPDATE Player SET Inactive = 2 WHERE Id = 5");
    EXPECT_EQ(Build(0), DepthChartResult::Built);
    const auto chart = ReadChart(db(), "Team", kSchool);
    EXPECT_EQ(chart.Inactive, 13);
    ExpectSoundChart(chart, kSchool);
    EXPECT_EQ(db().Scalar("SELECT group_concat(Id) FROM Player WHERE Inactive <> 0").AsText(),
              "13");
}

TEST_F(DepthChartTest, RecordsetFormReadsTheCurrentRowAndKeepsTheCursor) {
    AddRoster();
    db().Execute("INSERT INTO Team (SchoolName, PG1) VALUES ('Other', 5)");
    Recordset rows = db().Query("SELECT * FROM Team ORDER BY rowid");
    EXPECT_EQ(SetTeamDepthChart(*t.game, rows, 1), DepthChartResult::Built);
    EXPECT_EQ(rows["SchoolName"].AsText(), kSchool);
    rows.MoveNext();
    EXPECT_EQ(SetTeamDepthChart(*t.game, rows, 1), DepthChartResult::Kept);
}

// Thin rosters of the player's own school: whoever can play is enough once there
// are five; with fewer his chart is left to him.
struct ThinCase {
    const char* name;
    int players;
    int injured;  // the strongest this many are hurt
    DepthChartResult result;
    int inactive;    // expected pick, -1 when nothing is written
    int hurtListed;  // hurt players the chart must list to field five
};

class ThinRoster : public DepthChartTest, public ::testing::WithParamInterface<ThinCase> {};

TEST_P(ThinRoster, CompleteChartFromFiveAble) {
    const auto& c = GetParam();
    t.game->UserSchool = kSchool;
    AddRoster(c.players);
    for (int id = 1; id <= c.injured; ++id)
        db().Execute("UPDATE Player SET Health = 'Torn ACL' WHERE Id = ?", {id});
    db().Execute("UPDATE Player SET Inactive = 1 WHERE Id = 1");
    EXPECT_EQ(Build(), c.result);
    const auto chart = ReadChart(db(), "Team", kSchool);
    if (c.result != DepthChartResult::Built) {
        EXPECT_EQ(chart.Position(1, 1), 0) << "nothing is written with open slots";
        EXPECT_EQ(Marked(), 0);
        return;
    }
    EXPECT_EQ(chart.Inactive, c.inactive);
    EXPECT_EQ(Marked(), c.inactive == 0 ? 0 : 1);
    const int listed = c.players - (c.inactive != 0 ? 1 : 0);
    ExpectSoundChart(chart, kSchool, (15 + listed - 1) / listed);
    std::set<int> hurt;
    for (int id : chart.Slots)
        if (id <= c.injured) hurt.insert(id);
    EXPECT_EQ(static_cast<int>(hurt.size()), c.hurtListed);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ThinRoster,
    ::testing::Values(ThinCase{"SevenAllAble", 7, 0, DepthChartResult::Built, 7, 0},
                      ThinCase{"SixAllAble", 6, 0, DepthChartResult::Built, 6, 0},
                      // Nobody sits out when the school needs all five.
                      ThinCase{"FiveAllAble", 5, 0, DepthChartResult::Built, 0, 0},
                      ThinCase{"FiveAbleTwoHurt", 7, 2, DepthChartResult::Built, 2, 0},
                      // Too few who may play: the healthier hurt player makes the five.
                      ThinCase{"FourAble", 6, 2, DepthChartResult::Built, 2, 1},
                      ThinCase{"FiveAllHurt", 5, 5, DepthChartResult::Built, 0, 5},
                      ThinCase{"ThreeAllHurt", 3, 3, DepthChartResult::TooFewPlayers, -1, 0},
                      ThinCase{"NoPlayers", 0, 0, DepthChartResult::NoCandidates, -1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// No school forfeits a game: with fewer than five able players it lists whoever it
// has, the able ones first, then those kept out by a suspension or a redshirt (playing
// does not cost a redshirting player his redshirt year), the hurt ones last; and the
// weakest hurt man, not a kept-out one, sits out. Ids 1..8 from the best down,
// positions cycling PG, SG, SF, PF, C: 1, 2 and 3 are hurt (3 sits out), 4 and 5 kept
// out, 6, 7 and 8 can play. The player's own school is filled the same way, AutoSim or
// not.
std::set<int> Starters(const chartchecks::StoredChart& chart) {
    std::set<int> starters;
    for (int position = 1; position <= 5; ++position) starters.insert(chart.Position(position, 1));
    return starters;
}

class ShortOfAblePlayers : public DepthChartTest,
                           public ::testing::WithParamInterface<std::tuple<const char*, bool>> {
protected:
    void SetUp() override {
        DepthChartTest::SetUp();
        if (std::get<1>(GetParam())) t.game->UserSchool = kSchool;
    }
    // Hurts the players `hurt` and keeps out `keptOut` (id lists) as the case says, then
    // builds: a sound chart with `inactive` sitting out.
    chartchecks::StoredChart BuildWith(const char* hurt, const char* keptOut, int inactive) {
        db().Execute(std::string("UPDATE Player SET Health = 'Torn ACL', TimeInjured = 4 WHERE "
                                 "Id IN (") +
                     hurt + ")");
        db().Execute(std::string("UPDATE Player SET ") + std::get<0>(GetParam()) +
                     " = 1 WHERE Id IN (" + keptOut + ")");
        EXPECT_EQ(Build(), DepthChartResult::Built);
        const auto chart = ReadChart(db(), "Team", kSchool);
        EXPECT_EQ(chart.Inactive, inactive);
        ExpectSoundChart(chart, kSchool, 3);
        return chart;
    }
};

TEST_P(ShortOfAblePlayers, ListsTheKeptOutBeforeTheHurt) {
    AddRoster(8);
    const auto chart = BuildWith("1, 2, 3", "4, 5", 3);
    EXPECT_EQ(Starters(chart), (std::set<int>{4, 5, 6, 7, 8})) << "no hurt man starts";
    EXPECT_EQ(MarkedId(), 3);
    for (int hurt : {1, 2})
        EXPECT_NE(std::find(chart.Slots.begin(), chart.Slots.end(), hurt), chart.Slots.end())
            << hurt << " fills the bench behind them";
}

// Where a kept-out player and a hurt one want the same place, the kept-out one has it.
// Three guards and forwards may play; a centre (6) and the weakest guard (7) are kept
// out; a better centre (4) and power forward (5) are hurt, and 5, the weaker of them,
// sits out. The kept-out centre starts and the hurt centre moves to power forward.
TEST_P(ShortOfAblePlayers, AKeptOutPlayerTakesHisPlaceBeforeAHurtOne) {
    const std::pair<int, double> roster[] = {{1, 90}, {2, 88}, {3, 86}, {5, 80},
                                             {4, 79}, {5, 60}, {1, 30}};
    int id = 1;
    for (const auto& [position, overall] : roster)
        Shape(kSchool, position, overall).Id(id++).Insert(db());
    const auto chart = BuildWith("4, 5", "6, 7", 5);
    EXPECT_EQ(chart.Position(5, 1), 6);
    EXPECT_EQ(Starters(chart), (std::set<int>{1, 2, 3, 4, 6}));
}

INSTANTIATE_TEST_SUITE_P(Cases, ShortOfAblePlayers,
                         ::testing::Combine(::testing::Values("Suspended", "Redshirt"),
                                            ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param)) +
                                    (std::get<1>(info.param) ? "PlayersOwn" : "Computers");
                         });

TEST_F(DepthChartTest, AComputerSchoolOfFewerThanFivePlayersHasNoChart) {
    AddRoster(4);
    EXPECT_EQ(Build(), DepthChartResult::TooFewPlayers);
    EXPECT_EQ(ReadChart(db(), "Team", kSchool).Position(1, 1), 0);
    // With five, nobody sits out and the hurt play too.
    Shape(kSchool, 5, 40).Id(5).Insert(db());
    db().Execute("UPDATE Player SET Health = 'Flu', TimeInjured = 1 WHERE Id IN (1, 5)");
    ASSERT_EQ(Build(), DepthChartResult::Built);
    const auto chart = ReadChart(db(), "Team", kSchool);
    EXPECT_EQ(chart.Inactive, 0);
    ExpectSoundChart(chart, kSchool, 3);
}

TEST_F(DepthChartTest, PlayersOwnSchoolIsJudgedByHisScout) {
    // By true Overall the centre is the weakest spot and the spare small forward,
    // without a long reach, starts at centre; the scout rates the centre higher,
    // which makes power forward the weakest spot and the forward starts there.
    const struct {
        int position;
        double overall, scout;
    } roster[] = {{3, 90, 90}, {3, 80, 80}, {1, 70, 70}, {2, 70, 70},
                  {4, 60, 60}, {5, 40, 75}, {1, 30, 30}};
    int id = 1;
    for (const auto& p : roster) {
        PlayerRow s = Shape(kSchool, p.position, p.overall);
        s.Set("ScoutOverall", p.scout);
        if (id == 7) s.Set("Health", "Sore Back");
        s.Id(id++).Insert(db());
    }
    ASSERT_EQ(Build(), DepthChartResult::Built);
    EXPECT_EQ(ReadChart(db(), "Team", kSchool).Position(5, 1), 2);

    // The school's name is matched as the database matches it, whatever the letter case.
    for (const std::string& userSchool : {kSchool, std::string("ST. MARY'S")}) {
        SCOPED_TRACE(userSchool);
        t.game->UserSchool = userSchool;
        ASSERT_EQ(Build(), DepthChartResult::Built);
        EXPECT_EQ(ReadChart(db(), "Team", kSchool).Position(4, 1), 2);
    }
}

TEST_F(DepthChartTest, BackgroundWalkMovesOnInEveryCase) {
    db().Execute("INSERT INTO ScrubTeam (SchoolName, PG1) VALUES ('Kept Tech', 9)");
    db().Execute("INSERT INTO ScrubTeam (SchoolName) VALUES ('All Hurt')");
    db().Execute("INSERT INTO ScrubTeam (SchoolName) VALUES ('Nobody U')");
    for (int i = 0; i < 13; ++i) {
        Shape(kSchool, i % 5 + 1, 80 - i).Id(100 + i).InsertScrub(db());
        Shape("All Hurt", i % 5 + 1, 70).Set("Health", "Flu").Id(200 + i).InsertScrub(db());
    }
    Recordset rows = db().Query("SELECT SchoolName, PG1 FROM ScrubTeam ORDER BY rowid");
    std::vector<DepthChartResult> results;
    while (!rows.Eof()) results.push_back(SetScrubDepthChart(*t.game, rows));
    // A background school never forfeits: all hurt, it plays the hurt.
    EXPECT_EQ(results, (std::vector<DepthChartResult>{
                           DepthChartResult::Built, DepthChartResult::Kept, DepthChartResult::Built,
                           DepthChartResult::NoCandidates}));
    const auto chart = ReadChart(db(), "ScrubTeam", kSchool);
    EXPECT_EQ(chart.Inactive, 112);
    EXPECT_EQ(db().Scalar("SELECT Id FROM ScrubPlayer WHERE Inactive = 1").AsInt(), 112);
    ExpectSoundChart(chart, kSchool);
    ExpectSoundChart(ReadChart(db(), "ScrubTeam", "All Hurt"), "All Hurt");
    EXPECT_EQ(ReadChart(db(), "ScrubTeam", "Nobody U").Position(1, 1), 0);
}

TEST_F(DepthChartTest, BackgroundInjuredPlayerSitsOut) {
    for (int i = 0; i < 13; ++i) {
        PlayerRow p = Shape(kSchool, i % 5 + 1, 80 - i);
        if (i == 2 || i == 4) p.Set("Health", "Flu");
        p.Id(100 + i).InsertScrub(db());
    }
    EXPECT_EQ(SetScrubDepthChart(*t.game, kSchool), DepthChartResult::Built);
    const auto chart = ReadChart(db(), "ScrubTeam", kSchool);
    EXPECT_EQ(chart.Inactive, 104);
    for (int id : chart.Slots) EXPECT_TRUE(id != 102 && id != 104);
    ExpectSoundChart(chart, kSchool);
}

TEST_F(DepthChartTest, UnknownSchool) {
    EXPECT_EQ(SetTeamDepthChart(*t.game, "Nowhere State", 0), DepthChartResult::NoSchool);
    EXPECT_EQ(SetScrubDepthChart(*t.game, "Nowhere State"), DepthChartResult::NoSchool);
}

TEST(InactivePickRules, BackgroundRulesIgnoreSuspensionAndRedshirt) {
    std::vector<RosterPlayer> roster;
    for (int i = 0; i < 8; ++i) roster.push_back({i + 1, i % 5 + 1, 80.0 - i, 80.0 - i, 60});
    roster[1].Redshirting = true;
    roster[2].Suspended = true;
    EXPECT_EQ(PickInactivePlayer(roster), 2);
    EXPECT_EQ(PickScrubInactivePlayer(roster), 8);
}

}  // namespace

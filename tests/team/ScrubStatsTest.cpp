#include "team/ScrubStats.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <vector>

#include "CareerWorld.h"
#include "platform/ui/Progress.h"
#include "support/TestGame.h"

namespace {

// Hands out scripted draws and insists that every one is used.
class Draws {
public:
    explicit Draws(std::initializer_list<float> draws) : left_(draws) {}
    ~Draws() { EXPECT_TRUE(left_.empty()) << left_.size() << " draws left"; }
    UniformDraw Fn() {
        return [this] {
            EXPECT_FALSE(left_.empty()) << "one draw too many";
            if (left_.empty()) return 0.0f;
            const float r = left_.front();
            left_.pop_front();
            return r;
        };
    }

private:
    std::deque<float> left_;
};

ScrubRatings Guard() {
    ScrubRatings r;
    r.PlayerPosition = 1;
    r.Jumpshot = 80;
    r.ThreePoint = 70;
    r.InScoring = 50;
    r.Handling = 70;
    r.Passing = 60;
    r.OffRebounding = 40;
    r.DefRebounding = 60;
    r.OffAware = 50;
    r.Steal = 70;
    return r;
}

TEST(ScrubStatLine, WorkedOutByHand) {
    // Coin up, down (to the floor), up, up; then the percentages, blocks, minutes.
    Draws d{0.9f,  0.5f,        // points: coin up, 75 + 5 + 1 - 55 = 26
            0.9f,  0.5f,        // assists: coin up, 65 + Int(10) - 50 = 25, a guard's / 2.5
            0.1f,  0.0f, 0.5f,  // rebounds: coin down, 20 - 5 - 50, floor 2 * 0.5 + 1
            0.9f,  0.2f,        // turnovers: coin up, (100 - 60 + Int(2)) / 12
            0.9f,  0.5f,        // steals: coin up, 70 + Int(10) - 50 = 30, / 10.5
            0.5f,               // three-point: rating 70 gives (20r + 20) / 100
            0.25f,              // field goals: 26 points give (20r + 45) / 100
            0.5f,  0.5f};       // blocks 1.5r, minutes 15r + 15
    const auto line = MakeScrubStatLine(Guard(), 12, d.Fn());
    EXPECT_EQ(line.Games, 12);
    EXPECT_DOUBLE_EQ(line.PPG, 26);
    EXPECT_DOUBLE_EQ(line.APG, 10);
    EXPECT_DOUBLE_EQ(line.RPG, 2);
    EXPECT_DOUBLE_EQ(line.TOPG, 3.5);
    EXPECT_DOUBLE_EQ(line.SPG, 30 / 10.5);
    EXPECT_DOUBLE_EQ(line.ThreePercent, 0.30);
    EXPECT_DOUBLE_EQ(line.FGPercent, 0.50);
    EXPECT_DOUBLE_EQ(line.BPG, 0.75);
    EXPECT_DOUBLE_EQ(line.MPG, 22.5);
}

TEST(ScrubStatLine, CoinsDownWithoutFloors) {
    ScrubRatings r = Guard();
    r.PlayerPosition = 5;
    r.InScoring = 90;  // a centre's base: (90 + 40) / 1.5
    r.Handling = r.Passing = 90;
    r.OffRebounding = r.DefRebounding = 200;  // base 80
    Draws d{0.1f,                             // points: coin down, 86.67 - 55
            0.1f,                             // assists: coin down, 90 - 50 = 40, / 4.5
            0.1f, 0.5f,                       // rebounds: coin down, 80 - Int(7.5) - 50 = 23, / 2.5
            0.1f, 0.9f,                       // turnovers: coin down, (100 - 76.67 - Int(9.5)) / 12
            0.1f, 0.5f,                       // steals: coin down, 70 - Int(6) - 50 = 14, / 10.5
            0.0f, 0.0f,                       // percentages at their floors
            0.5f, 0.0f};                      // a centre blocks 2r + 1; minutes 15
    const auto line = MakeScrubStatLine(r, 2, d.Fn());
    EXPECT_NEAR(line.PPG, 130.0 / 1.5 - 55, 1e-9);
    EXPECT_NEAR(line.APG, 40 / 4.5, 1e-9);
    EXPECT_NEAR(line.RPG, 23 / 2.5, 1e-9);
    EXPECT_NEAR(line.TOPG, (100 - 230.0 / 3 - 9) / 12, 1e-9);
    EXPECT_NEAR(line.SPG, 14 / 10.5, 1e-9);
    EXPECT_NEAR(line.FGPercent, 0.45, 1e-9);
    EXPECT_NEAR(line.ThreePercent, 0.20, 1e-9);
    EXPECT_NEAR(line.BPG, 2, 1e-9);
    EXPECT_NEAR(line.MPG, 15, 1e-9);
}

// Points of exactly 10 drop to the floor; a little more stays and shoots better.
struct PointsCase {
    const char* name;
    int shooting;  // Jumpshot and ThreePoint of a guard
    float coin, bonus;
    double ppg;
    double fg;
};

class PointsFloor : public ::testing::TestWithParam<PointsCase> {};

TEST_P(PointsFloor, TenOrLessIsReplaced) {
    const auto& c = GetParam();
    ScrubRatings r = Guard();
    r.Jumpshot = r.ThreePoint = c.shooting;
    std::vector<float> draws{c.coin};
    if (c.coin > 0.5f) draws.push_back(c.bonus);
    if (c.ppg < 10) draws.push_back(0.5f);  // the floor's draw
    // Assists, rebounds (to their floor), turnovers, steals; then three-point,
    // field-goal, blocks and minutes.
    for (float x : {0.9f, 0.5f, 0.9f, 0.5f, 0.9f, 0.5f, 0.9f, 0.5f, 0.9f, 0.5f, 0.5f, 0.5f, 0.5f})
        draws.push_back(x);
    std::size_t next = 0;
    const auto line = MakeScrubStatLine(r, 24, [&] { return draws.at(next++); });
    EXPECT_EQ(next, draws.size());
    EXPECT_NEAR(line.PPG, c.ppg, 1e-6);
    EXPECT_NEAR(line.FGPercent, c.fg, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Cases, PointsFloor,
                         ::testing::Values(PointsCase{"ExactlyTen", 65, 0.1f, 0, 7,
                                                      (30 * 0.5 + 25) / 100},
                                           PointsCase{"JustAboveTen", 64, 0.9f, 0.001f,
                                                      10 + 10 * 0.001f, (20 * 0.5 + 30) / 100}),
                         [](const auto& info) { return std::string(info.param.name); });

// Rebounds by hand: base (OffRebounding + DefRebounding) / 5; coin up (a draw of 51
// or more out of 100) adds Int(5r + 5), coin down takes it away, both less 50; 5 or
// less becomes 2r + 1, anything above is divided by 2.5.
struct ReboundCase {
    const char* name;
    int boards;                // OffRebounding + DefRebounding
    std::vector<float> draws;  // the coin, the branch's draw, the floor's draw if any
    double rpg;
};

TEST(ScrubStatLine, ReboundsByHand) {
    const ReboundCase cases[] = {
        {"coin up", 300, {0.9f, 0.5f}, (60 + 7 - 50) / 2.5},
        {"coin up to exactly five", 250, {0.9f, 0.0f, 0.5f}, 2.0},
        {"coin up just above five", 251, {0.9f, 0.0f}, (50.2 + 5 - 50) / 2.5},
        {"coin up from a low base", 100, {0.9f, 0.99f, 0.0f}, 1.0},
        {"coin down", 350, {0.1f, 0.99f}, (70 - 9 - 50) / 2.5},
        {"coin down to exactly five", 300, {0.1f, 0.0f, 0.25f}, 1.5},
        {"a draw of 51 is up", 300, {0.5f, 0.5f}, (60 + 7 - 50) / 2.5},
        {"a draw of 50 is down", 300, {0.499f, 0.5f, 0.5f}, 2.0},
    };
    for (const ReboundCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScrubRatings r = Guard();
        r.OffRebounding = c.boards / 2;
        r.DefRebounding = c.boards - c.boards / 2;
        // Points 75 - 55 and assists 65 - 50 with their coins down and no floor.
        std::vector<float> draws{0.1f, 0.1f};
        draws.insert(draws.end(), c.draws.begin(), c.draws.end());
        // Turnovers and steals, coins down; percentages, blocks and minutes.
        for (float x : {0.1f, 0.5f, 0.1f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}) draws.push_back(x);
        std::size_t next = 0;
        const auto line = MakeScrubStatLine(r, 12, [&] { return draws.at(next++); });
        EXPECT_EQ(next, draws.size()) << "every draw used, no more";
        EXPECT_NEAR(line.RPG, c.rpg, 1e-9);
        EXPECT_NEAR(line.PPG, 20, 1e-9);
        EXPECT_NEAR(line.SPG, 14 / 10.5, 1e-9);
    }
}

TEST(ScrubStatLine, OnlyThePointGuardSharesAssistsByTwoAndAHalf) {
    for (int position : {1, 2}) {
        ScrubRatings r = Guard();
        r.PlayerPosition = position;
        std::vector<float> draws{0.1f, 0.9f, 0.5f, 0.1f, 0.5f, 0.5f, 0.1f, 0.5f,
                                 0.1f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f};
        std::size_t next = 0;
        const auto line = MakeScrubStatLine(r, 24, [&] { return draws.at(next++); });
        EXPECT_DOUBLE_EQ(line.APG, 25 / (position == 1 ? 2.5 : 4.5));
    }
}

TEST(ScrubStatWeeks, LinesAfterWeeksOneSixAndTwelve) {
    const std::pair<int, int> cases[] = {{1, 2},  {2, 0},   {5, 0}, {6, 12},
                                         {11, 0}, {12, 24}, {13, 0}};
    for (auto [week, games] : cases) EXPECT_EQ(ScrubStatGamesAtWeekClose(week), games) << week;
}

TEST(UpdateScrubPlayers, EveryHeldPlayerGetsAFreshLine) {
    CareerWorld w;
    const int left = w.db().Scalar("SELECT min(Id) FROM ScrubPlayer").AsInt32();
    const int players = w.db()
                            .Scalar(
                                "SELECT count(*) FROM ScrubPlayer p JOIN ScrubTeam s ON "
                                "s.SchoolName = p.Team")
                            .AsInt32();
    ASSERT_GE(players, 111 * 13);

    std::map<int, ScrubStatLine> held;
    std::vector<std::string> order;
    const ScrubStatStore store = [&](std::string_view school, int id, const ScrubStatLine& line) {
        if (id == left) return false;  // no line in memory for him
        held[id] = line;
        if (order.empty() || order.back() != school) order.emplace_back(school);
        return true;
    };
    StartProgress(*w.game, ProgressWindow::Message, "Updating Stats", 10000);
    for (int week = 1; week <= 12; ++week) {
        order.clear();
        if (int games = ScrubStatGamesAtWeekClose(week)) {
            EXPECT_EQ(UpdateScrubPlayers(*w.game, games, store), players - 1);
        }
    }

    EXPECT_EQ(static_cast<int>(held.size()), players - 1);
    EXPECT_EQ(held.count(left), 0u);
    EXPECT_EQ(w.game->ProgressCount, 3 * (players - 1)) << "a step per player given a line";
    EXPECT_EQ(order, w.BackgroundSchools) << "schools in stored order";
    double points = 0;
    for (const auto& [id, line] : held) {
        EXPECT_EQ(line.Games, 24) << "games are replaced, not added";
        EXPECT_GT(line.PPG, 0);
        EXPECT_LT(line.PPG, 45);
        EXPECT_GE(line.MPG, 15);
        EXPECT_LT(line.MPG, 30);
        EXPECT_GT(line.FGPercent, 0.2);
        EXPECT_LT(line.FGPercent, 0.7);
        EXPECT_GT(line.ThreePercent, 0.09);
        EXPECT_LT(line.ThreePercent, 0.46);
        points += line.PPG;
    }
    EXPECT_GT(points / static_cast<double>(held.size()), 5);
}

}  // namespace

/*
 * Tests the offseason training rules: summer school points banded by intelligence, the fixed
 * per-position plan SetTrainingPlan writes into a TrainPlayerRow, and SetCPUTraining, which writes
 * plans for players the user does not coach. The CpuTraining fixture holds two schools and six
 * players with hand-set positions, intelligence and years, plus seeded rows for one computer
 * player and one user player. Plan reads a row back in kTrainingFields order, and these checks
 * take its last value as the summer school points. A full CareerWorld checks the same rules across
 * every school.
 */
#include "team/Training.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string_view>

#include "CareerWorld.h"
#include "platform/ui/Progress.h"
#include "support/PlayerRowBuilder.h"
#include "support/TestGame.h"

namespace {

TEST(SummerSchool, PointsFollowIntelligence) {
    // The bands are ten wide: below 40 gives 9, the 40s give 8, the 50s 7, the 60s 5, the 70s 4,
    // and 80 and up give 2. Each pair tests one end of a band.
    const std::pair<int, int> cases[] = {{0, 9},  {39, 9}, {40, 8}, {49, 8}, {50, 7}, {59, 7},
                                         {60, 5}, {69, 5}, {70, 4}, {79, 4}, {80, 2}, {99, 2}};
    for (auto [intelligence, points] : cases)
        EXPECT_EQ(SummerSchoolPoints(intelligence), points) << "Intelligence " << intelligence;
}

TEST(TrainingPlan, EveryPlanSpendsSixtyFivePoints) {
    for (int position = 1; position <= 5; ++position)
        for (int summer : {9, 8, 7, 5, 4, 2}) {
            TrainPlayerRow row;
            // The summer value is set before the call so the total covers all thirteen fields,
            // whether or not SetTrainingPlan writes summer school.
            row.Values[kSummerSchoolField] = summer;
            SetTrainingPlan(row, position, summer);
            int total = 0;
            for (const auto& v : row.Values) {
                ASSERT_TRUE(v.has_value());
                total += *v;
            }
            EXPECT_EQ(total, kTrainingPoints) << "position " << position << ", summer " << summer;
            // Endurance and summer school together make ten, so 9 summer points leave 1 for
            // endurance and 2 leave 8.
            EXPECT_EQ(*row.Values[kEnduranceField], 10 - summer);
        }
}

TEST(TrainingPlan, PositionsTrainTheirOwnSkills) {
    // Shooting to Strength, by the stored field name, for PG, SG, SF, PF and C.
    struct Row {
        std::string_view field;
        int points[5];
    } plan[] = {
        {"Shooting", {8, 10, 7, 5, 3}},     {"Threes", {7, 10, 5, 1, 1}},
        {"InsideScoring", {2, 4, 5, 9, 8}}, {"PerDefense", {8, 7, 6, 2, 1}},
        {"PostDefense", {1, 1, 4, 8, 10}},  {"Rebounding", {2, 2, 8, 10, 10}},
        {"Passing", {8, 7, 5, 4, 5}},       {"Handling", {8, 5, 3, 1, 1}},
        {"Jumping", {2, 2, 7, 7, 5}},       {"Quickness", {8, 6, 4, 2, 2}},
        {"Strength", {1, 1, 1, 6, 9}},
    };
    for (int position = 1; position <= 5; ++position) {
        TrainPlayerRow row;
        SetTrainingPlan(row, position, 7);
        for (const Row& r : plan) {
            // A field's index in kTrainingFields is its index in row.Values.
            const auto f = std::find(kTrainingFields.begin(), kTrainingFields.end(), r.field);
            ASSERT_NE(f, kTrainingFields.end()) << r.field;
            EXPECT_EQ(row.Values[static_cast<std::size_t>(f - kTrainingFields.begin())],
                      r.points[position - 1])
                << r.field << ", position " << position;
        }
    }
}

TEST(TrainingPlan, UnknownPositionFillsNothing) {
    TrainPlayerRow row;
    // Position 6 matches none of the five positions, so every value stays unset.
    SetTrainingPlan(row, 6, 5);
    for (const auto& v : row.Values) EXPECT_FALSE(v.has_value());
}

class CpuTraining : public ::testing::Test {
protected:
    void SetUp() override {
        // East, the team of player 6, is not a Team row.
        db().Execute("INSERT INTO Team (SchoolName) VALUES ('Mine'), ('Theirs')");
        t.game->UserSchool = "Mine";
        Add(1, "Mine", 1, 55, "Junior");
        Add(2, "Mine", 2, 45, "JCRecruit");  // headed to the player's school
        Add(3, "Theirs", 3, 85, "Senior");
        Add(4, "Theirs", 5, 39, "Freshman");
        Add(5, "Theirs", 9, 65, "Sophomore");  // no such position
        Add(6, "East", 4, 72, "JCRecruit");
        // An old plan of a computer player, and one the player wrote himself.
        Seed(3, 99);
        Seed(1, 5);
    }
    Database& db() { return t.db(); }
    void Add(int id, const char* team, int position, int intelligence, const char* year) {
        PlayerRow(team)
            .Id(id)
            .Position(position)
            .Set("Intelligence", intelligence)
            .Year(year)
            .Insert(db());
    }
    void Seed(int id, int value) {
        // Columns and placeholders are built from kTrainingFields, so every field is bound to the
        // one value.
        std::string cols = "PlayerId", marks = "?";
        Params values{Value(id)};
        for (auto f : kTrainingFields) {
            cols += ", " + std::string(f);
            marks += ", ?";
            values.emplace_back(value);
        }
        db().Execute("INSERT INTO TrainPlayer (" + cols + ") VALUES (" + marks + ")", values);
    }
    // The stored values, -1 for an empty one; empty when the player has no row.
    std::vector<int> Plan(int id) {
        Recordset rs = db().Query("SELECT * FROM TrainPlayer WHERE PlayerId = ?", {id});
        std::vector<int> out;
        if (rs.Eof()) return out;
        for (auto f : kTrainingFields) out.push_back(rs[f].IsNull() ? -1 : rs[f].AsInt32());
        return out;
    }
    static int Sum(const std::vector<int>& v) { return std::accumulate(v.begin(), v.end(), 0); }

    TestGame t;
};

TEST_F(CpuTraining, PlansEveryComputerPlayerAndEveryJuniorCollegeRecruit) {
    // Progress is started so that ProgressCount counts the players planned.
    StartProgress(*t.game, ProgressWindow::Message, "Training Players", 100);
    SetCPUTraining(*t.game);
    // The five steps are players 2 to 6: all but the user's own junior, the unknown position
    // included.
    EXPECT_EQ(t.game->ProgressCount, 5) << "one step per player planned";

    EXPECT_EQ(Plan(1), std::vector<int>(13, 5)) << "the player's own plan is his";
    for (int id : {2, 3, 4, 6}) {
        const auto plan = Plan(id);
        ASSERT_EQ(plan.size(), 13u) << "player " << id;
        EXPECT_EQ(Sum(plan), kTrainingPoints) << "player " << id;
    }
    // Summer points follow intelligence: 85 gives 2, 39 gives 9, 45 gives 8 and 72 gives 4.
    EXPECT_EQ(Plan(3).back(), 2) << "an old plan is overwritten";
    EXPECT_EQ(Plan(4).back(), 9);
    EXPECT_EQ(Plan(2).back(), 8);
    EXPECT_EQ(Plan(6).back(), 4);

    // An unknown position gets only his summer school; the rest stays empty.
    std::vector<int> odd(13, -1);
    odd.back() = 5;
    // Player 5's intelligence of 65 gives the 5 summer points.
    EXPECT_EQ(Plan(5), odd);
}

TEST_F(CpuTraining, FiredCoachLeavesEverySchoolToTheComputer) {
    // No school is named Fired-Mine, so player 1 is planned as a computer player.
    t.game->UserSchool = "Fired-Mine";
    SetCPUTraining(*t.game);
    EXPECT_EQ(Sum(Plan(1)), kTrainingPoints);
    // Intelligence 55 gives 7 summer points, replacing the seeded 5.
    EXPECT_EQ(Plan(1).back(), 7);
}

TEST_F(CpuTraining, SecondRunWritesTheSamePlans) {
    SetCPUTraining(*t.game);
    const auto first = Plan(4);
    SetCPUTraining(*t.game);
    // The plan comes out the same on a second run.
    EXPECT_EQ(Plan(4), first);
    // One row per player: the two seeded rows are overwritten, not joined by new ones.
    EXPECT_EQ(db().Scalar("SELECT count(*) FROM TrainPlayer").AsInt(), 6);
}

TEST(CpuTrainingWorld, EveryComputerPlayerTrainsOnSixtyFivePoints) {
    CareerWorld w;
    SetCPUTraining(*w.game);
    const auto count = [&](const char* sql) {
        return w.db().Scalar(sql, {w.game->UserSchool}).AsInt();
    };
    // Guards against an empty world passing the checks below.
    EXPECT_GT(count("SELECT count(*) FROM Player WHERE Team <> ?"), 1000);
    // No computer player or junior-college recruit may lack a row or have one that does not total
    // 65.
    EXPECT_EQ(count("SELECT count(*) FROM Player p LEFT JOIN TrainPlayer r ON r.PlayerId = p.Id "
                    "WHERE (p.Team <> ? OR p.PlayerYear = 'JCRecruit') AND (r.PlayerId IS NULL "
                    "OR r.Shooting + r.Threes + r.InsideScoring + r.PerDefense + r.PostDefense + "
                    "r.Rebounding + r.Passing + r.Handling + r.Jumping + r.Quickness + "
                    "r.Strength + r.Endurance + r.SummerSchool <> 65)"),
              0);
    // The user's own players, recruits aside, get no row.
    EXPECT_EQ(count("SELECT count(*) FROM Player p JOIN TrainPlayer r ON r.PlayerId = p.Id "
                    "WHERE p.Team = ? AND p.PlayerYear <> 'JCRecruit'"),
              0);
}

}  // namespace

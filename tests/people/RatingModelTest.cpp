/*
 * Tests the rating model: overall and athletic composites, derived ratings, clamping, scout error
 * margins, grade letters and the scouting pass RateAndScoutPlayer. Most cases use SamplePlayer,
 * whose ratings all differ, and write the expected value as the weighted formula itself, so a
 * wrong weight or column shows. The hand-computed scouting test pins a second generator to the
 * game's seed and replays the draws it expects the model to make, in order, through Perceive; any
 * change in the order or number of draws shows as a different letter or ScoutOverall.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "PeopleTestUtil.h"
#include "people/RatingModel.h"
#include "platform/Random.h"
#include "support/TestGame.h"

namespace {

// Each divisor is the sum of that position's weights, so the overall is a weighted mean; for the
// point guard 0.75 + 0.6 + 0.8 + 0.8 + 0.8 + 0.6 = 4.35.
TEST(RatingModel, OverallWeighsTheRatingsOfEachPosition) {
    // Jumpshot 70, ThreePoint 60, InScoring 65, PerrDefense 80, PostDefense 55, OffReb 50,
    // DefReb 58, Handling 90, Passing 85, Quickness 75, Strength 62.
    const double expected[] = {
        (0.75 * 70 + 0.6 * 60 + 0.8 * 80 + 0.8 * 90 + 0.8 * 85 + 0.6 * 75) / 4.35,
        (0.8 * 70 + 0.8 * 60 + 0.8 * 80 + 0.75 * 90 + 0.6 * 85 + 0.6 * 75) / 4.35,
        (0.8 * 70 + 0.5 * 60 + 0.6 * 65 + 0.8 * 80 + 0.8 * 50 + 0.5 * 75) / 4.0,
        (0.6 * 70 + 0.8 * 65 + 0.8 * 55 + 0.8 * 50 + 0.8 * 58 + 0.4 * 85) / 4.2,
        (0.8 * 65 + 0.8 * 55 + 0.8 * 50 + 0.8 * 58 + 0.4 * 85 + 0.5 * 62) / 4.1,
    };
    for (int position = 1; position <= 5; ++position)
        EXPECT_NEAR(OverallRating(SamplePlayer(position, "Nowhere")), expected[position - 1], 1e-9)
            << position;
}

// Endurance is divided by 21 to reach the skill scale, 1990 / 21 ≈ 94.8, and weighted 0.3; each
// divisor again sums the weights, as 0.2 + 1 + 0.7 + 0.3 = 2.2 for the point guard.
TEST(RatingModel, AthleticCompositeWeighsTheBodyByPosition) {
    // Strength 62, Quickness 75, Jumping 68, Endurance 1990 (on the skill scale / 21).
    const double e = 0.3 * 1990 / 21.0;
    EXPECT_NEAR(AthleticComposite(1, 62, 75, 68, 1990), (0.2 * 62 + 75 + 0.7 * 68 + e) / 2.2, 1e-9);
    EXPECT_NEAR(AthleticComposite(2, 62, 75, 68, 1990), (0.2 * 62 + 75 + 0.7 * 68 + e) / 2.2, 1e-9);
    EXPECT_NEAR(AthleticComposite(3, 62, 75, 68, 1990), (0.3 * 62 + 0.6 * 75 + 68 + e) / 2.2, 1e-9);
    EXPECT_NEAR(AthleticComposite(4, 62, 75, 68, 1990), (0.7 * 62 + 0.3 * 75 + 0.7 * 68 + e) / 2.0,
                1e-9);
    EXPECT_NEAR(AthleticComposite(5, 62, 75, 68, 1990), (62 + 0.1 * 75 + 0.6 * 68 + e) / 2.0, 1e-9);
}

TEST(RatingModel, DerivedRatingsRoundHalfToEvenAndAreNeverClamped) {
    PlayerRecord r = SamplePlayer(5, "Nowhere");  // reach 79: +3
    SetDerivedRatings(r);
    EXPECT_EQ(r.ShotBlock, 61);       // 41.25 + 17 + 3 = 61.25
    EXPECT_EQ(r.Steal, 79);           // 60 + 18.75
    EXPECT_EQ(r.OffRebounding, 172);  // 51 + 50 + 31 + 37.5 + 3 = 172.5, half to even
    EXPECT_EQ(r.DefRebounding, 180);  // 180.5, half to even

    PlayerRecord low;
    low.Reach = 76;       // a reach of 76 adds nothing
    low.PerrDefense = 6;  // Steal 4.5 -> 4
    low.PostDefense = 2;  // ShotBlock 1.5 -> 2
    SetDerivedRatings(low);
    EXPECT_EQ(low.Steal, 4);
    EXPECT_EQ(low.ShotBlock, 2);

    // Every case here fits a reach term of Reach − 76, so reach 66 adds −10 and ShotBlock is 1.5 −
    // 10 = −8.5, which rounds half to even to −8.
    low.Reach = 66;  // short and weak: negative, and it stays so
    SetDerivedRatings(low);
    EXPECT_EQ(low.ShotBlock, -8);
    EXPECT_EQ(low.OffRebounding, -10);
}

// Only the twelve skills are capped at 100; Quickness, Jumping, FreeThrow and Endurance keep
// values above it.
TEST(RatingModel, ClampCapsTwelveSkillsOnly) {
    PlayerRecord r;
    r.Handling = 104;
    r.ThreePoint = 101;
    r.Strength = 100;
    r.Quickness = 104;
    r.Jumping = 130;
    r.FreeThrow = 120;
    r.Endurance = 2300;
    ClampRatings(r);
    EXPECT_EQ(r.Handling, 100);
    EXPECT_EQ(r.ThreePoint, 100);
    EXPECT_EQ(r.Strength, 100);
    EXPECT_EQ(r.Quickness, 104);
    EXPECT_EQ(r.Jumping, 130);
    EXPECT_EQ(r.FreeThrow, 120);
    EXPECT_EQ(r.Endurance, 2300);
}

// Over 90 the margin is 5, 81 to 90 gives 7, then 10, 13, 15, 18 and 20 in bands of ten down to
// 31, and 30 or less gives 25.
TEST(RatingModel, ScoutErrorMarginShrinksWithSkill) {
    const std::pair<int, int> cases[] = {{120, 5}, {91, 5},  {90, 7},  {81, 7},  {80, 10}, {71, 10},
                                         {70, 13}, {61, 13}, {60, 15}, {51, 15}, {50, 18}, {41, 18},
                                         {40, 20}, {31, 20}, {30, 25}, {0, 25}};
    for (const auto& [skill, margin] : cases) EXPECT_EQ(ScoutErrorMargin(skill), margin) << skill;
}

// The skill letters change just above 74, 62, 49 and 40; the potential letters just above 75, 60,
// 50 and 40.
TEST(RatingModel, LetterScales) {
    const std::pair<double, const char*> skill[] = {{74.5, "A"}, {74, "B"},   {62.5, "B"},
                                                    {62, "C"},   {49.5, "C"}, {49, "D"},
                                                    {40.5, "D"}, {40, "F"},   {-3, "F"}};
    for (const auto& [value, letter] : skill) EXPECT_EQ(GradeLetter(value), letter) << value;
    const std::pair<double, const char*> potential[] = {{75.5, "A"}, {75, "B"},   {60.5, "B"},
                                                        {60, "C"},   {50.5, "C"}, {50, "D"},
                                                        {40.5, "D"}, {40, "F"}};
    for (const auto& [value, letter] : potential)
        EXPECT_EQ(PotentialLetter(value), letter) << value;
}

// The scout's view of one base as the model defines it: three draws; up or down by
// c to m + c - 1 on an even chance.
double Perceive(Random& rng, double base, int margin, int c) {
    // All three draws are taken even though only one amount is used, as the scouting pass is
    // expected to take them.
    const float u1 = rng.Rnd(), u2 = rng.Rnd(), u3 = rng.Rnd();
    // Float arithmetic matches the model's, so floor lands on the same whole numbers.
    const float m = static_cast<float>(margin), cf = static_cast<float>(c);
    const float up = std::floor(m * u2 + cf), down = std::floor(m * u3 + cf);
    // floor(10 * u1 + 1) exceeds 5 when u1 is at least 0.5, so either direction has a one-in-two
    // chance; for margin 5 and c 5 the shift is 5 to 9.
    return base + (std::floor(10.0f * u1 + 1.0f) > 5.0f ? up : -down);
}

// Every perceived value, letter and ScoutOverall of a created player, worked out here
// from the model's weights and the generator's draws.
TEST(RatingModel, ScoutedGradesAndScoutOverallOfAHandComputedPlayer) {
    for (const int position : {1, 5}) {
        for (const std::uint64_t seed : {7u, 8u, 9u}) {
            TestGame t(seed);
            // The user school is another one, so the player is graded through Marlow State's own
            // scout.
            t.game->UserSchool = "Elsewhere";
            // Skills that give five different margins: 5, 10, 15, 20, 25.
            AddScout(t.db(), "Marlow State", 95, 75, 55, 35, 20);
            PlayerRecord r = SamplePlayer(position, "Marlow State");

            Random mirror;
            mirror.Pin(seed);
            const double e = 0.3 * 1990 / 21.0;
            const double athletic = position == 1 ? (0.2 * 62 + 75 + 0.7 * 68 + e) / 2.2
                                                  : (62 + 0.1 * 75 + 0.6 * 68 + e) / 2.0;
            // The calls follow the order in which the model is expected to draw; potential alone
            // shifts by 7 to 11 rather than 5 upward.
            const double a = Perceive(mirror, athletic, 5, 5);
            const double score = Perceive(mirror, 65, 10, 5);
            const double shooting = Perceive(mirror, 70, 10, 5);
            const double outside = Perceive(mirror, 60, 10, 5);
            const double perimeter = Perceive(mirror, (1.3 * 80 + 0.7 * 75) / 2, 15, 5);
            const double post = Perceive(mirror, (0.3 * 62 + 1.2 * 55) / 1.5, 15, 5);
            const double handling = Perceive(mirror, 90, 20, 5);
            const double passing = Perceive(mirror, 85, 20, 5);
            const double rebound = Perceive(mirror, (50 + 58) / 2.0, 25, 5);
            const double potential = Perceive(mirror, 72, 5, 7);

            RateAndScoutPlayer(*t.game, r);

            EXPECT_EQ(r.AthleticGrade, GradeLetter(a));
            EXPECT_EQ(r.ScoreGrade, GradeLetter(score));
            EXPECT_EQ(r.ShootingGrade, GradeLetter(shooting));
            EXPECT_EQ(r.OutsideShootGrade, GradeLetter(outside));
            EXPECT_EQ(r.PerrDefenseGrade, GradeLetter(perimeter));
            EXPECT_EQ(r.PostDefenseGrade, GradeLetter(post));
            EXPECT_EQ(r.HandlingGrade, GradeLetter(handling));
            EXPECT_EQ(r.PassingGrade, GradeLetter(passing));
            EXPECT_EQ(r.ReboundGrade, GradeLetter(rebound));
            EXPECT_EQ(r.PotentialGrade, PotentialLetter(potential));
            const double scoutOverall =
                position == 1 ? (0.3 * a + 0.7 * shooting + 0.6 * outside + 0.8 * perimeter +
                                 handling + passing + 0.1 * rebound) /
                                    4.5
                              : (0.3 * a + 0.8 * score + 0.2 * shooting + 0.1 * outside + post +
                                 0.5 * passing + rebound) /
                                    3.9;
            EXPECT_NEAR(r.ScoutOverall, scoutOverall, 1e-9) << position << " " << seed;
            // Perception touches only the letters and ScoutOverall; Overall and the derived Steal
            // come from the true ratings.
            EXPECT_NEAR(r.Overall, OverallRating(SamplePlayer(position, "x")), 1e-12);
            EXPECT_EQ(r.Steal, 79);
        }
    }
}

// A scout of 99 has margin 5, so handling 72 is seen at 63 to 67 (B) or 77 to 81 (A), and
// potential 68, shifted by 7 to 11, at 57 to 61 or 75 to 79, never D or F; 200 runs must see both
// directions.
TEST(RatingModel, TheBestScoutErrsByFiveToNine) {
    TestGame t(3);
    AddScout(t.db(), "Marlow State", 99);
    PlayerRecord r = SamplePlayer(2, "Marlow State");
    r.Handling = 72;   // 63..67 gives "B", 77..81 "A"
    r.Potential = 68;  // 57..61 "C"/"B", 75..79: "B" at 75, "A" above
    bool sawUp = false, sawDown = false;
    for (int i = 0; i < 200; ++i) {
        RateAndScoutPlayer(*t.game, r);
        ASSERT_TRUE(r.HandlingGrade == "A" || r.HandlingGrade == "B") << r.HandlingGrade;
        sawUp |= r.HandlingGrade == "A";
        sawDown |= r.HandlingGrade == "B";
        ASSERT_NE(r.PotentialGrade, "D");
        ASSERT_NE(r.PotentialGrade, "F");
    }
    EXPECT_TRUE(sawUp && sawDown);
}

// The player's team is the region "South", so it is graded through the user school's scout.
TEST(RatingModel, ARecruitIsSeenThroughTheUsersScout) {
    TestGame t;
    t.game->UserSchool = "Marlow State";
    AddScout(t.db(), "Marlow State", 80);
    PlayerRecord r = SamplePlayer(3, "South");
    RateAndScoutPlayer(*t.game, r);
    EXPECT_FALSE(r.AthleticGrade.empty());
    EXPECT_FALSE(r.PotentialGrade.empty());
    EXPECT_GT(r.ScoutOverall, 0.0);
}

// Neither team name has a scout nor matches a region, so the grades keep their preset values while
// Overall and the derived ratings are still computed.
TEST(RatingModel, WithoutAScoutTheGradesStayAsTheRecordHeldThem) {
    TestGame t;
    t.game->UserSchool = "Marlow State";
    AddScout(t.db(), "Marlow State", 80);
    // "south" is not a region name (case counts), and no school of that name has a scout.
    for (const char* team : {"Quiet Hollow", "south"}) {
        PlayerRecord r = SamplePlayer(4, team);
        r.HandlingGrade = "Z";
        r.ScoutOverall = 12.5;
        RateAndScoutPlayer(*t.game, r);
        EXPECT_EQ(r.HandlingGrade, "Z") << team;
        EXPECT_EQ(r.AthleticGrade, "") << team;
        EXPECT_EQ(r.ScoutOverall, 12.5) << team;
        EXPECT_NEAR(r.Overall, OverallRating(SamplePlayer(4, team)), 1e-12);
        EXPECT_EQ(r.Steal, 79) << "derived ratings are computed all the same";
    }
}

}  // namespace

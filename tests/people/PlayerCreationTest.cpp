/*
 * Tests player creation: the batches CreatePlayer writes, the quality words drawn from prestige
 * bands, the position and height draw, GPA, and a year's growth of ratings. Most tests build a
 * seeded PeopleWorld, call the routine, then count rows by SQL or read the game's counters
 * NextPlayerId, RecruitCounter and PosCount. As these tests use CreatePlayer, its fifth argument
 * is the batch size, the sixth a year code (0 recruit, 1 freshman, 4 senior) and the last a
 * per-position cap. PosCount carries over between calls on one game, so tests that make several
 * batches clear it in between. Band-edge tests use LandOn to set up the shared generator so the
 * routine's next draw is a chosen value.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <tuple>

#include "PeopleTestUtil.h"
#include "career/NewSeason.h"
#include "league/Config.h"
#include "people/PlayerCreation.h"
#include "people/PositionDraw.h"
#include "people/Positions.h"
#include "people/QualityWord.h"
#include "platform/Random.h"
#include "platform/db/Recordset.h"
#include "support/CareerFixture.h"
#include "support/TestGame.h"

namespace {

// PosCount is compared with a value-initialised array, so a fresh world must start with every
// position counter at zero and a zero-size batch must leave it there.
TEST(PlayerCreation, ACountOfZeroCreatesNobody) {
    PeopleWorld w;
    const auto next = w.game->NextPlayerId;
    CreatePlayer(*w.game, "Kettlegate State", "South", 70, 0, 2, 3);
    EXPECT_EQ(w.Count("SELECT count(*) FROM Player"), 0);
    EXPECT_EQ(w.game->NextPlayerId, next);
    EXPECT_EQ(w.game->PosCount, (std::array<std::int16_t, 5>{}));
}

// The team is a region name, so the six players become recruits; each must get a Player, a
// PlayerStats and a Recruit row, and RecruitCounter rises by exactly six.
TEST(PlayerCreation, ARecruitBatchWritesPlayerStatsAndRecruitRows) {
    PeopleWorld w;
    w.game->UserSchool = "Kettlegate State";
    // The user's school has a scout, so recruits are graded through it; the AthleticGrade check at
    // the end of the loop depends on this.
    AddScout(w.db(), "Kettlegate State", 70);
    const auto recruits = w.game->RecruitCounter;
    CreatePlayer(*w.game, "Midwest", "Midwest", 60, 6, 0, 2);

    EXPECT_EQ(w.game->RecruitCounter, recruits + 6);
    EXPECT_EQ(w.Count("SELECT count(*) FROM Player WHERE Team = 'Midwest' AND "
                      "PlayerYear = 'Recruit' AND NBAFlag = 0"),
              6);
    EXPECT_EQ(w.Count("SELECT count(*) FROM Player JOIN PlayerStats USING (Id)"), 6);
    Recordset rs = w.db().Query(
        "SELECT Recruit.*, Player.HomeTown, Player.AthleticGrade FROM Recruit JOIN Player "
        "USING (Id)");
    ASSERT_EQ(rs.RecordCount(), 6);
    // The four quality words; a recruit's type must be one of them.
    const std::set<std::string> words = {"Exc", "Good", "Average", "Poor"};
    for (; !rs.Eof(); rs.MoveNext()) {
        EXPECT_EQ(rs["Region"].AsText(), "Midwest");
        EXPECT_TRUE(words.count(rs["RecruitType"].AsText())) << rs["RecruitType"].AsText();
        EXPECT_FALSE(rs["ScoutingReport"].AsText().empty());
        EXPECT_FALSE(rs["Area"].AsText().empty());
        // The three schools must differ from each other and each must match exactly one Team row.
        const std::string t1 = rs["Team1"].AsText(), t2 = rs["Team2"].AsText(),
                          t3 = rs["Team3"].AsText();
        EXPECT_TRUE(t1 != t2 && t1 != t3 && t2 != t3) << t1 << "/" << t2 << "/" << t3;
        for (const auto& school : {t1, t2, t3})
            EXPECT_EQ(w.Count("SELECT count(*) FROM Team WHERE SchoolName = ?", {school}), 1);
        EXPECT_GT(rs["PPG"].AsDouble(), 0.0);
        // GPA must fall in [1.5, 4.0).
        EXPECT_GE(rs["GPA"].AsDouble(), 1.5);
        EXPECT_LT(rs["GPA"].AsDouble(), 4.0);
        // Seen through the user's own scout.
        EXPECT_FALSE(rs["AthleticGrade"].AsText().empty());
    }
}

// Five positions with a cap of three hold exactly fifteen players, so the first batch fills every
// slot.
TEST(PlayerCreation, SeniorsGrowCapAndLeaveFreshmenDoNot) {
    PeopleWorld w;
    CreatePlayer(*w.game, "Kettlegate State", "South", 90, 15, 4, 3);
    // Without this the full counters from the seniors would make the freshman batch find no open
    // position.
    w.game->PosCount.fill(0);
    CreatePlayer(*w.game, "Ospreycombe College", "South", 90, 15, 1, 3);
    EXPECT_EQ(w.Count("SELECT count(*) FROM Player WHERE Team = 'Kettlegate State' AND "
                      "PlayerYear = 'Senior' AND NBAFlag = 1"),
              15);
    EXPECT_EQ(w.Count("SELECT count(*) FROM Player WHERE Team = 'Ospreycombe College' AND "
                      "PlayerYear = 'Freshman' AND NBAFlag = 0"),
              15);
    // Three years of growth put seniors' skills above anything a template draws
    // (76 at most, 81 for a defensive big man) and the caps hold them at 100.
    EXPECT_GT(w.Count("SELECT max(max(Handling, Jumpshot, InScoring, DefReb)) FROM Player "
                      "WHERE PlayerYear = 'Senior'"),
              81);
    EXPECT_LE(w.Count("SELECT max(max(Strength, OffAware, DefAware, Handling, Passing, DefReb, "
                      "OffReb, PerrDefense, PostDefense, InScoring, Jumpshot, ThreePoint)) "
                      "FROM Player"),
              100);
    // Freshmen stay at or below 81, the highest a template draws, so no growth has been applied to
    // them.
    EXPECT_LE(w.Count("SELECT max(max(Handling, Jumpshot, InScoring, DefReb, OffReb, "
                      "PerrDefense, PostDefense, Passing, Strength, ThreePoint, DefAware)) "
                      "FROM Player WHERE PlayerYear = 'Freshman'"),
              81);
}

// Ids must be unique, and no two players may match on name, overall, endurance and injury
// avoidance at once.
TEST(PlayerCreation, PlayersOfOneBatchAreNotClones) {
    PeopleWorld w;
    CreatePlayer(*w.game, "Kettlegate State", "South", 70, 10, 2, 2);
    EXPECT_EQ(w.Count("SELECT count(DISTINCT Id) FROM Player"), 10);
    EXPECT_GE(w.Count("SELECT count(*) FROM (SELECT DISTINCT Name, Overall, Endurance, "
                      "AvoidInjury FROM Player)"),
              10);
}

TEST(PlayerCreation, AClockSeededBatchIsNoCloneEither) {
    // As in the game: nothing pinned, the routines re-seed "from the clock" before
    // every player, all within one tick.
    PeopleWorld w;
    // A default-constructed Random is not pinned to a seed, unlike the one PeopleWorld sets up.
    w.game->Rng = Random{};
    CreatePlayer(*w.game, "Kettlegate State", "South", 70, 10, 2, 2);
    // Equality with ten means every one of the ten tuples differs.
    EXPECT_EQ(w.Count("SELECT count(*) FROM (SELECT DISTINCT Name, Overall, Endurance, "
                      "AvoidInjury FROM Player)"),
              10);
}

// Six seeds so the result does not rest on one draw; with only the center open and a cap of one,
// the player must land at position 5 and fill the last slot.
TEST(PlayerCreation, AFullPositionSendsThePlayerToTheCenterFirst) {
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        PeopleWorld w(seed);
        w.game->PosCount = {1, 1, 1, 1, 0};
        CreatePlayer(*w.game, "Kettlegate State", "South", 70, 1, 1, 1);
        // Count returns the single player's PlayerPosition here, not a count.
        EXPECT_EQ(w.Count("SELECT PlayerPosition FROM Player"), 5) << seed;
        EXPECT_EQ(w.game->PosCount, (std::array<std::int16_t, 5>{1, 1, 1, 1, 1}));
    }
}

// Three open slots are needed but a cap of one leaves only two, PF and C, so the batch must throw
// and write neither Player nor PlayerStats rows for the players made before the error.
TEST(PlayerCreation, NoPositionLeftIsAnErrorAndLeavesNoHalfBatch) {
    PeopleWorld w;
    w.game->PosCount = {1, 1, 1, 0, 0};
    EXPECT_THROW(CreatePlayer(*w.game, "Kettlegate State", "South", 70, 3, 1, 1),
                 PositionsFullError);
    EXPECT_EQ(w.Count("SELECT count(*) FROM Player"), 0);
    EXPECT_EQ(w.Count("SELECT count(*) FROM PlayerStats"), 0);
}

// A PositionBatch zeroes PosCount when built and again when destroyed, including when an exception
// unwinds through it; six players with a cap of one cannot fit five positions, which forces the
// throw.
TEST(PositionBatch, ClearsTheCountersAsItStartsAndAsItEndsEvenByAnError) {
    PeopleWorld w;
    const std::array<std::int16_t, 5> empty{};
    w.game->PosCount = {1, 1, 1, 0, 0};
    EXPECT_THROW(
        {
            PositionBatch batch(*w.game);
            EXPECT_EQ(w.game->PosCount, empty);
            CreatePlayer(*w.game, "Kettlegate State", "South", 70, 6, 1, 1);
        },
        PositionsFullError);
    EXPECT_EQ(w.game->PosCount, empty);
}

// After StartNewSeasonSetup the position counters must be zero, so a single walk-on with a cap of
// one finds every position open.
TEST(PositionBatch, AWalkOnWithACapOfOneRightAfterASeasonStart) {
    // The first season of a new career needs no walk-on: the last regional class is
    // the last batch, and it holds every position at least once.
    CareerGame c;
    c.db().Execute("UPDATE Config SET Stage = 'Season', CurrWeek = 1, CurrDay = 'Thursday'");
    c.game->CurrentStage = "Season";
    StartNewSeasonSetup(*c.game);
    EXPECT_EQ(c.game->PosCount, (std::array<std::int16_t, 5>{}));

    // The signing step's walk-on: one recruit of a region, at most one per position.
    LoadConfig(*c.game);
    const char* recruits = "SELECT count(*) FROM Recruit";
    const auto before = c.db().Scalar(recruits).AsInt();
    EXPECT_NO_THROW(CreatePlayer(*c.game, "West", "West", 25, 1, 0, 1));
    EXPECT_EQ(c.db().Scalar(recruits).AsInt(), before + 1);
}

// Only the first school has a scout; the second school's players must keep empty letters and a
// ScoutOverall of zero.
TEST(PlayerCreation, APlayerOfASchoolWithoutScoutGetsNoLetters) {
    PeopleWorld w;
    AddScout(w.db(), "Kettlegate State", 60);
    CreatePlayer(*w.game, "Kettlegate State", "South", 70, 3, 1, 3);
    CreatePlayer(*w.game, "Ospreycombe College", "South", 70, 3, 1, 3);
    EXPECT_EQ(w.Count("SELECT count(*) FROM Player WHERE Team = 'Kettlegate State' AND "
                      "AthleticGrade <> '' AND PotentialGrade <> '' AND ScoutOverall > 0"),
              3);
    EXPECT_EQ(w.Count("SELECT count(*) FROM Player WHERE Team = 'Ospreycombe College' AND "
                      "AthleticGrade = '' AND ReboundGrade = '' AND ScoutOverall = 0"),
              3);
}

// Each prestige is drawn 3000 times and the set of words seen must equal the band's set exactly,
// so a word must neither appear outside its band nor go unseen inside it. League words gain Good
// above 25 and Exc above 45; background words lag, gaining Good at 40 and Exc at 50.
TEST(PlayerCreation, QualityWordsFollowThePrestigeBands) {
    TestGame t;
    struct Case {
        int prestige;
        std::set<std::string> league;
        std::set<std::string> background;
    };
    const std::set<std::string> all = {"Exc", "Good", "Average", "Poor"};
    const std::set<std::string> noExc = {"Good", "Average", "Poor"};
    const std::set<std::string> low = {"Average", "Poor"};
    const Case cases[] = {
        {-5, {"Poor"}, low}, {0, {"Poor"}, low}, {25, low, low},   {26, noExc, low},
        {29, noExc, low},    {30, noExc, low},   {39, noExc, low}, {40, noExc, noExc},
        {45, noExc, noExc},  {46, all, noExc},   {49, all, noExc}, {50, all, all},
        {60, all, all},      {76, all, all},
    };
    for (const auto& c : cases) {
        std::set<std::string> league, background;
        for (int i = 0; i < 3000; ++i) {
            league.insert(LeagueQualityWord(*t.game, c.prestige));
            background.insert(BackgroundQualityWord(*t.game, c.prestige));
        }
        EXPECT_EQ(league, c.league) << c.prestige;
        EXPECT_EQ(background, c.background) << c.prestige;
    }
}

// Moves the generator on, one draw at a time, until its next draw Int(100 * Rnd + 1)
// is `q` and the draw after it satisfies `then`.
template <typename Then>
void LandOn(Random& rng, int q, Then then) {
    // Tries each start point in turn and stops at the first that fits, so it loops until one is
    // found.
    for (;;) {
        // Probes a copy so the test draws nothing from the real generator; on success rng still
        // sits just before the two matching draws.
        Random probe = rng;
        if (probe.Int(100, 1) == q && then(probe.Rnd())) return;
        // Advances one draw only, so no start point is skipped.
        rng.Rnd();
    }
}
// Accepts any second draw, so only the first value is fixed.
void LandOn(Random& rng, int q) {
    LandOn(rng, q, [](float) { return true; });
}

// At prestige 60, for example, Q of 12 or less gives Exc, 13 to 40 Good, 41 to 70 Average and 71
// up Poor; each neighbouring pair of cases pins one edge.
TEST(PlayerCreation, BackgroundQualityWordsAtTheEdgesOfTheirBands) {
    TestGame t(12345, false);
    struct Case {
        int prestige;
        int q;
        const char* word;
    } cases[] = {
        {60, 12, "Exc"},     {60, 13, "Good"},    {60, 40, "Good"},    {60, 41, "Average"},
        {60, 70, "Average"}, {60, 71, "Poor"},    {59, 3, "Exc"},      {59, 4, "Good"},
        {50, 15, "Good"},    {50, 16, "Average"}, {50, 55, "Average"}, {50, 56, "Poor"},
        {49, 1, "Good"},     {49, 4, "Good"},     {40, 5, "Average"},  {40, 35, "Average"},
        {40, 36, "Poor"},    {39, 1, "Average"},  {30, 28, "Average"}, {30, 29, "Poor"},
        {29, 18, "Average"}, {29, 19, "Poor"},    {0, 1, "Average"},
    };
    for (const Case& c : cases) {
        // Sets the generator so the next Int(100, 1) draw the word routine makes is c.q.
        LandOn(t.game->Rng, c.q);
        EXPECT_EQ(BackgroundQualityWord(*t.game, c.prestige), c.word)
            << "prestige " << c.prestige << ", Q " << c.q;
    }
}

// D 81 to 100 gives a point guard, 61 to 80 a shooting guard, 41 to 60 a small forward, 21 to 40 a
// power forward and 1 to 20 a center; within a position the rows of D set the height span, so D 81
// gives 71 inches at its shortest and D 85 gives 73 at its tallest.
TEST(PlayerCreation, LeaguePositionsAndHeightsFollowTheDrawOfD) {
    TestGame t(12345, false);
    // The height draw after D near its lowest (the row's shortest height) or its highest
    // (the tallest, and one more should the row be a height too wide).
    const auto low = [](float r) { return r < 0.1f; };
    const auto high = [](float r) { return r >= 0.95f; };
    struct Case {
        int d;
        bool tallest;
        int position;
        int height;
    } cases[] = {
        {100, false, position::kPG, 68}, {98, true, position::kPG, 69},
        {97, false, position::kPG, 69},  {97, true, position::kPG, 70},
        {96, true, position::kPG, 71},   {86, false, position::kPG, 70},
        {85, true, position::kPG, 73},   {81, false, position::kPG, 71},
        {80, true, position::kSG, 76},   {61, false, position::kSG, 73},
        {60, true, position::kSF, 79},   {41, false, position::kSF, 75},
        {40, true, position::kPF, 81},   {21, false, position::kPF, 77},
        {20, true, position::kC, 83},    {6, false, position::kC, 79},
        {5, true, position::kC, 84},     {3, false, position::kC, 82},
        {2, true, position::kC, 85},     {1, false, position::kC, 83},
    };
    for (const Case& c : cases) {
        // Cleared each case so no position is full and the draw alone decides the position.
        t.game->PosCount.fill(0);
        if (c.tallest)
            LandOn(t.game->Rng, c.d, high);
        else
            LandOn(t.game->Rng, c.d, low);
        PlayerRecord r;
        DrawPositionAndRatings(*t.game, Physique::League, 13, r, "Average");
        EXPECT_EQ(r.PlayerPosition, c.position) << "D " << c.d;
        // Reach holds the height in inches.
        EXPECT_EQ(r.Reach, c.height) << "D " << c.d << (c.tallest ? ", tallest" : ", shortest");
    }
}

// 20000 draws at prestige 60 must come out close to the stated shares, within one to one and a
// half points.
TEST(PlayerCreation, NewSeasonRecruitsComeInTheirShares) {
    TestGame t;
    std::map<std::string, int> seen;
    const int n = 20000;
    for (int i = 0; i < n; ++i) ++seen[LeagueQualityWord(*t.game, 60)];
    // 8 % "Exc", 24 % "Good", 33 % "Average", 35 % "Poor".
    EXPECT_NEAR(seen["Exc"] / double(n), 0.08, 0.01);
    EXPECT_NEAR(seen["Good"] / double(n), 0.24, 0.015);
    EXPECT_NEAR(seen["Average"] / double(n), 0.33, 0.015);
    EXPECT_NEAR(seen["Poor"] / double(n), 0.35, 0.015);
}

// At intelligence 60 the GPA falls in [1.65, 2.5) and at 79 in [3.2, 4.0), over 200 draws each; at
// 61 and 78 the model gives exact values with no random part.
TEST(PlayerCreation, GpaFollowsIntelligence) {
    TestGame t;
    PlayerRecord r;
    for (int i = 0; i < 200; ++i) {
        r.Intelligence = 60;
        SetGPA(*t.game, r);
        EXPECT_GE(r.GPA, 1.65);
        EXPECT_LT(r.GPA, 2.5);
        r.Intelligence = 79;
        SetGPA(*t.game, r);
        EXPECT_GE(r.GPA, 3.2);
        EXPECT_LT(r.GPA, 4.0);
    }
    r.Intelligence = 61;
    SetGPA(*t.game, r);
    EXPECT_DOUBLE_EQ(r.GPA, 21 / 9.5);
    r.Intelligence = 78;
    SetGPA(*t.game, r);
    EXPECT_EQ(r.GPA, 4.0);
}

// SamplePlayer(1, ...) is a point guard; 300 runs check that its five major skills each rise by 4
// to 7, its six minor skills by 3 to 4, and the listed others not at all.
TEST(PlayerCreation, AYearOfGrowthRaisesThePositionsSkills) {
    TestGame t;
    for (int i = 0; i < 300; ++i) {
        PlayerRecord r = SamplePlayer(1, "Nowhere");
        r.Potential = 80;
        const PlayerRecord before = r;
        GrowRatings(*t.game, r);
        // Major: 80 / 29 + 30 / 29 = 3.79 up to 80 / 20 + 30 / 10 = 7.
        for (auto field :
             {&PlayerRecord::Handling, &PlayerRecord::Passing, &PlayerRecord::PerrDefense,
              &PlayerRecord::ThreePoint, &PlayerRecord::Jumpshot}) {
            EXPECT_GE(r.*field - before.*field, 4);
            EXPECT_LE(r.*field - before.*field, 7);
        }
        // Minor: 2 + 30 / 43.5 = 2.69 up to 2 + 30 / 15 = 4.
        for (auto field :
             {&PlayerRecord::InScoring, &PlayerRecord::OffReb, &PlayerRecord::DefReb,
              &PlayerRecord::Strength, &PlayerRecord::OffAware, &PlayerRecord::DefAware}) {
            EXPECT_GE(r.*field - before.*field, 3);
            EXPECT_LE(r.*field - before.*field, 4);
        }
        for (auto field :
             {&PlayerRecord::Quickness, &PlayerRecord::Jumping, &PlayerRecord::Endurance,
              &PlayerRecord::Range, &PlayerRecord::FreeThrow, &PlayerRecord::Intelligence,
              &PlayerRecord::Potential, &PlayerRecord::PostDefense})
            EXPECT_EQ(r.*field, before.*field);
    }
    // A center's three-point shot never grows.
    PlayerRecord c = SamplePlayer(5, "Nowhere");
    GrowRatings(*t.game, c);
    EXPECT_EQ(c.ThreePoint, 60);
    EXPECT_GT(c.Strength, 62);
}

}  // namespace

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "league/TeamRatings.h"
#include "platform/ui/Progress.h"
#include "support/LeagueWorld.h"
#include "support/PlayerRowBuilder.h"

namespace {

TEST(TeamRating, SevenBestRoundedAfterEachPlayer) {
    // 60.5 -> 60 (half to even), 60 + 60.5 = 120.5 -> 120, + 70.4 -> 190, ...
    const std::vector<double> seven = {60.5, 60.5, 70.4, 1.5, 0, 0, 0, 99};
    EXPECT_EQ(TeamRatingOf(seven), 60 + 60 + 70 + 2);
    EXPECT_EQ(TeamRatingOf(std::vector<double>{50.5, 50.5}), 50 + 50 + 0);
    EXPECT_EQ(TeamRatingOf(std::vector<double>{50.6, 49.6}), 101) << "51 + 49.6 = 100.6";
    EXPECT_EQ(TeamRatingOf({}), 0);
}

TEST(TeamRating, OpenScholarshipsCountTheLeaversUpToFive) {
    EXPECT_EQ(OpenScholarships(15, 2), 0);
    EXPECT_EQ(OpenScholarships(10, 3), 5);
    EXPECT_EQ(OpenScholarships(13, 4), 4);
    EXPECT_EQ(OpenScholarships(17, 0), -4) << "no lower bound";
}

// How many draws a call took: compare with a copy of the generator drawn by hand.
int DrawsTaken(const Random& before, const Random& after) {
    Random probe = before;
    Random target = after;
    const float next = target.Rnd();
    for (int n = 0; n < 4; ++n) {
        Random p = probe;
        if (p.Rnd() == next) return n;
        probe.Rnd();
    }
    return -1;
}

struct StepCase {
    double p;
    double w;
    int lo;
    int hi;
};

TEST(TeamRating, SeasonResultStepsByBandAndRecord) {
    const StepCase cases[] = {
        {96, 0.64, -14, -5}, {96, 0.70, -8, -3}, {96, 0.80, -6, -2}, {96, 0.85, 0, 0},
        {95, 0.66, -7, -2},  {95, 0.75, -4, -1}, {95, 0.95, 0, 0},   {80, 0.59, -10, -3},
        {80, 0.65, -5, -2},  {80, 0.72, -3, -1}, {80, 0.99, 0, 0},   {70, 0.5, -10, -3},
        {70, 0.9, 0, 2},     {70, 0.78, 0, 1},   {70, 0.7, 0, 0},    {60, 0.4, -9, -1},
        {60, 0.75, 0, 4},    {60, 0.55, 0, 2},   {60, 0.5, 0, 0},    {40, 0.2, -6, -1},
        {40, 0.8, 0, 8},     {40, 0.7, 0, 7},    {40, 0.5, 0, 5},    {40, 0.4, 0, 0},
        {30, 0.1, -6, -1},   {30, 0.25, 0, 0},   {30, 0.8, 0, 9},    {10, 0.36, 0, 5},
    };
    for (const auto& c : cases) {
        for (std::uint64_t seed = 1; seed <= 30; ++seed) {
            Random rng;
            rng.Pin(seed);
            const Random before = rng;
            const double step = SeasonResultStep(c.p, c.w, rng);
            EXPECT_GE(step, c.lo) << c.p << " " << c.w;
            EXPECT_LE(step, c.hi) << c.p << " " << c.w;
            const bool applies = !(c.lo == 0 && c.hi == 0);
            EXPECT_EQ(DrawsTaken(before, rng), applies ? 1 : 0) << c.p << " " << c.w;
        }
    }
}

// A league with hand-made rosters for two schools.
class RatingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        CopyLeagueWorld(*t.game);
        game().CurrentYear = 2001;
        StartProgress(game(), ProgressWindow::Message, "Finalizing Season Setup", 5000);
    }
    Game& game() { return *t.game; }
    std::string school = "Kettlegate State";
    TestGame t;
};

TEST_F(RatingsTest, ANewLeagueSchoolIsRatedFromItsRoster) {
    Database& db = t.db();
    // Nine players: seven best sum to 60*3 + 55*2 + 50*2 = 390; the flagged star
    // counts for the rating but not for his position's strength.
    PlayerRow(school).Overall(60).Year("Senior").Set("NBAFlag", 1).Insert(db);
    PlayerRow(school).Overall(60).Position(2).Insert(db);
    PlayerRow(school).Overall(60).Position(3).Insert(db);
    PlayerRow(school).Overall(55).Position(4).Insert(db);
    PlayerRow(school).Overall(55).Position(4).Insert(db);
    PlayerRow(school).Overall(50).Insert(db);
    PlayerRow(school).Overall(50.4).Position(3).Insert(db);
    PlayerRow(school).Overall(40).Position(2).Insert(db);
    PlayerRow(school).Overall(30).Position(2).Set("NBAFlag", 1).Insert(db);
    db.Execute("UPDATE Team SET InitialPrestige = 70 WHERE SchoolName = ?", {school});

    // The school's draws come first: d, then (no season played, so no season step)
    // the television draw.
    Random probe = game().Rng;
    const int d = probe.Int(5, 1);
    const int tvDraw = probe.Int(5, 1);
    UpdateTeamRatings(game());

    Recordset row = db.Query("SELECT * FROM Team WHERE SchoolName = ?", {school});
    const int rating = 60 + 60 + 60 + 55 + 55 + 50 + 50;
    EXPECT_EQ(row["TeamRating"].AsInt(), rating);
    EXPECT_EQ(row["TopPG"].AsInt(), 50);
    EXPECT_EQ(row["TopSG"].AsInt(), 60);
    EXPECT_EQ(row["TopSF"].AsInt(), 60);
    EXPECT_EQ(row["TopPF"].AsInt(), 55);
    EXPECT_EQ(row["TopC"].AsInt(), 0) << "no center";
    EXPECT_EQ(row["Scholarships"].AsInt(), 5) << "13 + 2 - 9 = 6, at most 5";
    const double base = 0.85 * 70 + 0.15 * (d + (rating - 373) / 2.0);
    EXPECT_DOUBLE_EQ(row["Prestige"].AsDouble(), base);
    // A tenth of the prestige (about 6.1 here, never a half) on top of the draw.
    EXPECT_EQ(row["TVGames"].AsInt(), tvDraw + std::lround(base / 10))
        << "draw " << tvDraw << ", prestige " << base;

    // Every league school was rated and stepped the bar once.
    EXPECT_EQ(db.Scalar("SELECT count(*) FROM Team WHERE Prestige = 0").AsInt(), 0);
    EXPECT_EQ(game().ProgressCount, db.Scalar("SELECT count(*) FROM Team").AsInt());
}

TEST_F(RatingsTest, PrestigeIsCappedAtAHundred) {
    Database& db = t.db();
    for (int i = 0; i < 7; ++i) PlayerRow(school).Overall(99).Position(1 + i % 5).Insert(db);
    db.Execute("UPDATE Team SET InitialPrestige = 118 WHERE SchoolName = ?", {school});
    UpdateTeamRatings(game());
    EXPECT_EQ(db.Scalar("SELECT Prestige FROM Team WHERE SchoolName = ?", {school}).AsDouble(),
              100);
}

// The television games: the draw of 1 to 5 plus a tenth of the prestige, the sum
// rounded. At each prestige here a tenth rounds apart from an eleventh, and the capped
// one shows the cap comes first.
TEST_F(RatingsTest, TelevisionGamesAddATenthOfThePrestigeToTheDraw) {
    Database& db = t.db();
    // Six players of one overall and a seventh: six 53s and a 55 are rated 373, where the
    // rating adds nothing to the prestige but the draw.
    struct Case {
        double six;
        double seventh;
        int initialPrestige;
        int tenth;  // hand-computed for every draw d of 1 to 5
        const char* prestige;
    };
    const Case cases[] = {
        {53, 55, 30, 3, "25.5 + 0.15 d: 25.65 to 26.25"},
        {53, 55, 100, 9, "85 + 0.15 d: 85.15 to 85.75"},
        {99, 99, 118, 10, "above 100 before the cap"},
    };
    for (const Case& c : cases) {
        db.Execute("DELETE FROM Player WHERE Team = ?", {school});
        for (int i = 0; i < 6; ++i) PlayerRow(school).Overall(c.six).Position(1 + i % 5).Insert(db);
        PlayerRow(school).Overall(c.seventh).Position(5).Insert(db);
        db.Execute("UPDATE Team SET InitialPrestige = ? WHERE SchoolName = ?",
                   {c.initialPrestige, school});
        Random probe = game().Rng;
        probe.Int(5, 1);  // the prestige's draw
        const int tvDraw = probe.Int(5, 1);
        UpdateTeamRatings(game());
        EXPECT_EQ(db.Scalar("SELECT TVGames FROM Team WHERE SchoolName = ?", {school}).AsInt(),
                  tvDraw + c.tenth)
            << "prestige " << c.prestige << ", draw " << tvDraw;
    }
}

TEST_F(RatingsTest, LaterSeasonsAddHistoryResultsAndAlumniAtThirtyPercent) {
    Database& db = t.db();
    for (int i = 0; i < 6; ++i) PlayerRow(school).Overall(53).Position(1 + i % 5).Insert(db);
    PlayerRow(school).Overall(55).Position(5).Insert(
        db);  // rating 373: the rating term is the draw alone
    db.Execute(
        "UPDATE Team SET InitialPrestige = 70, NCTChamps = 1, ConfChamps = 2, NCTApps = 3, "
        "NCTWins = 5, NCTFinalFourApps = 2 WHERE SchoolName = ?",
        {school});
    // Won 80 per cent, kept as a hundredth by the engine.
    db.Execute("UPDATE TeamStats SET WinPercent = 0.008 WHERE SchoolName = ?", {school});
    db.Execute("INSERT INTO Alumni (Id, Team) VALUES (1, ?), (2, ?)", {school, school});
    game().CurrentYear = 2003;  // two seasons played

    Random probe = game().Rng;
    const int d = probe.Int(5, 1);
    const double base = 0.85 * 70 + 0.15 * d;
    // Titles 1, conference titles 2 / 2, appearances and wins (3 + 5) / 4, Final
    // Fours 1.5 * 2 / 2: above 65, where 80 per cent (not above 0.8, above 0.75)
    // rises by 0 or 1; then two alumni over two seasons.
    const double bonus = base + 1 + 1 + 2 + 1.5;
    ASSERT_GT(bonus, 65);
    UpdateTeamRatings(game());
    const double stored =
        db.Scalar("SELECT Prestige FROM Team WHERE SchoolName = ?", {school}).AsDouble();
    const double low = 0.7 * base + 0.3 * (bonus + 1);
    EXPECT_TRUE(std::abs(stored - low) < 1e-9 || std::abs(stored - (low + 0.3)) < 1e-9) << stored;
}

TEST_F(RatingsTest, AlumniCountOnlyOnceASeasonHasBeenPlayed) {
    Database& db = t.db();
    for (int i = 0; i < 6; ++i) PlayerRow(school).Overall(53).Position(1 + i % 5).Insert(db);
    PlayerRow(school).Overall(55).Position(5).Insert(db);  // rating 373: the rating term is the draw alone
    db.Execute("UPDATE Team SET InitialPrestige = 70 WHERE SchoolName = ?", {school});
    db.Execute("INSERT INTO Alumni (Id, Team) VALUES (1, ?), (2, ?)", {school, school});
    ASSERT_EQ(game().CurrentYear, 2001) << "no season played yet";

    Random probe = game().Rng;
    const int d = probe.Int(5, 1);
    UpdateTeamRatings(game());
    // No share of alumni per season yet: the prestige is the base alone.
    EXPECT_DOUBLE_EQ(
        db.Scalar("SELECT Prestige FROM Team WHERE SchoolName = ?", {school}).AsDouble(),
        0.85 * 70 + 0.15 * d);
}

TEST_F(RatingsTest, BackgroundSchoolsGetRatingPrestigeAndAPollRow) {
    Database& db = t.db();
    db.Execute(
        "INSERT INTO ScrubTeam (SchoolName, Conference, InitialPrestige) VALUES "
        "('Alpha', 'Magnolia', 100), ('Beta', 'Magnolia', 20)");
    db.Execute("INSERT INTO Ranking (SchoolName, TeamRanking) VALUES ('Beta', 17)");
    for (int i = 0; i < 8; ++i)
        db.Execute("INSERT INTO ScrubPlayer (Id, Team, Overall) VALUES (?, 'Alpha', 99)",
                   {100 + i});
    Random probe = game().Rng;
    const int d = probe.Int(5, 1);
    UpdateScrubTeamRatings(game());

    Recordset alpha = db.Query("SELECT * FROM ScrubTeam WHERE SchoolName = 'Alpha'");
    EXPECT_EQ(alpha["TeamRating"].AsInt(), 693);
    const double prestige = 0.85 * 100 + 0.15 * (d + (693 - 400) / 2.0);
    EXPECT_DOUBLE_EQ(alpha["Prestige"].AsDouble(), prestige);
    EXPECT_GT(prestige, 100) << "background schools are never capped";
    EXPECT_EQ(db.Scalar("SELECT TeamRating FROM ScrubTeam WHERE SchoolName = 'Beta'").AsInt(), 0);
    EXPECT_EQ(db.Scalar("SELECT count(*) FROM Ranking").AsInt(), 2);
    EXPECT_EQ(db.Scalar("SELECT TeamRanking FROM Ranking WHERE SchoolName = 'Beta'").AsInt(), 17);
}

}  // namespace

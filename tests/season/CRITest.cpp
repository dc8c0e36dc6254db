/*
 * Checks the CRI rating in two ways: the pure formulas with the background fill-in base, and
 * CalculateCRI run over hand-built schedules. Before each test the fixture empties every schedule,
 * zeroes all records, gives six ACC schools fixed records, sets week 5 and opens a progress
 * window. Tests then insert games through LeagueGame or raw SQL, run CalculateCRI, and read back
 * CRIRank rows through Of.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <set>

#include "league/Schema.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Progress.h"
#include "season/CRI.h"
#include "support/CareerFixture.h"

namespace {

TEST(CRI, FormulaAndBackgroundStrengthBands) {
    // The rating weights are 0.25 for win percentage, 0.5 for OWP and 0.25 for OOWP: 0.1875 +
    // 0.3125 + 0.1796875 = 0.6796875.
    EXPECT_DOUBLE_EQ(CriValue(0.75, 0.625, 0.71875), 0.6796875);
    // Schedule strength is two thirds OWP plus one third OOWP: 0.41666... + 0.23958... = 0.65625.
    EXPECT_DOUBLE_EQ(CriScheduleStrength(0.625, 0.71875), 0.65625);
    EXPECT_DOUBLE_EQ(CriValue(0, 0, 0), 0);
    struct Case {
        double prestige, rating;
        int base;
    };
    // Prestige 60 and rating 450: 27 + 27.5 = 54.5.
    const Case cases[] = {{60, 450, 460}, {60, 510, 480}, {40, 400, 440},
                          {80, 400, 440}, {60, 420, 440}, {0, 500, 460}};
    // Across these pairs the base only takes 440, 460 or 480. Prestige 0 with rating 500 still
    // reaches 460. Each failure prints its prestige and rating.
    for (const auto& c : cases)
        EXPECT_EQ(BackgroundFillInBase(c.prestige, c.rating), c.base)
            << c.prestige << " " << c.rating;
}

// A few ACC schools with hand-made records and games; every other schedule emptied.
class CRITest : public ::testing::Test {
protected:
    // Wiping every league schedule and NonConfSchedule, and zeroing all records, means only the
    // games and records set here take part.
    void SetUp() override {
        for (int league = 1; league <= kLeagueCount; ++league)
            db().Execute("DELETE FROM " + LeagueScheduleTable(league));
        db().Execute("DELETE FROM NonConfSchedule");
        db().Execute("UPDATE TeamStats SET TotalWins = 0, TotalLosses = 0");
        // The first six ACC schools by rowid become acc[0] to acc[5], the A to F used by the
        // tests.
        db().ForEach("SELECT SchoolName FROM Team WHERE Conference = 'ACC' ORDER BY rowid LIMIT 6",
                     {}, [&](const RowView& r) { acc.push_back(r[0].AsText()); });
        // A 3-1; B 1-1 (0.5); C 3-1 (0.75); D 1-3 (0.25); E 2-0 (1.0); F has no games.
        const int records[][2] = {{3, 1}, {1, 1}, {3, 1}, {1, 3}, {2, 0}, {0, 0}};
        for (int i = 0; i < 6; ++i)
            db().Execute("UPDATE TeamStats SET TotalWins = ?, TotalLosses = ? WHERE SchoolName = ?",
                         {records[i][0], records[i][1], acc[i]});
        // Week 5 is the cutoff: the week-6 game in the first test is left out of the rating.
        t.game->CurrentWeek = 5;
        StartProgress(*t.game, ProgressWindow::Message, "Updating Rankings", 300);
    }
    Database& db() { return t.db(); }
    // Inserts a week's conference game between two acc indices. gameNo is pre-incremented, so the
    // games get numbers 1, 2, 3 and so on, with no repeats.
    void LeagueGame(int week, int home, int away) {
        db().Execute(
            "INSERT INTO League1Schedule (Week, GameDay, GameNo, HomeTeam, AwayTeam, "
            "GameType) VALUES (?, 'Saturday', ?, ?, ?, 'Conference')",
            {week, ++gameNo, acc[home], acc[away]});
    }
    // Mirrors one CRIRank row: rating, schedule strength, win percentage and the two places.
    struct Row {
        double cri, strength, winPct;
        int rank, schedRank;
    };
    // A missing row fails the test and returns a zeroed Row, so the later checks fail on values
    // rather than on a closed recordset.
    Row Of(const std::string& school) {
        Recordset rs = db().Query(
            "SELECT CRIValue, SchedStrength, WinPer, CRIRank, SchedRank FROM CRIRank "
            "WHERE SchoolName = ?",
            {school});
        EXPECT_FALSE(rs.Eof()) << school;
        if (rs.Eof()) return {};
        return {rs[0].AsDouble(), rs[1].AsDouble(), rs[2].AsDouble(), rs[3].AsInt32(),
                rs[4].AsInt32()};
    }
    CareerGame t;
    std::vector<std::string> acc;
    int gameNo = 0;
};

TEST_F(CRITest, OpponentsAndTheirOpponentsByHand) {
    const int A = 0, B = 1, C = 2, D = 3, E = 4;
    // A meets B, C, D and E by week 5, and B also meets C, which gives each opponent a known OWP.
    LeagueGame(5, A, B);
    LeagueGame(4, C, A);
    LeagueGame(5, A, D);
    LeagueGame(3, E, A);
    LeagueGame(5, B, C);
    // Later weeks do not count; a school the rating does not know is not counted.
    LeagueGame(6, A, E);
    // This game falls in week 5 against a school absent from every table, so only its exclusion
    // can keep A's figures as computed.
    db().Execute(
        "INSERT INTO League1Schedule (Week, GameDay, GameNo, HomeTeam, AwayTeam) "
        "VALUES (5, 'Monday', 99, ?, 'Nowhere Tech')",
        {acc[A]});
    CalculateCRI(*t.game);
    // OWP: A (0.5 + 0.75 + 0.25 + 1.0) / 4 = 0.625; B (0.75 + 0.75) / 2; C (0.75 + 0.5)
    // / 2 = 0.625; D and E 0.75. OOWP of A: (0.75 + 0.625 + 0.75 + 0.75) / 4 = 0.71875.
    const Row a = Of(acc[A]);
    // A is 3-1 from the fixture, so its own percentage is 0.75.
    EXPECT_DOUBLE_EQ(a.winPct, 0.75);
    EXPECT_DOUBLE_EQ(a.cri, 0.5 * 0.625 + 0.25 * 0.75 + 0.25 * 0.71875);
    // 2 × 0.625 / 3 + 0.71875 / 3 = 0.65625.
    EXPECT_DOUBLE_EQ(a.strength, 2 * 0.625 / 3 + 0.71875 / 3);
    // B's OOWP: (A's 0.625 + C's 0.625) / 2.
    EXPECT_DOUBLE_EQ(Of(acc[B]).cri, 0.5 * 0.75 + 0.25 * 0.5 + 0.25 * 0.625);
    // No games: nothing at all.
    const Row f = Of(acc[5]);
    // F is 0-0 with no games, so both its rating and its strength are exactly zero.
    EXPECT_EQ(f.cri, 0);
    EXPECT_EQ(f.strength, 0);
}

TEST_F(CRITest, AnOpponentMetTwiceCountsTwice) {
    LeagueGame(5, 0, 1);
    LeagueGame(5, 1, 0);
    LeagueGame(5, 0, 2);
    LeagueGame(5, 0, 3);
    LeagueGame(5, 4, 0);
    // A meets B twice, so B's 0.5 enters A's OWP twice: five entries instead of four.
    CalculateCRI(*t.game);
    // (0.5 + 0.5 + 0.75 + 0.25 + 1.0) / 5 = 0.6; the opponents' own OWP is 0.75 each.
    EXPECT_DOUBLE_EQ(Of(acc[0]).strength, 2 * 0.6 / 3 + 0.75 / 3);
}

TEST_F(CRITest, GamesAgainstOtherLeaguesAndBackgroundSchoolsCount) {
    // One outside-league school at 1-3 (0.25) and one background school at 3-1 (0.75) become A's
    // only opponents.
    const std::string other =
        db().Scalar("SELECT SchoolName FROM Team WHERE Conference = 'Big Ten' LIMIT 1").AsText();
    Recordset bg =
        db().Query("SELECT SchoolName, Conference FROM ScrubTeam ORDER BY rowid LIMIT 1");
    const std::string scrub = bg[0].AsText();
    db().Execute("UPDATE TeamStats SET TotalWins = 1, TotalLosses = 3 WHERE SchoolName = ?",
                 {other});
    db().Execute(
        "UPDATE ScrubTeam SET Wins = 3, Losses = 1, Prestige = 60, TeamRating = 450 "
        "WHERE SchoolName = ?",
        {scrub});
    // The first game names the ACC school in capitals: it is still its game.
    std::string shouted = acc[0];
    // Upper-casing the name byte by byte tests that the schedule's school names match without
    // regard to case.
    for (char& ch : shouted) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    db().Execute(
        "INSERT INTO NonConfSchedule (Week, GameDay, GameNo, HomeTeam, HomeConf, AwayTeam, "
        "AwayConf, GameType) VALUES (2, 'Friday', 1, ?, 'ACC', ?, 'Big Ten', "
        "'NonConference'), (2, 'Sunday', 2, ?, ?, ?, 'ACC', 'NonConference')",
        {shouted, other, scrub, bg[1].AsText(), acc[0]});
    CalculateCRI(*t.game);
    // A's opponents: the Big Ten school (0.25) and the background school (0.75).
    // Their own opponents' percentages: A's 0.75, and the background school's draw.
    const Row a = Of(acc[0]);
    // OWP of A is (0.25 + 0.75) / 2 = 0.5.
    const double owp = 0.5;
    // Solving strength = 2/3 OWP + 1/3 OOWP for OOWP gives (strength − 2/3 OWP) × 3.
    const double oowp = (a.strength - 2 * owp / 3) * 3;
    // One half of A's OOWP is the outside school's 0.75, the other the background school's drawn
    // value in [0.46, 0.49), so the average lies in [0.605, 0.62).
    EXPECT_GE(oowp, (0.75 + 0.46) / 2 - 1e-12);
    EXPECT_LT(oowp, (0.75 + 0.49) / 2);
    // A's own 0.75 from the fixture completes the rating; the tolerance absorbs the rounding from
    // recovering OOWP.
    EXPECT_NEAR(a.cri, 0.5 * owp + 0.25 * 0.75 + 0.25 * oowp, 1e-12);
    // The Big Ten school met A only: OWP 0.75, OOWP A's 0.5.
    EXPECT_NEAR(Of(other).strength, 2 * 0.75 / 3 + 0.5 / 3, 1e-12);
}

TEST_F(CRITest, EveryRatedSchoolIsRankedOnceByBothOrders) {
    // Every background school gets the same prestige and rating and no games, so all of them draw
    // from one band.
    db().Execute("UPDATE ScrubTeam SET Prestige = 60, TeamRating = 450, Wins = 0, Losses = 0");
    CalculateCRI(*t.game);
    // Rated schools are the Team rows that have TeamStats, plus every ScrubTeam row.
    const auto schools = db().Scalar(
                                 "SELECT (SELECT count(*) FROM Team t JOIN TeamStats s ON "
                                 "t.SchoolName = s.SchoolName) + (SELECT count(*) FROM "
                                 "ScrubTeam)")
                             .AsInt();
    EXPECT_EQ(db().Scalar("SELECT count(*) FROM CRIRank").AsInt(), schools);
    // N distinct places with smallest 1 and largest N means each order is a gapless 1 to N with no
    // ties.
    for (const char* column : {"CRIRank", "SchedRank"}) {
        std::set<int> places;
        db().ForEach(std::string("SELECT ") + column + " FROM CRIRank", {},
                     [&](const RowView& r) { places.insert(r[0].AsInt32()); });
        EXPECT_EQ(static_cast<long long>(places.size()), schools) << column;
        EXPECT_EQ(*places.begin(), 1);
        EXPECT_EQ(*places.rbegin(), schools);
    }
    // Prestige 60, rating 450: both drawn percentages in [0.46, 0.49), so the schedule
    // strength is too, and with no games the rating is three quarters of it.
    db().ForEach(
        "SELECT c.SchedStrength, c.CRIValue FROM CRIRank c JOIN ScrubTeam s "
        "ON s.SchoolName = c.SchoolName",
        {}, [&](const RowView& r) {
            // With no games the win percentage is 0 and OWP and OOWP share the band, so the rating
            // is 0.5x + 0.25x = 0.75x of that band.
            EXPECT_GE(r[0].AsDouble(), 0.46);
            EXPECT_LT(r[0].AsDouble(), 0.49);
            EXPECT_GE(r[1].AsDouble(), 0.75 * 0.46 - 1e-12);
            EXPECT_LT(r[1].AsDouble(), 0.75 * 0.49);
        });
    // Ranked by value: the first place holds the highest rating.
    EXPECT_EQ(db().Scalar("SELECT CRIValue FROM CRIRank WHERE CRIRank = 1").AsDouble(),
              db().Scalar("SELECT max(CRIValue) FROM CRIRank").AsDouble());
    // Schedule place 1 likewise holds the largest strength.
    EXPECT_EQ(db().Scalar("SELECT SchedStrength FROM CRIRank WHERE SchedRank = 1").AsDouble(),
              db().Scalar("SELECT max(SchedStrength) FROM CRIRank").AsDouble());
}

}  // namespace

/*
 * Checks seeding, scheduling and day-by-day play of the conference tournaments. Each seed is put
 * in a box and Thursday games are created for leagues over eight schools. Each played day then
 * schedules the next, numbering games from Config's MaxGameNo, until Sunday crowns a champion in
 * box 27. The fixtures order schools by rowid so that seed s is the s-th school. The tests also
 * cover refusals: an unplayed game, an unknown league size, and a repeated day step.
 */
#include <gtest/gtest.h>

#include <map>

#include "league/ScheduleGames.h"
#include "league/Schema.h"
#include "platform/db/Recordset.h"
#include "season/ConfTourney.h"
#include "season/Postseason.h"
#include "support/CareerFixture.h"
#include "support/LeagueWorld.h"
#include "support/ScriptedDays.h"

namespace {

TEST(ConfTourney, LeagueSizeFromTheScheduleType) {
    const std::pair<const char*, int> cases[] = {{"12A", 12}, {"8", 8}, {"10", 10}, {"14B", 14},
                                                 {"9", 9},    {"", 0},  {"AB", 0},  {"1x", 0}};
    // Types 12A, 8, 10, 14B and 9 give their numbers. Empty, AB and 1x give 0.
    for (const auto& [type, size] : cases) EXPECT_EQ(LeagueSize(type), size) << type;
}

TEST(ConfTourney, ByeBoxesAndThursdayGamesByLeagueSize) {
    // The byes of each size: seed -> box; every other seed stands in its own box.
    const std::map<int, std::map<int, int>> byes = {
        {8, {{3, 20}, {4, 19}, {5, 18}, {6, 17}, {7, 16}, {8, 15}}},
        {9, {{3, 20}, {4, 19}, {5, 18}, {6, 17}, {7, 16}}},
        {10, {{3, 20}, {4, 19}, {5, 18}, {6, 17}}},
        {11, {{3, 20}, {4, 19}, {5, 18}}},
        {12, {{3, 20}, {4, 19}}},
        {13, {{3, 20}}},
        {14, {}}};
    // For each size n, seeds 3 to 16 − n wait in box 23 − seed. For n = 11, seeds 3, 4 and 5 wait
    // in boxes 20, 19 and 18, and every other seed keeps its own box.
    for (const auto& [n, bye] : byes) {
        for (int seed = 1; seed <= n; ++seed) {
            const auto it = bye.find(seed);
            EXPECT_EQ(ConfSeedBox(seed, n), it == bye.end() ? seed : it->second)
                << "n " << n << " seed " << seed;
        }
        // Thursday holds n − 8 games, the k-th being box 8 − k against 9 + k; for n = 11 that is 8
        // v 9, 7 v 10 and 6 v 11, with winners from box 15.
        const ConfDayPlan thursday = ConfTourneyDayPlan("Thursday", n);
        ASSERT_EQ(static_cast<int>(thursday.games.size()), n - 8);
        for (int k = 0; k < n - 8; ++k) EXPECT_EQ(thursday.games[k], std::make_pair(8 - k, 9 + k));
        EXPECT_EQ(thursday.firstWinnerBox, 15);
    }
    // Friday for 11 schools pits seed 1 against the 8-9 winner, box 19 against 18, seed 2 against
    // 16, and box 20 against 17. Its winners fill boxes from 21.
    const ConfDayPlan friday = ConfTourneyDayPlan("Friday", 11);
    const std::vector<std::pair<int, int>> fridayGames = {{1, 15}, {19, 18}, {2, 16}, {20, 17}};
    EXPECT_EQ(friday.games, fridayGames);
    EXPECT_EQ(friday.firstWinnerBox, 21);
    // Sunday's winner goes to box 27, and Monday has no games.
    EXPECT_EQ(ConfTourneyDayPlan("Sunday", 11).firstWinnerBox, 27);
    EXPECT_TRUE(ConfTourneyDayPlan("Monday", 11).games.empty());
}

// The shared career's leagues: ACC 9, Big Ten 11, Pacific Crest 10, Big 12 12 and SEC
// 12 in divisions, Atlantic Crown 13, Cascade Athletic 10, Golden Coast 12, Desert
// Sun 9.
class ConfTourneyTest : public ::testing::Test {
protected:
    Database& db() { return t.db(); }
    // Gives the schools of a conference descending conference wins in rowid order,
    // so seed s is the s-th school of the league.
    void RankInOrder(const std::string& conference) {
        std::vector<std::string> schools;
        db().ForEach("SELECT SchoolName FROM Team WHERE Conference = ? ORDER BY rowid",
                     {conference}, [&](const RowView& r) { schools.push_back(r[0].AsText()); });
        // Conference wins fall from 30 by one per school, and total wins are all 10, so only a
        // test's own change can reorder the seeds.
        for (std::size_t i = 0; i < schools.size(); ++i)
            db().Execute("UPDATE TeamStats SET ConfWins = ?, TotalWins = ? WHERE SchoolName = ?",
                         {static_cast<int>(30 - i), 10, schools[i]});
        seeds[conference] = schools;
    }
    // ConfTourney's Seed column holds the box number, not the seed.
    std::string BoxSchool(const std::string& conference, int box) {
        return db()
            .Scalar("SELECT SchoolName FROM ConfTourney WHERE Conference = ? AND Seed = ?",
                    {conference, box})
            .AsText();
    }
    // Config's MaxGameNo is the counter that tournament games are numbered from.
    int MaxGameNo() { return db().Scalar("SELECT MaxGameNo FROM Config").AsInt32(); }
    void SetMaxGameNo(int n) { db().Execute("UPDATE Config SET MaxGameNo = ?", {n}); }

    CareerGame t;
    std::map<std::string, std::vector<std::string>> seeds;
};

TEST_F(ConfTourneyTest, SeedsByConferenceWinsThenTotalWins) {
    RankInOrder("Big Ten");
    auto& s = seeds["Big Ten"];
    // The second school has as many conference wins as the first but more wins.
    db().Execute("UPDATE TeamStats SET ConfWins = 30, TotalWins = 11 WHERE SchoolName = ?", {s[1]});
    SeedConfTourney(*t.game, "Big Ten", 11);
    EXPECT_EQ(BoxSchool("Big Ten", 1), s[1]);
    EXPECT_EQ(BoxSchool("Big Ten", 2), s[0]);
    // Seeds 3, 4, 5 wait in boxes 20, 19, 18; seeds 6 to 11 stand in their own.
    EXPECT_EQ(BoxSchool("Big Ten", 20), s[2]);
    EXPECT_EQ(BoxSchool("Big Ten", 19), s[3]);
    EXPECT_EQ(BoxSchool("Big Ten", 18), s[4]);
    for (int seed = 6; seed <= 11; ++seed) EXPECT_EQ(BoxSchool("Big Ten", seed), s[seed - 1]);
    // Every row of the league names seed 1's school as host city.
    EXPECT_EQ(db().Scalar("SELECT count(*) FROM ConfTourney WHERE Conference = 'Big Ten' AND "
                          "HostCity = ?",
                          {s[1]})
                  .AsInt(),
              11);
}

TEST_F(ConfTourneyTest, ADivisionLeagueGivesSeedTwoToTheOtherDivisionsBest) {
    // The SEC's three best schools are all of the first school's division.
    std::vector<std::pair<std::string, std::string>> schools;
    db().ForEach("SELECT SchoolName, Division FROM Team WHERE Conference = 'SEC' ORDER BY rowid",
                 {}, [&](const RowView& r) {
                     schools.push_back({r[0].AsText(), r[1].AsText()});
                 });
    ASSERT_EQ(schools.size(), 12u);
    const std::string division = schools[0].second;
    std::vector<std::string> same, other;
    for (auto& [name, d] : schools) (d == division ? same : other).push_back(name);
    // Schools of the first school's division get the higher wins, so the top three all share a
    // division.
    int wins = 30;
    for (auto& name : same)
        db().Execute("UPDATE TeamStats SET ConfWins = ? WHERE SchoolName = ?", {wins--, name});
    for (auto& name : other)
        db().Execute("UPDATE TeamStats SET ConfWins = ? WHERE SchoolName = ?", {wins--, name});
    SeedConfTourney(*t.game, "SEC", 12);
    // Seed 2 goes to the other division's best even though same[1] has more wins. Seeds 3 and 4
    // then continue down the first division.
    EXPECT_EQ(BoxSchool("SEC", 1), same[0]);
    EXPECT_EQ(BoxSchool("SEC", 2), other[0]);
    EXPECT_EQ(BoxSchool("SEC", 20), same[1]);  // seed 3
    EXPECT_EQ(BoxSchool("SEC", 19), same[2]);  // seed 4

    // Every school of one division: seed 2 is simply the second row.
    db().Execute("DELETE FROM ConfTourney");
    // Once the SEC has one division, seeding follows the win order alone.
    db().Execute("UPDATE Team SET Division = 'East' WHERE Conference = 'SEC'");
    SeedConfTourney(*t.game, "SEC", 12);
    EXPECT_EQ(BoxSchool("SEC", 2), same[1]);
}

TEST_F(ConfTourneyTest, OneLeagueNumbersItsGamesDayByDay) {
    RankInOrder("Big Ten");
    // The Big Ten plays alone.
    db().Execute("DELETE FROM League WHERE Conference <> 'Big Ten'");
    const std::string table = ConferenceScheduleTable(db(), "Big Ten");
    db().Execute("DELETE FROM " + table);
    // Numbering starts after 500, so the first game is 501.
    SetMaxGameNo(500);
    t.game->CurrentWeek = 15;
    SeedConfTourney(*t.game, "Big Ten", 11);
    auto numbers = [&](const char* day) {
        std::vector<int> n;
        db().ForEach(
            "SELECT GameNo FROM " + table + " WHERE Week = 16 AND GameDay = ? ORDER BY GameNo",
            {day}, [&](const RowView& r) { n.push_back(r[0].AsInt32()); });
        return n;
    };
    // Eleven schools give three Thursday games, and the counter ends at the last one.
    EXPECT_EQ(numbers("Thursday"), (std::vector<int>{501, 502, 503}));
    EXPECT_EQ(MaxGameNo(), 503);
    const auto& s = seeds["Big Ten"];
    // Game 501 is seed 8 at home against seed 9.
    EXPECT_EQ(
        db().Scalar("SELECT HomeTeam || '/' || AwayTeam FROM " + table + " WHERE GameNo = 501")
            .AsText(),
        s[7] + "/" + s[8]);
    PlayPostseasonDay(*t.game, 16, "Thursday", HomeWins());
    EXPECT_EQ(numbers("Friday"), (std::vector<int>{504, 505, 506, 507}));
    // After a played day the next day's games are numbered on, and the counter ends one above the
    // last game: Friday uses 504 to 507 and leaves 508. Saturday and Sunday follow the same
    // pattern.
    EXPECT_EQ(MaxGameNo(), 508);
    // Friday: 1 v 15 (the 8-9 winner), 19 v 18 (seeds 4 and 5), 2 v 16, 20 v 17 (seed 3
    // against the 6-11 winner).
    EXPECT_EQ(db().Scalar("SELECT group_concat(HomeTeam || '/' || AwayTeam, ';') FROM (SELECT * "
                          "FROM " +
                          table + " WHERE GameDay = 'Friday' ORDER BY GameNo)")
                  .AsText(),
              s[0] + "/" + s[7] + ";" + s[3] + "/" + s[4] + ";" + s[1] + "/" + s[6] + ";" + s[2] +
                  "/" + s[5]);
    PlayPostseasonDay(*t.game, 16, "Friday", HomeWins());
    EXPECT_EQ(numbers("Saturday"), (std::vector<int>{509, 510}));
    EXPECT_EQ(MaxGameNo(), 511);
    PlayPostseasonDay(*t.game, 16, "Saturday", HomeWins());
    EXPECT_EQ(numbers("Sunday"), (std::vector<int>{512}));
    EXPECT_EQ(MaxGameNo(), 513);
    // Sunday is played directly, then stepped, so the champion is recorded.
    t.game->CurrentWeek = 16;
    PlayScriptedDay(*t.game, 16, "Sunday", HomeWins());
    ConfTourneyDayStep(*t.game, "Sunday");
    // Home sides win from Friday on, and seed 1 ends in box 27 with the Winner flag on its Team
    // row.
    EXPECT_EQ(BoxSchool("Big Ten", 27), s[0]);
    EXPECT_EQ(db().Scalar("SELECT Winner FROM Team WHERE SchoolName = ?", {s[0]}).AsInt(), 1);
    // A bracket for n schools uses 2n − 1 rows: 11 seeded boxes plus 10 winners' boxes.
    EXPECT_EQ(db().Scalar("SELECT count(*) FROM ConfTourney").AsInt(), 21);
}

TEST_F(ConfTourneyTest, EveryLeaguePlaysItsTournamentToOneChampion) {
    // Schools in rowid order; the away side wins every Thursday game.
    std::vector<std::string> conferences;
    db().ForEach("SELECT Conference FROM League ORDER BY rowid", {},
                 [&](const RowView& r) { conferences.push_back(r[0].AsText()); });
    for (auto& c : conferences) RankInOrder(c);
    t.game->CurrentWeek = 15;
    // Setup at week 15 seeds every league, shows a 'Setting up Postseason' progress window of 300
    // and enables the conference postseason menu.
    SetupPostseasonAtWeek15(*t.game);
    EXPECT_EQ(t.ui.captions.back(), "Setting up Postseason");
    EXPECT_EQ(t.ui.maxima.back(), 300);
    EXPECT_EQ(t.ui.Menu("mnuPostseasonConf"), true);
    // Scores run home first: the road side wins 64-60 on Thursday and the home side wins 80-70 on
    // every other day.
    const ScoreRule awayOnThursday = [&](const std::string&, const std::string&, int) {
        return t.game->CurrentDayName == "Thursday" ? std::pair{60, 64} : std::pair{80, 70};
    };
    for (const char* day : {"Thursday", "Friday", "Saturday"})
        PlayPostseasonDay(*t.game, 16, day, awayOnThursday);
    t.game->CurrentWeek = 16;
    t.game->CurrentDayName = "Sunday";
    PlayScriptedDay(*t.game, 16, "Sunday", awayOnThursday);
    ConfTourneyDayStep(*t.game, "Sunday");

    for (auto& c : conferences) {
        const auto& s = seeds[c];
        const int n = static_cast<int>(s.size());
        SCOPED_TRACE(c);
        // Every league ends with 2n − 1 rows, all hosted by its seed 1, and exactly one Winner.
        EXPECT_EQ(db().Scalar("SELECT count(*) FROM ConfTourney WHERE Conference = ?", {c}).AsInt(),
                  2 * n - 1);
        EXPECT_EQ(db().Scalar("SELECT count(*) FROM ConfTourney WHERE Conference = ? AND "
                              "HostCity <> ?",
                              {c, s[0]})
                      .AsInt(),
                  0);
        EXPECT_EQ(db().Scalar("SELECT count(*) FROM Team WHERE Conference = ? AND Winner = 1", {c})
                      .AsInt(),
                  1);
        EXPECT_EQ(BoxSchool(c, 27), s[0]);
        // Only leagues over eight schools have a Thursday game to inspect.
        if (n > 8) {
            // A road win on Thursday: seed 9 beat seed 8 and moved into box 15.
            EXPECT_EQ(BoxSchool(c, 15), s[8]);
            auto flags = [&](int box) {
                Recordset rs = db().Query(
                    "SELECT Points, BoldFlag FROM ConfTourney WHERE Conference = ? AND Seed = ?",
                    {c, box});
                return std::pair{rs[0].AsInt32(), rs[1].AsInt32()};
            };
            // Seed 8 lost at home with 60, not bold; seed 9 won on the road with 64, bold.
            EXPECT_EQ(flags(8), (std::pair{60, 0}));
            EXPECT_EQ(flags(9), (std::pair{64, 1}));
        }
        const std::string table = ConferenceScheduleTable(db(), c);
        // Each league scheduled exactly n − 8 Thursday games in its own schedule table.
        EXPECT_EQ(db().Scalar("SELECT count(*) FROM " + table +
                              " WHERE Week = 16 AND GameDay = 'Thursday'")
                      .AsInt(),
                  n - 8);
    }
    // The brackets-changed notice came at least four times over the four days.
    EXPECT_GE(t.ui.bracketsChanged, 4);
}

TEST_F(ConfTourneyTest, AnUnplayedGameRefusesTheDayAndADayBookedTwiceChangesNothing) {
    std::vector<std::string> conferences;
    db().ForEach("SELECT Conference FROM League ORDER BY rowid", {},
                 [&](const RowView& r) { conferences.push_back(r[0].AsText()); });
    for (auto& c : conferences) RankInOrder(c);
    t.game->CurrentWeek = 15;
    SetupPostseasonAtWeek15(*t.game);
    t.game->CurrentWeek = 16;
    const auto rows = [&] { return db().Scalar("SELECT count(*) FROM ConfTourney").AsInt(); };
    const auto games = [&] {
        return db()
            .Scalar(
                "SELECT (SELECT count(*) FROM League1Schedule) + "
                "(SELECT count(*) FROM League2Schedule)")
            .AsInt();
    };
    const auto before = rows();
    const auto gamesBefore = games();
    // The ACC's Thursday game is left unplayed.
    const std::string acc = ConferenceScheduleTable(db(), "ACC");
    PlayScriptedDay(*t.game, 16, "Thursday", HomeWins());
    // Resetting the ACC's week-16 scores to 0-0 marks its Thursday game unplayed.
    db().Execute("UPDATE " + acc + " SET HomeScore = 0, AwayScore = 0 WHERE Week = 16");
    // The refusal raises PostseasonError before any league's rows or games change.
    EXPECT_THROW(ConfTourneyDayStep(*t.game, "Thursday"), PostseasonError);
    EXPECT_EQ(rows(), before);
    EXPECT_EQ(games(), gamesBefore);

    PlayScriptedDay(*t.game, 16, "Thursday", HomeWins());
    ConfTourneyDayStep(*t.game, "Thursday");
    const auto after = rows();
    const auto gamesAfter = games();
    const auto maxGameNo = MaxGameNo();
    // Stepping the same day again adds no rows or games and leaves the counter unchanged.
    ConfTourneyDayStep(*t.game, "Thursday");
    EXPECT_EQ(rows(), after);
    EXPECT_EQ(games(), gamesAfter);
    EXPECT_EQ(MaxGameNo(), maxGameNo);
}

// Leagues of 8 and 14: Rocky Ridge, Mesa Valley and Frontier Trail, without people.
class SmallAndLargeLeagues : public ::testing::Test {
protected:
    // Only the three named leagues are copied in, and week 15 precedes the tournament week.
    void SetUp() override {
        CopyLeagueWorld(*w.game, {"Rocky Ridge", "Mesa Valley", "Frontier Trail"});
        w.game->CurrentWeek = 15;
    }
    TestGame w;
    std::map<std::string, std::vector<std::string>> seeds;
};

TEST_F(SmallAndLargeLeagues, EightSchoolsWaitForFridayAndFourteenPlaySixOnThursday) {
    Database& d = w.db();
    // Frontier Trail plays in divisions; here it is seeded as one table.
    d.Execute("UPDATE Team SET Division = 'None' WHERE Conference = 'Frontier Trail'");
    for (const char* c : {"Rocky Ridge", "Frontier Trail"}) {
        std::vector<std::string> s;
        d.ForEach("SELECT SchoolName FROM Team WHERE Conference = ? ORDER BY rowid", {c},
                  [&](const RowView& r) { s.push_back(r[0].AsText()); });
        for (std::size_t i = 0; i < s.size(); ++i)
            d.Execute("UPDATE TeamStats SET ConfWins = ? WHERE SchoolName = ?",
                      {static_cast<int>(30 - i), s[i]});
        seeds[c] = s;
    }
    d.Execute("UPDATE Config SET MaxGameNo = 500");
    // Eight schools have no Thursday games, so the counter stays at 500 and week 16 holds no rows.
    SeedConfTourney(*w.game, "Rocky Ridge", 8);
    EXPECT_EQ(d.Scalar("SELECT MaxGameNo FROM Config").AsInt(), 500);
    const auto& r = seeds["Rocky Ridge"];
    // Seeds 3 to 8 wait in boxes 20 down to 15, that is box 23 − seed.
    for (int seed = 3; seed <= 8; ++seed)
        EXPECT_EQ(
            d.Scalar("SELECT SchoolName FROM ConfTourney WHERE Seed = ?", {23 - seed}).AsText(),
            r[seed - 1]);
    const std::string rocky = ConferenceScheduleTable(d, "Rocky Ridge");
    EXPECT_EQ(d.Scalar("SELECT count(*) FROM " + rocky + " WHERE Week = 16").AsInt(), 0);
    // Friday is scheduled explicitly from the loaded bracket, which gives seed 1 v 8, 4 v 5, 2 v 7
    // and 3 v 6.
    ScheduleConfTourneyDay(*w.game, LoadConfBracket(*w.game, "Rocky Ridge"), "Friday", rocky);
    // Seed 1 v 8, 4 v 5, 2 v 7, 3 v 6.
    EXPECT_EQ(
        d.Scalar("SELECT group_concat(HomeTeam || '/' || AwayTeam, ';') FROM (SELECT * FROM " +
                 rocky + " WHERE Week = 16 ORDER BY GameNo)")
            .AsText(),
        r[0] + "/" + r[7] + ";" + r[3] + "/" + r[4] + ";" + r[1] + "/" + r[6] + ";" + r[2] + "/" +
            r[5]);

    SeedConfTourney(*w.game, "Frontier Trail", 14);
    const std::string frontier = ConferenceScheduleTable(d, "Frontier Trail");
    const auto& f = seeds["Frontier Trail"];
    std::string pairs;
    d.ForEach("SELECT HomeTeam, AwayTeam FROM " + frontier + " WHERE Week = 16 ORDER BY GameNo", {},
              [&](const RowView& row) { pairs += row[0].AsText() + "/" + row[1].AsText() + ";"; });
    std::string expected;
    // Fourteen schools play six Thursday games, 8 v 9 through 2 v 14, which seed the school lists
    // as f[7 − k] v f[8 + k].
    for (int k = 0; k < 6; ++k) expected += f[7 - k] + "/" + f[8 + k] + ";";
    EXPECT_EQ(pairs, expected);

    // A size the league does not have is refused before writing.
    const auto rows = d.Scalar("SELECT count(*) FROM ConfTourney").AsInt();
    // Sizes 12 and 15 do not match Mesa Valley, so both calls throw and the ConfTourney row count
    // stays the same.
    EXPECT_THROW(SeedConfTourney(*w.game, "Mesa Valley", 12), PostseasonError);
    EXPECT_THROW(SeedConfTourney(*w.game, "Mesa Valley", 15), PostseasonError);
    EXPECT_EQ(d.Scalar("SELECT count(*) FROM ConfTourney").AsInt(), rows);
}

}  // namespace

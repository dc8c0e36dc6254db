// The season's fold into the schools' and the coach's history, and the coach ranking.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "history/SeasonHistory.h"
#include "platform/db/Recordset.h"
#include "support/CareerFixture.h"

namespace {

// The player's school ends its season as a case of the table describes it.
struct FoldCase {
    const char* name;
    // Team flags set before the fold. As the cases show, Winner counts 1 for a conference title
    // and 2 for an NCT title, so 3 means both; the fold clears each flag to 0.
    int winner, nctFinalFour, actFinalFour, actWinner;
    int nctSeed;  // 0: not in the NCT
    // Number of extra NCTTourney rows named with the seed and a dot before the school, e.g. "1.
    // School". Each is one NCT win, and a seeded school that is not NCT champion also takes one
    // loss, so seed 4 with 2 rows reads "2-1".
    int nctWins;  // seed-named rows
    // Number of ACT rows for the school. The wins are one fewer than the rows, plus a loss unless
    // ACTWinner is set, so 6 rows as champion read "5-0" and 2 rows read "1-1".
    int actRows;  // 0: not in the ACT
    // The season's total record written to TeamStats; when the school made no tournament it picks
    // the summary, so 20-8 and 12-16 give different texts.
    int wins, losses;
    // Expected changes of the school's career columns.
    int confChamps, nctApps, nctWins_, nctLosses, nctChamps, nctFinalFourApps, actApps, actWins,
        actLosses, actChamps, actFinalFourApps;
    // Expected text columns of the season's CoachHistory row; a school outside a tournament shows
    // NA for that tournament.
    const char* nctRecord;
    const char* actRecord;
    const char* summary;
    const char* confChampsText;
};

// Values follow the field order of FoldCase; the empty // after the losses marks where the inputs
// end and the expected career changes begin.
const FoldCase kFoldCases[] = {
    {"conference and NCT champion",
     3,
     1,
     0,
     0,
     1,
     6,
     0,
     30,
     4,  //
     1,
     1,
     6,
     0,
     1,
     1,
     0,
     0,
     0,
     0,
     0,
     "6-0",
     "NA",
     "Was NCT Champion",
     "Yes"},
    {"NCT first-round loser",
     0,
     0,
     0,
     0,
     9,
     0,
     0,
     19,
     11,  //
     0,
     1,
     0,
     1,
     0,
     0,
     0,
     0,
     0,
     0,
     0,
     "0-1",
     "NA",
     "Made the NCT",
     "No"},
    {"NCT Sweet 16 and conference champion",
     1,
     0,
     0,
     0,
     4,
     2,
     0,
     24,
     8,  //
     1,
     1,
     2,
     1,
     0,
     0,
     0,
     0,
     0,
     0,
     0,
     "2-1",
     "NA",
     "Made the NCT Sweet 16",
     "Yes"},
    {"ACT champion",
     0,
     0,
     1,
     1,
     0,
     0,
     6,
     22,
     12,  //
     0,
     0,
     0,
     0,
     0,
     0,
     1,
     5,
     0,
     1,
     1,
     "NA",
     "5-0",
     "Was ACT Champion",
     "No"},
    {"one ACT win",
     0,
     0,
     0,
     0,
     0,
     0,
     2,
     18,
     13,  //
     0,
     0,
     0,
     0,
     0,
     0,
     1,
     1,
     1,
     0,
     0,
     "NA",
     "1-1",
     "Won a game in the ACT",
     "No"},
    {"neither at 20-8",
     0,
     0,
     0,
     0,
     0,
     0,
     0,
     20,
     8,  //
     0,
     0,
     0,
     0,
     0,
     0,
     0,
     0,
     0,
     0,
     0,
     "NA",
     "NA",
     "Finished Close to .500",
     "No"},
    {"neither at 12-16",
     0,
     0,
     0,
     0,
     0,
     0,
     0,
     12,
     16,  //
     0,
     0,
     0,
     0,
     0,
     0,
     0,
     0,
     0,
     0,
     0,
     "NA",
     "NA",
     "Finished under .500",
     "No"},
};

// Team columns checked as before-and-after differences, in the same order as the expected array
// built from each case.
const char* kCareerColumns[] = {"ConfChamps", "NCTApps",          "NCTWins",         "NCTLosses",
                                "NCTChamps",  "NCTFinalFourApps", "ACTApps",         "ACTWins",
                                "ACTLosses",  "ACTChamps",        "ACTFinalFourApps"};

struct Fold : ::testing::Test {
    CareerGame c;
    Database& db = c.db();
    Game& game = *c.game;
    int seasonYear = 0;

    void SetUp() override {
        // The history row is made at the season's start; the year turns during it.
        seasonYear = db.Scalar("SELECT Year FROM CoachHistory WHERE Season = 1").AsInt32();
        // The fold must find the history row by the season's year while CurrentYear already reads
        // the next one.
        game.CurrentYear = seasonYear + 1;
        db.Execute("DELETE FROM NCTTourney");
        db.Execute("DELETE FROM ACTTourney");
        // With Prestige equal to InitialPrestige, no school starts with a prestige gain.
        db.Execute("UPDATE Team SET Prestige = InitialPrestige");
    }
};

}  // namespace

// Each case builds a fresh CareerGame so one fold's totals and cleared flags do not feed into the
// next; only seasonYear comes from the fixture.
TEST_F(Fold, EachWayOfEndingTheSeasonCountsAsItShould) {
    for (const FoldCase& k : kFoldCases) {
        SCOPED_TRACE(k.name);
        CareerGame fresh;
        Database& d = fresh.db();
        Game& g = *fresh.game;
        g.CurrentYear = seasonYear + 1;
        d.Execute("DELETE FROM NCTTourney");
        d.Execute("DELETE FROM ACTTourney");
        const std::string school = g.UserSchool;
        const std::string conference =
            d.Scalar("SELECT Conference FROM Team WHERE SchoolName = ?", {school}).AsText();
        d.Execute(
            "UPDATE Team SET Winner = ?, NCTFinalFour = ?, ACTFinalFour = ?, ACTWinner = ? "
            "WHERE SchoolName = ?",
            {k.winner, k.nctFinalFour, k.actFinalFour, k.actWinner, school});
        d.Execute(
            "UPDATE TeamStats SET TotalWins = ?, TotalLosses = ?, ConfWins = 9, ConfLosses = 7 "
            "WHERE SchoolName = ?",
            {k.wins, k.losses, school});
        // A row under the school's own league is not an NCT appearance.
        d.Execute("INSERT INTO NCTTourney (SchoolName, Seed, Conference) VALUES (?, 5, ?)",
                  {school, conference});
        // The seeded row under another region is the NCT appearance; the seed-named rows after it
        // add the wins.
        if (k.nctSeed > 0) {
            d.Execute("INSERT INTO NCTTourney (SchoolName, Seed, Conference) VALUES (?, ?, 'East')",
                      {school, k.nctSeed});
            for (int i = 0; i < k.nctWins; ++i)
                d.Execute(
                    "INSERT INTO NCTTourney (SchoolName, Seed, Conference) VALUES (?, ?, 'East')",
                    {std::to_string(k.nctSeed) + ". " + school, k.nctSeed});
        }
        for (int i = 0; i < k.actRows; ++i)
            d.Execute("INSERT INTO ACTTourney (SchoolName, Seed, Conference) VALUES (?, 3, ?)",
                      {school, "ACTWest"});

        // Earlier seasons' totals, so that each count is seen to add up.
        d.Execute(
            "UPDATE Team SET OverallWins = 40, OverallGames = 70, ConfChamps = 2, NCTChamps = 1, "
            "NCTFinalFourApps = 3, ACTChamps = 2, ACTFinalFourApps = 1 WHERE SchoolName = ?",
            {school});
        // Earlier coach totals. NCTWins, ACTWins, NCTLosses and ACTLosses are left out here and
        // are later compared with the case figures alone.
        d.Execute(
            "UPDATE HeadCoach SET Wins = 50, Losses = 20, ConfChamps = 1, NCTChamps = 2, "
            "NCTFinalFour = 3, ACTFinalFour = 4, ACTChamps = 5, NCTApps = 6, ACTApps = 7 WHERE "
            "Team = ?",
            {school});
        Recordset before = d.Query("SELECT * FROM Team WHERE SchoolName = ?", {school});
        std::vector<int> was;
        // Records the career columns so each can be checked as a change rather than as an absolute
        // value.
        for (const char* col : kCareerColumns) was.push_back(before[col].AsInt32());
        const int coachSeasons =
            d.Scalar("SELECT Seasons FROM HeadCoach WHERE Team = ?", {school}).AsInt32();

        UpdateSeasonHistory(g);

        Recordset after = d.Query("SELECT * FROM Team WHERE SchoolName = ?", {school});
        const int expected[] = {k.confChamps, k.nctApps,          k.nctWins_,        k.nctLosses,
                                k.nctChamps,  k.nctFinalFourApps, k.actApps,         k.actWins,
                                k.actLosses,  k.actChamps,        k.actFinalFourApps};
        for (std::size_t i = 0; i < std::size(kCareerColumns); ++i)
            EXPECT_EQ(after[kCareerColumns[i]].AsInt32() - was[i], expected[i])
                << kCareerColumns[i];
        for (const char* flag : {"Winner", "NCTFinalFour", "ACTFinalFour", "ACTWinner"})
            EXPECT_EQ(after[flag].AsInt32(), 0) << flag;
        // Overall games count wins and losses: 30-4 on top of 70 games gives 104.
        EXPECT_EQ(after["OverallWins"].AsInt32(), 40 + k.wins);
        EXPECT_EQ(after["OverallGames"].AsInt32(), 70 + k.wins + k.losses);

        Recordset history = d.Query("SELECT * FROM CoachHistory WHERE Year = ?", {seasonYear});
        EXPECT_EQ(history["Wins"].AsInt32(), k.wins);
        EXPECT_EQ(history["Losses"].AsInt32(), k.losses);
        EXPECT_EQ(history["ConfWins"].AsInt32(), 9);
        EXPECT_EQ(history["ConfLosses"].AsInt32(), 7);
        EXPECT_EQ(history["ConfChamps"].AsText(), k.confChampsText);
        EXPECT_EQ(history["NCTRecord"].AsText(), k.nctRecord);
        EXPECT_EQ(history["ACTRecord"].AsText(), k.actRecord);
        EXPECT_EQ(history["Summary"].AsText(), k.summary);

        Recordset coach = d.Query("SELECT * FROM HeadCoach WHERE Team = ?", {school});
        // Every fold adds one season to the coach, whatever the outcome.
        EXPECT_EQ(coach["Seasons"].AsInt32(), coachSeasons + 1);
        EXPECT_EQ(coach["Wins"].AsInt32(), 50 + k.wins);
        EXPECT_EQ(coach["Losses"].AsInt32(), 20 + k.losses);
        EXPECT_EQ(coach["ConfChamps"].AsInt32(), 1 + k.confChamps);
        EXPECT_EQ(coach["NCTChamps"].AsInt32(), 2 + k.nctChamps);
        EXPECT_EQ(coach["NCTFinalFour"].AsInt32(), 3 + k.nctFinalFourApps);
        EXPECT_EQ(coach["ACTFinalFour"].AsInt32(), 4 + k.actFinalFourApps);
        EXPECT_EQ(coach["ACTChamps"].AsInt32(), 5 + k.actChamps);
        EXPECT_EQ(coach["NCTApps"].AsInt32(), 6 + k.nctApps);
        EXPECT_EQ(coach["ACTApps"].AsInt32(), 7 + k.actApps);
        EXPECT_EQ(coach["NCTWins"].AsInt32(), k.nctWins_);
        EXPECT_EQ(coach["ACTWins"].AsInt32(), k.actWins);
        EXPECT_EQ(coach["NCTLosses"].AsInt32(), k.nctLosses);
        EXPECT_EQ(coach["ACTLosses"].AsInt32(), k.actLosses);
    }
}

// The coach's PrestigeChange of 9 becomes 6, and each school's InitialPrestige becomes its
// Prestige rounded: 53 stays 53 and 52.5 becomes 52.
TEST_F(Fold, PrestigeChangeDecaysAndNextSeasonStartsFromTheRoundedPrestige) {
    const std::string school = game.UserSchool;
    db.Execute("UPDATE HeadCoach SET PrestigeChange = 9 WHERE Team = ?", {school});
    db.Execute("UPDATE Team SET InitialPrestige = 50, Prestige = 53 WHERE SchoolName = ?",
               {school});
    db.Execute("UPDATE Team SET InitialPrestige = 50, Prestige = 52.5 WHERE SchoolName <> ?",
               {school});
    UpdateSeasonHistory(game);
    EXPECT_DOUBLE_EQ(
        db.Scalar("SELECT PrestigeChange FROM HeadCoach WHERE Team = ?", {school}).AsDouble(), 6);
    EXPECT_EQ(db.Scalar("SELECT InitialPrestige FROM Team WHERE SchoolName = ?", {school}).AsInt(),
              53);
    // Halves go to the even neighbour.
    EXPECT_EQ(db.Scalar("SELECT count(*) FROM Team WHERE InitialPrestige <> 52 AND SchoolName <> ?",
                        {school})
                  .AsInt(),
              0);
}

// Only ten schools get a rank. With more than 60 schools, ranks 1 to 10 each go to one school and
// every other school keeps 0.
TEST_F(Fold, TheCoachScoreRanksEveryLeagueSchool) {
    // Two schools visited late: a champion of everything with 4 earlier NCT wins scores
    // 4 x 2.5 + 16 + 7 + 5 x 10 = 83; the other only gains prestige: 4 x 20.7 = 82.8.
    const Recordset last = db.Query("SELECT SchoolName FROM Team ORDER BY rowid DESC LIMIT 2");
    const std::string champion = last.Rows()[0][0].AsText();
    const std::string riser = last.Rows()[1][0].AsText();
    // There are more schools than ranks, so the cut at ten is exercised.
    ASSERT_GT(db.Scalar("SELECT count(*) FROM Team").AsInt(), 60);
    db.Execute(
        "UPDATE Team SET Prestige = InitialPrestige + 2.5, Winner = 3, NCTFinalFour = 1, "
        "NCTWins = 4 WHERE SchoolName = ?",
        {champion});
    db.Execute("INSERT INTO NCTTourney (SchoolName, Seed, Conference) VALUES (?, 1, 'West')",
               {champion});
    // Six seed-named rows give the champion six NCT wins this season, on top of the four earlier
    // ones.
    for (int i = 0; i < 6; ++i)
        db.Execute("INSERT INTO NCTTourney (SchoolName, Seed, Conference) VALUES (?, 1, 'West')",
                   {"1. " + champion});
    // 20.7 prestige at four points a point scores 82.8, just under the champion's 83, so the order
    // of the two is pinned.
    db.Execute("UPDATE Team SET Prestige = InitialPrestige + 20.7 WHERE SchoolName = ?", {riser});
    // Everybody else loses a little prestige: a negative score still ranks.
    db.Execute("UPDATE Team SET Prestige = InitialPrestige - 1 WHERE SchoolName NOT IN (?, ?)",
               {champion, riser});
    // Clearing the ranks first means any nonzero rank afterwards is one the fold wrote.
    db.Execute("UPDATE Ranking SET CoachRank = 0");

    UpdateSeasonHistory(game);

    EXPECT_EQ(db.Scalar("SELECT CoachRank FROM Ranking WHERE SchoolName = ?", {champion}).AsInt(),
              1);
    EXPECT_EQ(db.Scalar("SELECT CoachRank FROM Ranking WHERE SchoolName = ?", {riser}).AsInt(), 2);
    EXPECT_EQ(
        db.Scalar("SELECT count(DISTINCT CoachRank) FROM Ranking WHERE CoachRank > 0").AsInt(), 10);
    EXPECT_EQ(db.Scalar("SELECT max(CoachRank) FROM Ranking").AsInt(), 10);
    // The fold also enables the coaches' headline menu.
    EXPECT_EQ(c.ui.Menu("mnuHeadlinesCoaches"), true);
}

// Going by the case labels, an NCT title adds 12, a conference title 3 and an ACT title 1, and
// each gained prestige point adds 4. So the conference champion that gained 0.5 scores 2 + 3 = 5,
// between 4.8 and 5.2.
TEST_F(Fold, EachTitleAddsItsOwnPointsToTheCoachScore) {
    // Each titled school sits between two that only gained prestige (four points per
    // point gained), so its title's points are pinned from both sides.
    struct Case {
        const char* what;
        int winner, actWinner;
        double gained;
    };
    const Case cases[] = {
        {"NCT champion: 0 + 12", 2, 0, 0}, {"gained 2.9: 11.6", 0, 0, 2.9},
        {"gained 3.1: 12.4", 0, 0, 3.1},   {"conference champion: 2 + 3", 1, 0, 0.5},
        {"gained 1.2: 4.8", 0, 0, 1.2},    {"gained 1.3: 5.2", 0, 0, 1.3},
        {"ACT champion: 0 + 1", 0, 1, 0},  {"gained 0.2: 0.8", 0, 0, 0.2},
        {"gained 0.3: 1.2", 0, 0, 0.3},
    };
    // School names in table order; the first nine receive the cases, and the rest stay at a loss.
    const std::vector<std::string> schools = [&] {
        std::vector<std::string> names;
        db.ForEach("SELECT SchoolName FROM Team ORDER BY rowid", {},
                   [&](const RowView& r) { names.push_back(r[0].AsText()); });
        return names;
    }();
    ASSERT_GT(schools.size(), std::size(cases));
    // Every school starts one prestige point down and with no titles, so only the nine case
    // schools score above zero.
    db.Execute(
        "UPDATE Team SET Prestige = InitialPrestige - 1, Winner = 0, NCTFinalFour = 0, "
        "ACTWinner = 0, ACTFinalFour = 0");
    for (std::size_t i = 0; i < std::size(cases); ++i)
        db.Execute(
            "UPDATE Team SET Prestige = InitialPrestige + ?, Winner = ?, ACTWinner = ? WHERE "
            "SchoolName = ?",
            {cases[i].gained, cases[i].winner, cases[i].actWinner, schools[i]});
    db.Execute("UPDATE Ranking SET CoachRank = 0");

    UpdateSeasonHistory(game);

    // 12.4, 12, 11.6, 5.2, 5, 4.8, 1.2, 1, 0.8.
    const int order[] = {2, 0, 1, 5, 3, 4, 8, 6, 7};
    for (int rank = 1; rank <= 9; ++rank) {
        const Case& k = cases[order[rank - 1]];
        EXPECT_EQ(db.Scalar("SELECT CoachRank FROM Ranking WHERE SchoolName = ?",
                            {schools[static_cast<std::size_t>(order[rank - 1])]})
                      .AsInt(),
                  rank)
            << k.what;
    }
}

// SortCoachScores orders by descending score with a selection sort. For {A 5, B 5, C 9}, C swaps
// into first place with A, leaving B then A, so two equal scores end in the reverse of their input
// order.
TEST(SortCoachScores, SelectionSortMovesEqualScoresAsItSwaps) {
    std::vector<CoachScore> scores = {{"A", 5}, {"B", 5}, {"C", 9}};
    SortCoachScores(scores);
    EXPECT_EQ(scores[0].SchoolName, "C");
    EXPECT_EQ(scores[1].SchoolName, "B");
    EXPECT_EQ(scores[2].SchoolName, "A");
}

/*
 * These tests cover the bubble-watch model on a finished season. FindTopRecord counts a school's
 * played wins and losses against opponents placed 1 to 50 and 1 to 25 in CRIRank, from the
 * nonconference table and, when asked, its league's table. BuildBubbleWatch lists ranking places
 * 45 to 64 with each school's record, CRI place and top records, and reports progress and errors
 * through the fixture's ui. AddGame inserts a week-3 nonconference game, number 9000, into the
 * named table.
 */
#include <gtest/gtest.h>

#include <string>

#include "history/BubbleWatch.h"
#include "platform/db/Database.h"
#include "support/SeasonFixture.h"

namespace {

struct BubbleWatchTest : ::testing::Test {
    SeasonOverGame s;

    void AddGame(const std::string& table, const char* home, const char* away, int homeScore,
                 int awayScore) {
        s.db().Execute("INSERT INTO " + table +
                           " (Week, GameDay, GameNo, HomeTeam, AwayTeam, GameType, HomeScore, "
                           "AwayScore) VALUES (3, 'Monday', 9000, ?, ?, 'NonConference', ?, ?)",
                       {std::string(home), std::string(away), homeScore, awayScore});
    }
};

TEST_F(BubbleWatchTest, TopRecordsByTheOpponentsCriPlace) {
    s.db().Execute("DELETE FROM CRIRank");
    s.db().Execute(
        "INSERT INTO CRIRank (SchoolName, CRIRank, SchedRank) VALUES ('Opp25', 25, 1), "
        "('Opp26', 26, 2), ('Opp60', 60, 3)");
    const std::string nonConf = "NonConfSchedule";
    // Counting: the win over 25, the home win over 26 whatever the letter case, and the away 55-50
    // win make 3 top-50 wins, 2 of them against 25. The loss to 26 is the only loss. The 0-0 game
    // is not counted as played, and the game against 60 is outside the top 50.
    AddGame(nonConf, "Zed Tech", "Opp25", 70, 60);  // a win over 25: both records
    AddGame(nonConf, "Opp26", "Zed Tech", 65, 60);  // a loss to 26: top 50 only
    AddGame(nonConf, "zed tech", "Opp26", 80, 70);  // at home whatever the letter case
    AddGame(nonConf, "Zed Tech", "Opp25", 0, 0);    // not yet played
    AddGame(nonConf, "Zed Tech", "Opp60", 70, 50);  // not a top-50 opponent
    AddGame(nonConf, "Opp25", "Zed Tech", 50, 55);  // an away win over 25
    TopRecord record;
    FindTopRecord(*s.game, "Zed Tech", "No Such League", false, record);
    EXPECT_EQ(record.Top50Wins, 3);
    EXPECT_EQ(record.Top50Losses, 1);
    EXPECT_EQ(record.Top25Wins, 2);
    EXPECT_EQ(record.Top25Losses, 0);

    // A conference without a league (a background school's) has no league games.
    FindTopRecord(*s.game, "Zed Tech", "No Such League", true, record);
    EXPECT_EQ(record.Top50Wins + record.Top50Losses, 4);

    // A league school's league table adds to the same counters.
    const std::string conference =
        s.db().Scalar("SELECT Conference FROM League WHERE Id = 1").AsText();
    // A loss to Opp25 in League1's table raises both loss counts by one: top-50 losses become 2
    // and top-25 losses 1.
    AddGame("League1Schedule", "Opp25", "Zed Tech", 70, 60);
    FindTopRecord(*s.game, "Zed Tech", conference, true, record);
    EXPECT_EQ(record.Top50Losses, 2);
    EXPECT_EQ(record.Top25Losses, 1);
    EXPECT_EQ(record.Top50Wins, 3);
}

TEST_F(BubbleWatchTest, PlacesFortyFiveToSixtyFourOfAPlayedSeason) {
    const BubbleGrid grid = BuildBubbleWatch(*s.game);
    EXPECT_EQ(grid.Caption, "NCT Bubble Watch");
    // Twenty places, 45 to 64, fill the body, and RowCount 21 adds the heading row. Progress is
    // shown once with maximum 22 and is hidden at the end.
    ASSERT_EQ(grid.Rows.size(), 20u);
    EXPECT_EQ(grid.RowCount, 21);
    EXPECT_TRUE(grid.Progressed);
    EXPECT_EQ(s.ui.captions, std::vector<std::string>{"Updating Bubble Watch"});
    EXPECT_EQ(s.ui.maxima, std::vector<int>{22});
    EXPECT_FALSE(s.ui.progress[0].visible);
    int games = 0;
    for (std::size_t i = 0; i < grid.Rows.size(); ++i) {
        const auto& row = grid.Rows[i];
        EXPECT_EQ(row[2], std::to_string(45 + i));
        // The record as TeamStats or ScrubTeam holds it.
        const Value stats = s.db().Scalar(
            "SELECT TotalWins || '-' || TotalLosses FROM TeamStats WHERE SchoolName = ?",
            {row[0]});
        const Value scrub = s.db().Scalar(
            "SELECT Wins || '-' || Losses FROM ScrubTeam WHERE SchoolName = ?", {row[0]});
        // A school missing from TeamStats takes its record from ScrubTeam, and a school missing
        // from CRIRank shows an empty CRI place.
        EXPECT_EQ(row[1], stats.IsNull() ? scrub.AsText() : stats.AsText()) << row[0];
        const Value cri =
            s.db().Scalar("SELECT CRIRank FROM CRIRank WHERE SchoolName = ?", {row[0]});
        EXPECT_EQ(row[3], cri.IsNull() ? "" : std::to_string(cri.AsInt())) << row[0];
        // Every top-25 game is a top-50 game too.
        auto split = [](const std::string& r) {
            const auto dash = r.find('-');
            return std::pair{std::stoi(r.substr(0, dash)), std::stoi(r.substr(dash + 1))};
        };
        // Columns 5 and 6 are "wins-losses" against the top 25 and the top 50. The top-25 counts
        // can never exceed the top-50 counts.
        const auto [w25, l25] = split(row[5]);
        const auto [w50, l50] = split(row[6]);
        EXPECT_LE(w25, w50) << row[0];
        EXPECT_LE(l25, l50) << row[0];
        games += w50 + l50;
    }
    EXPECT_GT(games, 0);
    EXPECT_TRUE(s.ui.messages.empty());
}

TEST_F(BubbleWatchTest, NoPollNoProgress) {
    s.db().Execute("DELETE FROM Ranking");
    const BubbleGrid grid = BuildBubbleWatch(*s.game);
    EXPECT_TRUE(grid.Rows.empty());
    // With no rankings there are no rows, the grid keeps 12 rows, and no progress is shown.
    EXPECT_EQ(grid.RowCount, 12);
    EXPECT_FALSE(grid.Progressed);
    EXPECT_TRUE(s.ui.captions.empty());
}

TEST_F(BubbleWatchTest, SchoolsWithoutRecordsAreLeftOutAndErrorsTellTheirStep) {
    // Place 45 is a school nobody knows: the next one moves up.
    s.db().Execute("UPDATE Ranking SET SchoolName = 'Nobody U' WHERE TeamRanking = 45");
    // Place 45 names a school with no record, so it is dropped. Place 46 becomes the first row and
    // the count falls to 20.
    BubbleGrid grid = BuildBubbleWatch(*s.game);
    ASSERT_EQ(grid.Rows.size(), 19u);
    EXPECT_EQ(grid.Rows[0][2], "46");
    EXPECT_EQ(grid.RowCount, 20);

    s.db().Execute("DROP TABLE CRIRank");
    grid = BuildBubbleWatch(*s.game);
    EXPECT_TRUE(grid.Rows.empty());
    // With CRIRank dropped, the build returns no rows and reports the step name with error code 1.
    // Progress is still hidden afterwards.
    EXPECT_EQ(s.ui.LastMessage(), "Error occured in UpdateNCTBubble, the error code is 1");
    EXPECT_FALSE(s.ui.progress[0].visible);
}

}  // namespace

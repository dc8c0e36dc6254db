/*
 * Tests the weekly award and the weekly rankings update on a season fixture. RunWeeklyAward reads
 * the week scores held in game.SeasonPlayerStats and stores the best league player in AwardWinners
 * for the current week. It then clears every line's week totals along with the WeekAward table,
 * and in week 1 it also opens the headline player menu. ClearWeek zeroes all week scores first so
 * each test sets only the scores it needs.
 */
#include <gtest/gtest.h>

#include "platform/db/Recordset.h"
#include "season/WeeklyAward.h"
#include "support/SeasonFixture.h"

namespace {

void ClearWeek(Game& game) {
    for (auto& team : game.SeasonPlayerStats.Teams)
        for (auto& line : team.Players) line.WeekScore = 0;
}

// Returns the stored week award row for one week number; Eof() means no award was stored.
Recordset WeekRow(Database& db, int week) {
    return db.Query("SELECT * FROM AwardWinners WHERE Type = 'week' AND WeekNo = ?", {week});
}

TEST(WeeklyAward, TheBestLeaguePlayerWinsTiesGoToTheEarlierSchoolThenLine) {
    SeasonGame s;
    Game& game = *s.game;
    Database& db = s.db();
    auto& teams = game.SeasonPlayerStats.Teams;
    const int leagueSchools = static_cast<int>(db.Scalar("SELECT count(*) FROM Team").AsInt());
    // Stats teams past the league count are background schools, and the test needs at least one of
    // them to show it never wins.
    ASSERT_GT(static_cast<int>(teams.size()), leagueSchools + 1) << "background schools follow";
    ClearWeek(game);
    teams[3].Players[2].WeekScore = 30;
    teams[2].Players[6].WeekScore = 30;
    teams[2].Players[4].WeekScore = 30;
    teams[2].Players[4].WeekPPG = 12.25;
    teams[2].Players[4].WeekAPG = 12.75;
    teams[2].Players[4].WeekRPG = 3.14159;
    teams[2].Players[4].WeekGames = 2;
    teams[leagueSchools + 1].Players[1].WeekScore = 99;  // a background player never wins
    // A saved WeekAward row that the run is expected to empty.
    db.Execute("INSERT INTO WeekAward (Id, Points, Score) VALUES (4242, 10, 1.5)");
    game.CurrentWeek = 3;

    RunWeeklyAward(game);
    Recordset row = WeekRow(db, 3);
    ASSERT_FALSE(row.Eof());
    EXPECT_EQ(row["PlayerId"].AsInt(), teams[2].Players[4].Id);
    // Averages are stored rounded to one place, with both halves going to the even digit: 12.25
    // becomes 12.2, 12.75 becomes 12.8, and 3.14159 becomes 3.1. They are kept as reals.
    EXPECT_DOUBLE_EQ(row["PPG"].AsDouble(), 12.2);
    EXPECT_DOUBLE_EQ(row["APG"].AsDouble(), 12.8);
    EXPECT_DOUBLE_EQ(row["RPG"].AsDouble(), 3.1);
    EXPECT_EQ(db.Scalar("SELECT typeof(PPG) FROM AwardWinners WHERE WeekNo = 3").AsText(), "real");
    // Every line's week starts again, and so does the saved copy.
    for (const auto& team : teams)
        for (const auto& line : team.Players) {
            EXPECT_EQ(line.WeekScore, 0);
            EXPECT_EQ(line.WeekGames, 0);
            EXPECT_EQ(line.WeekPPG, 0);
        }
    EXPECT_EQ(db.Scalar("SELECT count(*) FROM WeekAward").AsInt(), 0);
    // Week 3 leaves the headline player menu as it was.
    EXPECT_FALSE(s.ui.Menu("mnuHeadlinePlayer").has_value()) << "only the first week opens it";
}

TEST(WeeklyAward, AWeekWithoutScoresStoresNoAwardAndTheFirstWeekOpensTheView) {
    SeasonGame s;
    Game& game = *s.game;
    ClearWeek(game);
    game.CurrentWeek = 1;
    RunWeeklyAward(game);
    EXPECT_TRUE(WeekRow(s.db(), 1).Eof()) << "no award for nobody";
    // No placeholder row with PlayerId 0 is written either.
    EXPECT_EQ(s.db().Scalar("SELECT count(*) FROM AwardWinners WHERE PlayerId = 0").AsInt(), 0);
    EXPECT_EQ(s.ui.Menu("mnuHeadlinePlayer"), true);
}

TEST(WeeklyRankings, ThePollUnderItsProgressWindow) {
    SeasonGame s;
    s.game->CurrentWeek = 2;
    UpdateWeeklyRankings(*s.game);
    // The update is expected to show a progress window captioned 'Updating Rankings' with a
    // maximum of 300, hide it afterwards, and leave more than 25 schools ranked.
    ASSERT_FALSE(s.ui.captions.empty());
    EXPECT_EQ(s.ui.captions.front(), "Updating Rankings");
    EXPECT_EQ(s.ui.maxima.front(), 300);
    EXPECT_FALSE(s.ui.Progress(ProgressWindow::Message).visible);
    EXPECT_GT(s.db().Scalar("SELECT count(*) FROM Ranking WHERE TeamRanking > 0").AsInt(), 25);
}

}  // namespace

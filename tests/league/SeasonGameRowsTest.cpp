// A school's season as the Team Schedule and Game Logs lists give it: merge orders,
// opponents' names and records, results and scores, and the game files they open.

#include <gtest/gtest.h>

#include <fstream>

#include "career/DayDriver.h"
#include "league/GameFiles.h"
#include "league/SeasonGameRows.h"
#include "league/StoredName.h"
#include "platform/Paths.h"
#include "platform/db/Recordset.h"
#include "support/CareerFixture.h"
#include "support/SeasonFixture.h"

namespace {

// The player's school with its games replaced by hand-made ones.
struct Season : ::testing::Test {
    // c is declared first so it is built before game and db bind to it; those references depend on
    // this member order.
    CareerGame c;
    Game& game = *c.game;
    Database& db = c.db();
    std::string s, table, rival, scrub;
    // Hand-made games are numbered upward from here, giving each a distinct GameNo for the row
    // checks.
    int nextGame = 90000;

    void SetUp() override {
        // Empties both tables the lists read, then picks a rival as the first other Team by rowid
        // and a scrub school alphabetically; their 12-3 and 4-9 records are what the rows must
        // show.
        s = game.UserSchool;
        table = game.UserScheduleTable;
        db.Execute("DELETE FROM NonConfSchedule");
        db.Execute("DELETE FROM " + table);
        rival =
            db.Scalar("SELECT SchoolName FROM Team WHERE SchoolName <> ? ORDER BY rowid LIMIT 1",
                      {s})
                .AsText();
        scrub = db.Scalar("SELECT SchoolName FROM ScrubTeam ORDER BY SchoolName LIMIT 1").AsText();
        db.Execute("UPDATE TeamStats SET TotalWins = 12, TotalLosses = 3 WHERE SchoolName = ?",
                   {rival});
        db.Execute("UPDATE ScrubTeam SET Wins = 4, Losses = 9 WHERE SchoolName = ?", {scrub});
    }
    // Adds a game; returns its number.
    int Add(bool nonConf, int week, const char* day, const std::string& home,
            const std::string& away, int homeScore = 0, int awayScore = 0) {
        // Post-increment returns the current number and advances it; the scores default to 0-0,
        // which the lists show as an unplayed "-".
        const int no = nextGame++;
        db.Execute("INSERT INTO " + (nonConf ? std::string("NonConfSchedule") : table) +
                       " (GameNo, Week, GameDay, HomeTeam, AwayTeam, HomeScore, AwayScore) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?)",
                   {no, week, day, home, away, homeScore, awayScore});
        return no;
    }
};

struct Shown {
    int gameNo;
    std::string team, record, result, score;
    bool won;
};

// The size is asserted first so the indexing below stays in range; SCOPED_TRACE tags each failure
// with its row index.
void ExpectRows(const std::vector<SeasonGameRow>& rows, const std::vector<Shown>& expected) {
    ASSERT_EQ(rows.size(), expected.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].GameNo, expected[i].gameNo);
        EXPECT_EQ(rows[i].Team, expected[i].team);
        EXPECT_EQ(rows[i].Record, expected[i].record);
        EXPECT_EQ(rows[i].Result, expected[i].result);
        EXPECT_EQ(rows[i].Score, expected[i].score);
        EXPECT_EQ(rows[i].Won, expected[i].won);
    }
}

TEST_F(Season, TeamScheduleMergesNamesAndScoresByItsRules) {
    const std::string ghost = "Nowhere Tech";  // in neither table: no record
    // Rows come back in week order and, within week 3 and week 4, Thursday before Saturday,
    // whichever table the game is in.
    const int n3 = Add(true, 3, "Thursday", s, scrub, 81, 60);
    const int l3 = Add(false, 3, "Saturday", rival, s, 70, 61);
    const int l4 = Add(false, 4, "Thursday", s, rival, 70, 61);
    const int n4 = Add(true, 4, "Saturday", ghost, s);
    const int l15 = Add(false, 15, "Saturday", rival, s);
    const int l16 = Add(false, 16, "Friday", rival, s, 55, 66);
    const int l17 = Add(false, 17, "Thursday", "14. " + rival, "3. " + s);
    Add(false, 8, "Saturday", rival, "North " + s);  // a name ending like the school's
    Add(true, 9, "Saturday", "North " + s, scrub);
    // Away games get "@" and the score puts the school's points first: in l3 the rival at home
    // scored 70 to 61, so it reads Loss 61-70; the ghost school has no record, and seeded names
    // keep their seed but still find the 12-3 record.
    ExpectRows(TeamScheduleRows(db, s, table), {{n3, scrub, "4-9", "Win", "81-60", true},
                                                {l3, "@" + rival, "12-3", "Loss", "61-70", false},
                                                {l4, rival, "12-3", "Win", "70-61", true},
                                                {n4, "@" + ghost, "-", "-", "-", false},
                                                {l15, "@" + rival, "12-3", "-", "-", false},
                                                {l16, rival, "12-3", "Win", "66-55", true},
                                                {l17, "14. " + rival, "12-3", "-", "-", false}});
    // Seen from the other side, the week-3 game is a won home game.
    const auto other = TeamScheduleRows(db, rival, table);
    // The same game from the rival's table view is its first row, a home win shown as 70-61.
    ASSERT_FALSE(other.empty());
    EXPECT_EQ(other[0].GameNo, l3);
    EXPECT_EQ(other[0].Result, "Win");
    EXPECT_EQ(other[0].Score, "70-61");
}

TEST_F(Season, GameLogsMergeByWeekAndThursdayInCalendarOrder) {
    // Week 1 tournament days, stored out of day order.
    const int sun = Add(true, 1, "Sunday", s, scrub);
    const int thu = Add(true, 1, "Thursday", scrub, s, 60, 75);
    const int fri = Add(true, 1, "Friday", s, scrub);
    const int sat = Add(true, 1, "Saturday", s, scrub);
    const int l2 = Add(false, 2, "Saturday", rival, s, 70, 61);  // league alone in week 2
    const int n3 = Add(true, 3, "Saturday", s, scrub);
    const int l3 = Add(false, 3, "Thursday", s, rival);
    const int n6 = Add(true, 6, "Thursday", s, scrub);
    const int l6 = Add(false, 6, "Thursday", s, rival);
    const int n7 = Add(true, 7, "Saturday", s, scrub);
    const int l7 = Add(false, 7, "Saturday", s, rival);
    const int l16 = Add(false, 16, "Friday", rival, s);
    // The post-season's rows carry seeds and come from the player's table.
    const int l17 = Add(false, 17, "Thursday", "3. " + s, "14. " + rival, 80, 70);
    const int l18 = Add(false, 18, "Sunday", "2. " + rival, "3. " + s);
    // Week 1 comes out Thursday to Sunday though Sunday was stored first; in week 3 the Thursday
    // league game precedes the Saturday one, in week 6 (both Thursday) the non-conference game
    // comes first, and in week 7 (both Saturday) the league game comes first.
    ExpectRows(GameLogRows(db, s, table, table),
               {{thu, "@" + scrub, "-", "Win", "75-60", true},
                {fri, scrub, "-", "-", "-", false},
                {sat, scrub, "-", "-", "-", false},
                {sun, scrub, "-", "-", "-", false},
                {l2, "@" + rival, "12-3", "Loss", "61-70", false},
                {l3, rival, "12-3", "-", "-", false},
                {n3, scrub, "-", "-", "-", false},
                {n6, scrub, "-", "-", "-", false},
                {l6, rival, "12-3", "-", "-", false},
                {l7, rival, "12-3", "-", "-", false},
                {n7, scrub, "-", "-", "-", false},
                {l16, "@" + rival, "12-3", "-", "-", false},
                {l17, "14. " + rival, "12-3", "Win", "80-70", true},
                {l18, "@2. " + rival, "12-3", "-", "-", false}});
    // Another league's school finds its post-season games in the player's table only.
    EXPECT_EQ(GameLogRows(db, s, "League9Schedule", table).back().GameNo, l18);
    // Week 17 is post-season, so its table is the player's table; week 16 stays in the school's
    // own league table.
    EXPECT_EQ(GameLogTableOfWeek(17, "League9Schedule", table), table);
    EXPECT_EQ(GameLogTableOfWeek(16, "League9Schedule", table), "League9Schedule");
}

TEST_F(Season, ASchoolWithoutLeagueGamesStillListsItsOtherGames) {
    const int n = Add(true, 2, "Saturday", scrub, s);
    // Both list builders return the lone non-conference game even though the league table is
    // empty.
    for (const auto& rows : {TeamScheduleRows(db, s, table), GameLogRows(db, s, table, table)}) {
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].GameNo, n);
    }
    // A table name that is no league table reads nothing from it.
    Add(false, 3, "Saturday", s, rival);
    // The week-3 game just added to the player's league table is not counted, so only the
    // non-conference row remains.
    EXPECT_EQ(TeamScheduleRows(db, s, "Team").size(), 1u);
}

TEST_F(Season, ListsGrowPastFortyNineGames) {
    // Sixty games alternate between the two tables, four per week over weeks 1 to 15, all on
    // Saturday, so no list caps the rows.
    for (int i = 0; i < 60; ++i) Add(i % 2 == 0, 1 + i / 4, "Saturday", s, rival);
    EXPECT_EQ(TeamScheduleRows(db, s, table).size(), 60u);
    EXPECT_EQ(GameLogRows(db, s, table, table).size(), 60u);
}

TEST(SeasonGameRows, AListRowsGameNumberOnlyWithANumericWeek) {
    // Only a numeric game number paired with a numeric week gives a number; a heading row, an
    // empty week or a non-numeric number gives 0.
    EXPECT_EQ(PickedGameNo("417", "3"), 417);
    EXPECT_EQ(PickedGameNo("", "Week"), 0);
    EXPECT_EQ(PickedGameNo("417", ""), 0);
    EXPECT_EQ(PickedGameNo("x", "3"), 0);
}

TEST(SeasonGameRows, TheLeagueTableOfALeagueByName) {
    CareerGame c;
    EXPECT_EQ(LeagueTableOf(*c.game, c.game->UserConference), c.game->UserScheduleTable);
    // An unknown league name falls back to the player's own schedule table.
    EXPECT_EQ(LeagueTableOf(*c.game, "No Such League"), c.game->UserScheduleTable);
    const Recordset rs = c.db().Query("SELECT Id, Conference FROM League WHERE Conference <> ?",
                                      {c.game->UserConference});
    ASSERT_FALSE(rs.Eof());
    // Any other league maps to "League" plus its Id plus "Schedule".
    EXPECT_EQ(LeagueTableOf(*c.game, rs["Conference"].AsText()),
              "League" + std::to_string(rs["Id"].AsInt32()) + "Schedule");
}

// The log of a played game opens only when its file names the game's schools; a log
// that is not there is named to the player, and a desktop without a viewer leaves the
// log to the game's own window.
TEST(GameFiles, AGameLogOpensOnlyWhenItIsThisGamesLog) {
    SeasonGame g;
    Game& game = *g.game;
    ScriptedUi& ui = g.ui;
    // One simulated day must be played so that a non-conference game has a score and a log.
    ASSERT_EQ(RunSimDay(game), DayResult::Played);
    const Recordset rs = game.Db().Query(
        "SELECT GameNo, GameLog, HomeTeam, AwayTeam FROM NonConfSchedule WHERE HomeScore > 0 "
        "ORDER BY GameNo LIMIT 1");
    ASSERT_FALSE(rs.Eof());
    const int gameNo = rs["GameNo"].AsInt32();
    const std::filesystem::path file = game.File(paths::kLogFolder) / rs["GameLog"].AsText();
    // The expected text is "Away at Home" using the names without their stored prefixes, as the
    // missing-log messages quote it.
    const std::string match = ParseStoredName(rs["AwayTeam"].AsText()).Name + " at " +
                              ParseStoredName(rs["HomeTeam"].AsText()).Name;
    const auto open = [&] { return OpenGameLog(game, gameNo, game.UserScheduleTable); };

    GameLogOpen log = open();
    EXPECT_EQ(log.Result, GameLogOpened::Opened);
    EXPECT_EQ(log.File, file);
    // The first open reaches the viewer exactly once with the log's path.
    ASSERT_EQ(ui.opened, std::vector{file});
    ui.noViewer = true;
    log = open();
    // Without a viewer the result is NoViewer for the same file and nothing is said to the player.
    EXPECT_EQ(log.Result, GameLogOpened::NoViewer);
    EXPECT_EQ(log.File, file);
    EXPECT_TRUE(ui.messages.empty());

    // Rewriting the log's first line with other schools makes it fail the match, so it counts as
    // missing.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << "Somebody at Someone Else\r\n";
    EXPECT_EQ(open().Result, GameLogOpened::Missing);
    EXPECT_EQ(ui.LastMessage(), "The log of " + match + " could not be opened: " + file.string() +
                                    " is the log of another game.");
    std::filesystem::remove(file);
    EXPECT_EQ(open().Result, GameLogOpened::Missing);
    EXPECT_EQ(ui.LastMessage(),
              "The log of " + match + " could not be opened: " + file.string() + " is missing.");
    // Only the very first call reached the viewer; no later result opened anything.
    EXPECT_EQ(ui.opened.size(), 1u);

    // An unplayed game has no log: nothing happens and nothing is said.
    const std::size_t said = ui.messages.size();
    const Value unplayed =
        game.Db().Scalar("SELECT GameNo FROM NonConfSchedule WHERE HomeScore = 0 LIMIT 1");
    // A game with no score yields NoLog and adds no message.
    EXPECT_EQ(OpenGameLog(game, unplayed.AsInt32(), game.UserScheduleTable).Result,
              GameLogOpened::NoLog);
    EXPECT_EQ(ui.messages.size(), said);
    for (const char* stored : {"none", "", "GameLog1-1.txt/..", "/etc/passwd", "GameLog-1.txt"})
        EXPECT_FALSE(StoredGameFile(game, stored, kGameLogStem)) << stored;
}

}  // namespace

// The box-score grids: a file of the match engine cut into two blocks of 14 rows, the
// game's file found from its schedule row, and a row's player card.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "career/DayDriver.h"
#include "engine/BoxScore.h"
#include "engine/EngineTestSupport.h"
#include "league/GameFiles.h"
#include "people/Positions.h"
#include "platform/Paths.h"
#include "platform/db/Recordset.h"
#include "support/CareerFixture.h"
#include "support/SeasonFixture.h"
#include "views/BoxScoreGrid.h"

namespace {

// This gives the expected name cell: the first 16 characters of the abbreviated name, with
// trailing spaces dropped, because the file's name field is 16 wide. For example,
// "Bartholomew-Smythe" gives "Bartholomew-Smyt".
std::string Trimmed16(const std::string& name) {
    std::string s = name.substr(0, 16);
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

// The rule row as the columns cut it: each cell the dashes its window catches.
const BoxScoreCells kRuleRow = {"----",    "---",  "---", "-----", "-----", "---",
                                "--",      "---",  "--",  "---",   "-- -",  "----- -",
                                "----- -", "----", "---", "---",   "---",   ""};

// A whole match is played, its box-score text is written with BoxScoreText and read back with
// ReadBoxScoreText. Each cell is then checked against the engine's own stat lines for both sides.
TEST(BoxScoreGrid, ReadsBothBlocksOfAnEngineWrittenFile) {
    engine_test::World w(9);
    GameSetup setup = w.Setup();
    // A school name of the full 20 characters of the totals line's name field.
    setup.Teams[kHome].School = "Abcdefghij Klmnopqrs";
    MatchEngine e(w.game().Rng, setup);
    e.PlayToEnd();
    const BoxScoreGrids grids = ReadBoxScoreText(BoxScoreText(e));

    for (const auto& [side, block] :
         {std::pair{kHome, &grids.Home}, std::pair{kAway, &grids.Away}}) {
        const SideState& s = e.Team(side);
        // Player rows run from 1 to kBoxPlayerRows, and Roster and Stats are indexed from 1 to
        // match. Any place past RosterCount must read back as an all-empty row.
        for (int k = 1; k <= kBoxPlayerRows; ++k) {
            const BoxScoreCells& row = block->Row(k);
            if (k > s.RosterCount) {
                EXPECT_EQ(row, BoxScoreCells{}) << "an empty place gives an empty row";
                continue;
            }
            const GameStatLine& l = s.Stats[k];
            EXPECT_EQ(row[0], Trimmed16(s.Roster[k].AbbrName));
            // A name of 16 characters or more fills its field and runs into the position column,
            // so the position cell is checked only for shorter names.
            if (s.Roster[k].AbbrName.size() < 16) {
                EXPECT_EQ(row[1], PositionName(s.Roster[k].PlayerPosition));
            }
            EXPECT_EQ(row[3], std::to_string(l.ShotsMade));
            EXPECT_EQ(row[4], std::to_string(l.Shots));
            EXPECT_EQ(row[7], std::to_string(l.FTMade));
            EXPECT_EQ(row[10], std::to_string(l.Turnovers));
            EXPECT_EQ(row[11], std::to_string(l.OffRebounds));
            EXPECT_EQ(row[16], std::to_string(l.PlusMinus));
            EXPECT_EQ(row[17], std::to_string(l.Points));
        }
        // The rule row and the totals row are at fixed places after the player rows, whatever the
        // roster size.
        EXPECT_EQ(block->Row(kBoxRuleRow), kRuleRow);
        const BoxScoreCells& totals = block->Row(kBoxTotalsRow);
        EXPECT_EQ(totals[0], s.School) << "the whole name, all 20 characters";
        EXPECT_EQ(totals[1], "");
        // The totals' third cell is 200 plus 25 for each period after the second. A game ending in
        // period 3 gives 225.
        EXPECT_EQ(totals[2], std::to_string(200 + 25 * (e.Period() - 2)));
        EXPECT_EQ(totals[17], std::to_string(s.Stats[kTotalsLine].Points));
    }
    // The home totals' second-to-last cell is the home score minus the away score.
    EXPECT_EQ(grids.Home.Row(kBoxTotalsRow)[16],
              std::to_string(e.HomeGameScore() - e.AwayGameScore()));
}

// CutBoxScoreLine splits one line into 18 cells by fixed column windows and trims the padding from
// each cell. The row number selects the windows: on the totals row a 20-character name window
// replaces the 16-character name and the position.
TEST(BoxScoreGrid, CutsALineByTheColumnWindows) {
    const std::string player =
        "Bartholomew-SmytPG  31   7     15    2  5  3   4   4  2    1      5      1    2   3  +12 "
        "19";
    struct Case {
        const char* what;
        std::string line;
        int row;
        BoxScoreCells cells;
    };
    // In the 16-character case the position window starts one character before the name window
    // ends. So "Smyt" followed by "PG" gives "Bartholomew-Smyt" and "tPG".
    const Case cases[] = {
        {"an empty line", "", 3, {}},
        {"a name alone", "Kettle J.", 5, {"Kettle J."}},
        {"a name of 16 characters runs into the position",
         player,
         1,
         {"Bartholomew-Smyt", "tPG", "31", "7", "15", "2", "5", "3", "4", "4", "2", "1", "5", "1",
          "2", "3", "+12", "19"}},
        {"the totals row keeps a 20-character name whole",
         "Abcdefghij Klmnopqrs200  25    60    6  18 10  14  12 13   4      30     4    6   22 8   "
         "70",
         kBoxTotalsRow,
         {"Abcdefghij Klmnopqrs", "", "200", "25", "60", "6", "18", "10", "14", "12", "13", "4",
          "30", "4", "6", "22", "8", "70"}},
        {"a line cut short leaves the cells past its end empty",
         "Kettle J.       C   12   3",
         2,
         {"Kettle J.", "C", "12", "3"}},
    };
    // The case's label is streamed into each failure message, so a mismatch names its case.
    for (const Case& c : cases) EXPECT_EQ(CutBoxScoreLine(c.line, c.row), c.cells) << c.what;
}

// Text cut short keeps the rows it still holds and leaves every later row of both sides empty. A
// text with no player lines, or no text at all, also gives empty rows rather than an error.
TEST(BoxScoreGrid, AShortOrDamagedFileGivesEmptyRows) {
    engine_test::World w(9);
    MatchEngine e(w.game().Rng, w.Setup());
    e.PlayToEnd();
    const std::string text = BoxScoreText(e);
    const BoxScoreGrids whole = ReadBoxScoreText(text);
    // Cut after the home side's sixth player line (line 11 of 37).
    size_t at = 0;
    // Each pass moves "at" to just past the next CRLF. After 11 passes the substring holds exactly
    // the first 11 whole lines.
    for (int line = 0; line < 11; ++line) at = text.find("\r\n", at) + 2;
    const BoxScoreGrids cut = ReadBoxScoreText(text.substr(0, at));
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(cut.Home.Row(k), whole.Home.Row(k));
    for (int k = 7; k <= kBoxGridRows; ++k) {
        EXPECT_EQ(cut.Home.Row(k), BoxScoreCells{}) << k;
        EXPECT_EQ(cut.Away.Row(k), BoxScoreCells{}) << k;
    }
    EXPECT_EQ(ReadBoxScoreText("Kettlegate Score: 70\r\nBirch Vale Score: 61\r\n").Home.Row(1),
              BoxScoreCells{});
    EXPECT_EQ(ReadBoxScoreText("").Away.Row(kBoxTotalsRow), BoxScoreCells{});
}

// The started season with its first day played.
struct PlayedDay : ::testing::Test {
    SeasonGame s;
    Game& game = *s.game;
    std::string table;
    int gameNo = 0;
    std::string home, away, boxName;

    // One sim day is played. Then the lowest-numbered game with a home score above 0 is taken,
    // first from the user's schedule table and then from NonConfSchedule. Its table, teams and
    // stored box-score name are kept, and the ASSERT fails if neither table has a played game.
    void SetUp() override {
        ASSERT_EQ(RunSimDay(game), DayResult::Played);
        // A played game of the player's league table or, failing that, any.
        for (const std::string& t : {game.UserScheduleTable, std::string("NonConfSchedule")}) {
            const Recordset rs =
                game.Db().Query("SELECT GameNo, HomeTeam, AwayTeam, BoxScore FROM " + t +
                                " WHERE HomeScore > 0 ORDER BY GameNo LIMIT 1");
            if (rs.Eof()) continue;
            table = t;
            gameNo = rs["GameNo"].AsInt32();
            home = rs["HomeTeam"].AsText();
            away = rs["AwayTeam"].AsText();
            boxName = rs["BoxScore"].AsText();
            break;
        }
        ASSERT_GT(gameNo, 0);
    }
    // The box file is the name stored in the schedule row, inside the game's log folder.
    std::filesystem::path BoxFile() const { return game.File(paths::kLogFolder) / boxName; }
};

// Loading by game number gives the row's two schools and the same grids as reading the stored file
// directly. An unplayed game (home score 0) and an unknown game number both give nothing.
TEST_F(PlayedDay, LoadsAPlayedGamesBoxScoreFromItsRow) {
    const auto box = LoadGameBoxScore(game, gameNo, game.UserScheduleTable);
    ASSERT_TRUE(box.has_value());
    EXPECT_EQ(box->HomeSchool, home);
    EXPECT_EQ(box->AwaySchool, away);
    std::ifstream in(BoxFile(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(box->Grids.Home.Row(1), ReadBoxScoreText(text.str()).Home.Row(1));
    EXPECT_FALSE(box->Grids.Away.Row(kBoxTotalsRow)[0].empty());

    const Value unplayed =
        game.Db().Scalar("SELECT GameNo FROM NonConfSchedule WHERE HomeScore = 0 LIMIT 1");
    EXPECT_FALSE(LoadGameBoxScore(game, unplayed.AsInt32(), game.UserScheduleTable));
    EXPECT_FALSE(LoadGameBoxScore(game, 999999, game.UserScheduleTable));
}

// The file begins with the home school's name. Writing another name over it makes the loader treat
// the file as missing, because the text no longer matches the schedule row.
TEST_F(PlayedDay, AFileOfAnotherCareerCountsAsMissing) {
    std::ifstream in(BoxFile(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    in.close();
    std::string other = text.str();
    other.replace(0, home.size(), "Somewhere Else");
    // The temporary stream flushes and closes at the end of the statement, before the loader reads
    // the file.
    std::ofstream(BoxFile(), std::ios::binary | std::ios::trunc) << other;
    EXPECT_FALSE(LoadGameBoxScore(game, gameNo, game.UserScheduleTable));
}

// The stored value is opened only when it is the bare file name the game wrote into the log
// folder. A full path, a name reaching out of the folder, another name form and a plain word are
// all refused.
TEST_F(PlayedDay, OnlyAGameFileNameInTheLogFolderIsOpened) {
    const std::string stored[] = {
        BoxFile().string(),  // a whole path
        "../" + boxName,     // out of the folder
        "Box" + std::to_string(gameNo) + ".txt",
        "none",
    };
    // The same file under a name of another form.
    std::filesystem::copy_file(
        BoxFile(), game.File(paths::kLogFolder) / ("Box" + std::to_string(gameNo) + ".txt"));
    for (const std::string& value : stored) {
        game.Db().Execute("UPDATE " + table + " SET BoxScore = ? WHERE GameNo = ?",
                          {value, gameNo});
        EXPECT_FALSE(LoadGameBoxScore(game, gameNo, game.UserScheduleTable)) << value;
    }
    // With the real name restored the game loads again. Deleting the file makes it fail, and
    // StoredGameFile gives nothing for an empty name.
    game.Db().Execute("UPDATE " + table + " SET BoxScore = ? WHERE GameNo = ?", {boxName, gameNo});
    EXPECT_TRUE(LoadGameBoxScore(game, gameNo, game.UserScheduleTable));
    std::filesystem::remove(BoxFile());
    EXPECT_FALSE(LoadGameBoxScore(game, gameNo, game.UserScheduleTable));
    EXPECT_FALSE(StoredGameFile(game, "", kBoxScoreStem));
}

// ResolveBoxScoreCard finds the player of the given school whose AbbrName equals the row's name
// cell. The grades flag is 1 only for the user's school. The school match ignores case, and the
// upper-cased name still finds the player. Row numbers start at 1 while block.Rows starts at 0,
// hence the minus one when filling the block.
TEST(BoxScoreCard, FindsThePlayerOfTheRowsSchoolWithTheGradesFlag) {
    CareerGame c;
    Game& game = *c.game;
    Database& db = c.db();
    // The lambda takes the lowest-Id player matching a condition and flags the test if none
    // exists.
    auto player = [&db](const std::string& where, const std::vector<Value>& params) {
        const Recordset rs = db.Query(
            "SELECT Id, AbbrName, Team FROM Player WHERE " + where + " ORDER BY Id LIMIT 1",
            params);
        EXPECT_FALSE(rs.Eof()) << where;
        return std::tuple{rs["Id"].AsInt32(), rs["AbbrName"].AsText(), rs["Team"].AsText()};
    };
    const auto [ownId, ownName, own] = player("Team = ?", {game.UserSchool});
    const auto [otherId, otherName, other] = player("Team <> ?", {game.UserSchool});
    // A school whose name the file's 16-character name field cuts.
    const auto [longId, longName, longSchool] = player("length(Team) > 16", {});

    BoxScoreBlock block;
    block.Rows[0][0] = ownName;
    block.Rows[1][0] = otherName;
    block.Rows[2][0] = longName;
    block.Rows[3][0] = "Nobody Atall";
    block.Rows[kBoxRuleRow - 1][0] = "----";
    block.Rows[kBoxTotalsRow - 1][0] = own;
    struct Case {
        int row;
        std::string school;
        std::optional<BoxScoreCard> card;
    };
    std::string shouting = own;
    for (char& ch : shouting) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    // The long school is passed in full although the file would cut it to 16 characters. Its flag
    // is 1 only if it happens to be the user's school.
    const Case cases[] = {
        {1, own, BoxScoreCard{ownId, 1}},
        {1, shouting, BoxScoreCard{ownId, 1}},
        {2, other, BoxScoreCard{otherId, 0}},
        {3, longSchool, BoxScoreCard{longId, longSchool == game.UserSchool ? 1 : 0}},
        {2, own, std::nullopt},  // not a player of that school
        {4, own, std::nullopt},
        {5, own, std::nullopt},  // an empty place
        {kBoxRuleRow, own, std::nullopt},
        {kBoxTotalsRow, own, std::nullopt},
        {0, own, std::nullopt},
    };
    // Row 2 with the user's school misses because the name belongs to another school. The rule
    // row, the totals row and row 0 never give a card.
    for (const Case& c : cases)
        EXPECT_EQ(ResolveBoxScoreCard(game, block, c.row, c.school), c.card)
            << c.row << " " << c.school;
}

}  // namespace

namespace {
// A card that cannot be shown is told with the step the opening reached, never with
// the database's own words.
TEST(BoxScoreCard, AFailingCardIsToldByItsStep) {
    CareerGame c;
    Game& game = *c.game;
    const std::string name =
        c.db()
            .Scalar("SELECT AbbrName FROM Player WHERE Team = ? ORDER BY Id LIMIT 1",
                    {game.UserSchool})
            .AsText();
    BoxScoreBlock block;
    block.Rows[0][0] = name;

    int opened = 0;
    // OpenBoxScoreCard resolves the card and hands it to the callback. On success no message is
    // shown.
    auto opens = [&](const BoxScoreCard&) { ++opened; };
    auto fails = [](const BoxScoreCard&) { throw std::runtime_error("no such column: Grade"); };
    OpenBoxScoreCard(game, block, 1, game.UserSchool, opens);
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(c.ui.messages.empty());

    // The callback throws a database-style text, yet the user sees only the fixed sentence with
    // code 3.
    OpenBoxScoreCard(game, block, 1, game.UserSchool, fails);
    ASSERT_EQ(c.ui.messages.size(), 1u);
    EXPECT_EQ(c.ui.messages[0].text, "Error displaying the player. The code is 3");
    EXPECT_EQ(c.ui.messages[0].title, "Korvane");

    // With the Player table renamed the lookup itself fails. That is reported as code 2, and the
    // callback is never called, so opened stays at 1.
    c.db().Execute("ALTER TABLE Player RENAME TO PlayerGone");
    OpenBoxScoreCard(game, block, 1, game.UserSchool, opens);
    ASSERT_EQ(c.ui.messages.size(), 2u);
    EXPECT_EQ(c.ui.messages[1].text, "Error displaying the player. The code is 2");
    EXPECT_EQ(opened, 1);
}
}  // namespace

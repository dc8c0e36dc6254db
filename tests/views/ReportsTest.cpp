// The text reports and the draft-pool exports: exact lines for hand-set rows, the
// empty cases, and golden files of a whole scenario.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "cipher/FileBytes.h"
#include "platform/Numeric.h"
#include "platform/db/Recordset.h"
#include "support/CareerFixture.h"
#include "views/DraftPoolExport.h"
#include "views/PrintReport.h"
#include "views/TeamReports.h"

namespace fs = std::filesystem;

namespace {
using cipher_test::ReadFile;

// The file's lines without their CR LF; fails the test when a line lacks one.
std::vector<std::string> Lines(const fs::path& file) {
    // Splits on CR LF only, so a lone LF stays inside a line, and an empty file gives no lines.
    const std::string text = ReadFile(file);
    std::vector<std::string> lines;
    std::size_t from = 0;
    while (from < text.size()) {
        const std::size_t end = text.find("\r\n", from);
        // A last line without CR LF fails the test, and the loop stops so that unterminated tail
        // is never added.
        EXPECT_NE(end, std::string::npos) << "a line without CR LF in " << file;
        if (end == std::string::npos) break;
        lines.push_back(text.substr(from, end - from));
        from = end + 2;
    }
    return lines;
}

// In the file name the quote becomes an underscore ("Harrow_s Pointstats2003.txt"), while the
// title keeps it and uppercases the name.
constexpr const char* kSchool = "Harrow's Point";  // a quote, as school names may hold

// A career with one made-up school of hand-set players, their saved statistics, high-
// school lines and draft picks, for the cases the reports must get right.
struct Reports : ::testing::Test {
    CareerGame c{4242};
    Game& game = *c.game;
    Database& db = c.db();

    // Year 2003 at season's end puts the stats report in stored mode, which reads PlayerStats.
    // Clearing NBADraft and every NBAFlag leaves the mock draft and the draft pool empty until a
    // case adds to them.
    void SetUp() override {
        game.CurrentYear = 2003;
        game.CurrentStage = stage::kEndSeason;
        db.Execute("DELETE FROM NBADraft");
        db.Execute("UPDATE Player SET NBAFlag = 0");
    }

    // Every player gets the same height, home town "Springfield,OH", high school, and the grade
    // pattern A, B, C, D, F twice. Name is "Full " plus the short name; the reports print the
    // short name and the draft-pool exports the full one.
    int AddPlayer(int id, const std::string& abbr, int position, const std::string& year,
                  double gpa = 3.0, const std::string& team = kSchool) {
        db.Execute(
            "INSERT INTO Player (Id, Name, AbbrName, Team, PlayerPosition, PlayerYear, Height, "
            "HomeTown, HighSchool, GPA, ShootingGrade, ScoreGrade, OutsideShootGrade, "
            "PerrDefenseGrade, PostDefenseGrade, PassingGrade, HandlingGrade, ReboundGrade, "
            "AthleticGrade, PotentialGrade) VALUES (?, ?, ?, ?, ?, ?, '6-8', 'Springfield,OH', "
            "'Central', ?, 'A', 'B', 'C', 'D', 'F', 'A', 'B', 'C', 'D', 'F')",
            {id, "Full " + abbr, abbr, team, position, year, gpa});
        return id;
    }

    // A saved season with fixed totals; only plus-minus, FG%, 3P% and shots vary. OffRebounds 40
    // and DefRebounds 110 appear in the report as 40 and a total of 150.
    void AddStats(int id, int plusMinus, double fg, double three, int shots = 100) {
        db.Execute(
            "INSERT INTO PlayerStats (Id, Games, Points, Minutes, ShotsMade, Shots, FTMade, "
            "FreeThrows, ThreesMade, Threes, OffRebounds, DefRebounds, Assists, Steals, Turnovers, "
            "ShotBlocks, Fouls, PlusMinus, PPG, MPG, APG, RPG, SPG, TOPG, BPG, FGPercent, "
            "ThreePercent, FTPercent) VALUES (?, 30, 367, 900, 140, ?, 50, 70, 20, 60, 40, 110, "
            "75, "
            "31, 44, 12, 66, ?, 12.25, 30, 2.5, 5, 1.04, 1.46, 0.4, ?, ?, 0.75)",
            {id, shots, plusMinus, fg, three});
    }

    // Where a report file is expected inside the game's reports folder.
    std::string Path(const std::string& name) { return game.File("reports").string() + "/" + name; }
};

TEST_F(Reports, StoredStatisticsRowsByPositionWithTheirColumns) {
    AddPlayer(90001, "Center Man", 5, "Junior");
    AddPlayer(90002, "Point Guard", 1, "Senior");
    AddPlayer(90003, "No Stats", 2, "Junior");  // no saved line: not listed
    AddStats(90001, -12, 0.4567, 1);
    AddStats(90002, 3, 0.5, 0.25);

    const ReportFile file = WriteTeamStatsReport(game, kSchool);
    EXPECT_EQ(file.Path, Path("Harrow_s Pointstats2003.txt"));
    const std::vector<std::string> lines = Lines(file.Path);
    // Title, blank, heading, rule, two player rows, blank, second heading, rule and two more rows
    // make eleven lines.
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[0], "2003 HARROW'S POINT STATS");
    EXPECT_EQ(lines[2].size(), 94u);
    EXPECT_EQ(lines[3].size(), 94u);
    // By position: the guard first; stored mode puts G one place left.
    EXPECT_EQ(lines[4],
              "Point Guard      PG  30  367  900  140 100 50  70  20   60   40   150 75  31  44  "
              "12  66  3   ");
    EXPECT_EQ(lines[5].substr(0, 21), "Center Man       C   ");
    EXPECT_EQ(lines[5].substr(90), "-12 ");  // minus twelve fills its four columns
    EXPECT_EQ(lines[5].size(), 94u);
    EXPECT_EQ(lines[7].size(), 77u);
    // 12.25 points is 12.2 (halves to even); 0.4567 is 45.7, 1 is 100.0.
    EXPECT_EQ(lines[10],
              "Center Man       C   30  12.2 30.0 2.5  5.0  1.0  1.5  0.4  45.7  100.0 75.0 ");
}

// At the SeasonOver stage the stats come from SeasonPlayerStats in the order the lines were
// pushed, not by position. Fourth, a center, therefore leads Second.
TEST_F(Reports, SeasonStatisticsComeFromMemoryInLineOrder) {
    game.CurrentStage = stage::kSeasonOver;
    AddPlayer(90011, "Second", 1, "Junior");
    AddPlayer(90013, "Fourth", 5, "Junior");
    SeasonTeamStats team;
    team.SchoolName = kSchool;
    for (int id : {90013, 90012, 90011}) {  // 90012 has no Player row: left out
        SeasonStatLine line;
        line.Id = id;
        line.Games = 2;
        line.PlusMinus = -12;
        line.FGPercent = 1;
        team.Players.push_back(line);
    }
    game.SeasonPlayerStats.Teams.push_back(team);

    const std::vector<std::string> lines = Lines(WriteTeamStatsReport(game, kSchool).Path);
    ASSERT_EQ(lines.size(), 11u);
    // Season-mode headings and rows differ in width from stored mode (93 and 78 against 94 and
    // 77), because G sits one column further right.
    EXPECT_EQ(lines[2].size(), 93u);
    EXPECT_EQ(lines[7].size(), 78u);
    EXPECT_EQ(lines[4].substr(0, 25), "Fourth           C    2  ");  // G at column 22
    EXPECT_EQ(lines[4].size(), 95u);
    EXPECT_EQ(lines[5].substr(0, 6), "Second");
    EXPECT_EQ(lines[9].substr(0, 6), "Fourth");
}

TEST_F(Reports, EmptyCasesAndASecondRun) {
    // A school without players in stored mode, and one without a slot in season mode:
    // title, blank, two headings with rules and a blank between them.
    EXPECT_EQ(Lines(WriteTeamStatsReport(game, "Nobody Here").Path).size(), 7u);
    game.CurrentStage = stage::kSeason;
    const ReportFile noSlot = WriteTeamStatsReport(game, "Nobody At All");
    EXPECT_FALSE(noSlot.Path.empty());
    EXPECT_EQ(Lines(noSlot.Path).size(), 7u);

    EXPECT_EQ(Lines(WriteTeamRosterReport(game, "Nobody Here").Path).size(), 8u);
    // With no draft rows the mock draft has only two lines.
    EXPECT_EQ(Lines(WriteMockDraftReport(game).Path).size(), 2u);

    AddPlayer(90021, "Twice", 3, "Junior");
    const ReportFile first = WriteTeamRosterReport(game, kSchool);
    const std::string text = ReadFile(first.Path);
    const ReportFile second = WriteTeamRosterReport(game, kSchool);
    EXPECT_TRUE(first.IsNew);
    EXPECT_FALSE(second.IsNew);
    // The second write finds the file already there, reports IsNew false and leaves the same text.
    EXPECT_EQ(ReadFile(second.Path), text);
    // The folder holds exactly the five reports written in this case: two stats files, two rosters
    // and the mock draft.
    EXPECT_EQ(std::distance(fs::directory_iterator(game.File("reports")), {}), 5)
        << "no temporary file is left behind";
}

TEST_F(Reports, RosterClassWordsGradesAndHomes) {
    AddPlayer(90031, "Soph Guard", 1, "Sophomore", 3.456);
    AddPlayer(90032, "Junior Col", 2, "JC", 2);
    const std::vector<std::string> lines = Lines(WriteTeamRosterReport(game, kSchool).Path);
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[0], "2003 HARROW'S POINT ROSTER");
    EXPECT_EQ(lines[2].size(), 84u);
    EXPECT_EQ(lines[4],
              "Soph Guard      PG  6-8  Soph    A    B    C    D    F     B    A   C   "
              "D    F  3.46");
    // Another class year has no word of its own (not the row before's).
    EXPECT_EQ(lines[5].substr(25, 8), "        ");
    // GPA 2 shows "2.00", and 3.456 shows "3.46".
    EXPECT_EQ(lines[5].substr(lines[5].size() - 4), "2.00");
    EXPECT_EQ(lines[8].size(), 78u);
    // The second table gives each player's full class year, home town and high school.
    EXPECT_EQ(lines[10], "Soph Guard      Sophomore  Springfield,OH       Central");
}

// Rows are listed by pick, so pick 1 comes first although it was inserted second. The school is
// cut to its first 16 characters, and PPG 12.25 rounds to "12.2".
TEST_F(Reports, MockDraftColumnsCutAndRounded) {
    db.Execute(
        "INSERT INTO NBADraft (Pick, Team, Name, School, Position, Height, PPG, RPG, APG) VALUES "
        "(58, 'Bay', 'Late Pick', 'Short U', 'SG', '6-4', 0, 3.05, 1), "
        "(1, 'Harbor City', 'First Pick', 'A Very Long School Name Indeed', 'C', '7-0', 12.25, "
        "10, 2.5)");
    const ReportFile file = WriteMockDraftReport(game);
    // The file name is spelled as the writer makes it.
    EXPECT_EQ(file.Path, Path("2003MochDraft.txt"));
    const std::vector<std::string> lines = Lines(file.Path);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].size(), 89u);
    EXPECT_EQ(lines[2],
              "1     Harbor City   First Pick              A Very Long Scho  C    7-0   "
              "12.2  10.0  2.5 ");
    EXPECT_EQ(lines[3].substr(0, 6), "58    ");
    EXPECT_EQ(lines[3].substr(73), "0.0   3.0   1.0 ");  // 3.05 is stored as 3.04999...
}

TEST_F(Reports, SchoolNamesNeverLeaveTheReportsFolder) {
    // Path parts inside a school name do not lift the file out of the reports folder; it is still
    // written there.
    const ReportFile file = WriteTeamRosterReport(game, "../../Escape/..");
    EXPECT_EQ(file.Path.parent_path(), game.File("reports"));
    EXPECT_TRUE(fs::exists(file.Path));
}

TEST(GeneralNumber, PlainDigitsWithoutTrailingZeros) {
    const std::pair<double, const char*> cases[] = {
        {487.3, "487.3"}, {490, "490"}, {0, "0"}, {-0.0, "0"}, {52.25, "52.25"}, {-3.5, "-3.5"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(GeneralNumber(value), text) << value;
}

// 3000 draws over every position 1-5, with PPG 0 on every seventh draw and 5 to 29 otherwise, and
// RPG 8, APG 3, SPG 1.5 and TOs 2 fixed.
TEST(RecruitSeasonTotals, StayInsideTheirRangesOverManyDraws) {
    CareerGame c{99};
    std::set<std::string> ages;
    for (int i = 0; i < 3000; ++i) {
        const int position = 1 + i % 5;
        const double ppg = (i % 7 == 0) ? 0 : 5 + (i % 25);
        const RecruitTotals t = RecruitSeasonTotals(*c.game, position, ppg, 8, 3, 1.5, 2);
        // Per-game figures are scaled by 24 games: REB 192 is 8 × 24, and AST 72, STL 36 and TO 48
        // follow the same way. Minutes stay between 720 and 960, which is 30 to 40 a game.
        ASSERT_EQ(t.G, 24);
        ASSERT_LE(t.FTM, t.FTA);
        ASSERT_LE(t.ThreeFGM, t.ThreeFGA);
        ASSERT_LE(t.FGM, t.FGA);
        ASSERT_GE(t.FGM, 0);
        ASSERT_GE(t.MIN, 720);
        ASSERT_LE(t.MIN, 960);
        ASSERT_LE(t.OREB, t.REB);
        EXPECT_EQ(t.REB, 192);
        EXPECT_EQ(t.AST, 72);
        EXPECT_EQ(t.STL, 36);
        EXPECT_EQ(t.TO, 48);
        // Fouls and blocks have bands by position: one for positions below 3, one for position 3
        // and one for 4 and 5.
        const auto [pfLow, pfHigh, blkLow, blkHigh] = position < 3    ? std::tuple{30, 60, 0, 35}
                                                      : position == 3 ? std::tuple{40, 90, 10, 50}
                                                                      : std::tuple{50, 100, 20, 70};
        ASSERT_GE(t.PF, pfLow);
        ASSERT_LE(t.PF, pfHigh);
        ASSERT_GE(t.BLK, blkLow);
        ASSERT_LE(t.BLK, blkHigh);
        if (ppg == 0) {
            for (int v : {t.FGM, t.FGA, t.FTM, t.FTA, t.ThreeFGM, t.ThreeFGA}) ASSERT_EQ(v, 0);
        } else {
            // Every point is accounted for, give or take the rounding of the two-pointers.
            EXPECT_NEAR(2 * t.FGM + 3 * t.ThreeFGM + t.FTM, ppg * 24, 1.0);
        }
        // Over all the draws a recruit's age comes out as both 17 and 18 and nothing else.
        ages.insert(AgeFromClass(*c.game, "Recruit"));
    }
    EXPECT_EQ(ages, (std::set<std::string>{"17", "18"}));
    // Only the four college class words map to ages. JC, JCRecruit and lowercase "senior" give an
    // empty text.
    const std::map<std::string, std::string> classes = {
        {"Freshman", "19"}, {"Sophomore", "20"}, {"Junior", "21"}, {"Senior", "22"},
        {"JC", ""},         {"JCRecruit", ""},   {"senior", ""}};
    for (const auto& [year, age] : classes) EXPECT_EQ(AgeFromClass(*c.game, year), age) << year;
}
}  // namespace

namespace {
// The draft pool: two college players, a recruit going pro and the cases that are
// left out, each with the rows the exports read.
struct DraftPool : Reports {
    void SetUp() override {
        Reports::SetUp();
        // With every PlayerStats row removed, only the rows Pool adds exist. Setting defaultAnswer
        // to true answers any question the exports ask with yes.
        db.Execute("DELETE FROM PlayerStats");
        c.ui.defaultAnswer = true;
    }
    // Marks a player for the pool with fixed ratings, among them Reach 88 and Potential 85. It can
    // also add a saved season with the given shots, and a Recruit row with the same figures the
    // totals test uses.
    void Pool(int id, double overall, int shots, bool recruitRow, bool statsRow = true) {
        db.Execute(
            "UPDATE Player SET NBAFlag = 1, Overall = ?, Reach = 88, Potential = 85, Jumpshot = "
            "90, "
            "ThreePoint = 90, InScoring = 84, AvoidInjury = 90 WHERE Id = ?",
            {overall, id});
        if (statsRow) AddStats(id, 0, 0.5, 0.5, shots);
        if (recruitRow)
            db.Execute(
                "INSERT INTO Recruit (Id, PPG, RPG, APG, SPG, TOs) VALUES (?, 0, 8, 3, 1.5, 2)",
                {id});
    }
};

TEST_F(DraftPool, QuorlyLinesByOverallWithTheRecruitsMadeUpSeason) {
    db.Execute("UPDATE Team SET ScheduleStrength = 487.3 WHERE rowid = 1");
    const std::string school = db.Scalar("SELECT SchoolName FROM Team WHERE rowid = 1").AsText();
    AddPlayer(90101, "College", 3, "Junior", 3, school);
    AddPlayer(90102, "Prep", 1, "Recruit");
    AddPlayer(90103, "No Line", 2, "Senior");
    AddPlayer(90104, "Juco", 4, "JC", 3, "Nowhere U");  // no Team row
    // Lines follow Overall from highest: the recruit at 75, the college player at 70 and the JC at
    // 60. 90103, at 80, has neither stats nor a Recruit row and is left out.
    Pool(90101, 70, 100, false);
    Pool(90102, 75, 0, true, false);
    Pool(90103, 80, 0, false, false);  // a college player without a season: no line
    Pool(90104, 60, 50, false);

    const ReportFile file = ExportDraftPoolQLY(game);
    EXPECT_EQ(file.Path, Path("QLYdraftpool2003.txt"));
    EXPECT_EQ(c.ui.messages.back().text,
              "The draft pool has been saved in the file " + file.Path.string());
    const std::vector<std::string> lines = Lines(file.Path);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0],
              "PLAYER NAME, POS, AGE, G, MIN, FGM, FGA, FTM, FTA, 3FGM, 3FGA, OREB, REB, AST, STL, "
              "TO, BLK, PF, HT, SchedStr, Pot, College");
    EXPECT_EQ(lines[1], "");
    // The recruit: 24 games, no shot at PPG 0, SchedStr 0, the high school and home.
    EXPECT_TRUE(lines[2].starts_with("Full Prep,PG,")) << lines[2];
    EXPECT_NE(lines[2].find(",24,"), std::string::npos);
    // The tail is HT 88 (the Reach that Pool sets), SchedStr 0 and Pot 85, then the high school
    // with the home town in parentheses, its comma turned into a space.
    EXPECT_TRUE(lines[2].ends_with(",88,0,85,Central (Springfield OH)")) << lines[2];
    EXPECT_EQ(lines[3],
              "Full College,SF,21,30,900,140,100,50,70,20,60,40,150,75,31,44,12,66,88,"
              "487.3,85," +
                  school);
    // The JC line has an empty AGE, FGA 50 from his shots, and SchedStr 0 because his school has
    // no Team row.
    EXPECT_EQ(lines[4],
              "Full Juco,PF,,30,900,140,50,50,70,20,60,40,150,75,31,44,12,66,88,0,85,"
              "Nowhere U");
}

TEST_F(DraftPool, MarbeckGradesAtTheirBandEdges) {
    db.Execute("UPDATE Team SET TeamRating = 525, ScheduleStrength = 470.1 WHERE rowid = 1");
    const std::string school = db.Scalar("SELECT SchoolName FROM Team WHERE rowid = 1").AsText();
    AddPlayer(90201, "Forward", 3, "Senior", 3, school);
    AddPlayer(90202, "Prep", 5, "Recruit");
    AddPlayer(90203, "Skipped", 2, "Junior");  // no shot and no high-school line
    AddPlayer(90204, "Unread", 2, "Junior");   // no season row: never read
    Pool(90201, 71.5, 100, true);  // a Recruit row, but his shots make him a college player
    Pool(90202, 72.5, 0, true);
    Pool(90203, 90, 0, false);
    Pool(90204, 95, 0, true, false);

    const ReportFile file = ExportDraftPoolMRB(game);
    EXPECT_EQ(file.Path, Path("MRBdraftpool2003.csv"));
    const std::vector<std::string> lines = Lines(file.Path);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_TRUE(lines[0].ends_with("PF, TALENT, SKILL, INTANGIBLES, TEAM, COMP, DURABLE, ABILITY"));
    // The recruit: TEAM and COMP 1; a center's v (90 + 84) / 2 = 87 gives TALENT 4;
    // Potential 85 gives SKILL 4 (strictly above); AvoidInjury 90 gives 4; 72.5 + 3 = 76.
    EXPECT_TRUE(lines[2].starts_with("Full Prep,C,")) << lines[2];
    EXPECT_TRUE(lines[2].ends_with(",1,1,4,76")) << lines[2];
    // The forward: v (90 + 90 + 84) / 3 = 88 gives 4; TeamRating 525 gives 6,
    // ScheduleStrength 470.1 gives 2; 71.5 + 3 = 74.5 gives the even 74.
    EXPECT_TRUE(lines[3].starts_with("Full Forward,SF,22,30,900,")) << lines[3];
    // The last fifteen characters cover TALENT through ABILITY, so they begin with the forward's
    // TALENT and SKILL.
    const std::string tail = lines[3].substr(lines[3].size() - 15);
    EXPECT_TRUE(tail.starts_with(",4,4,")) << lines[3];
    EXPECT_TRUE(lines[3].ends_with(",6,2,4,74")) << lines[3];
    // After the export the progress window keeps its caption and is hidden.
    const auto& progress = c.ui.Progress(ProgressWindow::Message);
    EXPECT_EQ(progress.caption, "Creating Draft File");
    EXPECT_EQ(progress.value, 300);
    EXPECT_FALSE(progress.visible);
}

TEST_F(DraftPool, AnEmptyPoolGivesTheHeadingAndAnEmptyLine) {
    // Each export still writes its heading and blank line and shows its saved message, which makes
    // two messages in all.
    EXPECT_EQ(Lines(ExportDraftPoolQLY(game).Path).size(), 2u);
    EXPECT_EQ(Lines(ExportDraftPoolMRB(game).Path).size(), 2u);
    EXPECT_EQ(c.ui.messages.size(), 2u);
}

TEST_F(DraftPool, AFieldWithACommaIsQuoted) {
    AddPlayer(90301, "Comma", 1, "Recruit");
    db.Execute("UPDATE Player SET HighSchool = 'Saint Ann, Upper' WHERE Id = 90301");
    Pool(90301, 70, 0, true, false);
    const std::vector<std::string> lines = Lines(ExportDraftPoolQLY(game).Path);
    ASSERT_EQ(lines.size(), 3u);
    // The high school holds a comma, so the field is wrapped in double quotes. The home town's own
    // comma has already become a space.
    EXPECT_TRUE(lines[2].ends_with(",\"Saint Ann, Upper (Springfield OH)\"")) << lines[2];
}

// A printer that keeps what it was given.
struct RecordingJob : PrintJob {
    std::vector<std::string> lines;
    bool bold = false, ended = false;
    bool refuses = false;  // the printer turns the job down
    std::string font;
    int points = 0;
    // Records the font, size and boldness the job starts with. Returning false tells the caller
    // the job was refused.
    bool Start(std::string_view f, int p, bool b) override {
        font = f, points = p, bold = b;
        return !refuses;
    }
    void PrintLine(std::string_view line) override { lines.emplace_back(line); }
    void End() override { ended = true; }
};

TEST_F(Reports, PrintingAskFirstAndRemoveAFileMadeForIt) {
    AddPlayer(90401, "Printed", 1, "Senior");
    db.Execute("UPDATE Player SET HomeTown = 'Ames,IA' WHERE Id = 90401");
    const ReportFile file = WriteReport(game, ReportKind::Roster, kSchool);
    const std::vector<std::string> written = Lines(file.Path);

    RecordingJob yes;
    c.ui.answers = {true};
    // The queued answer true accepts the print question. The job gets the file's lines as written,
    // in Courier 9 and not bold, followed by End.
    PrintReportFile(game, ReportKind::Roster, file, yes);
    EXPECT_EQ(c.ui.questions.back().text, "Do you wish to print this file?");
    EXPECT_EQ(yes.lines, written);  // every line, the home town with its comma
    EXPECT_EQ(yes.font, "Courier");
    EXPECT_EQ(yes.points, 9);
    EXPECT_FALSE(yes.bold);
    EXPECT_TRUE(yes.ended);
    EXPECT_FALSE(fs::exists(file.Path)) << "a file made only for printing is removed";

    // No prints nothing, and a file made for the print goes all the same.
    const ReportFile fresh = WriteReport(game, ReportKind::Roster, kSchool);
    ASSERT_TRUE(fresh.IsNew);
    RecordingJob declined;
    c.ui.answers = {false};
    PrintReportFile(game, ReportKind::Roster, fresh, declined);
    EXPECT_TRUE(declined.lines.empty());
    EXPECT_FALSE(fs::exists(fresh.Path));

    // A file that was there before stays, printed or not.
    SaveReportToFile(game, ReportKind::Stats, kSchool);
    EXPECT_TRUE(
        c.ui.messages.back().text.starts_with("Your Team Stats have been saved in the file "));
    const ReportFile again = WriteReport(game, ReportKind::Stats, kSchool);
    RecordingJob no;
    c.ui.answers = {false};
    PrintReportFile(game, ReportKind::Stats, again, no);
    EXPECT_TRUE(no.lines.empty());
    EXPECT_TRUE(fs::exists(again.Path));
}

// A printer that turns the job down prints nothing; the player is told, and the
// report made for printing stays in its file, named in the message.
TEST_F(Reports, ARefusedPrintJobKeepsTheFileAndSaysWhere) {
    const ReportFile file = WriteReport(game, ReportKind::Roster, kSchool);
    ASSERT_TRUE(file.IsNew);
    RecordingJob refused;
    refused.refuses = true;
    c.ui.answers = {true};
    c.ui.messages.clear();
    // Start returns false, so no line is sent and End is never called.
    PrintReportFile(game, ReportKind::Roster, file, refused);
    EXPECT_TRUE(refused.lines.empty());
    EXPECT_FALSE(refused.ended);
    EXPECT_TRUE(fs::exists(file.Path));
    ASSERT_EQ(c.ui.messages.size(), 1u);
    EXPECT_EQ(c.ui.messages[0].text,
              "The printer did not accept the report, so nothing was printed. The report is "
              "kept in the file " +
                  file.Path.string());
}
}  // namespace

namespace {
TEST_F(DraftPool, WhileTheSeasonIsPlayedTheFiguresComeFromMemory) {
    // At the SeasonOver stage the export takes games and shots from the in-memory line (31 games,
    // 101 shots) over the saved row's 30 games. Fields not set on the line print 0.
    game.CurrentStage = stage::kSeasonOver;
    const std::string school = db.Scalar("SELECT SchoolName FROM Team WHERE rowid = 1").AsText();
    AddPlayer(90501, "Current", 2, "Junior", 3, school);
    Pool(90501, 70, 100, false);  // the saved row: 30 games
    SeasonTeamStats* team = game.SeasonPlayerStats.FindSchool(school);
    if (!team) {
        // emplace_back returns the new slot, which is named here before its address is taken.
        game.SeasonPlayerStats.Teams.emplace_back().SchoolName = school;
        team = &game.SeasonPlayerStats.Teams.back();
    }
    SeasonStatLine line;
    line.Id = 90501;
    line.Games = 31;
    line.Shots = 101;
    team->Players.push_back(line);
    const std::vector<std::string> lines = Lines(ExportDraftPoolQLY(game).Path);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(lines[2].starts_with("Full Current,SG,21,31,0,0,101,")) << lines[2];
}

// The five files of one hand-set career, byte for byte (KORVANE_WRITE_GOLDEN=1 writes
// them anew after a deliberate change of layout).
TEST_F(DraftPool, TheFiveFilesOfAHandSetCareerMatchTheirGoldenFiles) {
    const std::string school = db.Scalar("SELECT SchoolName FROM Team WHERE rowid = 1").AsText();
    db.Execute("UPDATE Team SET ScheduleStrength = 490, TeamRating = 501 WHERE rowid = 1");
    AddPlayer(90601, "Golden Guard", 1, "Sophomore", 3.456, school);
    AddPlayer(90602, "Golden Big", 5, "Recruit", 2, school);
    Pool(90601, 74, 120, false);
    Pool(90602, 73, 0, true);
    db.Execute("UPDATE Recruit SET PPG = 21.5 WHERE Id = 90602");
    db.Execute(
        "INSERT INTO NBADraft (Pick, Team, Name, School, Position, Height, PPG, RPG, APG) VALUES "
        "(1, 'Harbor City', 'Full Golden Guard', ?, 'PG', '6-8', 12.25, 5, 2.5)",
        {school});
    // Pinned before any file is written, since the draft-pool exports draw the recruit's figures
    // from the game's generator and a byte-for-byte match needs the same draws on every run.
    game.Rng.Pin(2024);
    const fs::path folder = fs::path(KORVANE_SOURCE_DIR) / "tests/views/golden/hand-set";
    // A braced list is evaluated left to right, so the five files are always written in this order
    // and the draws fall the same way.
    const std::pair<const char*, ReportFile> files[] = {
        {"stats.txt", WriteTeamStatsReport(game, school)},
        {"roster.txt", WriteTeamRosterReport(game, school)},
        {"mockdraft.txt", WriteMockDraftReport(game)},
        {"qly.txt", ExportDraftPoolQLY(game)},
        {"mrb.csv", ExportDraftPoolMRB(game)}};
    for (const auto& [name, file] : files) {
        const std::string text = ReadFile(file.Path);
        // When the variable is set, each file's text first overwrites its golden copy, so the
        // comparison below then passes by construction.
        if (std::getenv("KORVANE_WRITE_GOLDEN")) {
            fs::create_directories(folder);
            std::ofstream(folder / name, std::ios::binary) << text;
        }
        EXPECT_EQ(text, ReadFile(folder / name)) << name;
    }
}
}  // namespace

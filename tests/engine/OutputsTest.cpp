#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "EngineTestSupport.h"
#include "cipher/FileBytes.h"
#include "engine/BoxScore.h"
#include "engine/DayResults.h"
#include "engine/DebugDump.h"
#include "engine/GameLog.h"
#include "league/GameFiles.h"
#include "people/Positions.h"
#include "support/FileSizeLimit.h"

using namespace engine_test;

namespace {

using cipher_test::ReadFile;

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

const std::filesystem::path kGoldenFolder =
    std::filesystem::path(KORVANE_SOURCE_DIR) / "tests/engine/golden";

}  // namespace

// The box score and the game log of one seeded game, byte for byte. A change to the
// engine's play or to either layout shows here; regenerate the files only for an
// intended change.
TEST(Outputs, TheFilesOfASeededGameMatchTheirGoldenFiles) {
    World w(42);
    w.game().Rng.Pin(42);
    DayResults day;
    RunEngineArgs args;
    args.Home = w.schools[0];
    args.Away = w.schools[1];
    args.GameNo = 17;
    args.Slot = 3;
    args.GameLogPath = "";
    ASSERT_TRUE(RunEngine(w.game(), day, args));
    day.Files.Finish();
    const std::pair<std::string, const char*> files[] = {{args.BoxScorePath, "Box-seed42.txt"},
                                                         {args.GameLogPath, "GameLog-seed42.txt"}};
    for (const auto& [written, golden] : files) {
        const std::string text = ReadFile(written);
        if (std::getenv("KORVANE_WRITE_GOLDEN"))
            std::ofstream(kGoldenFolder / golden, std::ios::binary) << text;
        EXPECT_EQ(text, ReadFile(kGoldenFolder / golden)) << golden;
    }
}

TEST(Outputs, TheBoxScoreStandsInItsColumns) {
    World w(9);
    MatchEngine e(w.game().Rng, w.Setup());
    e.PlayToEnd();
    const auto lines = Lines(BoxScoreText(e));
    ASSERT_EQ(lines.size(), 37u);
    EXPECT_EQ(lines[0], w.schools[0] + " Score: " + std::to_string(e.HomeGameScore()));
    EXPECT_EQ(lines[1], w.schools[1] + " Score: " + std::to_string(e.AwayGameScore()));
    for (int first : {3, 20}) {
        EXPECT_EQ(lines[first], kBoxScoreHeading);
        EXPECT_EQ(lines[first + 1], kBoxScoreLongRule);
        EXPECT_EQ(lines[first + 14], kBoxScoreShortRule);
    }
    EXPECT_TRUE(lines[19].empty());
    EXPECT_TRUE(lines[36].empty());
    // A player row: each figure read back from its columns (1-based starts).
    const SideState& home = e.Team(kHome);
    const std::string& row = lines[5];
    const GameStatLine& l = home.Stats[1];
    auto field = [&row](size_t from, size_t to) {
        std::string f = row.substr(from - 1, to - from + 1);
        return f.substr(0, f.find(' '));
    };
    EXPECT_EQ(field(1, 16), home.Roster[1].AbbrName.substr(0, home.Roster[1].AbbrName.find(' ')));
    EXPECT_EQ(field(26, 31), std::to_string(l.ShotsMade));
    EXPECT_EQ(field(32, 37), std::to_string(l.Shots));
    EXPECT_EQ(field(44, 47), std::to_string(l.FTMade));
    EXPECT_EQ(field(60, 66), std::to_string(l.OffRebounds));
    EXPECT_EQ(field(86, 89), std::to_string(l.PlusMinus));
    EXPECT_EQ(row.substr(89), std::to_string(l.Points));
    // The totals row: the school filled to 20, about 200 minutes, the margin.
    const std::string& totals = lines[18];
    EXPECT_EQ(totals.substr(0, 20).find(w.schools[0]), 0u);
    EXPECT_EQ(std::stoi(totals.substr(20, 5)), 200 + 25 * (e.Period() - 2));
    EXPECT_EQ(std::stoi(totals.substr(85, 4)), e.HomeGameScore() - e.AwayGameScore());
}

TEST(Outputs, ANameLongerThanItsFieldIsCut) {
    World w(9);
    GameSetup setup = w.Setup();
    setup.Teams[kHome].Players[0].AbbrName = "Bartholomew-Smythe Jr.";
    setup.Teams[kHome].School = "The Extraordinarily Long School";
    MatchEngine e(w.game().Rng, setup);
    e.PlayToEnd();
    const auto lines = Lines(BoxScoreText(e));
    EXPECT_EQ(lines[5].substr(0, 16), "Bartholomew-Smyt");
    EXPECT_EQ(lines[5].substr(16, 4), "PG  ");
    EXPECT_EQ(lines[18].substr(0, 20), "The Extraordinarily ");
    EXPECT_NE(lines[18][20], ' ') << "the minutes still start at column 21";
}

// A figure is never cut: one longer than its field pushes the columns after it, one
// that fills its field exactly leaves no space.
TEST(Outputs, ABoxScoreFigureLongerThanItsFieldIsKeptWhole) {
    World w(9);
    GameSetup setup = w.Setup();
    setup.Teams[kHome].Players[0].AbbrName = "A. Player";
    setup.Teams[kHome].Players[0].PlayerPosition = position::kPG;
    MatchEngine e(w.game().Rng, setup);
    e.PlayToEnd();
    GameStatLine& l = e.Team(kHome).Stats[1];
    l.SecondsPlayed = 1830;
    l.ShotsMade = 1234567;
    l.Shots = 12;
    l.ThreesMade = 100;
    l.Threes = -1;
    l.FTMade = 0;
    l.FreeThrows = 5;
    l.Assists = 1000;
    l.Turnovers = 2;
    l.OffRebounds = 3;
    l.DefRebounds = 4;
    l.ShotBlocks = 0;
    l.Steals = 1;
    l.Fouls = 5;
    l.PlusMinus = -12;
    l.Points = 2147483647;
    const auto lines = Lines(BoxScoreText(e));
    EXPECT_EQ(lines[5],
              "A. Player       PG  30   123456712    100-1 0   5   10002    3      4      0    "
              "1   5  -12 2147483647");
}

TEST(Outputs, TheGameLogHoldsEveryLineWithTheScoreInItsColumn) {
    World w(13);
    MatchEngine e(w.game().Rng, w.Setup());
    GameLogWriter log(w.schools[0], w.schools[1]);
    LineRecorder recorder;
    e.AddSink(&log);
    e.AddSink(&recorder);
    e.PlayToEnd();

    const auto lines = Lines(log.TakeText());
    ASSERT_GT(lines.size(), 300u);
    EXPECT_EQ(lines[0], w.schools[1] + " at " + w.schools[0]);
    EXPECT_EQ(lines[1], "");
    std::vector<std::string> stored;
    int headings = 0;
    for (size_t i = 2; i < lines.size(); ++i) {
        if (lines[i].rfind("Time/ShotClock", 0) == 0) {
            ++headings;
            EXPECT_EQ(lines[i], PeriodHeading(w.schools[0], w.schools[1]));
            EXPECT_TRUE(lines[i - 1].empty()) << "each block ends with one empty line";
        } else if (!lines[i].empty()) {
            stored.push_back(lines[i]);
        }
    }
    EXPECT_EQ(headings, e.Period());
    ASSERT_EQ(stored.size(), recorder.lines.size());
    for (size_t i = 0; i < stored.size(); ++i) {
        const RecordedLine& r = recorder.lines[i];
        if (r.kind == LineKind::Substitution) {
            EXPECT_EQ(stored[i], r.text);
            continue;
        }
        const std::string score = std::to_string(r.homeScore) + " - " + std::to_string(r.awayScore);
        ASSERT_GE(stored[i].size(), 96u);
        EXPECT_EQ(stored[i].substr(96), score) << stored[i];
        EXPECT_EQ(stored[i].rfind(std::to_string(r.period) + " - ", 0), 0u);
    }
}

TEST(Outputs, APlayByPlayLineTooLongIsCutNotDropped) {
    PlayLine line;
    line.Kind = LineKind::Offense;
    line.Player = "A. Player";
    const std::string text(120, 'x');
    line.Text = text;
    line.Period = 2;
    line.GameClock = 65;
    line.ShotClock = 7;
    line.HomeScore = 71;
    line.AwayScore = 69;
    const std::string s = FormatPlayByPlayLine(line);
    EXPECT_EQ(s.substr(0, 16), "2 - 01:05 - 07: ");
    EXPECT_EQ(s.size(), 96u + 7u);
    EXPECT_EQ(s.substr(96), "71 - 69");
    line.Kind = LineKind::Pass;
    line.Text = "P. 4 fires a hard pass to";
    EXPECT_EQ(FormatPlayByPlayLine(line).substr(16, 35), "P. 4 fires a hard pass to A. Player");
}

// The prefix and the score of a line for clocks and scores of every size: two
// digits at least for each clock, the score from column 97 whatever its width. The
// game log holds each line as it is formatted alone, the score of the line before
// never left standing.
TEST(Outputs, APlayByPlayLineHasItsClocksAndScoreInPlace) {
    struct Case {
        int period, gameClock, shotClock, home, away;
        const char* prefix;
        const char* score;
    };
    const Case cases[] = {
        {1, 1200, 0, 0, 0, "1 - 20:00 - 00: ", "0 - 0"},
        {2, 65, 7, 71, 69, "2 - 01:05 - 07: ", "71 - 69"},
        {11, 300, 30, 100, 9, "11 - 05:00 - 30: ", "100 - 9"},
        {3, 6000, 120, 1234, 56, "3 - 100:00 - 120: ", "1234 - 56"},
        {3, 59, 5, 1234, 56, "3 - 00:59 - 05: ", "1234 - 56"},
        {4, 0, 0, 1234, 7, "4 - 00:00 - 00: ", "1234 - 7"},
        {2, 1, 1, 0, 0, "2 - 00:01 - 01: ", "0 - 0"},
        {2, 1, 1, -2147483647 - 1, 2147483647, "2 - 00:01 - 01: ", "-2147483648 - 2147483647"},
    };
    GameLogWriter log("Home", "Away");
    log.OnPeriodStart(1);
    std::vector<std::string> formatted;
    for (const Case& c : cases) {
        PlayLine line;
        line.Kind = LineKind::Offense;
        line.Player = "A. Player";
        line.Text = "drives";
        line.Period = c.period;
        line.GameClock = c.gameClock;
        line.ShotClock = c.shotClock;
        line.HomeScore = c.home;
        line.AwayScore = c.away;
        const std::string s = FormatPlayByPlayLine(line);
        const std::string prefix = c.prefix;
        EXPECT_EQ(s.substr(0, prefix.size()), prefix) << s;
        EXPECT_EQ(s.substr(prefix.size(), 17), "A. Player drives ");
        EXPECT_EQ(s.substr(prefix.size() + 16, 96 - prefix.size() - 16),
                  std::string(96 - prefix.size() - 16, ' '));
        EXPECT_EQ(s.substr(96), c.score);
        log.OnLine(line);
        formatted.push_back(s);
    }
    log.OnPeriodEnd(1);
    const auto lines = Lines(log.TakeText());
    ASSERT_EQ(lines.size(), formatted.size() + 4);
    for (size_t i = 0; i < formatted.size(); ++i) EXPECT_EQ(lines[3 + i], formatted[i]);
}

// Each period's block stands alone: text taken leaves nothing behind, and a line of
// any length is kept whole.
TEST(Outputs, TheGameLogWriterKeepsEachPeriodsBlockAndNothingElse) {
    // Written into a spent text: what it held is no part of the log.
    GameLogWriter log("Home", "Away", std::string(300 * 1024, 'x'));
    const std::string heading = PeriodHeading("Home", "Away");
    PlayLine line;
    line.Player = "A. Player";
    line.Text = "drives";
    line.GameClock = 65;
    line.ShotClock = 7;
    const std::string drives = FormatPlayByPlayLine(line);
    const std::string school(2000, 's');
    const std::string sub = school + " SUB - A. Player in for B. Player";
    PlayLine substitution;
    substitution.Kind = LineKind::Substitution;
    substitution.Text = sub;

    log.OnPeriodStart(1);
    log.OnLine(line);
    log.OnPeriodEnd(1);
    EXPECT_EQ(log.TakeText(), "Away at Home\r\n\r\n" + heading + "\r\n" + drives + "\r\n\r\n");

    // Lines told outside a period, or in one that never ends, are not part of the log.
    log.OnLine(line);
    log.OnPeriodStart(2);
    log.OnLine(substitution);
    log.OnLine(line);
    log.OnPeriodEnd(2);
    log.OnLine(line);
    log.OnPeriodStart(3);
    log.OnLine(line);
    EXPECT_EQ(log.TakeText(), heading + "\r\n" + sub + "\r\n" + drives + "\r\n\r\n");
}

TEST(Outputs, ANoneGameLogLeavesNoFileAndAFailedGameLeavesNone) {
    World w(13);
    DayResults day;
    RunEngineArgs args;
    args.Home = w.schools[0];
    args.Away = w.schools[1];
    args.GameNo = 5;
    ASSERT_TRUE(RunEngine(w.game(), day, args));
    day.Files.Finish();
    EXPECT_FALSE(std::filesystem::exists(w.game().File("log") / "GameLog5-0.txt"));
    EXPECT_TRUE(std::filesystem::exists(args.BoxScorePath));

    // The world changes between the games, so the failing one is another day's.
    w.db().Execute("UPDATE Player SET AvoidInjury = -20000");
    w.db().Execute("DELETE FROM InjuryList");
    DayResults nextDay;
    RunEngineArgs failing;
    failing.Home = w.schools[2];
    failing.Away = w.schools[3];
    failing.GameNo = 6;
    failing.GameLogPath = "";
    EXPECT_FALSE(RunEngine(w.game(), nextDay, failing));
    EXPECT_FALSE(std::filesystem::exists(w.game().File("log") / "GameLog6-0.txt"));
    EXPECT_FALSE(std::filesystem::exists(w.game().File("log") / "Box6-0.txt"));
}

// A game file the day's writer cannot write (here a folder stands where the log
// goes) is a game-file failure of the day: waiting for the files says so, the day's
// next game is refused at once as a game-file refusal (the day tells the player in
// its own words: the engine says nothing), and removing the day's files leaves
// none of either game.
TEST(Outputs, AGameFileTheWriterCannotWriteFailsTheFilesOfTheDay) {
    World w(13);
    const auto folder = w.game().File("log");
    std::filesystem::create_directories(folder / "GameLog8-0.txt");
    DayResults day;
    RunEngineArgs args;
    args.Home = w.schools[0];
    args.Away = w.schools[1];
    args.GameNo = 8;
    args.GameLogPath = "";
    ASSERT_TRUE(RunEngine(w.game(), day, args));
    EXPECT_THROW(day.Files.Finish(), GameFileError);
    EXPECT_THROW(day.Files.Finish(), GameFileError) << "the failure stands for the day";

    RunEngineArgs next;
    next.Home = w.schools[2];
    next.Away = w.schools[3];
    next.GameNo = 9;
    next.GameLogPath = "";
    EXPECT_FALSE(RunEngine(w.game(), day, next));
    EXPECT_EQ(next.Refusal, EngineRefusal::GameFiles);
    EXPECT_TRUE(w.t.ui.messages.empty()) << w.t.ui.LastMessage();

    day.Files.RemoveAll();
    EXPECT_NO_THROW(day.Files.Finish()) << "the removed day's failure goes with it";
    for (const char* name : {"Box8-0.txt", "GameLog8-0.txt", "Box9-0.txt", "GameLog9-0.txt"})
        EXPECT_FALSE(std::filesystem::is_regular_file(folder / name)) << name;
}

TEST(Outputs, TheDebugDumpShowsEverySidesPlaces) {
    World w(13);
    MatchEngine e(w.game().Rng, w.Setup());
    for (int i = 0; i < 40; ++i) e.Step();
    // The away side's whole roster on its deep bench: its 13 places are all listed.
    SideState& away = e.Team(kAway);
    for (int i = 1; i <= away.RosterCount; ++i) away.DeepBench[i] = Place{i, away.Roster[i].Id};
    away.DeepBenchNext = away.RosterCount + 1;
    const auto file = WriteDebugFile(w.game(), e, 9, 2);
    EXPECT_EQ(file.filename().string(), "Debug9-2-" + std::to_string(e.GameClock()) + ".txt");
    EXPECT_EQ(w.t.ui.LastMessage(), "The Debug file " + file.string() + " has been created.");
    const auto lines = Lines(ReadFile(file));
    EXPECT_EQ(lines[2], "Half: 1, Time: " + std::to_string(e.GameClock()));
    EXPECT_EQ(lines[4], w.schools[0] + " Starters");
    // Starters, reserves, deep bench and lines of both sides.
    EXPECT_EQ(lines.size(), 4u + 2 * (1 + 5 + 1 + 1 + 10 + 1 + 1 + 13 + 1 + 1 + 12) + 2);
    EXPECT_EQ(lines.back().rfind("ID: ", 0), 0u);
    const auto deep = std::find(lines.begin(), lines.end(), w.schools[1] + " Deep Bench");
    ASSERT_LT(deep + 13, lines.end());
    for (int i = 1; i <= away.RosterCount; ++i)
        EXPECT_EQ(deep[i], std::to_string(i) + ". " + away.Roster[i].Name +
                               " ID: " + std::to_string(away.Roster[i].Id) +
                               ", SubRate: " + away.Roster[i].SubPattern);
    EXPECT_EQ(deep[13], "13. None ID: 0, SubRate: ");
}

// A dump the disk has no room for is not said to be created: the error reaches the
// console's command, which tells the player, and the file is never passed off as the
// dump. The disk is full before the file, part-way through it, and one byte short.
TEST(Outputs, ADebugDumpTheDiskCannotHoldIsNotSaidToBeCreated) {
    World w(13);
    MatchEngine e(w.game().Rng, w.Setup());
    for (int i = 0; i < 40; ++i) e.Step();
    const rlim_t size = DebugDumpText(e).size();
    for (const rlim_t room : {rlim_t{0}, size / 2, size - 1}) {
        SCOPED_TRACE(std::to_string(room) + " of " + std::to_string(size) + " bytes");
        const FileSizeLimit full(room);
        EXPECT_THROW(WriteDebugFile(w.game(), e, 9, 2), GameFileError);
    }
    EXPECT_TRUE(w.t.ui.messages.empty()) << w.t.ui.LastMessage();
}

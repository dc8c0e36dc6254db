/*
 * Plays a day's games through RunEngine and records their results. SimGame takes the window's
 * listed games, writes each result both into its DayGame and into its schedule row, moves
 * preseason-tournament winners on, and either updates background records or notes the league's
 * conference as played. PlayTableGames reads one schedule table's unplayed rows itself and plays
 * them with the score ticker. Both erase the shared DayResults first, give each engine game the
 * next slot from 1, and add statistics for slots 1 to the number of games that ran. A refusal by
 * the engine ends the run, while an unwritable game file throws DayStepError.
 */
#include "season/GameRunner.h"

#include <filesystem>

#include "engine/DayResults.h"
#include "engine/PostGameStats.h"
#include "engine/RunEngine.h"
#include "league/Schema.h"
#include "platform/Game.h"
#include "platform/Paths.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Progress.h"
#include "season/Calendar.h"

namespace {
constexpr const char* kNonConfTable = "NonConfSchedule";
constexpr const char* kNonConference = "NonConference";
constexpr const char* kPreseasonTourneys[] = {"Alaska Challenge", "Hawaii Classic",
                                              "Preseason ACT"};

// A placeholder side still waits for its school ("1-8").
bool IsPlaceholder(std::string_view side) {
    // "1-8" is a placeholder; "Kettlegate State" is not, because its second character is not '-'.
    return side.size() > 1 && side[1] == '-';
}

// Rows keep the file's name only; the readers find it in the log folder.
std::string FileNameOf(const std::string& path) {
    // "logs/box12.txt" is stored as "box12.txt"; an empty path stays empty.
    return path.empty() ? path : std::filesystem::path(path).filename().string();
}

struct Result {
    int HomeScore = 0;
    int AwayScore = 0;
    std::string BoxScore, GameLog;
};

// Writes a played game's result into its row, the other columns kept. A row that
// has gone is not made again from other values.
void StoreResult(Database& db, const std::string& table, int gameNo, const Result& r,
                 const DayGame* leaders) {
    const std::string from = Database::QuoteIdentifier(table);
    // With leaders given, the four leader texts are also written; without them only the scores and
    // file names change. The row is matched by GameNo alone within the table.
    if (leaders)
        db.Execute("UPDATE " + from +
                       " SET HomeScore = ?, AwayScore = ?, HomePoints = ?, HomeRebounds = ?, "
                       "AwayPoints = ?, AwayRebounds = ?, BoxScore = ?, GameLog = ? "
                       "WHERE GameNo = ?",
                   {r.HomeScore, r.AwayScore, leaders->HomePoints, leaders->HomeRebounds,
                    leaders->AwayPoints, leaders->AwayRebounds, r.BoxScore, r.GameLog, gameNo});
    else
        db.Execute("UPDATE " + from +
                       " SET HomeScore = ?, AwayScore = ?, BoxScore = ?, GameLog = ? "
                       "WHERE GameNo = ?",
                   {r.HomeScore, r.AwayScore, r.BoxScore, r.GameLog, gameNo});
}

void AddBackgroundRecords(Game& game, const std::string& home, const std::string& away,
                          int homeScore, int awayScore) {
    // A tie gives the win to the away side here.
    const bool homeWon = homeScore > awayScore;
    AddBackgroundRecord(game, home, homeWon);
    AddBackgroundRecord(game, away, !homeWon);
}

void AddStatistics(Game& game, const DayResults& day, int count) {
    // Slots are walked in order from 1, so count must equal the number of slots the engine filled
    // in day.
    for (int slot = 1; slot <= count; ++slot) {
        AccumulatePlayerGameStats(game, day, slot);
        UpdateTeamStatsAfterGame(game, day, slot);
    }
}

GameTicker Ticker(Game& game, const std::string& home, const std::string& away, int homeScore,
                  int awayScore) {
    GameTicker t;
    // Unlike the record update above, a tie marks the home side as winner on the ticker. The
    // winner's label gets a leading "*", as in "*7. Kettlegate State".
    t.HomeWon = !(awayScore > homeScore);
    t.HomeLabel = WithPollRank(game.Db(), home);
    t.AwayLabel = WithPollRank(game.Db(), away);
    (t.HomeWon ? t.HomeLabel : t.AwayLabel).insert(0, "*");
    t.HomeScore = homeScore;
    t.AwayScore = awayScore;
    t.PauseTenths = game.OptSimSpeed;
    return t;
}
}  // namespace

std::string LeaderText(std::string_view abbrName, int count) {
    // "J. Smith" with 25 gives "Smith-25". A name of three characters or fewer leaves only "-25".
    const std::string_view last = abbrName.size() > 3 ? abbrName.substr(3) : std::string_view{};
    return std::string(last) + "-" + std::to_string(count);
}

// The difference is away seed minus home seed: home 1 and away 16 gives 15, which returns 2, while
// home 16 and away 1 gives -15, which returns 0. The pairs 4 and 13 (difference 9) and 5 and 12
// (difference 7) return -2. An unknown seed (0) on either side returns 0.
int SeedEdge(int week, const DayGame& g) {
    if (week != kFirstPostseasonWeek || g.TypeShown() == "ACT") return 0;
    if (g.Home.Seed == 0 || g.Away.Seed == 0) return 0;
    const int d = g.Away.Seed - g.Home.Seed;
    if (d == 15) return 2;
    if (d == 9 || d == 7) return -2;
    return 0;
}

bool IsPreseasonTourney(std::string_view gameType) {
    // The match is exact and case-sensitive.
    for (const char* t : kPreseasonTourneys)
        if (gameType == t) return true;
    return false;
}

void AddBackgroundRecord(Game& game, std::string_view school, bool won) {
    // Only ScrubTeam rows change, so a school without a row there is left alone.
    game.Db().Execute(won ? "UPDATE ScrubTeam SET Wins = Wins + 1 WHERE SchoolName = ?"
                          : "UPDATE ScrubTeam SET Losses = Losses + 1 WHERE SchoolName = ?",
                      {std::string(school)});
}

void AdvanceTourneyWinner(Game& game, std::string_view gameType, std::string_view winner) {
    Database& db = game.Db();
    // The winner's first entry by id supplies the seed and the conference. A winner with no entry
    // changes nothing.
    Recordset entry = db.Query(
        "SELECT Seed, SchoolName, Conference FROM PreSeasonTourney WHERE SchoolName = ? "
        "ORDER BY id LIMIT 1",
        {std::string(winner)});
    if (entry.Eof()) return;
    const std::string seed = std::to_string(entry["Seed"].AsInt());
    const std::string school = entry["SchoolName"].AsText();
    const std::string conference = entry["Conference"].AsText();
    const std::string type(gameType);
    // The rows still waiting carry the tournament's type with "Temp" appended, so they are not
    // listed or played as that tournament until they are filled.
    Recordset rows = db.Query(
        "SELECT rowid AS r, GameDay, HomeTeam, AwayTeam FROM NonConfSchedule WHERE GameType = ? "
        "ORDER BY GameNo",
        {type + "Temp"});
    // Once the other side also holds a school, GameType is set to the real type, which makes the
    // row a playable tournament game.
    auto fill = [&](bool home, const std::string& other, long long row) {
        const std::string side = home ? "HomeTeam = ?, HomeConf = ?" : "AwayTeam = ?, AwayConf = ?";
        // The row becomes a game of its tournament once both sides hold schools.
        if (IsPlaceholder(other))
            db.Execute("UPDATE NonConfSchedule SET " + side + " WHERE rowid = ?",
                       {school, conference, row});
        else
            db.Execute("UPDATE NonConfSchedule SET " + side + ", GameType = ? WHERE rowid = ?",
                       {school, conference, type, row});
    };
    // A side names its seeds by their first and last characters ("1-8").
    auto names = [&seed](const std::string& side) {
        // Seed "1" matches "1-8" by its first character, and seed "8" matches it by its last.
        return !side.empty() && (side.substr(0, 1) == seed || side.substr(side.size() - 1) == seed);
    };
    for (; !rows.Eof(); rows.MoveNext()) {
        const long long row = rows["r"].AsInt();
        const std::string home = rows["HomeTeam"].AsText();
        const std::string away = rows["AwayTeam"].AsText();
        // Each branch returns after the first fill, so one call fills at most one side of one row.
        if (rows["GameDay"].AsText() == day::kFriday) {
            if (names(home)) return fill(true, away, row);
            if (names(away)) return fill(false, home, row);
        } else {
            // The final: the first semi-final decided takes the home side.
            if (IsPlaceholder(home)) return fill(true, away, row);
            if (IsPlaceholder(away)) return fill(false, home, row);
        }
    }
}

std::string ScheduleTableOf(Game& game, std::string_view key) {
    // Any other key is looked up as a conference. A null Id, or one outside 1 to kLeagueCount,
    // gives an empty name, which PlayTableGames treats as nothing to play.
    if (key == kNonConference) return kNonConfTable;
    const Value id =
        game.Db().Scalar("SELECT Id FROM League WHERE Conference = ?", {std::string(key)});
    if (id.IsNull() || id.AsInt() < 1 || id.AsInt() > kLeagueCount) return {};
    return LeagueScheduleTable(static_cast<int>(id.AsInt()));
}

std::string DayFilesNotWrittenMessage(const Game& game) {
    const std::filesystem::path folder = game.File(paths::kLogFolder);
    std::error_code ec;
    // This overload takes an error_code and does not throw, so an error or a path that is not a
    // directory both lead to the message naming the folder.
    if (std::filesystem::is_directory(folder, ec)) return kDayFilesNotWrittenText;
    return "The day's games could not be written: the game could not write to its log folder " +
           folder.string() +
           ". The day was not played; please make sure that folder can be written to and sim "
           "it again.";
}

bool SimGame(Game& game, DayResults& day, std::vector<DayGame>& games, bool coachLive,
             LiveGameDriver* live, PlayedConferences& played) {
    // step records how far the current game got, for the generic error message thrown below.
    int step = 1;
    int slot = 0;
    bool refused = false;
    try {
        // Earlier slots are cleared so that numbering starts again at 1 and matches the
        // AddStatistics call at the end.
        day.Erase();
        std::string box, log;
        step = 2;
        for (size_t i = 0; i < games.size() && !refused; ++i) {
            DayGame& g = games[i];
            // A game already played takes no slot.
            if (g.Played()) continue;
            step = 3;
            RunEngineArgs args;
            args.Home = g.Home.Name;
            args.Away = g.Away.Name;
            args.GameType = g.TypeShown();
            args.Slot = ++slot;
            args.GameNo = g.GameNo;
            // Each game receives the log path the previous game reported; the first game gets an
            // empty path.
            args.GameLogPath = log;
            // Live coaching needs all four conditions: the option is on, a driver is given, the
            // game is the list's first entry, and it is the player's own.
            args.CoachLive = coachLive && live && i == 0 && g.UserGame ? 1 : 0;
            args.Live = live;
            args.Leaders = 1;
            args.GameKind = SeedEdge(game.CurrentWeek, g);
            step = 4;
            if (!RunEngine(game, day, args)) {
                if (args.Refusal == EngineRefusal::GameFiles)
                    throw DayStepError(DayFilesNotWrittenMessage(game));
                // Handing the slot back keeps slot equal to the number of games that ran, which is
                // the count AddStatistics uses.
                --slot;
                refused = true;
                break;
            }
            box = args.BoxScorePath;
            log = args.GameLogPath;
            step = 6;
            g.HomeScore = args.HomeGameScore;
            g.AwayScore = args.AwayGameScore;
            g.HomePoints = LeaderText(args.Leader.HomeTopScorer, args.Leader.HomeTopPoints);
            g.HomeRebounds = LeaderText(args.Leader.HomeTopRebounder, args.Leader.HomeTopRebounds);
            g.AwayPoints = LeaderText(args.Leader.AwayTopScorer, args.Leader.AwayTopPoints);
            g.AwayRebounds = LeaderText(args.Leader.AwayTopRebounder, args.Leader.AwayTopRebounds);
            g.BoxScore = FileNameOf(box);
            step = 7;
            // On a tie the away school advances.
            const std::string winner = g.HomeScore > g.AwayScore ? g.Home.Name : g.Away.Name;
            if (IsPreseasonTourney(g.GameType)) AdvanceTourneyWinner(game, g.GameType, winner);
            step = 8;
            if (g.Table == kNonConfTable) {
                step = 10;
                AddBackgroundRecords(game, g.Home.Name, g.Away.Name, g.HomeScore, g.AwayScore);
            } else {
                // A league's table is played in full by the listed games.
                const Value conf = game.Db().Scalar(
                    "SELECT Conference FROM Team WHERE SchoolName = ?",
                    {g.Week >= kFirstPostseasonWeek ? game.UserSchool : g.Home.Name});
                const std::string c = conf.IsNull() ? game.UserConference : conf.AsText();
                bool known = false;
                // The conference is added at most once, compared ignoring case.
                for (const std::string& p : played) known = known || EqualsNoCase(p, c);
                if (!known) played.push_back(c);
            }
            step = 12;
            // Passing &g also stores the leader texts that were just written into g.
            StoreResult(game.Db(), g.Table, g.GameNo,
                        {g.HomeScore, g.AwayScore, g.BoxScore, FileNameOf(log)}, &g);
        }
        step = 13;
        // The progress window is sized 32 steps per game, so three games give 96.
        if (slot > 0) {
            StartProgress(game, ProgressWindow::Message, "Updating Player Stats",
                          slot * kStatsProgressPerGame);
            AddStatistics(game, day, slot);
            FinishProgress(game, ProgressWindow::Message);
            HideProgress(game, ProgressWindow::Message);
            game.Ui.Yield();
        }
    } catch (const DayStepError&) {
        // DayStepError is rethrown unchanged so its message reaches the player. Any other
        // std::exception becomes the generic message with the step; non-standard exceptions are
        // not caught.
        throw;
    } catch (const std::exception&) {
        throw DayStepError("Error in SimGames, the error code is " + std::to_string(step));
    }
    return !refused;
}

TableResult PlayTableGames(Game& game, DayResults& day, std::string_view key,
                           std::string_view dayName, int week, TableRun run) {
    Database& db = game.Db();
    const std::string table = ScheduleTableOf(game, key);
    if (table.empty()) return {};
    struct Entry {
        std::string Home, Away, Type;
        int GameNo = 0;
    };
    std::vector<Entry> entries;
    // The rows are gathered before any game is played, so the loop works on a fixed list while
    // StoreResult updates the same table.
    db.ForEach("SELECT HomeTeam, AwayTeam, GameNo, GameType FROM " +
                   Database::QuoteIdentifier(table) +
                   " WHERE HomeScore = 0 AND GameDay = ? AND Week = ? ORDER BY GameNo",
               {std::string(dayName), week}, [&](const RowView& r) {
                   entries.push_back({r[0].AsText(), r[1].AsText(), r[3].AsText(),
                                      static_cast<int>(r[2].AsInt())});
               });
    // With no unplayed game the function returns before erasing DayResults or opening the progress
    // window.
    if (entries.empty()) return {};
    day.Erase();
    const int count = static_cast<int>(entries.size());
    StartProgress(game, ProgressWindow::Games,
                  "Simming Week " + std::to_string(week) + " " +
                      std::string(run == TableRun::AutoSim ? key : dayName) + " Games",
                  count + 1);
    std::string log;
    int played = 0;
    bool refused = false;
    for (size_t i = 0; i < entries.size(); ++i) {
        const Entry& e = entries[i];
        RunEngineArgs args;
        args.Home = e.Home;
        args.Away = e.Away;
        args.GameType = e.Type;
        // Slots count only the games that ran, so they stay contiguous from 1.
        args.Slot = played + 1;
        args.GameNo = e.GameNo;
        args.GameLogPath = log;
        if (!RunEngine(game, day, args)) {
            if (args.Refusal == EngineRefusal::GameFiles)
                throw DayStepError(DayFilesNotWrittenMessage(game));
            refused = true;
            break;
        }
        ++played;
        log = args.GameLogPath;
        game.Notices.ShowGameResult(
            Ticker(game, e.Home, e.Away, args.HomeGameScore, args.AwayGameScore));
        const bool homeWon = args.HomeGameScore > args.AwayGameScore;
        // Only AutoSim moves tournament winners on.
        if (run == TableRun::AutoSim && IsPreseasonTourney(e.Type))
            AdvanceTourneyWinner(game, e.Type, homeWon ? e.Home : e.Away);
        if (table == kNonConfTable)
            AddBackgroundRecords(game, e.Home, e.Away, args.HomeGameScore, args.AwayGameScore);
        StoreResult(db, table, e.GameNo,
                    {args.HomeGameScore, args.AwayGameScore, FileNameOf(args.BoxScorePath),
                     FileNameOf(args.GameLogPath)},
                    nullptr);
        StepGamesProgress(game);
    }
    FinishProgress(game, ProgressWindow::Games);
    game.Ui.Yield();
    // This runs even after a refusal, covering only the games played before it.
    AddStatistics(game, day, played);
    return {played, refused};
}

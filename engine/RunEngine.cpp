#include "engine/RunEngine.h"

#include <filesystem>
#include <vector>

#include "engine/BoxScore.h"
#include "engine/DayResults.h"
#include "engine/GameLoader.h"
#include "engine/GameLog.h"
#include "engine/GameSetupCache.h"
#include "engine/MatchEngine.h"
#include "league/GameFiles.h"
#include "platform/Game.h"
#include "platform/Paths.h"
#include "platform/db/Database.h"
#include "platform/db/Value.h"
#include "team/DepthChart.h"

namespace {

constexpr int kMaxRepairs = 3;

void FindLeaders(const MatchEngine& engine, GameLeaders& leaders) {
    leaders.HomeTopPoints = leaders.AwayTopPoints = 0;
    leaders.HomeTopRebounds = leaders.AwayTopRebounds = 0;
    for (int side : {kHome, kAway}) {
        const SideState& s = engine.Team(side);
        int& points = side == kHome ? leaders.HomeTopPoints : leaders.AwayTopPoints;
        int& rebounds = side == kHome ? leaders.HomeTopRebounds : leaders.AwayTopRebounds;
        std::string& scorer = side == kHome ? leaders.HomeTopScorer : leaders.AwayTopScorer;
        std::string& rebounder =
            side == kHome ? leaders.HomeTopRebounder : leaders.AwayTopRebounder;
        // Strictly more: on a tie the earlier player keeps the lead.
        for (int i = 1; i <= s.RosterCount; ++i) {
            const GameStatLine& line = s.Stats[i];
            if (line.Points > points) {
                points = line.Points;
                scorer = s.Roster[i].AbbrName;
            }
            if (line.OffRebounds + line.DefRebounds > rebounds) {
                rebounds = line.OffRebounds + line.DefRebounds;
                rebounder = s.Roster[i].AbbrName;
            }
        }
    }
}

}  // namespace

void RepairDepthChart(Game& game, const std::string& school) {
    if (!game.Db().Scalar("SELECT 1 FROM Team WHERE SchoolName = ?", {school}).IsNull())
        SetTeamDepthChart(game, school, 0);
    else if (!game.Db().Scalar("SELECT 1 FROM ScrubTeam WHERE SchoolName = ?", {school}).IsNull())
        SetScrubDepthChart(game, school);
}

bool LoadGameSetup(Game& game, GameSetupCache& cache, const std::string& home,
                   const std::string& away, int gameKind, GameSetup& setup,
                   const DepthChartRepair& repair) {
    Database& db = game.Db();
    // The sides are kept with the connection, which reads a school again wherever its
    // rows were written since: a game's injuries, a chart rebuilt, the player's windows.
    SchoolSetup sides[2];
    int repairs = 0;
    while (true) {
        sides[kHome] = LoadSchoolSetup(db, home);
        sides[kAway] = LoadSchoolSetup(db, away);
        // Places are scanned in order, the home side before the away side in each.
        const std::string* broken = nullptr;
        for (int s = 1; s <= 15 && !broken; ++s) {
            if (sides[kHome].Team.Chart.Slots[s] == 0)
                broken = &home;
            else if (sides[kAway].Team.Chart.Slots[s] == 0)
                broken = &away;
        }
        if (!broken) break;
        if (repair)
            repair(game, *broken);
        else
            RepairDepthChart(game, *broken);
        if (++repairs == kMaxRepairs) {
            // Only the player can mend his own chart; the computer fills any other
            // school's with whoever it has, so that school has fewer than five.
            if (EqualsNoCase(*broken, game.UserSchool))
                game.Ui.ShowMessage("Please set the depth chart for " + *broken +
                                    " before trying to sim this game.");
            else
                game.Ui.ShowMessage(*broken +
                                    " cannot field a team: it has fewer than five "
                                    "players.");
            return false;
        }
    }
    setup.HomeCourtEdge = sides[kHome].HomeCourtEdge;
    setup.GameKind = gameKind;
    setup.CurrentWeek = game.CurrentWeek;
    setup.UserSchool = game.UserSchool;
    for (int side : {kHome, kAway}) {
        SchoolSetup& school = sides[side];
        TeamSetup& team = setup.Teams[side];
        team = std::move(school.Team);
        team.School = side == kHome ? home : away;
        team.Players = DressPlayers(db, team.School, team.Chart, std::move(school.Able));
    }
    setup.Injuries = cache.Injuries(db);
    return true;
}

bool LoadGameSetup(Game& game, const std::string& home, const std::string& away, int gameKind,
                   GameSetup& setup, const DepthChartRepair& repair) {
    GameSetupCache fresh;
    return LoadGameSetup(game, fresh, home, away, gameKind, setup, repair);
}

void StoreGameInjuries(Game& game, const std::vector<GameInjury>& injuries) {
    Database& db = game.Db();
    for (const GameInjury& injury : injuries) {
        // A man who played through an injury and is hurt again keeps the longer of the
        // two: a sprain must not heal a broken leg.
        db.Execute(injury.Background
                       ? "UPDATE ScrubPlayer SET Health = ?1, TimeInjured = ?2 WHERE Id = ?3 AND "
                         "IFNULL(TimeInjured, 0) <= ?2"
                       : "UPDATE Player SET Health = ?1, TimeInjured = ?2 WHERE Id = ?3 AND "
                         "IFNULL(TimeInjured, 0) <= ?2",
                   {injury.InjuryName, injury.WeeksOut, injury.PlayerId});
        if (injury.Background)
            db.Execute("UPDATE ScrubTeam SET PG1 = 0 WHERE SchoolName = ?", {injury.School});
        else if (!EqualsNoCase(injury.School, game.UserSchool))
            db.Execute("UPDATE Team SET PG1 = 0 WHERE SchoolName = ?", {injury.School});
    }
}

namespace {
// The roster window stays shut while the player coaches a game, and opens again
// after every game, however it ends.
constexpr const char* kRosterMenu = "mnuManagementRoster";
struct RosterMenuAfterGame {
    Game& game;
    ~RosterMenuAfterGame() { game.Notices.SetMenuEnabled(kRosterMenu, true); }
};
}  // namespace

bool RunEngine(Game& game, DayResults& day, RunEngineArgs& args, const DepthChartRepair& repair) {
    GameSetup setup;
    const bool live = args.CoachLive == 1 && args.Live;
    if (live) game.Notices.SetMenuEnabled(kRosterMenu, false);
    const RosterMenuAfterGame rosterMenu{game};
    args.Refusal = EngineRefusal::None;
    auto refuse = [&args](EngineRefusal why) {
        args.Refusal = why;
        return false;
    };
    std::filesystem::path logFolder;
    try {
        logFolder = game.File(paths::kLogFolder);
        day.Files.MakeFolder(logFolder);
    } catch (const std::exception&) {
        return refuse(EngineRefusal::GameFiles);
    }
    try {
        args.BoxScorePath =
            (logFolder / GameFileName(kBoxScoreStem, args.GameNo, args.Slot)).string();
        if (args.GameLogPath != "none")
            args.GameLogPath =
                (logFolder / GameFileName(kGameLogStem, args.GameNo, args.Slot)).string();
        if (args.Slot < 0) throw std::out_of_range("result slot");
        if (!LoadGameSetup(game, day.Setups, args.Home, args.Away, args.GameKind, setup, repair))
            return refuse(EngineRefusal::DepthChart);
    } catch (const std::exception&) {
        game.Ui.ShowMessage("An error occured in the Run Engine routine");
        return refuse(EngineRefusal::Error);
    }

    std::unique_ptr<MatchEngine> engine;
    std::unique_ptr<GameLogWriter> log;
    try {
        engine = std::make_unique<MatchEngine>(game.Rng, std::move(setup), args.CoachLive == 1);
    } catch (const std::exception&) {
        game.Ui.ShowMessage("An error occured in the Run Engine routine");
        return refuse(EngineRefusal::Error);
    }
    const bool withLog = args.GameLogPath != "none";
    try {
        if (withLog) {
            log = std::make_unique<GameLogWriter>(args.Home, args.Away, day.Files.TakeSpentText());
            engine->AddSink(log.get());
        }
        if (args.CoachLive == 1) {
            // The player's changes to the depth charts and tactics at halftime count.
            engine->HalftimeReload = [&game](MatchEngine& e) {
                for (int side : {kHome, kAway})
                    e.SetDepthChartAndStrategy(
                        side, LoadDepthChartAndStrategy(game.Db(), e.Team(side).School));
            };
        }
        if (live) {
            args.Live->Play(game, *engine, {args.BoxScorePath, args.GameNo, args.Slot});
            // The console returns with the game over; should it not, play on.
            engine->CoachLive = 0;
        }
        engine->PlayToEnd();
        // The files are the day's from here on: a day undone removes them. The player's
        // coached game is written at once (the console has just shown its box score);
        // every other game's files go to the day's writer while the next game plays.
        auto write = [&day, live](const std::string& file, std::string text) {
            if (live)
                day.Files.WriteNow(file, text);
            else
                day.Files.Write(file, std::move(text));
        };
        write(args.BoxScorePath, BoxScoreText(*engine));
        if (log) write(args.GameLogPath, log->TakeText());
    } catch (const std::exception& e) {
        // A game that fails is not played: nothing of it is kept.
        std::vector<std::filesystem::path> files{args.BoxScorePath};
        if (withLog) files.emplace_back(args.GameLogPath);
        day.Files.Remove(files);
        if (dynamic_cast<const GameFileError*>(&e)) return refuse(EngineRefusal::GameFiles);
        // Every failure names the game stage it happened in.
        const auto* engineError = dynamic_cast<const EngineError*>(&e);
        game.Ui.ShowMessage(
            "The error occured in StartGame, the code is " +
            std::to_string(engineError ? engineError->step() : engine->ErrorStep()) + ". The " +
            "message is " + e.what());
        return refuse(EngineRefusal::Error);
    }

    StoreGameInjuries(game, engine->Injuries());
    DayGameLines& lines = day.Players(args.Slot);
    DayGameResult& result = day.Game(args.Slot);
    for (int i = 1; i <= kMaxDressed; ++i) {
        lines.Home[i] = engine->Team(kHome).Stats[i];
        lines.Away[i] = engine->Team(kAway).Stats[i];
    }
    result.Played = true;
    result.HomeTotals = engine->Team(kHome).Stats[kTotalsLine];
    result.AwayTotals = engine->Team(kAway).Stats[kTotalsLine];
    result.GameType = args.GameType;
    args.HomeGameScore = engine->HomeGameScore();
    args.AwayGameScore = engine->AwayGameScore();
    if (args.Leaders == 1) FindLeaders(*engine, args.Leader);
    return true;
}

#include "career/NewSeason.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "career/GameState.h"
#include "league/AssistantWelcome.h"
#include "league/Config.h"
#include "league/SaveStore.h"
#include "league/SeasonSchedule.h"
#include "league/TeamRatings.h"
#include "people/PlayerCreation.h"
#include "people/Positions.h"
#include "people/RecruitClass.h"
#include "people/RecruitGeneration.h"
#include "platform/Game.h"
#include "platform/Inbox.h"
#include "platform/LongJob.h"
#include "platform/Paths.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Progress.h"
#include "recruiting/RecruitRanking.h"
#include "season/Rankings.h"
#include "shell/MenuGating.h"
#include "team/CpuRoster.h"
#include "team/EarlyEntries.h"

namespace {

// New recruits and walk-ons: a recruit class is drawn as from schools of prestige 60,
// a walk-on as from one of 20, and every walk-on is a senior.
constexpr int kRecruitPrestige = 60;
constexpr int kWalkOnPrestige = 20;
constexpr int kRecruitClass = 0;
constexpr int kSeniorClass = 4;

void Progress(Game& game, const char* caption, int maximum) {
    FinishProgress(game, ProgressWindow::Message);
    StartProgress(game, ProgressWindow::Message, caption, maximum);
}

// A region's new class: sized by its leavers, less the junior-college recruits who
// come back to it this season: those whose year is the one this class signs in.
void CreateRecruitClass(Game& game, NewPlayerPools& pools, const std::string& region) {
    Database& db = game.Db();
    Recordset returning = db.Query(
        "SELECT * FROM Player p JOIN Recruit r ON p.Id = r.Id WHERE p.Team = ? AND "
        "r.InEligible = ? ORDER BY p.rowid",
        {region, RecruitSigningYear(game)});
    int kept = 0;
    for (; !returning.Eof(); returning.MoveNext(), ++kept) RebuildRecruit(game, returning);
    const int leavers = FlagEarlyEntries(game, region);
    const int size = leavers - kept;
    PositionBatch batch(game);
    if (size > 0)
        CreatePlayer(game, pools, region, region, kRecruitPrestige, size, kRecruitClass,
                     RecruitClassCap(size));
}

// Every league roster filled to 13 with senior walk-ons.
void AddWalkOns(Game& game) {
    Database& db = game.Db();
    LoadConfig(game);
    // A school's walk-ons are its own players only: every count holds until its turn.
    struct Short {
        std::string school, region;
        std::int64_t players;
    };
    std::vector<Short> schools;
    db.ForEach(
        "SELECT SchoolName, Region, (SELECT count(*) FROM Player p WHERE p.Team = t.SchoolName) "
        "FROM Team t ORDER BY rowid",
        {}, [&](const RowView& r) {
            if (r[2].AsInt() < kRosterSize)
                schools.push_back({r[0].AsText(), r[1].AsText(), r[2].AsInt()});
        });
    NewPlayerPools pools(game);
    for (const Short& s : schools) {
        for (auto players = s.players; players < kRosterSize; ++players) {
            // A walk-on takes whatever position he draws: each is a batch of his
            // own, so a cap of one never leaves him without a place.
            PositionBatch batch(game);
            CreatePlayer(game, pools, s.school, s.region, kWalkOnPrestige, 1, kSeniorClass, 1);
        }
    }
    SaveConfigIds(game);
}

// Compaction only makes the file smaller: when it cannot be done (a full disk, most
// often) the working file is opened again as it stands, and the season goes on.
void CompactAndReopen(Game& game) {
    CloseSaveGame(game, 0);
    try {
        CompactSaveGame(game);
    } catch (const std::exception&) {
    }
    OpenSaveGame(game, 0);
}

// Each command that writes into a folder makes it again when it is missing.
void MakeFolders(Game& game) {
    std::error_code ec;
    for (const char* folder : {paths::kSaveGameFolder, paths::kLogFolder, paths::kReportsFolder})
        std::filesystem::create_directories(game.File(folder), ec);
}

}  // namespace

int RecruitClassCap(int size) {
    const double x = size / 5.0;
    if (size >= 0 && size % 5 == 0 && size / 5 <= 9) return size / 5;
    return static_cast<int>(std::floor(x)) + 1;
}

CpuRosterReport BuildNewSeason(Game& game) {
    ResetInbox(game);
    Database& db = game.Db();
    Transaction tx(db);
    StartProgress(game, ProgressWindow::Message, "Creating Recruits", 400);
    LoadConfig(game);
    {
        // The regions' classes add players and remove none: one run of new players.
        NewPlayerPools pools(game, PlayerRun::Many);
        for (const char* region : kRegions) CreateRecruitClass(game, pools, region);
    }
    SaveConfigIds(game);

    Progress(game, "Ranking Recruits", 450);
    for (int position = 1; position <= 5; ++position) RankRecruitsByPosition(game, position);
    RankTop50Recruits(game);

    AddWalkOns(game);

    Progress(game, "Creating Schedule", 30);
    ScheduleChallenges(game);

    // The computer schools' recruiting rows come when their recruiting starts.
    db.Execute("INSERT INTO TeamRecruit (Team) VALUES (?)", {game.UserSchool});

    Progress(game, "Ranking Teams", 200);
    CalculateScheduleStrength(game);
    RankTeams(game);
    RankRecruitingClasses(game);

    Progress(game, "Assessing CPU rosters", 300);
    CpuRosterReport rosters = ReadyCpuSchools(game);
    tx.Commit();
    FinishProgress(game, ProgressWindow::Message);
    HideProgress(game, ProgressWindow::Message);
    return rosters;
}

void OpenNewSeason(Game& game, const CpuRosterReport& rosters) {
    LongJob job(game);
    game.Notices.SetCaption("Korvane (Dead Period)");
    ApplyMenuSet(game, MenuSet::SeasonStart);
    ShowSchoolsWithoutAssistants(game, rosters);

    // The season is stored: nothing from here on may undo it, and a failure of these
    // housekeeping steps leaves a season that plays on.
    StartProgress(game, ProgressWindow::Message, "Loading Players", 3000);
    CompactAndReopen(game);
    RefreshGameState(game);
    FinishProgress(game, ProgressWindow::Message);
    HideProgress(game, ProgressWindow::Message);

    MakeFolders(game);
    try {
        WriteAssistantWelcome(game);
    } catch (const DbError&) {
        // The instructions could not be stored (a full disk): the season plays without.
    }
    game.AutoSimRunning = false;
    ApplyMenuSet(game, MenuSet::AutoSim);
}

void StartNewSeasonSetup(Game& game) {
    LongJob job(game);
    const CpuRosterReport rosters = BuildNewSeason(game);
    OpenNewSeason(game, rosters);
}

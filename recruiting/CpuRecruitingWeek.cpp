#include "recruiting/CpuRecruitingWeek.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/Game.h"
#include "platform/Inbox.h"
#include "platform/ui/Progress.h"
#include "recruiting/CpuBids.h"
#include "recruiting/CpuTargets.h"
#include "recruiting/RecruitingRecords.h"

namespace {
constexpr int kLastRecruitingClose = 12;
constexpr int kLastPointsWeek = 13;
constexpr int kFirstEstimateClose = 6;
constexpr int kBidsProgressSteps = 125;
constexpr int kTargetsProgressSteps = 300;
constexpr int kRosterSize = 13;
constexpr int kMaxScholarships = 5;
constexpr int kEstimateNudge = 10;

// The week's decisions and bids start again from nothing; a row that already holds
// nothing is not written again.
constexpr const char* kClearWeekDecisions =
    "UPDATE RecruitDecision SET WeekDecision = 'none' WHERE id > 0 AND "
    "WeekDecision IS NOT 'none' COLLATE BINARY";
constexpr const char* kClearWeekBids =
    "UPDATE RecruitDecision SET WeekBid = 0 WHERE id > 0 AND WeekBid IS NOT 0";

// Error of the estimate by the scout's Espionage: the first row whose floor it
// passes.
struct ErrorBand {
    int above;
    int error;
};
constexpr ErrorBand kErrorBands[] = {{90, 5}, {80, 10}, {70, 20}, {60, 30}, {50, 40}, {40, 50}};
constexpr int kWidestError = 70;

// The estimate may not pass the week's ceiling: the best bid a school can have
// built up by then.
constexpr TopBidCeiling kCeilings[] = {
    /* 6 */ {140, 130},  /* 7 */ {160, 150},  /* 8 */ {170, 160},  /* 9 */ {180, 170},
    /* 10 */ {190, 180}, /* 11 */ {200, 190}, /* 12 */ {210, 200},
};

// Four draws in five go up.
bool DrawUp(Game& game) {
    return game.Rng.Int(5, 5) > 5;
}
}  // namespace

int TopBidError(int espionage) {
    for (const ErrorBand& b : kErrorBands)
        if (espionage > b.above) return b.error;
    return kWidestError;
}

TopBidCeiling TopBidCeilingOfWeek(int closingWeek) {
    if (closingWeek < kFirstEstimateClose || closingWeek > kLastRecruitingClose) return {0, 0};
    return kCeilings[closingWeek - kFirstEstimateClose];
}

int EstimateTopBid(Game& game, int highest, int lastEstimate, int error, int closingWeek) {
    game.Rng.Randomize();
    int t = DrawUp(game) ? highest + error : highest - error;
    const TopBidCeiling c = TopBidCeilingOfWeek(closingWeek);
    if (t > c.ceiling) t = game.Rng.Int(10, 1) + c.replacementBase;
    if (t < 0) t = game.Rng.Int(20, 1);
    // The scout never reports a lead falling: he nudges his last figure instead.
    if (t < lastEstimate)
        t = DrawUp(game) ? lastEstimate + kEstimateNudge : lastEstimate - kEstimateNudge;
    return t;
}

void CpuRecruitingWeekStep(Game& game, int closingWeek) {
    if (closingWeek > kLastRecruitingClose) return;
    Database& db = game.Db();
    Transaction tx(db);
    // The targets of week 1 take a longer bar than a week's bids.
    StartProgress(game, ProgressWindow::Message, "CPU Recruiting",
                  closingWeek > 1 ? kBidsProgressSteps : kTargetsProgressSteps);
    db.Execute(kClearWeekDecisions);
    if (closingWeek > 1)
        ProcessCPURecruiting(game);
    else
        SelectCPURecruits(game);
    db.Execute(kClearWeekBids);

    if (closingWeek >= kFirstEstimateClose) {
        const Value espionage = db.Scalar(
            "SELECT Espionage FROM Scout WHERE Team = ? ORDER BY rowid LIMIT 1", {game.UserSchool});
        const int error = TopBidError(espionage.IsNull() ? 0 : espionage.AsInt32());
        struct Row {
            int playerId, topBid;
        };
        std::vector<Row> rows;
        db.ForEach("SELECT PlayerID, TopBid FROM RecruitDecision WHERE Team = ? ORDER BY rowid",
                   {game.UserSchool}, [&](const RowView& r) {
                       rows.push_back({r[0].AsInt32(), r[1].AsInt32()});
                   });
        for (const Row& row : rows) {
            const int highest =
                db.Scalar("SELECT max(RecruitPoints) FROM RecruitDecision WHERE PlayerID = ?",
                          {row.playerId})
                    .AsInt32();
            const int t = EstimateTopBid(game, highest, row.topBid, error, closingWeek);
            db.Execute("UPDATE RecruitDecision SET TopBid = ? WHERE PlayerID = ? AND Team = ?",
                       {t, row.playerId, game.UserSchool});
        }
    }
    FinishProgress(game, ProgressWindow::Message);
    HideProgress(game, ProgressWindow::Message);
    game.Ui.Yield();
    tx.Commit();
}

void StartRecruitingWeekStep(Game& game, int newWeek) {
    if (newWeek > kLastPointsWeek) return;
    Database& db = game.Db();
    Transaction tx(db);
    int points = GetRecruitingPoints(game, game.UserSchool);
    if (game.AutoSimRunning)
        db.Execute("UPDATE RecruitDecision SET WeekDecision = 'none' WHERE Team = ?",
                   {game.UserSchool});
    points = std::max(points, kMinimumWeeklyPoints);
    db.Execute("UPDATE TeamRecruit SET PointsAvail = ? WHERE Team = ?", {points, game.UserSchool});
    tx.Commit();
}

void RecruitingBreakStep(Game& game) {
    Database& db = game.Db();
    Transaction tx(db);
    ProcessCPURecruiting(game);
    db.Execute(kClearWeekDecisions);
    // The week's bids end with the week: a bid left standing would read as the
    // player's action in week 6 (and keep the computer off his list under AutoSim).
    db.Execute(kClearWeekBids);
    tx.Commit();
}

void StoreScholarships(Game& game) {
    Database& db = game.Db();
    Transaction tx(db);
    db.Execute(
        "UPDATE Team SET Scholarships = min(?, (SELECT count(Id) FROM Player WHERE NBAFlag = 1 "
        "AND Player.Team = Team.SchoolName) + ? - (SELECT count(Id) FROM Player WHERE "
        "Player.Team = Team.SchoolName)) WHERE SchoolName IS NOT NULL",
        {kMaxScholarships, kRosterSize});
    tx.Commit();
}

void LiftAcademicSuspensions(Game& game) {
    Database& db = game.Db();
    Transaction tx(db);
    db.Execute("UPDATE Player SET Suspended = 0 WHERE Suspended = 1");
    tx.Commit();
    LoadAssistantMessage(game, "Compliance Dir", "Academic Update",
                         "With the postseason coming up, we have been able to lift the "
                         "suspensions for some players.");
}

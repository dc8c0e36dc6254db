#include "recruiting/RecruitingRecords.h"

#include "platform/Game.h"

namespace {
constexpr int kGameResultPoints = 10;
constexpr int kWeeklyAwardPoints = 15;
constexpr int kEarlyEntryPoints = 5;
constexpr int kSuspensionPoints = 5;
// Early entries count toward the bonus only from this week on.
constexpr int kEarlyEntriesFromWeek = 3;

// +10 per win, -10 per loss or unplayed game of the school on one side.
int ResultPoints(Database& db, const std::string& sql, int week, const std::string& school,
                 bool& found) {
    int points = 0;
    found = false;
    db.ForEach(sql, {week, school}, [&](const RowView& r) {
        found = true;
        points += r[0].AsInt() > r[1].AsInt() ? kGameResultPoints : -kGameResultPoints;
    });
    return points;
}
}  // namespace

const RecruitingAction* FindRecruitingAction(std::string_view word) {
    for (const RecruitingAction& a : kRecruitingActions)
        if (EqualsNoCase(a.word, word)) return &a;
    return nullptr;
}

const PeriodRecruiting* FindPeriodRecruiting(std::string_view period) {
    for (const PeriodRecruiting& p : kPeriodRecruiting)
        if (period == p.period) return &p;
    return nullptr;
}

std::span<const RecruitingAction> ActionsOfPeriod(std::string_view period) {
    const PeriodRecruiting* p = FindPeriodRecruiting(period);
    if (!p) return {};
    return std::span<const RecruitingAction>(kRecruitingActions).first(p->actionCount);
}

int RecruitingStaffCost(Game& game, const std::string& school) {
    Database& db = game.Db();
    int cost =
        db.Scalar("SELECT coalesce(sum(Salary), 0) FROM Coach WHERE Team = ?", {school}).AsInt32();
    cost += db.Scalar("SELECT Salary FROM Scout WHERE Team = ? ORDER BY rowid LIMIT 1", {school})
                .AsInt32();
    cost += db.Scalar("SELECT Salary FROM Trainer WHERE Team = ? ORDER BY rowid LIMIT 1", {school})
                .AsInt32();
    return cost;
}

int GetRecruitingPoints(Game& game, const std::string& school) {
    const PeriodRecruiting* period = FindPeriodRecruiting(game.RecruitingPeriod);
    if (!period) return 0;
    const int cost = RecruitingStaffCost(game, school);
    return period->basePoints - cost + GetRecruitingBonus(game, school);
}

int GetRecruitingBonus(Game& game, const std::string& school) {
    Database& db = game.Db();
    const int week = game.CurrentWeek - 1;
    int bonus = 0;

    // Games count from the player's league table; only a side with no game there is
    // looked up among the non-conference games.
    std::string league;
    if (!game.UserScheduleTable.empty()) league = Database::QuoteIdentifier(game.UserScheduleTable);
    for (const bool home : {true, false}) {
        const char* cols = home ? "HomeScore, AwayScore" : "AwayScore, HomeScore";
        const char* side = home ? "HomeTeam" : "AwayTeam";
        bool found = false;
        if (!league.empty())
            bonus += ResultPoints(db,
                                  std::string("SELECT ") + cols + " FROM " + league +
                                      " WHERE Week = ? AND " + side + " = ?",
                                  week, school, found);
        if (!found)
            bonus += ResultPoints(db,
                                  std::string("SELECT ") + cols +
                                      " FROM NonConfSchedule WHERE Week = ? AND " + side + " = ?",
                                  week, school, found);
    }

    // Only the first award row of the week decides.
    const Value winner = db.Scalar(
        "SELECT Player.Team FROM AwardWinners, Player WHERE WeekNo = ? AND "
        "AwardWinners.PlayerId = Player.Id ORDER BY AwardWinners.rowid LIMIT 1",
        {week});
    if (!winner.IsNull() && EqualsNoCase(winner.AsText(), school)) bonus += kWeeklyAwardPoints;

    if (game.CurrentWeek >= kEarlyEntriesFromWeek)
        bonus += kEarlyEntryPoints * db.Scalar(
                                           "SELECT count(Id) FROM Player WHERE NBAFlag = 1 AND "
                                           "PlayerYear <> 'Senior' AND Team = ?",
                                           {school})
                                         .AsInt32();
    bonus -= kSuspensionPoints *
             db.Scalar("SELECT count(Id) FROM Player WHERE Suspended = 1 AND Team = ?", {school})
                 .AsInt32();
    return bonus;
}

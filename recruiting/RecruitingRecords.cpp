#include "recruiting/RecruitingRecords.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "platform/Game.h"
#include "platform/db/Database.h"
#include "platform/db/MatchingRows.h"

namespace {
constexpr int kGameResultPoints = 10;
constexpr int kWeeklyAwardPoints = 15;
constexpr int kEarlyEntryPoints = 5;
constexpr int kSuspensionPoints = 5;
// Early entries count toward the bonus only from this week on.
constexpr int kEarlyEntriesFromWeek = 3;

// A player leaving early for the draft (a non-senior with the NBA flag) or suspended.
constexpr const char* kLeavesOrIsSuspended =
    "((NBAFlag = 1 AND PlayerYear <> 'Senior') OR Suspended = 1)";
// What a book counts of such a player: his school, leaving early, suspended.
constexpr const char* kLeaverOrSuspended =
    "SELECT Team, NBAFlag = 1 AND PlayerYear <> 'Senior', Suspended = 1 FROM Player";

// Which players leave early or are suspended, kept with the connection for the week's
// book of every school.
struct LeaversAndSuspended : KeptByConnection {
    explicit LeaversAndSuspended(Database& db) : Rows(db, "Player", kLeavesOrIsSuspended) {}
    MatchingRows Rows;
};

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

RecruitingPointsBook::RecruitingPointsBook(Game& game, std::optional<std::string_view> only)
    : period_(FindPeriodRecruiting(game.RecruitingPeriod)), week_(game.CurrentWeek) {
    Database& db = game.Db();
    // One school's book reads only its rows, by the tables' indexes on the school.
    const Params onlyParams = only ? Params{Value(*only)} : Params{};
    const std::string onlyTeam = only ? " WHERE Team = ?" : "";
    auto school = [this](const Value& name) -> School& {
        return schools_[NoCaseKey(name.AsText())];
    };

    // Every coach of the school is paid (a salary left empty costs nothing).
    db.ForEach("SELECT Team, Salary FROM Coach" + onlyTeam, onlyParams,
               [&](const RowView& r) { school(r[0]).staffCost += r[1].AsInt32(); });
    // Only a school's first head scout and first trainer are paid from its points.
    db.ForEach("SELECT Team, Salary FROM Scout" + onlyTeam + " ORDER BY rowid", onlyParams,
               [&](const RowView& r) {
                   School& s = school(r[0]);
                   if (!std::exchange(s.scoutSeen, true)) s.staffCost += r[1].AsInt32();
               });
    db.ForEach("SELECT Team, Salary FROM Trainer" + onlyTeam + " ORDER BY rowid", onlyParams,
               [&](const RowView& r) {
                   School& s = school(r[0]);
                   if (!std::exchange(s.trainerSeen, true)) s.staffCost += r[1].AsInt32();
               });

    // Last week's games, each side's in the player's league table and in the
    // non-conference table.
    const int week = game.CurrentWeek - 1;
    auto results = [&](const std::string& table, bool nonConference) {
        Params params{week};
        if (only) params.emplace_back(*only);
        db.ForEach("SELECT HomeTeam, AwayTeam, HomeScore, AwayScore FROM " + table +
                       " WHERE Week = ?" + (only ? " AND (HomeTeam = ?2 OR AwayTeam = ?2)" : ""),
                   params, [&](const RowView& r) {
                       const std::int64_t home = r[2].AsInt(), away = r[3].AsInt();
                       for (int side = 0; side < 2; ++side) {
                           School& s = school(r[side]);
                           SideResults& to = nonConference ? s.nonConference[side] : s.league[side];
                           const bool won = side == 0 ? home > away : away > home;
                           to.points += won ? kGameResultPoints : -kGameResultPoints;
                           to.found = true;
                       }
                   });
    };
    hasLeague_ = !game.UserScheduleTable.empty();
    if (hasLeague_) results(Database::QuoteIdentifier(game.UserScheduleTable), false);
    results("NonConfSchedule", true);

    // Only the first award row of the week decides.
    db.ForEach(
        "SELECT Player.Team FROM AwardWinners, Player WHERE WeekNo = ? AND "
        "AwardWinners.PlayerId = Player.Id ORDER BY AwardWinners.rowid LIMIT 1",
        {week}, [&](const RowView& r) {
            awardGiven_ = !r[0].IsNull();
            awardSchool_ = r[0].AsText();
        });

    // The players leaving early or suspended: few among thousands. One school's are found
    // by its index; every school's are kept between weeks (LeaversAndSuspended).
    const auto count = [&](const RowView& r) {
        School& s = school(r[0]);
        s.earlyEntries += r[1].AsInt() != 0 ? 1 : 0;
        s.suspended += r[2].AsInt() != 0 ? 1 : 0;
    };
    if (only) {
        db.ForEach(
            std::string(kLeaverOrSuspended) + " WHERE " + kLeavesOrIsSuspended + " AND Team = ?",
            onlyParams, count);
        return;
    }
    static const std::string byRow = std::string(kLeaverOrSuspended) + " WHERE rowid = ?";
    for (std::int64_t row : db.Kept<LeaversAndSuspended>().Rows.Now(db))
        db.ForEach(byRow, {row}, count);
}

const RecruitingPointsBook::School* RecruitingPointsBook::Find(std::string_view school) const {
    const auto it = schools_.find(NoCaseKey(school));
    return it == schools_.end() ? nullptr : &it->second;
}

int RecruitingPointsBook::StaffCost(std::string_view school) const {
    const School* s = Find(school);
    return s ? s->staffCost : 0;
}

int RecruitingPointsBook::Bonus(std::string_view school) const {
    int bonus = 0;
    if (const School* s = Find(school)) {
        // Games count from the player's league table; only a side with no game there is
        // looked up among the non-conference games.
        for (int side = 0; side < 2; ++side)
            bonus += hasLeague_ && s->league[side].found ? s->league[side].points
                                                         : s->nonConference[side].points;
        if (week_ >= kEarlyEntriesFromWeek) bonus += kEarlyEntryPoints * s->earlyEntries;
        bonus -= kSuspensionPoints * s->suspended;
    }
    if (awardGiven_ && EqualsNoCase(awardSchool_, school)) bonus += kWeeklyAwardPoints;
    return bonus;
}

int RecruitingPointsBook::Points(std::string_view school) const {
    if (!period_) return 0;
    return period_->basePoints - StaffCost(school) + Bonus(school);
}

int RecruitingStaffCost(Game& game, const std::string& school) {
    return RecruitingPointsBook(game, school).StaffCost(school);
}

int GetRecruitingPoints(Game& game, const std::string& school) {
    return RecruitingPointsBook(game, school).Points(school);
}

int GetRecruitingBonus(Game& game, const std::string& school) {
    return RecruitingPointsBook(game, school).Bonus(school);
}

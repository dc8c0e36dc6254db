#include "recruiting/CpuBids.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Game.h"
#include "platform/ui/Progress.h"

namespace {
// Plan words: C call, A assistant, V visit, P campus visit; a lower-case word holds
// only from the scholarships given in the threshold table, else it is a call.
constexpr int kFirstPlanWeek = 2;
constexpr int kLastPlanWeek = 12;
constexpr int kScholarshipWeek = 8;
constexpr int kBackupWeek = 4;
// Below this many points left, a slot's action is only a call.
constexpr int kMinActionPoints = 10;

struct PlanSlot {
    char action;          // 'C', 'A', 'V', 'P'
    int minScholarships;  // 0: always
};
using PlanRow = std::array<PlanSlot, 5>;
constexpr PlanRow kPlan[] = {
    /* 2 */ {{{'C', 0}, {'A', 0}, {'A', 0}, {'V', 4}, {'P', 5}}},
    /* 3 */ {{{'A', 0}, {'C', 0}, {'V', 0}, {'P', 4}, {'A', 0}}},
    /* 4 */ {{{'C', 0}, {'C', 0}, {'C', 0}, {'C', 0}, {'C', 0}}},
    /* 5 */ {{{'C', 0}, {'C', 0}, {'C', 0}, {'C', 0}, {'C', 0}}},
    /* 6 */ {{{'P', 0}, {'V', 0}, {'A', 0}, {'A', 0}, {'C', 0}}},
    /* 7 */ {{{'V', 0}, {'C', 0}, {'A', 0}, {'C', 0}, {'A', 0}}},
    /* 8 */ {{{'A', 0}, {'A', 0}, {'V', 0}, {'C', 0}, {'C', 0}}},
    /* 9 */ {{{'V', 0}, {'P', 2}, {'C', 0}, {'A', 0}, {'A', 0}}},
    /* 10 */ {{{'A', 0}, {'V', 0}, {'C', 0}, {'A', 0}, {'C', 0}}},
    /* 11 */ {{{'C', 0}, {'C', 0}, {'C', 0}, {'C', 0}, {'C', 0}}},
    /* 12 */ {{{'C', 0}, {'A', 0}, {'P', 3}, {'V', 4}, {'C', 0}}},
};

const RecruitingAction& Call() {
    return kRecruitingActions[0];
}
const RecruitingAction& ActionOf(char c) {
    switch (c) {
        case 'A':
            return kRecruitingActions[1];
        case 'V':
            return kRecruitingActions[2];
        case 'P':
            return kRecruitingActions[3];
        default:
            return kRecruitingActions[0];
    }
}

// Cap of each action, and the action a bid is sized as below its floor (the
// floor is the smaller action's cap).
struct BidSize {
    const char* word;
    int cap;
    const char* smaller;
};
constexpr BidSize kBidSizes[] = {
    {"Call", 10, nullptr},
    {"Assistant", 20, "Call"},
    {"Visit", 30, "Assistant"},
    {"CampusVisit", 40, "Visit"},
};
const BidSize* FindBidSize(std::string_view word) {
    for (const BidSize& b : kBidSizes)
        if (word == b.word) return &b;
    return nullptr;
}

// A school's target as its bids read it: the first five rows by RecruitNo.
constexpr std::size_t kBidSlots = 5;
struct TargetRow {
    int id, playerId, scholarship;
    std::array<int, 4> counters;
    int points;
};
// The columns of a target, from `first` on.
constexpr const char* kTargetColumns =
    "id, PlayerID, Call, Assistant, Visit, CampusVisit, RecruitPoints, Scholarship";
TargetRow ReadTarget(const RowView& r, int first) {
    auto at = [&](int c) { return r[first + c].AsInt32(); };
    return {at(0), at(1), at(7), {at(2), at(3), at(4), at(5)}, at(6)};
}
using TargetLists = std::unordered_map<std::string, std::vector<TargetRow>>;

// What the week's pass reads once for every school: nothing a school's bids write
// changes it.
struct WeekReadings {
    const TargetLists* Targets = nullptr;          // every school's targets, before the bids
    const std::vector<int>* Ineligible = nullptr;  // the ineligible recruits, in stored order
};

std::vector<CpuBid> BidForSchool(Game& game, const std::string& school,
                                 const RecruitingPointsBook& pointsBook,
                                 const WeekReadings& readings);

std::vector<int> IneligibleRecruits(Database& db) {
    std::vector<int> ineligible;
    db.ForEach("SELECT Id FROM Recruit WHERE InEligible = 1 ORDER BY rowid", {},
               [&](const RowView& r) { ineligible.push_back(r[0].AsInt32()); });
    return ineligible;
}

void HandToBackups(Game& game, const std::string& school, const std::vector<int>& ineligible);
}  // namespace

CpuPlan CpuPlanOfWeek(int week, int scholarships) {
    CpuPlan plan;
    plan.fill(&Call());
    if (week < kFirstPlanWeek || week > kLastPlanWeek) return plan;
    const PlanRow& row = kPlan[week - kFirstPlanWeek];
    for (std::size_t i = 0; i < 5; ++i)
        plan[i] = scholarships >= row[i].minScholarships ? &ActionOf(row[i].action) : &Call();
    return plan;
}

void SizeCPUBid(int& remaining, const RecruitingAction& action, int& bid) {
    const BidSize* size = FindBidSize(action.word);
    if (!size) return;
    // Below the floor the bid is sized as the next smaller action.
    while (size->smaller) {
        const BidSize* smaller = FindBidSize(size->smaller);
        if (remaining > smaller->cap) break;
        size = smaller;
    }
    // All of a small (or negative) remainder goes at once.
    bid = remaining > size->cap ? size->cap : remaining;
    remaining -= bid;
}

void AllocateCPUBids(int points, CpuPlan& plan, CpuBids& bids) {
    int remaining = points;
    for (std::size_t i = 0; i < 5; ++i) {
        if (plan[i] != &Call() && remaining < kMinActionPoints) plan[i] = &Call();
        SizeCPUBid(remaining, *plan[i], bids[i]);
    }
}

void ReplaceIneligibleRecruits(Game& game, const std::string& school) {
    HandToBackups(game, school, IneligibleRecruits(game.Db()));
}

namespace {
void HandToBackups(Game& game, const std::string& school, const std::vector<int>& ineligible) {
    Database& db = game.Db();
    if (ineligible.empty()) return;

    std::array<int, 9> slot{};  // 1..8
    bool hasRow = false;
    db.ForEach(
        "SELECT Recruit1, Recruit2, Recruit3, Recruit4, Recruit5, Recruit6, Recruit7, Recruit8 "
        "FROM TeamRecruit WHERE Team = ? ORDER BY rowid LIMIT 1",
        {school}, [&](const RowView& r) {
            hasRow = true;
            for (int i = 0; i < 8; ++i) slot[static_cast<std::size_t>(i + 1)] = r[i].AsInt32();
        });
    if (!hasRow) return;
    // The player's slots are his rows by RecruitNo: under AutoSim his own picks are
    // never written into Recruit1 to Recruit5. A slot without a row is left alone.
    std::array<bool, 9> present{};
    present.fill(true);
    if (EqualsNoCase(school, game.UserSchool)) {
        for (int s = 1; s <= 5; ++s) present[static_cast<std::size_t>(s)] = false;
        db.ForEach(
            "SELECT RecruitNo, PlayerID FROM RecruitDecision WHERE Team = ? "
            "AND RecruitNo BETWEEN 1 AND 5 ORDER BY RecruitNo, id",
            {school}, [&](const RowView& r) {
                const auto s = static_cast<std::size_t>(r[0].AsInt32());
                if (present[s]) return;
                present[s] = true;
                slot[s] = r[1].AsInt32();
            });
    }
    std::array<bool, 9> marked{};
    for (int s = 1; s <= 8; ++s)
        if (slot[static_cast<std::size_t>(s)] == 0) marked[static_cast<std::size_t>(s)] = true;
    for (int id : ineligible)
        for (int s = 1; s <= 8; ++s)
            if (slot[static_cast<std::size_t>(s)] == id) {
                marked[static_cast<std::size_t>(s)] = true;
                break;
            }
    static constexpr const char* kSlotColumn[] = {"",         "Recruit1", "Recruit2",
                                                  "Recruit3", "Recruit4", "Recruit5",
                                                  "Recruit6", "Recruit7", "Recruit8"};
    for (int s = 1; s <= 5; ++s) {
        const auto si = static_cast<std::size_t>(s);
        if (!marked[si] || !present[si]) continue;
        int b = 6;
        while (b <= 8 && marked[static_cast<std::size_t>(b)]) ++b;
        if (b > 8) continue;
        const int backup = slot[static_cast<std::size_t>(b)];
        db.Execute(std::string("UPDATE TeamRecruit SET ") + kSlotColumn[s] + " = ?, " +
                       kSlotColumn[b] + " = 0 WHERE Team = ?",
                   {backup, school});
        db.Execute(
            "UPDATE RecruitDecision SET PlayerID = ?, Call = 0, Assistant = 0, Visit = 0, "
            "CampusVisit = 0, Scholarship = 0, WeekDecision = 'none' WHERE Team = ? AND "
            "RecruitNo = ?",
            {backup, school, s});
        marked[si] = false;
        marked[static_cast<std::size_t>(b)] = true;
    }
}
}  // namespace

std::vector<CpuBid> MakeCPURecruitBids(Game& game, const std::string& school) {
    return MakeCPURecruitBids(game, school, RecruitingPointsBook(game, school));
}

std::vector<CpuBid> MakeCPURecruitBids(Game& game, const std::string& school,
                                       const RecruitingPointsBook& pointsBook) {
    return BidForSchool(game, school, pointsBook, WeekReadings{});
}

namespace {
// `targets`, when given, holds every school's targets as read before the week's bids.
std::vector<CpuBid> BidForSchool(Game& game, const std::string& school,
                                 const RecruitingPointsBook& pointsBook,
                                 const WeekReadings& readings) {
    Database& db = game.Db();
    std::vector<CpuBid> made;
    bool teamFound = false;
    int scholarships = 0;
    db.ForEach("SELECT Scholarships FROM Team WHERE SchoolName = ? LIMIT 1", {school},
               [&](const RowView& r) {
                   teamFound = true;
                   scholarships = r[0].AsInt32();
               });
    if (!teamFound) return made;
    const int points = pointsBook.Points(school);
    if (EqualsNoCase(school, game.UserSchool)) {
        // The player bid for himself this week: the computer leaves his school alone.
        const Value sum =
            db.Scalar("SELECT sum(WeekBid) FROM RecruitDecision WHERE Team = ?", {school});
        if (!sum.IsNull() && sum.AsInt() != 0) return made;
    }
    if (game.CurrentWeek == kBackupWeek) {
        if (readings.Ineligible)
            HandToBackups(game, school, *readings.Ineligible);
        else
            ReplaceIneligibleRecruits(game, school);
    }

    CpuPlan plan = CpuPlanOfWeek(game.CurrentWeek, scholarships);
    CpuBids bids{};
    AllocateCPUBids(points, plan, bids);

    std::vector<TargetRow> rows;
    if (const TargetLists* targets = readings.Targets) {
        if (const auto it = targets->find(NoCaseKey(school)); it != targets->end())
            rows = it->second;
    } else {
        db.ForEach(std::string("SELECT ") + kTargetColumns +
                       " FROM RecruitDecision WHERE Team = ? ORDER BY RecruitNo, id LIMIT 5",
                   {school}, [&](const RowView& r) { rows.push_back(ReadTarget(r, 0)); });
    }
    if (rows.empty()) return made;

    std::array<int, 4> totals{};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        TargetRow& row = rows[i];
        const auto a = static_cast<std::size_t>(plan[i] - kRecruitingActions);
        ++row.counters[a];
        ++totals[a];
        row.points += bids[i];
        if (game.CurrentWeek == kScholarshipWeek && static_cast<int>(i) + 1 <= scholarships)
            row.scholarship = 1;
        // One statement per row, so a failure never loses it.
        db.Execute(
            "UPDATE RecruitDecision SET Call = ?, Assistant = ?, Visit = ?, CampusVisit = ?, "
            "RecruitPoints = ?, WeekDecision = ?, Scholarship = ?, WeekBid = 0, TopBid = 0 "
            "WHERE id = ?",
            {row.counters[0], row.counters[1], row.counters[2], row.counters[3], row.points,
             plan[i]->word, row.scholarship, row.id});
        made.push_back({static_cast<int>(i) + 1, row.playerId, plan[i], bids[i]});
    }
    db.Execute(
        "UPDATE TeamRecruit SET Calls = coalesce(Calls, 0) + ?, Assistants = coalesce(Assistants, "
        "0) + ?, Visits = coalesce(Visits, 0) + ?, CampusVisits = coalesce(CampusVisits, 0) + ? "
        "WHERE Team = ?",
        {totals[0], totals[1], totals[2], totals[3], school});
    return made;
}
}  // namespace

void ProcessCPURecruiting(Game& game) {
    Database& db = game.Db();
    Transaction tx(db);
    std::vector<std::string> schools;
    db.ForEach("SELECT SchoolName, Owner FROM Team ORDER BY rowid", {}, [&](const RowView& r) {
        if (game.AutoSimRunning || EqualsNoCase(r[1].AsText(), "Computer"))
            schools.push_back(r[0].AsText());
    });
    // The bids change nothing the points are made of: one reading serves every school.
    const RecruitingPointsBook points(game);
    // Nor does a school's bid touch another school's targets: they are read once, in
    // the order each school's own reading takes. Only the week that hands targets to
    // the backups changes a school's rows before its bids, and reads them afresh.
    TargetLists targets;
    const bool readOnce = game.CurrentWeek != kBackupWeek;
    if (readOnce)
        db.ForEach(std::string("SELECT Team, ") + kTargetColumns +
                       " FROM RecruitDecision ORDER BY RecruitNo, id",
                   {}, [&](const RowView& r) {
                       std::vector<TargetRow>& list = targets[NoCaseKey(r[0].AsText())];
                       if (list.size() < kBidSlots) list.push_back(ReadTarget(r, 1));
                   });
    // The week that hands targets to the backups reads the ineligible recruits once.
    std::vector<int> ineligible;
    WeekReadings readings{readOnce ? &targets : nullptr, nullptr};
    if (!readOnce) {
        ineligible = IneligibleRecruits(db);
        readings.Ineligible = &ineligible;
    }
    for (const std::string& school : schools) {
        BidForSchool(game, school, points, readings);
        StepProgress(game);
    }
    tx.Commit();
}

/*
 * Carries out the user school's recruiting actions on its RecruitDecision rows and its TeamRecruit
 * row: listing and delisting recruits, weekly bids, clearing a bid, scholarship offers and ranks.
 * Each function opens a Transaction, reads what its checks need, writes only after every check has
 * passed, and commits last, so an early return leaves without Commit. Refusals reach the player
 * through Tell before the result code is returned. MakeRecruitBid and ClearRecruitDecision mirror
 * each other: one raises a per-recruit counter, a season total and the recruit's points while
 * spending PointsAvail, and the other steps them all back by the week's bid.
 */
#include "recruiting/PlayerRecruiting.h"

#include <algorithm>
#include <array>
#include <exception>
#include <string>

#include "platform/Game.h"
#include "recruiting/RecruitBoard.h"
#include "recruiting/RecruitingRecords.h"

namespace {
// Roster places a school fills; together with the seniors it sets the early-season scholarship
// count in OfferableScholarships.
constexpr int kRosterSize = 13;
constexpr int kMaxScholarships = 5;
// Before the close of week 2 stores the season's scholarships, the roster decides.
constexpr int kScholarshipsStoredFromWeek = 3;

// Per-recruit season caps: refused when the recruit's counter is above these.
constexpr int kMaxAssistantBefore = 2;
// A recruit whose Visit counter is already 2 is refused, so two home visits are allowed. The
// campus-visit cap of 0 allows one, and the assistant cap above allows three.
constexpr int kMaxVisitBefore = 1;
constexpr int kMaxCampusVisitBefore = 0;
// An assistant bid is refused once two other listed recruits already carry Assistant as this
// week's decision, so two are allowed a week.
constexpr int kAssistantsPerWeek = 2;

constexpr const char* kWeeklyLimitStart =
    "You have already made the decision to use your allotted number of ";

void Tell(Game& game, const std::string& text) {
    game.Ui.ShowMessage(text);
}

}  // namespace

// Counts the school's rows and looks for the recruit in one pass. The duplicate check runs first,
// so an already listed recruit is told so even when the list is full.
AddRecruitResult AddRecruitToList(Game& game, int playerId, std::string_view name) {
    Database& db = game.Db();
    Transaction tx(db);
    int count = 0;
    bool listed = false;
    db.ForEach("SELECT PlayerID FROM RecruitDecision WHERE Team = ? ORDER BY rowid",
               {game.UserSchool}, [&](const RowView& r) {
                   ++count;
                   if (r[0].AsInt() == playerId) listed = true;
               });
    if (listed) {
        Tell(game, std::string(name) +
                       " has already been added to your list of recruits. Please choose another "
                       "recruit.");
        return AddRecruitResult::AlreadyListed;
    }
    if (count >= kMaxListedRecruits) {
        Tell(game,
             "You have already chosen the maximum of five recruits this season. You may not "
             "chose another.");
        return AddRecruitResult::ListFull;
    }
    db.Execute("INSERT INTO RecruitDecision (Team, PlayerID) VALUES (?, ?)",
               {game.UserSchool, playerId});
    tx.Commit();
    Tell(game, std::string(name) + " has been added to your list of recruits.");
    return AddRecruitResult::Added;
}

void AskToAddRecruit(Game& game, std::string_view idText, std::string_view name) {
    if (!game.Ui.AskYesNo("Do you wish to add " + std::string(name) + " to your list of recruits?"))
        return;
    // A cell text that CellId does not read wholly as a number adds nothing, silently, after the
    // yes.
    if (const auto id = CellId(idText)) AddRecruitToList(game, *id, name);
}

BidResult MakeRecruitBid(Game& game, std::string_view word, int playerId, int points) {
    // The decision written later is the table's spelling of the action, not the caller's word.
    const RecruitingAction* action = FindRecruitingAction(word);
    if (!action) return BidResult::UnknownAction;
    const std::string_view w = action->word;
    Database& db = game.Db();
    Transaction tx(db);
    const std::string& school = game.UserSchool;

    // Snapshot of each listed recruit; a NULL WeekDecision reads as kNoDecision, so it counts as
    // undecided.
    struct Row {
        int id, playerId;
        std::array<int, 4> counters;
        std::string decision;
        int points;
    };
    std::vector<Row> rows;
    db.ForEach(
        "SELECT id, PlayerID, Call, Assistant, Visit, CampusVisit, WeekDecision, RecruitPoints "
        "FROM RecruitDecision WHERE Team = ? ORDER BY rowid",
        {school}, [&](const RowView& r) {
            rows.push_back({r[0].AsInt32(),
                            r[1].AsInt32(),
                            {r[2].AsInt32(), r[3].AsInt32(), r[4].AsInt32(), r[5].AsInt32()},
                            r[6].IsNull() ? std::string(kNoDecision) : r[6].AsText(),
                            r[7].AsInt32()});
        });
    // Index of the action in kRecruitingActions. counters[a] and totals[a] pick the right column
    // only while that table lists Call, Assistant, Visit and CampusVisit in the order of the
    // selected columns.
    const auto a = static_cast<std::size_t>(action - kRecruitingActions);

    // Every check comes before the first write; the first refusal met is the one told.
    const Row* own = nullptr;
    int assistantsThisWeek = 0;
    for (const Row& row : rows) {
        // Only the first row for the recruit is his own, and his per-recruit caps are checked
        // there. Every other row is looked at only for the weekly limits below.
        if (row.playerId == playerId && !own) {
            if (!EqualsNoCase(row.decision, kNoDecision)) {
                Tell(game, "You have already made your decision on this recruit this week.");
                return BidResult::AlreadyDecided;
            }
            if (w == "CampusVisit" && row.counters[3] > kMaxCampusVisitBefore) {
                Tell(game, "You have already setup a campus visit for this recruit.");
                return BidResult::CampusVisitUsed;
            }
            if (w == "Visit" && row.counters[2] > kMaxVisitBefore) {
                Tell(game,
                     "You have already used the allotted number of home visits for this "
                     "recruit.");
                return BidResult::HomeVisitsUsed;
            }
            if (w == "Assistant" && row.counters[1] > kMaxAssistantBefore) {
                Tell(game,
                     "You have already used the allotted number of visits by an assistant "
                     "coach for this recruit.");
                return BidResult::AssistantVisitsUsed;
            }
            own = &row;
            continue;
        }
        if (!EqualsNoCase(row.decision, w)) continue;
        if (w == "Visit") {
            Tell(game, std::string(kWeeklyLimitStart) +
                           "Player Visits this week. Make another selection.");
            return BidResult::WeeklyHomeVisitTaken;
        }
        if (w == "CampusVisit") {
            Tell(game, std::string(kWeeklyLimitStart) +
                           "Campus Visits this week. Make another selection.");
            return BidResult::WeeklyCampusVisitTaken;
        }
        // Example: with two other recruits on Assistant, the counter reaches 2 at the second and
        // the bid is refused; with one, it stays at 1 and the bid goes on.
        if (w == "Assistant" && ++assistantsThisWeek >= kAssistantsPerWeek) {
            Tell(game, std::string(kWeeklyLimitStart) +
                           "Assistant Coach Visits this week. Make another selection.");
            return BidResult::WeeklyAssistantsTaken;
        }
    }

    // Season limits scale with the stored Scholarships: with 3, a fourth campus visit and a
    // seventh home visit are refused.
    const int scholarships =
        db.Scalar("SELECT Scholarships FROM Team WHERE SchoolName = ?", {school}).AsInt32();
    int available = 0;
    std::array<int, 4> totals{};
    // Only the school's first TeamRecruit row is read; with none, available stays 0 and any
    // positive bid is refused below.
    db.ForEach(
        "SELECT PointsAvail, Calls, Assistants, Visits, CampusVisits FROM TeamRecruit WHERE "
        "Team = ? ORDER BY rowid LIMIT 1",
        {school}, [&](const RowView& r) {
            available = r[0].AsInt32();
            for (int i = 0; i < 4; ++i) totals[static_cast<std::size_t>(i)] = r[1 + i].AsInt32();
        });
    if (w == "CampusVisit" && totals[3] >= scholarships) {
        Tell(game, "You have already used all your campus visits for this recruiting season.");
        return BidResult::SeasonCampusVisitsUsed;
    }
    if (w == "Visit" && totals[2] >= 2 * scholarships) {
        Tell(game, "You have already used all your head coach visits for this recruiting season.");
        return BidResult::SeasonHomeVisitsUsed;
    }
    // A recruit not on the list also ends here and is told he is short of points. A bid equal to
    // the points left is allowed.
    if (points > available || !own) {
        Tell(game, "You don't have enough recruiting points left to make that bid.");
        return BidResult::NotEnoughPoints;
    }

    // Example: a bid of 15 with 50 PointsAvail and 20 RecruitPoints on the recruit leaves 35 and
    // 35 and WeekBid 15, with the action's counter and season total each one higher.
    db.Execute(std::string("UPDATE RecruitDecision SET ") + action->counter +
                   " = ?, WeekDecision = ?, RecruitPoints = ?, WeekBid = ? WHERE id = ?",
               {own->counters[a] + 1, action->word, own->points + points, points, own->id});
    db.Execute(std::string("UPDATE TeamRecruit SET ") + action->seasonTotal +
                   " = ?, PointsAvail = ? WHERE Team = ?",
               {totals[a] + 1, available - points, school});
    tx.Commit();
    return BidResult::Made;
}

ClearResult ClearRecruitDecision(Game& game, int playerId) {
    Database& db = game.Db();
    Transaction tx(db);
    const std::string& school = game.UserSchool;
    std::string decision;
    int weekBid = 0, recruitPoints = 0;
    db.ForEach(
        "SELECT WeekDecision, WeekBid, RecruitPoints FROM RecruitDecision WHERE PlayerID = ? "
        "AND Team = ? ORDER BY rowid LIMIT 1",
        {playerId, school}, [&](const RowView& r) {
            decision = r[0].AsText();
            weekBid = r[1].AsInt32();
            recruitPoints = r[2].AsInt32();
        });
    const RecruitingAction* action = FindRecruitingAction(decision);
    // Only a decision FindRecruitingAction recognises is undone; otherwise nothing is written and
    // nothing is committed.
    if (!action) return ClearResult::NoDecision;
    // Gives back exactly WeekBid: with WeekBid 15 and RecruitPoints 35, PointsAvail rises by 15
    // and RecruitPoints becomes 20.
    db.Execute(std::string("UPDATE TeamRecruit SET ") + action->seasonTotal + " = " +
                   action->seasonTotal + " - 1, PointsAvail = PointsAvail + ? WHERE Team = ?",
               {weekBid, school});
    db.Execute(std::string("UPDATE RecruitDecision SET WeekDecision = 'none', ") + action->counter +
                   " = " + action->counter +
                   " - 1, RecruitPoints = ?, WeekBid = 0 WHERE PlayerID = ? AND Team = ?",
               {recruitPoints - weekBid, playerId, school});
    tx.Commit();
    return ClearResult::Cleared;
}

// Before week 3 this counts every senior, redshirted or not, unlike the board's own count, and
// caps the result at five. Example: 2 seniors and 12 players give 2 + 13 - 12 = 3; 4 seniors and
// 11 players give 6, capped to 5.
int OfferableScholarships(Game& game) {
    Database& db = game.Db();
    const std::string& school = game.UserSchool;
    if (game.CurrentWeek >= kScholarshipsStoredFromWeek)
        return db.Scalar("SELECT Scholarships FROM Team WHERE SchoolName = ?", {school}).AsInt32();
    const int seniors = db.Scalar(
                              "SELECT count(Id) FROM Player WHERE PlayerYear = 'Senior' AND "
                              "Team = ?",
                              {school})
                            .AsInt32();
    const int players =
        db.Scalar("SELECT count(Id) FROM Player WHERE Team = ?", {school}).AsInt32();
    return std::min(kMaxScholarships, seniors + kRosterSize - players);
}

OfferResult OfferScholarship(Game& game, int playerId) {
    // The step number appears in the failure message: 1 while the transaction opens, 3 while
    // counting, 4 at the check and the update.
    int step = 1;
    try {
        Database& db = game.Db();
        Transaction tx(db);
        step = 3;
        const int available = OfferableScholarships(game);
        // Offers already made across the whole list, including one on this recruit; coalesce gives
        // 0 for an empty list.
        const int offered = db.Scalar(
                                  "SELECT coalesce(sum(Scholarship), 0) FROM RecruitDecision "
                                  "WHERE Team = ?",
                                  {game.UserSchool})
                                .AsInt32();
        step = 4;
        if (offered >= available) {
            Tell(game,
                 "You have already used your allotted number of scholarships. You cannot "
                 "offer any more this season.");
            return OfferResult::NoScholarshipsLeft;
        }
        db.Execute("UPDATE RecruitDecision SET Scholarship = 1 WHERE PlayerID = ? AND Team = ?",
                   {playerId, game.UserSchool});
        tx.Commit();
        return OfferResult::Offered;
    } catch (const std::exception& e) {
        Tell(game, "The error occured in Scholarship, the code is " + std::to_string(step) +
                       ". The message is " + e.what());
        return OfferResult::Failed;
    }
}

// Reports NotListed when the UPDATE touched no row of the user school.
RescindResult RescindScholarship(Game& game, int playerId) {
    Database& db = game.Db();
    Transaction tx(db);
    const int n =
        db.Execute("UPDATE RecruitDecision SET Scholarship = 0 WHERE PlayerID = ? AND Team = ?",
                   {playerId, game.UserSchool});
    tx.Commit();
    return n > 0 ? RescindResult::Rescinded : RescindResult::NotListed;
}

// The row's RecruitPoints and WeekBid go with it; TeamRecruit's PointsAvail and season totals stay
// as they are.
RemoveResult RemoveRecruitFromList(Game& game, int playerId) {
    Database& db = game.Db();
    Transaction tx(db);
    const int n = db.Execute("DELETE FROM RecruitDecision WHERE PlayerID = ? AND Team = ?",
                             {playerId, game.UserSchool});
    tx.Commit();
    return n > 0 ? RemoveResult::Removed : RemoveResult::NotListed;
}

// Validation runs before the transaction opens, so refused ranks write nothing. used has n + 1
// slots so that a rank indexes it directly, and slot 0 stays unused. Example: three recruits
// ranked 2, 1, 2 are refused at the second 2, and a rank of 0 or 4 is out of range.
RankResult SetRecruitRanks(Game& game, const std::vector<std::pair<int, int>>& playerRanks) {
    const int n = static_cast<int>(playerRanks.size());
    std::vector<bool> used(static_cast<std::size_t>(n) + 1, false);
    for (const auto& [id, rank] : playerRanks) {
        if (rank < 1 || rank > n || used[static_cast<std::size_t>(rank)]) {
            Tell(game, "Please use a different ranking for each player.");
            return RankResult::RanksNotDistinct;
        }
        used[static_cast<std::size_t>(rank)] = true;
    }
    Database& db = game.Db();
    Transaction tx(db);
    for (const auto& [id, rank] : playerRanks)
        db.Execute("UPDATE RecruitDecision SET RecruitNo = ? WHERE PlayerID = ? AND Team = ?",
                   {rank, id, game.UserSchool});
    tx.Commit();
    return RankResult::Ranked;
}

/*
 * Builds the user school's recruiting board from RecruitDecision joined with Player and Recruit,
 * and wraps the board's commands around the actions in PlayerRecruiting. BuildRecruitBoard fills
 * headers and widths from fixed tables and turns each listed recruit into twelve text cells and a
 * colour. It also sums the offered scholarships into slot pictures and reads PointsAvail, and the
 * game's week switches columns, buttons and colours on and off. The Board functions ask the player
 * first, then call the matching action and report whether it took effect; BidValuesFor and
 * BoardActions supply the action and bid choices.
 */
#include "recruiting/RecruitBoard.h"

#include <algorithm>
#include <charconv>
#include <exception>

#include "people/Positions.h"
#include "platform/Game.h"
#include "recruiting/PlayerRecruiting.h"
#include "recruiting/RecruitingRecords.h"

namespace {
// Together with the non-redshirted seniors, sets the scholarships counted from the roster in weeks
// 1 and 2.
constexpr int kRosterSize = 13;
// The first estimate of the top bid is written at the close of week 6; before it
// the column would show a false 0.
constexpr int kLastWeekWithoutTopBid = 6;
// After this week the points label shows 0 without reading TeamRecruit.
constexpr int kLastPointsWeek = 13;
// Offer and Rescind stay enabled through this week.
constexpr int kLastScholarshipWeek = 15;
// From this week, a row with a TeamChoice renames the Top Bid column to Choice.
constexpr int kChoiceHeaderWeek = 18;
// In this week the Points column is hidden and Top Bid is widened to 1800.
constexpr int kSeasonOverWeek = 21;
// Through week 2, scholarships come from the roster and rows are coloured only for junior-college
// recruits.
constexpr int kRosterCountedUntilWeek = 2;

// Column order matches the cells filled in BuildRecruitBoard. A width of 0 hides the id column
// while the commands can still read it.
constexpr std::array<const char*, kBoardCols> kHeaders = {
    "",         "Name",   "Pos",     "Calls",       "Ast. Visits", "Visits", "Campus Visits",
    "Decision", "Points", "Top Bid", "Scholarship", "Rank"};
constexpr std::array<int, kBoardCols> kWidths = {0,    1700, 400, 800,  1000, 800,
                                                 1300, 1200, 800, 1000, 1100, 600};
constexpr int kPointsCol = 8;
constexpr int kTopBidCol = 9;
constexpr int kSeasonOverTopBidWidth = 1800;

// The most points each action can take in a week.
struct ActionBid {
    const char* action;
    int maximum;
};
// BidValuesFor offers every value from 0 through these maxima.
constexpr ActionBid kActionBids[] = {
    {"Call", 10}, {"Assistant", 20}, {"Visit", 30}, {"CampusVisit", 40}};

// A NULL cell shows as empty text here, and as 0 in Number.
std::string Text(const Value& v) {
    return v.IsNull() ? std::string() : v.AsText();
}
std::string Number(const Value& v) {
    return v.IsNull() ? std::string("0") : std::to_string(v.AsInt32());
}

// Unlike OfferableScholarships, this leaves out redshirted seniors and applies no cap; the caller
// limits it to five. Example: 3 such seniors and 11 players give 5; no seniors and 15 players give
// -2, which leaves every slot empty.
int BoardScholarships(Game& game) {
    Database& db = game.Db();
    const std::string& school = game.UserSchool;
    if (game.CurrentWeek > kRosterCountedUntilWeek)
        return db.Scalar("SELECT Scholarships FROM Team WHERE SchoolName = ?", {school}).AsInt32();
    const int seniors = db.Scalar(
                              "SELECT count(Id) FROM Player WHERE PlayerYear = 'Senior' AND "
                              "Redshirt <> 1 AND Team = ?",
                              {school})
                            .AsInt32();
    const int roster = db.Scalar("SELECT count(Id) FROM Player WHERE Team = ?", {school}).AsInt32();
    return seniors + kRosterSize - roster;
}
}  // namespace

Rgb ColourRgb(RecruitColour colour) {
    // Black, and any value outside the enum, fall through to black.
    switch (colour) {
        case RecruitColour::Green:
            return {0, 128, 0};
        case RecruitColour::Red:
            return {255, 0, 0};
        case RecruitColour::Blue:
            return {0, 0, 255};
        case RecruitColour::Black:
            break;
    }
    return {0, 0, 0};
}

RecruitColour RecruitColourOf(bool nbaFlag, bool juniorCollege, int inEligible) {
    // The order of the tests sets precedence: a junior-college recruit bound for the NBA is blue,
    // and an ineligible junior-college recruit is green.
    if (nbaFlag) return RecruitColour::Blue;
    if (juniorCollege) return RecruitColour::Green;
    if (inEligible > 0) return RecruitColour::Red;
    return RecruitColour::Black;
}

RecruitColour RecruitRowColour(int week, bool nbaFlag, bool juniorCollege, int inEligible) {
    // Weeks 1 and 2 ignore the NBA flag and eligibility.
    if (week <= kRosterCountedUntilWeek)
        return juniorCollege ? RecruitColour::Green : RecruitColour::Black;
    return RecruitColourOf(nbaFlag, juniorCollege, inEligible);
}

// The value-initialised array starts Empty. Example: available 3 and offered 1 give Dark, Bright,
// Bright, Empty, Empty; when offered exceeds available, every offered slot is still dark.
std::array<SlotPicture, kScholarshipSlots> ScholarshipSlots(int available, int offered) {
    std::array<SlotPicture, kScholarshipSlots> scholarshipSlots{};
    for (int i = 0; i < kScholarshipSlots; ++i) {
        if (i < offered)
            scholarshipSlots[i] = SlotPicture::Dark;
        else if (i < available)
            scholarshipSlots[i] = SlotPicture::Bright;
    }
    return scholarshipSlots;
}

std::vector<std::string> BoardActions(std::string_view period) {
    std::vector<std::string> out;
    for (const RecruitingAction& a : ActionsOfPeriod(period)) out.emplace_back(a.word);
    return out;
}

// Example: Visit with 12 points left offers 0 to 30 and preselects 12; with 50 left it preselects
// 30, and with a negative count, 0. An unknown action gives no values and 0.
BidChoice BidValuesFor(std::string_view action, int pointsLeft) {
    BidChoice choice;
    for (const ActionBid& a : kActionBids) {
        if (action != a.action) continue;
        for (int v = 0; v <= a.maximum; ++v) choice.values.push_back(v);
        choice.preselected = std::clamp(pointsLeft, 0, a.maximum);
    }
    return choice;
}

RecruitBoard BuildRecruitBoard(Game& game) {
    RecruitBoard board;
    const int week = game.CurrentWeek;
    // Reported step: 0 during setup and the scholarship count, 4 before any row arrives, 5 while
    // the first row is built and 6 after it. A later row or the points read therefore fails as 6.
    int step = 0;
    try {
        const std::string& school = game.UserSchool;
        board.caption = school + "'s Recruits";
        board.team = school;
        for (int c = 0; c < kBoardCols; ++c) {
            board.headers[c] = kHeaders[c];
            board.widths[c] = kWidths[c];
        }
        if (week == kSeasonOverWeek) {
            board.widths[kPointsCol] = 0;
            board.widths[kTopBidCol] = kSeasonOverTopBidWidth;
        }
        board.clearEnabled = board.orderEnabled = board.removeEnabled = true;
        board.offerEnabled = board.rescindEnabled = week <= kLastScholarshipWeek;
        const int available = std::min(BoardScholarships(game), kScholarshipSlots);

        Database& db = game.Db();
        int offered = 0;
        step = 4;
        // The join leaves off the board any recruit missing a Player or Recruit row.
        db.ForEach(
            "SELECT AbbrName, PlayerPosition, PlayerYear, RecruitPoints, TeamChoice, PlayerID, "
            "Call, Assistant, Visit, CampusVisit, WeekDecision, NBAFlag, InEligible, TopBid, "
            "RecruitNo, Scholarship FROM RecruitDecision, Player, Recruit "
            "WHERE RecruitDecision.Team = ? AND Player.Id = PlayerID AND Player.Id = Recruit.Id "
            "ORDER BY RecruitNo ASC",
            {school}, [&](const RowView& r) {
                if (step == 4) step = 5;
                RecruitBoardRow row;
                row.playerId = r[5].AsInt32();
                auto& c = row.cells;
                c[0] = std::to_string(row.playerId);
                c[1] = Text(r[0]);
                c[2] = PositionName(r[1].AsInt32());
                c[3] = Number(r[6]);
                c[4] = Number(r[7]);
                c[5] = Number(r[8]);
                c[6] = Number(r[9]);
                c[7] = Text(r[10]);
                c[8] = Number(r[3]);
                const std::string choice = Text(r[4]);
                // Once TeamChoice is set it takes the Top Bid cell, and from week 18 the header
                // follows.
                if (!choice.empty()) {
                    c[9] = choice;
                    if (week >= kChoiceHeaderWeek) board.headers[kTopBidCol] = "Choice";
                } else {
                    c[9] = week <= kLastWeekWithoutTopBid ? "NA" : Number(r[13]);
                }
                const int scholarship = r[15].IsNull() ? 0 : r[15].AsInt32();
                c[10] = std::to_string(scholarship);
                c[11] = Number(r[14]);
                // Scholarship is summed as stored, so the number of dark slots follows the
                // column's values.
                offered += scholarship;
                // NBAFlag counts only when it is exactly 1; the junior-college test compares
                // PlayerYear without regard to case.
                row.colour = RecruitRowColour(week, !r[11].IsNull() && r[11].AsInt32() == 1,
                                              EqualsNoCase(Text(r[2]), "JCRecruit"),
                                              r[12].IsNull() ? 0 : r[12].AsInt32());
                board.rows.push_back(std::move(row));
                step = 6;
            });
        // An empty list closes every button and the Recruit! action.
        if (board.rows.empty()) {
            board.clearEnabled = board.orderEnabled = board.removeEnabled = false;
            board.offerEnabled = board.rescindEnabled = false;
            board.recruitOpen = false;
        }
        // Offered is capped at the slot count before the pictures are drawn.
        board.scholarshipSlots = ScholarshipSlots(available, std::min(offered, kScholarshipSlots));
        board.points =
            week <= kLastPointsWeek
                ? Number(db.Scalar("SELECT PointsAvail FROM TeamRecruit WHERE Team = ?", {school}))
                : "0";
    } catch (const std::exception&) {
        game.Ui.ShowMessage("Error occured in UpdateTeamRecruit, the error code is " +
                            std::to_string(step));
        board.failedStep = step;
    }
    return board;
}

// from_chars must consume the whole text: "12" gives 12, while "12a", " 12" or an empty text give
// nothing. "-3" gives -3, and a number beyond the range of int gives nothing.
std::optional<int> CellId(std::string_view text) {
    int id = 0;
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, id);
    if (text.empty() || ec != std::errc() || p != end) return std::nullopt;
    return id;
}

BoardBidResult BoardRecruit(Game& game, std::string_view action, int playerId,
                            std::string_view pointsText, std::optional<int> bid) {
    // Reads the board's points label; text that is not a number does nothing and shows no message.
    const std::optional<int> points = CellId(pointsText);
    if (!points) return BoardBidResult::NothingDone;
    if (*points <= 0) {
        game.Ui.ShowMessage(
            "You have no more recruiting points for this week. If you wish to change your "
            "allocation of points, you can click the Clear Decision button on a player.");
        return BoardBidResult::NoPoints;
    }
    if (!bid) {
        game.Ui.ShowMessage("Please select a point value before making a bid.");
        return BoardBidResult::NoBidChosen;
    }
    // Returns Bid whatever MakeRecruitBid decided; its refusals reach the player through its own
    // messages.
    MakeRecruitBid(game, action, playerId, *bid);
    return BoardBidResult::Bid;
}

bool BoardClearDecision(Game& game, int playerId, std::string_view name,
                        std::string_view decision) {
    // A row whose decision cell reads kNoDecision, in any case, is not asked about.
    if (EqualsNoCase(decision, kNoDecision)) return false;
    if (!game.Ui.AskYesNo("Are you sure you wish to clear this week's recruiting decision for " +
                          std::string(name) + "?"))
        return false;
    return ClearRecruitDecision(game, playerId) == ClearResult::Cleared;
}

bool BoardOfferScholarship(Game& game, int playerId, std::string_view name) {
    if (!game.Ui.AskYesNo("Are you sure you wish to offer a scholarship to " + std::string(name) +
                          "?"))
        return false;
    return OfferScholarship(game, playerId) == OfferResult::Offered;
}

bool BoardRescindOffer(Game& game, int playerId, std::string_view name) {
    if (!game.Ui.AskYesNo("Are you sure you wish to rescind the scholarship to " +
                          std::string(name) + "?"))
        return false;
    return RescindScholarship(game, playerId) == RescindResult::Rescinded;
}

bool BoardRemoveRecruit(Game& game, int playerId, std::string_view name) {
    if (!game.Ui.AskYesNo("Are you sure you wish to remove " + std::string(name) +
                          " from your recruiting list?"))
        return false;
    return RemoveRecruitFromList(game, playerId) == RemoveResult::Removed;
}

// Only a list of exactly five needs ranks, and a RecruitNo of NULL or 0 counts as unranked.
// Example: four listed recruits with none ranked still close.
FinishResult BoardFinish(Game& game) {
    Database& db = game.Db();
    const int listed =
        db.Scalar("SELECT count(Id) FROM RecruitDecision WHERE Team = ?", {game.UserSchool})
            .AsInt32();
    const int unranked = db.Scalar(
                               "SELECT count(Id) FROM RecruitDecision WHERE Team = ? AND "
                               "coalesce(RecruitNo, 0) = 0",
                               {game.UserSchool})
                             .AsInt32();
    if (listed == kMaxListedRecruits && unranked > 0) {
        game.Ui.ShowMessage("Please rank your recruits before exiting.");
        return FinishResult::RankFirst;
    }
    return FinishResult::Close;
}

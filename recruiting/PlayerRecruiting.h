#pragma once
#include <string_view>
#include <utility>
#include <vector>

class Game;

// The player's recruiting actions on his own list (the RecruitDecision rows of his
// school, at most five). Each runs as one transaction, tells the player through a
// message box why it refused, and returns what it did. The windows ask the
// questions first and call these.

inline constexpr int kMaxListedRecruits = 5;

enum class AddRecruitResult { Added, AlreadyListed, ListFull };
// Adds a recruit to the list (any week, any recruit) while it has room.
AddRecruitResult AddRecruitToList(Game& game, int playerId, std::string_view name);
// The browsing windows' Recruit Player: asks whether to add the recruit and, on yes,
// adds him when the Id cell's text is his Id.
void AskToAddRecruit(Game& game, std::string_view idText, std::string_view name);

enum class BidResult {
    Made,
    AlreadyDecided,          // an action on this recruit this week already
    CampusVisitUsed,         // one campus visit per recruit
    HomeVisitsUsed,          // two home visits per recruit
    AssistantVisitsUsed,     // three assistant visits per recruit
    WeeklyHomeVisitTaken,    // one home visit a week
    WeeklyCampusVisitTaken,  // one campus visit a week
    WeeklyAssistantsTaken,   // two assistant visits a week
    SeasonCampusVisitsUsed,  // one campus visit per scholarship
    SeasonHomeVisitsUsed,    // two home visits per scholarship
    NotEnoughPoints,         // also a recruit not on the list
    UnknownAction,
};
// This week's action on a listed recruit with its points.
BidResult MakeRecruitBid(Game& game, std::string_view action, int playerId, int points);

enum class ClearResult { Cleared, NoDecision };
// Undoes this week's action on a recruit: the counters step back and the week's bid
// returns to this week's points.
ClearResult ClearRecruitDecision(Game& game, int playerId);

enum class OfferResult { Offered, NoScholarshipsLeft, Failed };
// Offers a listed recruit a scholarship while the school has one left to offer.
OfferResult OfferScholarship(Game& game, int playerId);
// The scholarships the player may offer now: before week 3 from the roster (its
// seniors, redshirting or not, + 13 - its players, at most 5), then the school's
// Scholarships.
int OfferableScholarships(Game& game);

enum class RescindResult { Rescinded, NotListed };
RescindResult RescindScholarship(Game& game, int playerId);

enum class RemoveResult { Removed, NotListed };
// Takes a recruit off the list; this week's points spent on him are not returned.
RemoveResult RemoveRecruitFromList(Game& game, int playerId);

enum class RankResult { Ranked, RanksNotDistinct };
// Writes the player's priority order: one rank per listed recruit, the numbers 1 to
// n each once (n = the number given).
RankResult SetRecruitRanks(Game& game, const std::vector<std::pair<int, int>>& playerRanks);

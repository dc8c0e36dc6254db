/*
 * Checks and saves the ranks the player types for the recruits on his list. CheckRecruitRanks
 * accepts the texts only when they are the whole numbers 1 to n, each used once.
 * UpdateRecruitRanks first compares the shown ids with the school's RecruitDecision rows, then
 * checks the texts. It then pairs each id with the rank at the same index and passes the pairs to
 * SetRecruitRanks.
 */
#include "recruiting/RecruitRankCheck.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "platform/Game.h"
#include "recruiting/PlayerRecruiting.h"

std::optional<std::vector<int>> CheckRecruitRanks(const std::vector<std::string>& texts) {
    const int n = static_cast<int>(texts.size());
    // Indexed by rank 1 to n; slot 0 is never used.
    std::vector<bool> used(texts.size() + 1, false);
    std::vector<int> ranks;
    for (const std::string& t : texts) {
        int rank = 0;
        const char* end = t.data() + t.size();
        // from_chars rejects leading spaces and a plus sign, and `p != end` rejects trailing text
        // such as "3x". For example, "2","1","3" gives {2,1,3}, while "1","1" gives nothing.
        auto [p, ec] = std::from_chars(t.data(), end, rank);
        if (t.empty() || ec != std::errc() || p != end || rank < 1 || rank > n ||
            used[static_cast<std::size_t>(rank)])
            return std::nullopt;
        used[static_cast<std::size_t>(rank)] = true;
        ranks.push_back(rank);
    }
    return ranks;
}

RankUpdateResult UpdateRecruitRanks(Game& game, const std::vector<int>& playerIds,
                                    const std::vector<std::string>& texts) {
    std::vector<int> listed;
    game.Db().ForEach("SELECT PlayerID FROM RecruitDecision WHERE Team = ?", {game.UserSchool},
                      [&](const RowView& r) { listed.push_back(r[0].AsInt32()); });
    std::vector<int> shown = playerIds;
    // Both id lists are sorted so the window's order does not matter. A missing, extra or repeated
    // id still makes them differ.
    std::sort(listed.begin(), listed.end());
    std::sort(shown.begin(), shown.end());
    if (listed != shown || texts.size() != playerIds.size()) return RankUpdateResult::ListChanged;

    const auto ranks = CheckRecruitRanks(texts);
    if (!ranks) {
        game.Ui.ShowMessage("Please use a different ranking for each player.");
        return RankUpdateResult::Refused;
    }
    std::vector<std::pair<int, int>> playerRanks;
    for (std::size_t i = 0; i < playerIds.size(); ++i)
        playerRanks.emplace_back(playerIds[i], (*ranks)[i]);
    // Any result from SetRecruitRanks other than Ranked is reported as Refused.
    return SetRecruitRanks(game, playerRanks) == RankResult::Ranked ? RankUpdateResult::Ranked
                                                                    : RankUpdateResult::Refused;
}

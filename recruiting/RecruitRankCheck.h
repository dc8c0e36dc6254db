#pragma once
#include <optional>
#include <string>
#include <vector>

class Game;

// The ranking window's check of the ranks typed for the n recruits of the list: the
// whole numbers 1 to n, each once. Anything else (an empty box, a word, a repeat, a
// number out of range) gives nothing.
std::optional<std::vector<int>> CheckRecruitRanks(const std::vector<std::string>& texts);

// Update: writes the ranks typed for the recruits the window was filled with (by
// their ids), or refuses with the ranking message. When the player's list is no
// longer the one the window was filled with, nothing is written and the window is
// to be filled again.
enum class RankUpdateResult { Ranked, Refused, ListChanged };
RankUpdateResult UpdateRecruitRanks(Game& game, const std::vector<int>& playerIds,
                                    const std::vector<std::string>& texts);

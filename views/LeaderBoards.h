#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ui/SharedList.h"

class Game;

// The leader boards: the season's top 25 players by one statistic, or the top 25
// schools' offence or defence, over the nation or one conference.

struct LeaderStat {
    const char* Caption;
    const char* Field;
    bool PlayersOnly;  // not offered for the school boards
};
inline constexpr std::array<LeaderStat, 24> kLeaderStats{{
    {"Points Per Game", "PPG", false},
    {"Rebounds Per Game", "RPG", false},
    {"Assists Per Game", "APG", false},
    {"Steals Per Game", "SPG", false},
    {"Plus/Minus", "PlusMinus", true},
    {"Minutes Per Game", "MPG", true},
    {"Blocks Per Game", "BPG", false},
    {"Turnovers Per Game", "TOPG", false},
    {"Field Goal %", "FGPercent", false},
    {"Three Point %", "ThreePercent", false},
    {"Free Throw %", "FTPercent", false},
    {"Points", "Points", false},
    {"Steals", "Steals", false},
    {"Offensive Rebounds", "OffRebounds", false},
    {"Defensive Rebounds", "DefRebounds", false},
    {"Assists", "Assists", false},
    {"Shot Blocks", "ShotBlocks", false},
    {"Turnovers", "Turnovers", false},
    {"Shots", "Shots", false},
    {"Shots Made", "ShotsMade", false},
    {"Threes", "Threes", false},
    {"Threes Made", "ThreesMade", false},
    {"Free Throws", "FreeThrows", false},
    {"Free Throws Made", "FTMade", false},
}};
inline constexpr const char* kNoPlayerStats = "There are no player stats available yet.";
inline constexpr int kBoardRows = 25;

// The statistic of a caption; nullptr for any other text (the combos take typing).
const LeaderStat* SelectStat(std::string_view caption);

// A value as the boards show it: a percentage ".457", a season total or the plus/minus
// a plain number ("123", "-4"), a per-game value "12.0"; halves to the even digit.
std::string LeaderValueText(std::string_view field, double value);

// The scope of the boards: the nation, or one conference; the caption names the
// player's own scope ("National Leaders", "Big Ten Leaders").
struct LeaderScope {
    bool National = true;
    std::string Conference;  // the conference chosen, in the conference view
    std::string Caption;
};

// The individual board; nothing when no player has a value (the caller tells the
// player kNoPlayerStats). A player no longer on a roster is passed over.
std::optional<SharedList> IndividualBoard(Game& game, const LeaderScope& scope,
                                          std::string_view caption);

// A school board: the offence's or the defence's figure of each school, as the
// statistic reads for that side; nothing for a statistic not on the list or when no
// school has statistics.
enum class TeamSide { Offence, Defence };
std::optional<SharedList> SchoolBoard(Game& game, const LeaderScope& scope, TeamSide side,
                                      std::string_view caption);

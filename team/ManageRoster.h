#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "team/TeamRoster.h"

class Game;

// The roster management window: the player's players with their grades, GPA and
// redshirt state, and the decisions taken on them before a season (release,
// redshirt, position) and during it (taking a redshirt back).

inline constexpr int kManageColumns = 18;
inline constexpr int kManageIdCol = 0;
inline constexpr int kManageNameCol = 1;
inline constexpr int kManagePositionCol = 2;
inline constexpr int kManageRedshirtCol = 14;
inline constexpr int kManageClassKeyCol = 15;
inline constexpr int kManagePositionKeyCol = 16;
inline constexpr int kManageReachKeyCol = 17;
// The grid shows thirteen player rows, blank ones below a shorter roster; a longer
// roster gets a row for every player.
inline constexpr int kManagePlayerRows = 13;

// The grid's columns, left to right (heading, width in twips; 0 hides the column).
extern const std::array<RosterColumn, kManageColumns> kManageGridColumns;

// A school must keep this many players who are not redshirting this season.
inline constexpr int kMinimumActivePlayers = 11;

struct ManageRow {
    int Id = 0;
    std::string Name;  // the full name, which the position window shows
    std::array<std::string, kManageColumns> cells;
    RosterColour colour = RosterColour::Black;
};

struct ManageRosterView {
    std::string caption;
    std::vector<ManageRow> rows;  // in the order the store returns them
    // Release, redshirt and position switch are offered only before the season.
    bool stageButtons = false;
};

// "Manage Harrows' Roster"; a name ending in anything but a lower-case "s" takes "'s".
std::string ManageRosterCaption(std::string_view school);

// The school's players as the window lists them.
ManageRosterView LoadManageRoster(Game& game, std::string_view school);

// How a heading click sorts the grid; nothing for a column that does not sort.
std::optional<RosterSort> ManageSortFor(int clickedCol);

// Each decision is taken on the player of a grid row: his Id (0 for a row without
// a player, which does nothing) and the short name the row shows. Questions and
// notices go through the UI services; the player's school is the game's.
enum class CutResult { NoPlayer, Declined, TooFewActive, Released, Failed };
CutResult CutPlayer(Game& game, int playerId, std::string_view name);

enum class RedshirtResult {
    NoPlayer,
    Declined,
    TooFewActive,
    AlreadyRedshirting,
    RedshirtedBefore,
    Redshirted,
    Failed
};
RedshirtResult RedshirtPlayer(Game& game, int playerId, std::string_view name);

enum class RemoveRedshirtResult { NoPlayer, NotRedshirting, Declined, Activated, Failed };
RemoveRedshirtResult RemoveRedshirt(Game& game, int playerId, std::string_view name);

// The position window: the switch of a player (his full name) to one of the five
// position names, PositionName(1) to PositionName(5) in the order it offers them.
enum class SwitchResult { NoPlayer, Switched, Failed };
SwitchResult SwitchPosition(Game& game, int playerId, std::string_view name,
                            std::string_view positionName);

#pragma once
#include <optional>
#include <string_view>

class Game;

// The four options of a career as the options dialog shows them.
struct OptionValues {
    bool playByPlay = false;
    bool autosave = false;
    bool saveBoxScores = false;
    int simSpeed = 5;
};

OptionValues CurrentOptions(const Game& game);

// The score ticker's speed: a whole number from 1 (quickest) to 10 (slowest).
inline constexpr int kMinSimSpeed = 1;
inline constexpr int kMaxSimSpeed = 10;
std::optional<int> ParseSimSpeed(std::string_view text);

// Stores the options in their mirrors and in the Config row and tells the player.
// A ticker speed that is not one of 1 to 10 is refused and nothing changes.
bool UpdateOptions(Game& game, bool playByPlay, bool autosave, bool saveBoxScores,
                   std::string_view simSpeed);

#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "league/Config.h"

class Game;

// The four options of a career as the options dialog shows them.
struct OptionValues {
    bool playByPlay = false;
    bool autosave = false;
    bool saveBoxScores = false;
    int simSpeed = 5;
};

OptionValues CurrentOptions(const Game& game);

// The score ticker's speed as typed: one of kMinSimSpeed to kMaxSimSpeed, else nothing.
std::optional<int> ParseSimSpeed(std::string_view text);

// What the player is told when Update refuses the ticker speed he typed.
std::string SimSpeedRefusal(std::string_view simSpeed);

// Stores the options in their mirrors and in the Config row and tells the player.
// A ticker speed that is not one of 1 to 10 is refused, saying so, and nothing changes.
bool UpdateOptions(Game& game, bool playByPlay, bool autosave, bool saveBoxScores,
                   std::string_view simSpeed);

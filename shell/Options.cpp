#include "shell/Options.h"

#include <charconv>

#include "league/Config.h"
#include "platform/Game.h"
#include "platform/Numeric.h"

OptionValues CurrentOptions(const Game& game) {
    return {game.OptPlayByPlay != 0, game.OptAutosave != 0, game.OptSaveBoxScores != 0,
            game.OptSimSpeed};
}

std::optional<int> ParseSimSpeed(std::string_view text) {
    const std::string trimmed = Trim(std::string(text));
    int value = 0;
    const char* end = trimmed.data() + trimmed.size();
    auto [ptr, ec] = std::from_chars(trimmed.data(), end, value);
    if (trimmed.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    if (value < kMinSimSpeed || value > kMaxSimSpeed) return std::nullopt;
    return value;
}

bool UpdateOptions(Game& game, bool playByPlay, bool autosave, bool saveBoxScores,
                   std::string_view simSpeed) {
    const std::optional<int> speed = ParseSimSpeed(simSpeed);
    if (!speed) {
        game.Ui.ShowMessage("Please choose a score ticker speed from 1 to 10.");
        return false;
    }
    game.OptPlayByPlay = playByPlay ? 1 : 0;
    game.OptAutosave = autosave ? 1 : 0;
    game.OptSimSpeed = *speed;
    game.OptSaveBoxScores = saveBoxScores ? 1 : 0;
    SaveOptions(game);
    game.Ui.ShowMessage("Your Settings have been updated!");
    return true;
}

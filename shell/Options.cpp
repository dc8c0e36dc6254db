/*
 * Moves the career's options between the Game's integer fields and the options dialog.
 * CurrentOptions turns the stored flags into bools. UpdateOptions checks the typed ticker speed
 * through ParseSimSpeed before anything is written. A refused speed only shows SimSpeedRefusal's
 * text.
 */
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
    // from_chars must consume the whole trimmed text. For "7x" it stops at x, so the text is
    // refused, and an empty text is refused as well. "-3" does parse, but it then fails the range
    // check below.
    if (trimmed.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    if (value < kMinSimSpeed || value > kMaxSimSpeed) return std::nullopt;
    return value;
}

std::string SimSpeedRefusal(std::string_view simSpeed) {
    const std::string typed = Trim(std::string(simSpeed));
    const std::string range = std::to_string(kMinSimSpeed) + " to " + std::to_string(kMaxSimSpeed);
    const std::string unchanged = " Your settings have not been changed.";
    if (typed.empty()) return "Please choose a score ticker speed from " + range + "." + unchanged;
    return "The score ticker speed must be from " + range + ", not " + typed + "." + unchanged;
}

bool UpdateOptions(Game& game, bool playByPlay, bool autosave, bool saveBoxScores,
                   std::string_view simSpeed) {
    const std::optional<int> speed = ParseSimSpeed(simSpeed);
    if (!speed) {
        game.Ui.ShowMessage(SimSpeedRefusal(simSpeed));
        return false;
    }
    // Flags are stored as 1 or 0 and written only after the speed has passed. A refusal therefore
    // leaves every option as it was.
    game.OptPlayByPlay = playByPlay ? 1 : 0;
    game.OptAutosave = autosave ? 1 : 0;
    game.OptSimSpeed = *speed;
    game.OptSaveBoxScores = saveBoxScores ? 1 : 0;
    SaveOptions(game);
    game.Ui.ShowMessage("Your Settings have been updated!");
    return true;
}

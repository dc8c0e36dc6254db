/*
 * Small helpers the post-season routines share: reading a league size, naming regions, finding the
 * player's schedule table, loading and storing the game counter, and stripping a seed prefix.
 */
#include "season/Postseason.h"

#include <charconv>

#include "league/Config.h"
#include "league/ScheduleGames.h"
#include "platform/Game.h"

int LeagueSize(std::string_view schedType) {
    const std::string_view digits = schedType.size() > 2 ? schedType.substr(0, 2) : schedType;
    int n = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    // Every character taken must be a digit: "12A" gives 12, but "1A" gives 0, and so does an
    // empty text.
    if (ec != std::errc() || end != digits.data() + digits.size()) return 0;
    return n;
}

std::string_view RegionName(Region region) {
    switch (region) {
        case Region::Midwest:
            return "Midwest";
        case Region::South:
            return "South";
        case Region::East:
            return "East";
        case Region::West:
            return "West";
    }
    return "";
}

std::string PlayerScheduleTable(Game& game) {
    return ConferenceScheduleTable(game.Db(), game.UserConference);
}

int ReadLastGameNo(Game& game) {
    // The counter is loaded from storage first, so the number returned is the stored one, not
    // whatever Game last held.
    LoadGameCounter(game, false);
    return game.GameCounter;
}

void WriteLastGameNo(Game& game, int gameNo) {
    game.GameCounter = gameNo;
    StoreGameCounter(game);
}

std::string WithoutSeed(std::string_view text) {
    // Only the first blank splits: "3. New York" gives "New York".
    const auto blank = text.find(' ');
    if (blank == std::string_view::npos) return std::string(text);
    return std::string(text.substr(blank + 1));
}

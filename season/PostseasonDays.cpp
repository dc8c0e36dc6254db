/*
 * Runs post-season day steps. The conference tournament day looks up the player's conference's
 * SchedType and returns its league size, or 0 when none is set.
 */
#include "season/PostseasonDays.h"

#include <string>

#include "platform/Game.h"
#include "platform/db/Database.h"

void CalculateCRI(Game&) {}

int LeagueSize(std::string_view schedType) {
    const std::string_view digits = schedType.size() > 2 ? schedType.substr(0, 2) : schedType;
    int size = 0;
    // Reads digits up to the first non-digit: "1A" gives 1, an empty text 0.
    for (char c : digits) {
        if (c < '0' || c > '9') break;
        size = size * 10 + (c - '0');
    }
    return size;
}

int RunConfTourneyDay(Game& game, std::string_view) {
    const Value type = game.Db().Scalar("SELECT SchedType FROM League WHERE Conference = ?",
                                        {game.UserConference});
    return type.IsNull() ? 0 : LeagueSize(type.AsText());
}

void RunPostseasonDay(Game&, std::string_view) {}

void OpenPostseason(Game&) {}

#pragma once
#include <string>
#include <string_view>

#include "platform/Game.h"
#include "platform/db/Database.h"

// Runs one change of the player's team in a single transaction. A refusal of the
// database is told as `failure` followed by its reason, and leaves nothing written.
template <class F>
bool WriteOrTell(Game& game, std::string_view failure, F&& change) {
    try {
        Transaction transaction(game.Db());
        change(game.Db());
        transaction.Commit();
        return true;
    } catch (const DbError& error) {
        game.Ui.ShowMessage(std::string(failure) + error.what());
        return false;
    }
}

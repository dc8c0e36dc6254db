#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/GameSetupCache.h"
#include "engine/GameStatLine.h"
#include "league/GameFiles.h"

// One played game's totals, as the post-game statistics read them.
struct DayGameResult {
    bool Played = false;
    GameStatLine HomeTotals;
    GameStatLine AwayTotals;
    std::string GameType;
};

// One played game's player lines, 1 to 12 by roster index (0 and 13 stay empty).
struct DayGameLines {
    std::array<GameStatLine, 14> Home;
    std::array<GameStatLine, 14> Away;
};

// The results of a batch of games (a day), by result slot: the engine fills a slot
// per played game, the day driver reads them back and erases them when the day
// begins. The slots grow with the batch.
class DayResults {
public:
    void Erase() {
        games_.clear();
        players_.clear();
    }
    // The slot's elements, made on first use.
    DayGameResult& Game(int slot) {
        Grow(slot);
        return games_[slot];
    }
    DayGameLines& Players(int slot) {
        Grow(slot);
        return players_[slot];
    }
    const DayGameResult* FindGame(int slot) const {
        return slot >= 0 && slot < static_cast<int>(games_.size()) ? &games_[slot] : nullptr;
    }
    const DayGameLines* FindPlayers(int slot) const {
        return slot >= 0 && slot < static_cast<int>(players_.size()) ? &players_[slot] : nullptr;
    }
    int Size() const { return static_cast<int>(games_.size()); }

    // Every game file the engine has handed over since the day began, and the thread
    // that writes them. Erase leaves them: it empties a batch's slots while the day
    // goes on. Whoever commits the day waits for them first (Files.Finish).
    DayFiles Files;

    // What the day's games read alike, read once for the day. Erase leaves it too:
    // the day goes on.
    GameSetupCache Setups;

private:
    void Grow(int slot) {
        if (slot < 0) slot = 0;
        if (slot >= static_cast<int>(games_.size())) {
            games_.resize(slot + 1);
            players_.resize(slot + 1);
        }
    }
    std::vector<DayGameResult> games_;
    std::vector<DayGameLines> players_;
};

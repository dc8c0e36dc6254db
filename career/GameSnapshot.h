#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Game.h"

// The in-memory state a day or a step of the season's cycle may touch, copied before
// it starts, so that a failed one leaves the game as it found it: the database rolls
// back, and this puts the mirrors, the season statistics and the inbox back, then the
// caption and menus that go with them.
class GameSnapshot {
public:
    explicit GameSnapshot(const Game& g);
    void Restore(Game& g) const;

private:
    SeasonStats stats_;
    int week_, year_, inboxWeek_, seasonOver_, gameCounter_;
    std::string day_, stage_, period_, school_, conference_, scheduleTable_;
    std::int16_t nextPlayerId_, recruitCounter_;
    std::vector<InboxMessage> inbox_;
};

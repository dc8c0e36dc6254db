#pragma once
#include "platform/Game.h"

// Marks a long job that yields to the event loop, so that commands which would pull
// the database from under it (load, save, quit) can wait or refuse.
class LongJob {
public:
    explicit LongJob(Game& game) : game_(game), was_(game.JobRunning) { game.JobRunning = true; }
    ~LongJob() { game_.JobRunning = was_; }
    LongJob(const LongJob&) = delete;
    LongJob& operator=(const LongJob&) = delete;

private:
    Game& game_;
    bool was_;
};

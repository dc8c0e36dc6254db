#pragma once
#include <cstdint>
#include <filesystem>

#include "career/NewLeague.h"
#include "support/TestGame.h"

// The choices the shared career is made with.
const NewCareerChoice& SharedCareerChoice();

// The working file of a fresh career, made once per test process from the shipped
// template without the windows (and accepting a pre-season tournament invitation).
// Tests copy it rather than make their own.
const std::filesystem::path& SharedCareerFile();

// A game whose working file is a copy of the shared career, opened, with its game
// state refreshed (the player's school, the calendar and the options in the
// mirrors), a pinned seed and a scripted UI that has recorded nothing yet.
struct CareerGame : TestGame {
    explicit CareerGame(std::uint64_t seed = 12345);
};

#pragma once
#include <cstdint>
#include <filesystem>

#include "support/CareerFixture.h"

// The working file of the shared career with its first season started as Start Next
// Season starts it: stage "Season", Thursday of week 1, the season's setup, and the
// player's own depth chart and coaching roles set as the computer would set them.
// Made once per test process; tests copy it.
const std::filesystem::path& SharedSeasonFile();

// A game on a copy of the started season, opened and refreshed, with a pinned seed
// and a scripted UI that has recorded nothing yet.
struct SeasonGame : TestGame {
    explicit SeasonGame(std::uint64_t seed = 12345);
};

// The same season played to its end ("Season Over", Monday of week 21): AutoSim to
// week 15, then Sim Day with every question answered Yes. Made once per process.
const std::filesystem::path& SharedSeasonOverFile();

// A game on a copy of the finished season, opened and refreshed, with a pinned seed
// and a scripted UI that has recorded nothing yet.
struct SeasonOverGame : TestGame {
    explicit SeasonOverGame(std::uint64_t seed = 12345);
};

// A career after ten whole seasons of the headless player (each season played, ended
// and its off-season run), stopped before the eleventh starts. It takes minutes to
// make, so it is kept in the build tree and made again only when missing; the
// benchmarks open their windows on copies of it.
const std::filesystem::path& TenSeasonCareerFile();

// A game on a copy of the ten-season career, opened and refreshed.
struct TenSeasonGame : TestGame {
    explicit TenSeasonGame(std::uint64_t seed = 12345);
};

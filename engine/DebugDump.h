#pragma once
#include <filesystem>
#include <string>

class Game;
class MatchEngine;

// The state of a live game for looking into a substitution or fatigue problem: the
// score and clock, each side's floor, bench and deep bench with their substitution
// patterns, and each line's fouls and energy.
std::string DebugDumpText(const MatchEngine& engine);

// Writes the dump under the game folder's log folder, named by the game number, the
// result slot and the game clock, and tells the player where it is. Returns the
// file. Throws GameFileError, and tells nothing, when the file cannot be written whole.
std::filesystem::path WriteDebugFile(Game& game, const MatchEngine& engine, int gameNo, int slot);

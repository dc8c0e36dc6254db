#pragma once

class WindowRegistry;

// The game windows over the engine: the box score, the live game, substitution rates and opponent
// scouting, with the commands that open them.
void RegisterEngineWindows(WindowRegistry& registry);

#include "engine/windows/EngineWindows.h"

#include "shell/windows/WindowRegistry.h"

void RegisterEngineWindows(WindowRegistry& registry) {
    // The live console opens with the player's game (the day's games hand it over
    // through LiveConsoleOf); it has no menu entry of its own.
    (void)registry;
}

#include "engine/windows/EngineWindows.h"

#include "shell/windows/WindowRegistry.h"

void RegisterEngineWindows(WindowRegistry& registry) {
    (void)registry;
}

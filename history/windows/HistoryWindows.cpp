/*
 * Registers the history commands by handing the registry to RegisterCoachHistoryWindows.
 */
#include "history/windows/HistoryWindows.h"

#include "shell/windows/WindowRegistry.h"

void RegisterHistoryWindows(WindowRegistry& registry) {
    RegisterCoachHistoryWindows(registry);
    (void)registry;
}

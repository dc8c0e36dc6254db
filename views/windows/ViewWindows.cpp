#include "views/windows/ViewWindows.h"

#include "shell/windows/WindowRegistry.h"

void RegisterViewWindows(WindowRegistry& registry) {
    (void)registry;
}

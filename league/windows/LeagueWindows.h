#pragma once

class WindowRegistry;

// The new-career wizard, opened by name once New has cleared the old career.
void RegisterLeagueWindows(WindowRegistry& registry);

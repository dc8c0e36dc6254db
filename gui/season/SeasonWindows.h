#pragma once

class WindowRegistry;

// The season's menu commands and windows.
void RegisterSeasonWindows(WindowRegistry& registry);

#pragma once

class WindowRegistry;

// The standings, polls, ratings and brackets: their menu commands and windows.
void RegisterRankingWindows(WindowRegistry& registry);

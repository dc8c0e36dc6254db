#pragma once

class WindowRegistry;

// The history windows: the tournament histories, the bubble watch and the coach history, with the
// commands that open them.
void RegisterHistoryWindows(WindowRegistry& registry);

// The coach history window and its History menu entry.
void RegisterCoachHistoryWindows(WindowRegistry& registry);

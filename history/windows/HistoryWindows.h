#pragma once

class WindowRegistry;

// The history windows: the tournament histories, the bubble watch and the coach history, with the commands that open them.
void RegisterHistoryWindows(WindowRegistry& registry);

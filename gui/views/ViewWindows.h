#pragma once

class WindowRegistry;

// The statistics windows: the player card, the shared list window, the team, records and award
// windows, with the viewing commands that open them.
void RegisterViewWindows(WindowRegistry& registry);

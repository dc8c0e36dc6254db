#pragma once

class WindowRegistry;

// The player's roster and staff windows and the Management and Staff commands that
// open them.
void RegisterTeamWindows(WindowRegistry& registry);

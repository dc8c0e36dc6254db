#pragma once

class WindowRegistry;

// The new-career wizard, opened by name once New has cleared the old career, and
// the non-conference schedule window of the two Set NonConference Schedule commands.
void RegisterLeagueWindows(WindowRegistry& registry);

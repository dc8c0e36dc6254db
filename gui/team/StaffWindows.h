#pragma once

class WindowRegistry;

// The Staff menu's windows, the development report and the coach review, with the
// menu commands that open them; part of the team's registration.
void RegisterStaffWindows(WindowRegistry& registry);

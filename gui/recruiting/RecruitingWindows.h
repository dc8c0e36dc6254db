#pragma once

class WindowRegistry;

// The recruiting menu commands and windows.
void RegisterRecruitingWindows(WindowRegistry& registry);

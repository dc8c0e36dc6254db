#pragma once

class WindowRegistry;

// The File, News and Help commands and the shell's own windows.
void RegisterShellWindows(WindowRegistry& registry);

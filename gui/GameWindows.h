#pragma once

class WindowRegistry;

// Every area's windows and commands, registered in one place: the one function that
// knows all of gui/. The program's start-up hands it to the main window.
void RegisterGameWindows(WindowRegistry& registry);

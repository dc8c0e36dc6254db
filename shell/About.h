#pragma once
#include <string>
#include <string_view>

class Game;

// The version line of the About box: "Version " and the program's three version
// numbers ("3.05.4" reads "Version 3.5.4").
std::string VersionLine(std::string_view version);

// The program's own version line.
std::string VersionLine();

// The System Info button: there is no system information program to start on this
// platform, so the player is told so, under the program's own name.
void StartSysInfo(Game& game);

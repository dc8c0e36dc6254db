/*
 * Formats the program's version for the About box and answers the System Info button.
 */
#include "shell/About.h"

#include <charconv>

#include "platform/Game.h"

std::string VersionLine(std::string_view version) {
    std::string line = "Version ";
    for (int part = 0; part < 3; ++part) {
        const std::size_t dot = version.find('.');
        const std::string_view piece = version.substr(0, dot);
        int number = 0;
        // A piece that fails to parse leaves 0, and missing pieces count as 0: "3.05" reads
        // "Version 3.5.0".
        std::from_chars(piece.data(), piece.data() + piece.size(), number);
        if (part > 0) line += '.';
        line += std::to_string(number);
        version = dot == std::string_view::npos ? std::string_view{} : version.substr(dot + 1);
    }
    return line;
}

std::string VersionLine() {
    return VersionLine(KORVANE_VERSION);
}

void StartSysInfo(Game& game) {
    game.Ui.ShowMessage("System Information Is Unavailable At This Time", kProgramTitle);
}

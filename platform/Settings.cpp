/*
 * Reads key=value lines of the folder's settings file over the defaults; unknown keys and lines
 * without '=' are skipped.
 */
#include "platform/Settings.h"

#include <fstream>

#include "platform/Numeric.h"

Settings Settings::Load(const std::filesystem::path& folder) {
    Settings s;
    // A missing file leaves the defaults unchanged.
    std::ifstream in(folder / "hoopvale.ini");
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const auto eq = line.find('=');
        if (eq == std::string::npos) continue;
        const std::string key = Trim(line.substr(0, eq));
        const std::string value = line.substr(eq + 1);
        // Secrets keep their surrounding spaces; the last line of a repeated key wins.
        if (key == "DatabasePassword") s.DatabasePassword = value;
        if (key == "SaveFileKey") s.SaveFileKey = value;
        if (key == "SupportAddress") s.SupportAddress = Trim(value);
    }
    return s;
}

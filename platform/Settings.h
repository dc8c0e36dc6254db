#pragma once
#include <filesystem>
#include <string>

// Settings of the installation, not of a career. The two secrets have their
// documented values as defaults and can be overridden by "hoopvale.ini" in the
// game folder (lines "DatabasePassword=..." and "SaveFileKey=..."); they are
// never written anywhere else. "SupportAddress=..." names where players send
// reports of a fault; while it is empty no message names one.
struct Settings {
    std::string DatabasePassword = "7murasketol";
    std::string SaveFileKey = "wunda47k92m3R";
    std::string SupportAddress;

    // Reads overrides from the folder's settings file, if there is one.
    static Settings Load(const std::filesystem::path& folder);
};

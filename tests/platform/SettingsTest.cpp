/*
 * Checks that Settings::Load reads an ini file from a folder and that each key the file names
 * replaces only that setting, the others keeping the defaults a missing file gives.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/Settings.h"
#include "support/TestGame.h"

namespace {

Settings LoadFrom(const std::string& fileText) {
    TempFolder folder;
    // Empty text writes no file at all, so the first case loads from a folder without one; binary
    // mode keeps the CRLF case unchanged on disk.
    if (!fileText.empty())
        std::ofstream(folder.path() / "hoopvale.ini", std::ios::binary) << fileText;
    return Settings::Load(folder.path());
}

}  // namespace

// Keys and values are trimmed, a value is split only at the first equals sign so "k=1" survives
// whole, and lines without one are ignored.
TEST(Settings, FileOverridesOnlyWhatItNames) {
    struct Case {
        const char* file;
        const char* password;
        const char* key;
        const char* support;
    } cases[] = {
        {"", "7murasketol", "wunda47k92m3R", ""},
        {"SupportAddress=help@example.org\r\n", "7murasketol", "wunda47k92m3R", "help@example.org"},
        {"SupportAddress =  help@example.org  \n", "7murasketol", "wunda47k92m3R",
         "help@example.org"},
        {"DatabasePassword=abc\nSaveFileKey=k=1\n", "abc", "k=1", ""},
        {"SupportAddress\nnothing here\n", "7murasketol", "wunda47k92m3R", ""},
    };
    for (const auto& c : cases) {
        const Settings s = LoadFrom(c.file);
        EXPECT_EQ(s.DatabasePassword, c.password) << c.file;
        EXPECT_EQ(s.SaveFileKey, c.key) << c.file;
        EXPECT_EQ(s.SupportAddress, c.support) << c.file;
    }
}

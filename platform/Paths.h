#pragma once
#include <cctype>
#include <filesystem>
#include <string>
#include <string_view>

// Every file of the game lives under the game folder.
namespace paths {
inline constexpr const char* kWorkingDatabase = "hoopvale.dat";
inline constexpr const char* kDatabaseBackup = "hoopvale.bak";
inline constexpr const char* kCompactTempFile = "hoopvaleTemp.dat";
// A working file that could not be opened is kept under this name, not thrown away.
inline constexpr const char* kDamagedWorkingDatabase = "hoopvaleDamaged.dat";
inline constexpr const char* kSaveGameFolder = "SaveGame";
inline constexpr const char* kAutoSaveFile = "AutoSave.ZQV";
inline constexpr const char* kLogFolder = "log";
inline constexpr const char* kReportsFolder = "reports";
inline constexpr const char* kImagesFolder = "images";
inline constexpr const char* kSaveFileExtension = ".ZQV";
inline constexpr const char* kSaveFileFilter = "ZQV Files (*.ZQV)|*.ZQV";
// How to play: a help page of our own beside the program, opened in the desktop's viewer.
inline constexpr const char* kHelpFile = "help.html";

// True when the file's name ends in the save extension, in any letters (".zqv" too).
inline bool HasSaveExtension(const std::filesystem::path& file) {
    std::string ext = file.extension().string();
    for (char& c : ext) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return ext == kSaveFileExtension;
}
}  // namespace paths

// A file or folder name made from the game's own text (a school's name): letters,
// digits, blanks, hyphens and underscores stay, everything else (separators, dots,
// quotes) becomes "_", so the name is always one plain entry of its folder.
inline std::string SafeFileName(std::string_view text) {
    std::string name;
    for (unsigned char ch : text)
        name +=
            std::isalnum(ch) || ch == ' ' || ch == '-' || ch == '_' ? static_cast<char>(ch) : '_';
    return name.empty() ? "_" : name;
}

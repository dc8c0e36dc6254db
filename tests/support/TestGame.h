#pragma once
#include <filesystem>
#include <memory>

#include "platform/Game.h"
#include "platform/ui/ScriptedUi.h"

// A temporary folder that removes itself.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The shipped template working file, as the build made it.
std::filesystem::path TemplateFile();

// A game on a temporary game folder holding a copy of the template working file,
// opened, with the scripted UI and a pinned seed.
struct TestGame {
    explicit TestGame(std::uint64_t seed = 12345, bool open = true);
    ~TestGame();

    Database& db() { return game->Db(); }
    void Open();
    void Close();

    TempFolder folder;
    ScriptedUi ui;
    std::unique_ptr<Game> game;
};

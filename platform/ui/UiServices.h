#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ui/WindowNotices.h"

// The game's own name: the application's title, and the title of every message box
// whether it names one or not.
inline constexpr std::string_view kApplicationTitle = "Korvane";
inline constexpr std::string_view kMessageTitle = kApplicationTitle;
// The program's own name, which the boxes that give no title of their own carry.
inline constexpr std::string_view kProgramTitle = "hoopvale";

// The two progress windows: the general one and the one shown while the day's
// other games are simulated.
enum class ProgressWindow { Message, Games };

enum class FileDialog { Open, Save };

// What the game logic may ask of the player's screen. Logic never touches a window:
// the shell implements this with Qt, tests with the scripted double.
class UiServices {
public:
    virtual ~UiServices() = default;

    // A Yes/No question; true for Yes.
    virtual bool AskYesNo(std::string_view text, std::string_view title = kMessageTitle) = 0;
    // A message with an OK button.
    virtual void ShowMessage(std::string_view text, std::string_view title = kMessageTitle) = 0;

    // Progress windows: caption and range (the bar starts at 0 and is shown).
    virtual void ShowProgress(ProgressWindow window, std::string_view caption, int maximum) = 0;
    virtual void SetProgressValue(ProgressWindow window, int value) = 0;
    virtual void HideProgress(ProgressWindow window) = 0;
    // Lets pending window events and menu commands run during a long job.
    virtual void Yield() = 0;

    // Opens a file (a game log, the help) in the desktop's own viewer.
    virtual bool OpenExternal(const std::filesystem::path& file) = 0;

    // Ends the program at once, asking nothing (a working file without a calendar).
    virtual void EndProgram() {}

    // The notices the open windows follow; by default nobody listens.
    virtual WindowNotices& Notices() {
        static WindowNotices none;
        return none;
    }

    // Asks for a file; nothing when the player cancels. `filter` is shown as given
    // ("ZQV Files (*.ZQV)|*.ZQV").
    virtual std::optional<std::filesystem::path> ChooseFile(
        FileDialog kind, std::string_view filter, const std::filesystem::path& initialFolder) = 0;
};

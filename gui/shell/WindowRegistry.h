#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class frmMDI;

// What the main window can open: each menu entry's command ("mnuFileNew") and each
// window another area asks for by name ("frmLeagueSelect"). Every area of gui/ adds
// its own in one registration function, called by the program's start-up, so neither
// the registry nor the main window knows any area's windows.
class WindowRegistry {
public:
    using Command = std::function<void(frmMDI&)>;
    struct Entry {
        Command run;
        // Runs while a long job yields to the event loop (a command that stops one).
        bool whileBusy = false;
    };

    // Adds a command under a name; a name is registered once.
    void Add(std::string_view name, Command run, bool whileBusy = false);
    // The command of that name, or nullptr.
    const Entry* Find(std::string_view name) const;
    // Every registered name, in order.
    std::vector<std::string> Names() const;

    // Runs on the main window once every area has registered: an area installs what it
    // answers for the main window (the player card's opener).
    void AddSetup(Command setup);
    void RunSetups(frmMDI& mdi) const;

private:
    std::map<std::string, Entry, std::less<>> entries_;
    std::vector<Command> setups_;
};

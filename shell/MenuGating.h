#pragma once
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>

// What the last look at the database found of a career.
enum class CareerFound {
    Startup,     // the program has just started: only the start screen leads in
    None,        // no head coach, or his school is not a league school
    NoSchedule,  // a school whose conference has no league row
    Open,        // a playable career
};

struct GatingInput {
    CareerFound career = CareerFound::Startup;
    std::string_view stage;       // the career's stage (Config)
    int week = 0;                 // the career's week (Config)
    bool jobChangeTaken = false;  // the coach changed schools this off-season
};

// Enabled (true) or disabled, for every entry of the menu tree by name.
using MenuState = std::map<std::string, bool, std::less<>>;

// The enabled state of every menu entry for a career at a stage and week: what the
// player may do at each point of a season is only ever expressed by these states.
// Every entry is set, so nothing of a previously open career carries over.
MenuState ComputeMenuState(const GatingInput& input);

// What the menu bar shows for the entries' own states: a menu opens only when it is
// enabled itself and one of the entries it shows is open, so the player never opens
// a menu whose every entry is closed. Entries keep their own states.
MenuState ShownMenuState(const MenuState& switches);

class Game;

// The entries a step of the career switches on its own, between two refreshes.
enum class MenuSet {
    Preseason,    // the pre-season tasks of a new career
    SeasonStart,  // a new season's first day
    AutoSim,      // the season is ready for AutoSim again
};

struct MenuSwitch {
    std::string_view entry;
    bool enabled;
};

// The switches of a set, in the order they are applied.
std::span<const MenuSwitch> MenuSetSwitches(MenuSet set);

// Switches a set's entries on the open windows.
void ApplyMenuSet(Game& game, MenuSet set);

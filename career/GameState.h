#pragma once
#include <string>
#include <string_view>

#include "shell/MenuGating.h"

class Game;

// What a refresh found in the working database.
enum class RefreshResult {
    Open,        // a playable career: mirrors, caption, menus and inbox are its own
    NoCareer,    // no head coach or no such school: only File and Help are open
    NoSchedule,  // the school's conference has no league: "Error, cannot Load schedule."
    StartError,  // the calendar row is missing: "Start Error", and the program ends
};

// Re-derives the whole game state from the open working database: the mirrors of
// the player's school and of the Config row, the recruiting period and caption, the
// menus by week and stage, the day window's season-over flag and the inbox. Runs
// after every load, new career, new season and the off-season's training step.
RefreshResult RefreshGameState(Game& game);

// Puts the menus into the no-career state (File and Help open, nothing else).
void ResetMenus(Game& game);

// The main window's caption while no career is open.
inline constexpr std::string_view kNoCareerCaption = "Korvane";

// Forgets the open career on screen and in memory: the caption without a period, an
// empty inbox, and no school, conference or schedule table. The career's rows are not
// touched.
void ClearCareerMirrors(Game& game);

// The menus of the open career at its stage and week.
MenuState OpenCareerMenus(Game& game);

// Applies a computed menu state to the main window.
void ApplyMenuState(Game& game, const MenuState& menus);

// The main window's caption for a recruiting period: "Korvane (Contact Period)",
// and "Korvane (End of Season)" for the season's end.
std::string MainCaption(std::string_view word);

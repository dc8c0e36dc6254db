#pragma once
#include <string_view>

#include "platform/ui/UiServices.h"

class Game;

// A long job's progress: set the caption and number of steps, then step once per
// unit of work. Each step yields to the event loop so menu commands can run. The
// bar stops one short of its maximum and, from there, stepping neither moves it
// nor yields; the counter is shared by both windows, as the game always had it.
void StartProgress(Game& game, ProgressWindow window, std::string_view caption, int maximum);
void StepProgress(Game& game);
void StepGamesProgress(Game& game);
// Fills the bar to its maximum.
void FinishProgress(Game& game, ProgressWindow window);
void HideProgress(Game& game, ProgressWindow window);

#include "engine/windows/EngineWindows.h"

#include "engine/windows/frmBoxScore.h"
#include "shell/windows/WindowRegistry.h"
#include "shell/windows/frmMDI.h"

void RegisterEngineWindows(WindowRegistry& registry) {
    // The box score of a played game.
    registry.Add(frmBoxScore::kName, [](frmMDI& mdi) { mdi.ShowForm(mdi.Form<frmBoxScore>()); });
    // The live console opens with the player's game (the day's games hand it over
    // through LiveConsoleOf); it has no menu entry of its own.
}

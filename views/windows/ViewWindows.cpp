/*
 * Adds frmLeaders to the window registry under its kName, with a callback that shows that form
 * through the given frmMDI.
 */
#include "views/windows/ViewWindows.h"

#include "shell/windows/WindowRegistry.h"
#include "shell/windows/frmMDI.h"
#include "views/windows/frmLeaders.h"

void RegisterViewWindows(WindowRegistry& registry) {
    registry.Add(frmLeaders::kName, [](frmMDI& mdi) { mdi.ShowForm(mdi.Form<frmLeaders>()); });
}

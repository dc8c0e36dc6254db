/*
 * Registers the shell's menu commands and windows by name so that the main window can run them.
 * Each entry is a function of the main window that either runs a command on it or its game, or
 * gets the named window through Form and shows it.
 */
#include "gui/shell/ShellWindows.h"

#include "career/FileCommands.h"
#include "gui/shell/WindowRegistry.h"
#include "gui/shell/frmAbout.h"
#include "gui/shell/frmHelp.h"
#include "gui/shell/frmMDI.h"
#include "gui/shell/frmNews.h"
#include "gui/shell/frmOptions.h"
#include "shell/TemplateFixes.h"

void RegisterShellWindows(WindowRegistry& registry) {
    registry.Add("mnuFileNew", [](frmMDI& mdi) { mdi.NewCareerCommand(); });
    registry.Add("mnuFileLoad", [](frmMDI& mdi) { mdi.LoadCommand(); });
    registry.Add("mnuFileSave", [](frmMDI& mdi) { SaveCareer(mdi.game); });
    registry.Add("mnuFileQuit", [](frmMDI& mdi) { mdi.QuitCommand(); });
    registry.Add("mnuFileCities", [](frmMDI& mdi) { ResetNCTCities(mdi.game); });
    registry.Add("mnuFileFix", [](frmMDI& mdi) { FixSchools(mdi.game); });
    // Options, news and about are single windows: Form makes each on first use and shows the same
    // instance after that.
    registry.Add("mnuFileSetup", [](frmMDI& mdi) { mdi.ShowForm(mdi.Form<frmOptions>()); });
    registry.Add("mnuNewsTeamNotes", [](frmMDI& mdi) { mdi.ShowForm(mdi.Form<frmNews>()); });
    registry.Add("mnuHelpContents", [](frmMDI& mdi) { mdi.HelpCommand(); });
    registry.Add("mnuHelpAbout", [](frmMDI& mdi) { mdi.ShowForm(mdi.Form<frmAbout>()); });
    // The help's own window, for a desktop that has no viewer for it.
    registry.Add(frmHelp::kName, [](frmMDI& mdi) { mdi.ShowForm(mdi.Form<frmHelp>()); });
}

#pragma once
#include <functional>
#include <string>

#include "views/PrintReport.h"

class WindowRegistry;
class frmMDI;

// The Output menu's reports and exports, and the print window.
void RegisterReportWindows(WindowRegistry& registry);

// Opens the print window for a report of the school `school` names when clicked.
void OpenPrintStats(frmMDI& mdi, ReportKind kind, std::function<std::string()> school);

// Closes the print window, if open: it goes with the statistics window it serves.
void ClosePrintStats(frmMDI& mdi);

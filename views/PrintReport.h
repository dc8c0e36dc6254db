#pragma once
#include <string>
#include <string_view>

#include "views/ReportFile.h"

class Game;

// The two reports the team statistics window prints or saves.
enum class ReportKind { Stats, Roster };

// Writes the report of a school and returns where it went.
ReportFile WriteReport(Game& game, ReportKind kind, const std::string& school);

// Print to File: writes the report and tells the player where it is.
ReportFile SaveReportToFile(Game& game, ReportKind kind, const std::string& school);

// A print job on the chosen printer: lines in one font, a new page when one fills.
class PrintJob {
public:
    virtual ~PrintJob() = default;
    // Courier 9; the statistics report is printed bold. False when the printer
    // refused the job: nothing is printed.
    virtual bool Start(std::string_view font, int points, bool bold) = 0;
    virtual void PrintLine(std::string_view line) = 0;
    // Sends the job to the printer.
    virtual void End() = 0;
};

// Print to Printer once a printer is chosen: asks whether to print, prints every line
// of the written report on Yes, and on Yes or No deletes a report file that was made
// only for this. A job the printer refuses is told to the player, and the report
// stays in its file, named in the message.
void PrintReportFile(Game& game, ReportKind kind, const ReportFile& file, PrintJob& job);

/*
 * Writes a school's statistics or roster report through the team report writers, then either tells
 * the player where the saved file is or sends the file line by line to a print job. When printing
 * is offered, a report file that did not exist before it was written is deleted afterwards, unless
 * the printer refused the job.
 */
#include "views/PrintReport.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/Game.h"
#include "views/TeamReports.h"

ReportFile WriteReport(Game& game, ReportKind kind, const std::string& school) {
    // Any kind other than Stats writes the roster.
    return kind == ReportKind::Stats ? WriteTeamStatsReport(game, school)
                                     : WriteTeamRosterReport(game, school);
}

ReportFile SaveReportToFile(Game& game, ReportKind kind, const std::string& school) {
    ReportFile file = WriteReport(game, kind, school);
    game.Ui.ShowMessage((kind == ReportKind::Stats ? "Your Team Stats have been saved in the file "
                                                   : "Your team roster can be found at ") +
                        file.Path.string());
    return file;
}

void PrintReportFile(Game& game, ReportKind kind, const ReportFile& file, PrintJob& job) {
    if (game.Ui.AskYesNo("Do you wish to print this file?")) {
        std::ifstream in(file.Path, std::ios::binary);
        // A refusal returns before the deletion below, so the report the message names is still on
        // disk.
        if (!job.Start("Courier", 9, kind == ReportKind::Stats)) {
            game.Ui.ShowMessage(
                "The printer did not accept the report, so nothing was printed. The report "
                "is kept in the file " +
                file.Path.string());
            return;
        }
        for (std::string line; std::getline(in, line);) {
            // The writer ends lines with CR LF, and getline on a binary stream keeps the CR, so it
            // is dropped before the line is printed.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            job.PrintLine(line);
        }
        job.End();
    }
    if (file.IsNew) {
        std::error_code ignored;
        std::filesystem::remove(file.Path, ignored);
    }
}

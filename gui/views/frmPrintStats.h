#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "gui/shell/ChildForm.h"
#include "views/PrintReport.h"

class QPushButton;

// Print Stats / Print Roster: the shown school's report saved to its file or printed.
class frmPrintStats : public ChildForm {
    Q_OBJECT
public:
    static constexpr const char* kName = "frmPrintStats";
    explicit frmPrintStats(frmMDI& mdi);

    void Place(const QSize& area) override;

    // Which report, and where the school comes from: the team statistics window's
    // school at the moment of the click.
    void Setup(ReportKind kind, std::function<std::string()> school);

    // How a printer is chosen and printed on; the desktop's by default, a recording
    // double in the tests.
    std::function<std::optional<std::string>()> ChoosePrinter;
    std::function<std::unique_ptr<PrintJob>(const std::string&)> MakeJob;

    QPushButton* cmdFile;
    QPushButton* cmdPrint;
    QPushButton* cmdClose;

    void cmdFile_Click();
    void cmdPrint_Click();

private:
    ReportKind kind_ = ReportKind::Stats;
    std::function<std::string()> school_;
};

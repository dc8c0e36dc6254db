/*
 * Saves the chosen report to a file or prints it. Setup must run first, because both handlers stop
 * when no school source is set. Printing writes the report file, then asks ChoosePrinter for a
 * device and hands the file to a job from MakeJob. Both hooks are plain members, so they can be
 * replaced after construction.
 */
#include "gui/views/frmPrintStats.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "gui/shell/frmMDI.h"
#include "gui/views/frmPrinter.h"
#include "gui/widgets/Screen.h"

namespace {
constexpr int kWidth = 3600;
constexpr int kHeight = 2900;
constexpr int kRaise = 500;
}  // namespace

frmPrintStats::frmPrintStats(frmMDI& mdi) : ChildForm(mdi) {
    setWindowTitle("Print Stats");
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel("PRINT OPTIONS", this);
    heading->setAlignment(Qt::AlignCenter);
    cmdFile = new QPushButton("Print to &File", this);
    cmdFile->setObjectName("cmdFile");
    cmdPrint = new QPushButton("Print to &Printer", this);
    cmdPrint->setObjectName("cmdPrint");
    cmdClose = new QPushButton("&Cancel", this);
    cmdClose->setObjectName("cmdClose");
    for (QWidget* w : {static_cast<QWidget*>(heading), static_cast<QWidget*>(cmdFile),
                       static_cast<QWidget*>(cmdPrint), static_cast<QWidget*>(cmdClose)})
        layout->addWidget(w);
    connect(cmdFile, &QPushButton::clicked, this, [this] { cmdFile_Click(); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { Unload(); });

    // The default chooser runs the modal printer dialog and waits for it. Only a status of 1
    // yields the picked device name; any other answer gives no printer.
    ChoosePrinter = [this]() -> std::optional<std::string> {
        frmPrinter printer(this);
        printer.exec();
        if (printer.PrintStatus != 1) return std::nullopt;
        return printer.SelectedPrinter;
    };
    MakeJob = MakePrinterJob;
}

void frmPrintStats::Place(const QSize& area) {
    // The window is centred in the area and then raised by kRaise twips; each coordinate is
    // clamped at 0 when the area is smaller than the window.
    const int width = Twips(kWidth), height = Twips(kHeight);
    SetFrameGeometry(std::max(0, (area.width() - width) / 2),
                     std::max(0, (area.height() - height) / 2 - Twips(kRaise)), width, height);
}

void frmPrintStats::Setup(ReportKind kind, std::function<std::string()> school) {
    kind_ = kind;
    school_ = std::move(school);
    setWindowTitle(kind == ReportKind::Stats ? "Print Stats" : "Print Roster");
}

void frmPrintStats::cmdFile_Click() {
    mdi.Run([this] {
        // The school is read at click time through school_, so the report follows whatever school
        // the source returns at that moment.
        if (school_) SaveReportToFile(game(), kind_, school_());
    });
}

void frmPrintStats::cmdPrint_Click() {
    mdi.Run([this] {
        if (!school_) return;
        const ReportFile file = WriteReport(game(), kind_, school_());
        // No printer chosen: the print ends here and the written file stays.
        const std::optional<std::string> printer = ChoosePrinter();
        if (!printer) return;
        const std::unique_ptr<PrintJob> job = MakeJob(*printer);
        PrintReportFile(game(), kind_, file, *job);
    });
}

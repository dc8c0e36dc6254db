/*
 * Implements the printer dialog and the desktop print job. The dialog lists the desktop's printers
 * and sets PrintStatus and SelectedPrinter before closing, so a caller can read the answer once
 * exec returns. QtPrintJob draws report lines one below the other and starts a new page when a
 * line would not fit. Start must succeed before PrintLine draws anything, and End finishes the
 * job.
 */
#include "gui/views/frmPrinter.h"

#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QVBoxLayout>

frmPrinter::frmPrinter(QWidget* parent) : QDialog(parent) {
    setWindowTitle("Printer List");
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel("SELECT PRINTER", this);
    heading->setAlignment(Qt::AlignCenter);
    cmbPrinter = new QComboBox(this);
    cmbPrinter->setObjectName("cmbPrinter");
    cmdSet = new QPushButton("OK", this);
    cmdSet->setObjectName("cmdSet");
    cmdClose = new QPushButton("&Cancel", this);
    cmdClose->setObjectName("cmdClose");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdSet);
    buttons->addWidget(cmdClose);
    layout->addWidget(heading);
    layout->addWidget(cmbPrinter);
    layout->addLayout(buttons);
    connect(cmdSet, &QPushButton::clicked, this, [this] { cmdSet_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    LoadPrinters();
}

void frmPrinter::LoadPrinters() {
    cmbPrinter->clear();
    cmbPrinter->addItems(QPrinterInfo::availablePrinterNames());
    // Index -1 leaves nothing selected, so pressing OK without a choice counts as no printer.
    cmbPrinter->setCurrentIndex(-1);
}

void frmPrinter::cmdSet_Click() {
    const QString chosen = cmbPrinter->currentText();
    // The name is checked against the current list again, so an empty text, or a printer removed
    // since the list was filled, counts as no choice.
    const bool found = !chosen.isEmpty() && QPrinterInfo::availablePrinterNames().contains(chosen);
    PrintStatus = found ? 1 : 2;
    if (found) SelectedPrinter = chosen.toStdString();
    found ? accept() : reject();
}

void frmPrinter::cmdClose_Click() {
    PrintStatus = 2;
    reject();
}

namespace {
class QtPrintJob : public PrintJob {
public:
    explicit QtPrintJob(const std::string& printer) {
        printer_.setPrinterName(QString::fromStdString(printer));
    }
    bool Start(std::string_view font, int points, bool bold) override {
        QFont f(QString::fromUtf8(font.data(), static_cast<qsizetype>(font.size())), points);
        f.setStyleHint(QFont::Monospace);  // whatever fixed font the desktop has
        f.setBold(bold);
        if (!painter_.begin(&printer_)) return false;
        painter_.setFont(f);
        lineHeight_ = painter_.fontMetrics().lineSpacing();
        y_ = 0;
        return true;
    }
    void PrintLine(std::string_view line) override {
        if (!painter_.isActive()) return;
        // y_ is the baseline of the last line drawn. With a line height of 20 and a viewport 100
        // high, lines land at 20, 40, 60, 80 and 100; the sixth would need 120, so a new page
        // starts and that line is drawn at 20.
        if (y_ + lineHeight_ > painter_.viewport().height()) {
            printer_.newPage();
            y_ = 0;
        }
        y_ += lineHeight_;
        painter_.drawText(0, y_,
                          QString::fromLatin1(line.data(), static_cast<qsizetype>(line.size())));
    }
    void End() override {
        if (painter_.isActive()) painter_.end();
    }

private:
    QPrinter printer_;
    QPainter painter_;
    int lineHeight_ = 0;
    int y_ = 0;
};
}  // namespace

std::unique_ptr<PrintJob> MakePrinterJob(const std::string& printer) {
    return std::make_unique<QtPrintJob>(printer);
}

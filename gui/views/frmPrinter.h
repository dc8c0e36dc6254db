#pragma once
#include <QDialog>
#include <memory>
#include <string>

#include "views/PrintReport.h"

class QComboBox;
class QPushButton;

// The printer list: the player picks one of the desktop's printers. It is modal, so
// the print command simply waits for the answer.
class frmPrinter : public QDialog {
    Q_OBJECT
public:
    explicit frmPrinter(QWidget* parent);

    // 0 while undecided, 1 when a printer was chosen, 2 when none was.
    int PrintStatus = 0;
    std::string SelectedPrinter;

    // Fills the list with the printers' device names, none selected.
    void LoadPrinters();

    QComboBox* cmbPrinter;
    QPushButton* cmdSet;
    QPushButton* cmdClose;

    void cmdSet_Click();
    void cmdClose_Click();
};

// A print job on a desktop printer, by its device name.
std::unique_ptr<PrintJob> MakePrinterJob(const std::string& printer);

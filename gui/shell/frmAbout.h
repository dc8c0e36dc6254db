#pragma once
#include <QDialog>

class QLabel;
class QPushButton;
class frmMDI;

// The About box: the logo, the program's version and a short notice.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    static constexpr const char* kName = "frmAbout";
    explicit frmAbout(frmMDI& mdi);

    QLabel* Image1;
    QLabel* lblVersion;
    QLabel* lblDisclaimer;
    QPushButton* cmdOK;
    QPushButton* cmdSysInfo;
};

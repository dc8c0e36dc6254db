#pragma once
#include "gui/shell/ChildForm.h"

class QLabel;

// The start screen: its picture shows five words, and each word is a clickable area
// that starts a new career, loads one, opens the options or the help, or quits.
class frmIntro : public ChildForm {
    Q_OBJECT
public:
    static constexpr const char* kName = "frmIntro";
    explicit frmIntro(frmMDI& mdi);

    void Place(const QSize& area) override;

    QLabel* Image1;
    QLabel* lblNewSeason;
    QLabel* lblLoad;
    QLabel* lblOptions;
    QLabel* lblHelp;
    QLabel* lblExit;

    void lblNewSeason_Click();
    void lblLoad_Click();
    void lblOptions_Click();
    void lblHelp_Click();
    void lblExit_Click();
};

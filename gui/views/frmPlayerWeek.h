#pragma once
#include "gui/shell/ChildForm.h"

class QComboBox;
class QLabel;
class QPushButton;

// The player of the week, the latest finished week first, earlier weeks by choice.
class frmPlayerWeek : public ChildForm {
    Q_OBJECT
public:
    static constexpr const char* kName = "frmPlayerWeek";
    explicit frmPlayerWeek(frmMDI& mdi);

    void Place(const QSize& area) override;

    // Fills the week list and shows the latest week's award. False when there is
    // nothing to show (no finished week, or no award for it): the caller unloads.
    bool LoadWeeks();
    // Shows the award of a week; false (and nothing changes) when it has none.
    bool SetupPlayerWeek(int week);

    QComboBox* cmbWeek;
    QLabel* lblName;
    QLabel* lblTeamValue;
    QLabel* lblPosValue;
    QLabel* lblHeightValue;
    QLabel* lblYearValue;
    QLabel* lblStats;
    QLabel* lblPPG;
    QLabel* lblRPG;
    QLabel* lblAPG;
    QLabel* lblStls;
    QLabel* lblBlocks;
    QLabel* lblTOs;
    QPushButton* cmdExit;

private:
    bool ready_ = false;
};

// The Headlines command: opens the window unless it is open already.
void OpenPlayerWeek(frmMDI& mdi);
